/*
 * Passes false to the base, which then creates no close button.
 */
#include "component/pick/SelectItemForm.h"

TSelectItemForm::TSelectItemForm(QWidget* parent) : SelectItemBaseForm(parent, false)
{
    setObjectName("SelectItemForm");
}
