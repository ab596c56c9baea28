#pragma once
// What the viewers of a bill line's receivable and of its room charge item share: the room as the
// title, the record's fields read-only, and the button that lists the bill lines behind it.

#include "framework/KXAppPopShowForm.h"
#include "payments/ReadOnlyFields.h"

class QGridLayout;
class TDataSet;
class TKX3DLabel;

class TShowChargeRecordForm : public TKXAppPopShowForm {
    Q_OBJECT
public:
    TShowChargeRecordForm(QWidget* owner, const char* name, const char* caption, const ShownFields& fields);

    TDataSet* RoomSource = nullptr;  // on the bill's room
    TDataSet* LineSource = nullptr;  // on the bill line

    TKX3DLabel* TitleLabel;
    QPushButton* button_Pay;  // 收费明细
    QGridLayout* FieldGrid;

    void FormShow() override;

    // Reads the record the line names; shows what follows from it.
    virtual void OpenCharge() = 0;

protected:
    bool HoldsRecord() const;
    QString SourceText(TDataSet* source, const char* field) const;
    virtual void ShowLines() = 0;
};
