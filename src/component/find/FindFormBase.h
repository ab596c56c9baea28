#pragma once
// What the two find windows share: the field, relation and value boxes, the choice of a field by
// its find kind, the picker button of the date box, the cleaning of card readings, the keys, and
// the condition of the chosen field built from the boxes.

#include "component/find/FindCondition.h"
#include "component/find/FindPopup.h"
#include "component/edit/LanguageFont.h"

#include <QDialog>
#include <QList>

class QAction;
class QComboBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;

// Every input control of the form keeps the input-method name (the desktop switches methods).
void SetControlsImeName(QWidget* form, const QString& imeName);

// Settings the find dialog components hand their window at each call.
struct FindWindowSettings {
    TPopupWindowEvent PopupWindow;
    // Asked before PopupWindow; a field it answers for gets its condition with bound values.
    TPopupConditionEvent PopupCondition;
    TNoSElectSQLEvent SelectSQL;
    TSqlType SqlType = urStandard;
    TColor ColorNotOnFocus = 0;
    TColor ColorOnFocus = 0;
    TColor Color = 0;
    TLanguage Language = GB;
    QString Caption;
    QString ImeName;
    int FieldIndex = -1;
    int ConnectionIndex = -1;
    QString TableName;
};

class FindFormBase : public QDialog {
    Q_OBJECT
public:
    void setFields(TFieldsDataArray fields);
    // Colours, input method, caption and the all-data button, as Execute gives them.
    void applySettings(const FindWindowSettings& settings);
    // Preselections of Execute; out-of-range indexes select nothing.
    void selectFieldEntry(int index);
    void selectRelationEntry(int index);
    bool allData() const { return m_allData; }
    bool fieldsPending() const { return m_reload; }

    QComboBox* ComboBox1;  // fields
    QComboBox* ComboBox2;  // relations
    QLineEdit* TextEdit;
    QLineEdit* DateEdit;
    QAction* DateEditButton;
    QComboBox* ComboBox3;  // value list
    QLineEdit* YearEdit;
    QLineEdit* MonthEdit;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label5;
    QLabel* Label6;
    QPushButton* SureButton;
    QPushButton* AllDataButton;
    QPushButton* CloseButton;

protected:
    FindFormBase(QWidget* parent, bool simpleDialog);
    void showEvent(QShowEvent* event) override;

    // The condition of the chosen field from the boxes; refusals are reported and focused here.
    FindConditionResult buildChosenCondition();
    const TFieldsData* chosenField() const;
    QString relationCaption() const;
    void focusBox(FindFocus focus);
    void setAllData(bool on) { m_allData = on; }
    void clearValueBoxes();
    void fixRelationToEqual(bool fixed);

    virtual void SureButtonClick() = 0;
    virtual void AllDataButtonClick() = 0;
    virtual void FormShow();
    // Keys a window handles before the shared ones; true when taken.
    virtual bool extraKey(QKeyEvent*) { return false; }

    bool m_simple;

private:
    void FieldChange();
    void DateEditButtonClick();
    void TextEditChange();
    bool FormKeyDown(QKeyEvent* event);
    void showValueBox(QWidget* box);
    void resetRelations();
    void removeLike();
    void pickDate();

    TFieldsDataArray m_fields;
    QList<int> m_entryRecords;  // field-box entry -> record index
    QString m_kind;
    QString m_pickerField;
    QString m_pickedId;
    QVariantList m_pickedValues;
    QString m_pickedValue;
    bool m_reload = true;
    bool m_allData = false;
    bool m_cleaning = false;
    TSqlType m_sqlType = urStandard;
    FindWindowSettings m_settings;
    enum class Picker { None, Date, Popup } m_picker = Picker::None;
};
