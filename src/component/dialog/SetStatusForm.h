#pragma once
// The status chooser of the audit and status buttons: the caller lists the statuses the user may
// choose, may name the record's current one, and reads the combo box's text on OK.

#include <QDialog>
#include <QString>
#include <QStringList>
#include <functional>

class QPushButton;
class TDataSet;
class TKXComboBox;

class TSetStatusForm : public QDialog {
    Q_OBJECT
public:
    explicit TSetStatusForm(QWidget* parent = nullptr);

    TKXComboBox* KXComboBox1;
    QPushButton* Button_ok;
    QPushButton* Button_Close;
    QString CurrentStatus;

    // The chosen status, trimmed.
    QString ChosenStatus() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormShow();
    void Button_okClick();
};

// Asks with a new chooser over `items`; the chosen item, or empty when cancelled.
QString ChooseStatus(const QStringList& items, const QString& currentStatus = {});

// The chooser for a batch over a listed data set, proposing as for its current record: after the
// choice the user is asked once, with the count of listed records whose status would change
// ("将 6 条记录设置为 已审核 ?"). The chosen status, or empty when cancelled or declined.
// `moves` is the batch's rule of which status may be set to which; by default any other one.
using StatusMoveRule = std::function<bool(const QString& from, const QString& to)>;
QString ChooseBatchStatus(const QStringList& items, const TDataSet& listed, const StatusMoveRule& moves = {});
