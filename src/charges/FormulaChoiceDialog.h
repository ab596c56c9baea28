#pragma once
// A choice of one formula among a few, each on a panel with a tick box: ticking a box or clicking
// its panel chooses it and clears the others, clearing the ticked box leaves none chosen, and the
// chosen panel is highlighted. "确定" needs a choice; "关闭" cancels.

#include "charges/ChargeFormulaTexts.h"

#include <QDialog>
#include <QList>

class QCheckBox;
class QFrame;
class QPushButton;

class TFormulaChoiceDialog : public QDialog {
    Q_OBJECT
public:
    TFormulaChoiceDialog(const QList<FormulaChoice>& choices, const QString& caption, const QString& noChoiceMessage,
                         QWidget* parent = nullptr);

    // Sets the choice the dialog opens with (0 or an unknown code: none).
    void SetCurrentCode(int code);
    // The chosen code, 0 for none.
    int ChosenCode() const;

    QCheckBox* CheckBoxOf(int code) const;
    QFrame* PanelOf(int code) const;
    QPushButton* Button_ok;
    QPushButton* Button_close;

protected:
    // Runs when "确定" has a choice; accepts by default.
    virtual void ChoiceConfirmed();
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Choose(int index, bool ticked);
    void Highlight();

    QList<FormulaChoice> m_choices;
    QList<QCheckBox*> m_boxes;
    QList<QFrame*> m_panels;
    QString m_noChoiceMessage;
};

// The loss formula of a meter: 201 to 204.
class TDefineSelectWearFieldForm : public TFormulaChoiceDialog {
    Q_OBJECT
public:
    explicit TDefineSelectWearFieldForm(QWidget* parent = nullptr);
};

// The charge formula of an item: 101, 102, 107 or 108; 102 asks for its loss formula as well.
class TDefineSelectFieldForm : public TFormulaChoiceDialog {
    Q_OBJECT
public:
    explicit TDefineSelectFieldForm(QWidget* parent = nullptr);

    int ChargeCode = 0;  // in: the current codes; out after OK: the chosen ones
    int LossCode = 0;

    void SetCurrentCodes(int chargeCode, int lossCode);

protected:
    void ChoiceConfirmed() override;
};
