#pragma once
// The window that sets the decimal places and the rounding mode of money amounts. Rows are only
// changed here, never added or removed.

#include "framework/KXDForm.h"

class QComboBox;
class QLabel;
class TKXDBComboBox;
class TKXDBEdit;
class TKXNDBGrid;

inline constexpr const char* kDecimalFormKey = "DecimalForm";

class TDecimalForm : public TKXDForm {
    Q_OBJECT
public:
    explicit TDecimalForm(QWidget* owner = nullptr);

    TKXDBEdit* KXDBEdit1;      // FORM_NAME, shown only
    TKXDBEdit* KXDBEdit2;      // DECIMAL_NUMBER
    TKXDBComboBox* KXDBComboBox1;  // SET_ABANDON
    TKXNDBGrid* DBGrid1;

    void FormCreate() override;
    void FormShow() override;

private:
    void QueryBeforePost();
    void DSStateChange();
};
