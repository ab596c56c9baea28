#pragma once
// The window of the multi-condition find dialog: conditions are added to a list with "并且" or
// "或者" and confirmed together.

#include "component/find/FindFormBase.h"

class QButtonGroup;
class QListWidget;
class QRadioButton;

class TKXFindForm : public FindFormBase {
    Q_OBJECT
public:
    explicit TKXFindForm(QWidget* parent = nullptr);

    const QStringList& conditions() const { return m_list.conditions(); }
    QVariantList conditionValues() const { return m_list.values(); }
    QString conditionText() const { return m_list.lines().join(""); }
    // Hand-over of fields: every list and box starts empty again.
    void resetForFields(TFieldsDataArray fields);

    QRadioButton* AndButton;
    QRadioButton* OrButton;
    QPushButton* DownButton;
    QPushButton* ClearButton;
    QListWidget* ListBox1;

protected:
    void SureButtonClick() override;
    void AllDataButtonClick() override;

private:
    void DownButtonClick();
    void ClearButtonClick();
    void ListBox1Click();
    void showLines();

    FindConditionList m_list;
};
