#pragma once
// The bill viewer: one bill's head and lines, read-only. The opener's bill source names the bill
// (its PAY_RECORD_ID) and is stepped by the move buttons; the room source names the room the head
// must belong to. Prints with the print right of the rights handed in.

#include "component/window/KXAppPopBillForm.h"

#include <QColor>
#include <optional>

class TDataSet;
class TKX3DLabel;
class TKXQuery;

class TShowClientPayMoneyDetailForm : public TKXAppPopBillForm {
    Q_OBJECT
public:
    explicit TShowClientPayMoneyDetailForm(QWidget* owner = nullptr);

    TDataSet* RoomSource = nullptr;
    TDataSet* BillSource = nullptr;

    TKXQuery* QyMasterShow;
    TKXQuery* Query;
    TKX3DLabel* TitleLabel;

    void FormCreate() override;
    void FormShow() override;
    void button1_firstClick() override;
    void button1_priorClick() override;
    void button1_nextClick() override;
    void button1_lastClick() override;
    void Button_PrintClick() override;

    void OpenBill();

private:
    void Step(int move);
};

// A line's row colour in the viewer: by its bill's status and whether it pays a receivable. The
// background of an unselected row, and the font colour of the selected one.
struct BillLineColours {
    std::optional<QColor> background;
    std::optional<QColor> selectedFont;
};
BillLineColours BillViewerLineColours(const QString& billStatus, bool paysReceivable);
