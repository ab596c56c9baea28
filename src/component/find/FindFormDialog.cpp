/*
 * Runs the multi-condition find window modally and hands out its result as condition text with
 * bound values. The window is created with the dialog and lives as long, while settings and
 * preselections are pushed into it again on every Execute. The getters read straight from that
 * window, so ExecuteInto asks them only after a confirmation.
 */
#include "component/find/FindFormDialog.h"

#include "component/find/KXFindForm.h"
#include "foundation/MessageBoxes.h"
#include "foundation/ModalRunner.h"
#include "foundation/SessionAppearance.h"
#include "foundation/SessionWorkstation.h"

TFindFormDialog::TFindFormDialog(QObject* owner) : QObject(owner), m_window(std::make_unique<TKXFindForm>())
{
    setObjectName("FindFormDialog");
}

TFindFormDialog::~TFindFormDialog() = default;

void TFindFormDialog::SetFieldsData(TFieldsDataArray fields) { m_window->resetForFields(std::move(fields)); }

bool TFindFormDialog::Execute()
{
    m_window->applySettings(*this);
    m_window->selectFieldEntry(FieldIndex);
    m_window->selectRelationEntry(ConnectionIndex);
    ForceFocus(m_window.get());
    return RunModal(*m_window) == QDialog::Accepted;
}

const QStringList& TFindFormDialog::GetConditions() const { return m_window->conditions(); }

QVariantList TFindFormDialog::GetConditionValues() const { return m_window->conditionValues(); }

void TFindFormDialog::GetConditionText(QString& text) const { text = m_window->conditionText(); }

bool TFindFormDialog::GetAllData() const { return m_window->allData(); }

bool TFindFormDialog::ExecuteInto(TFindOutcome& outcome)
{
    if (!Execute())
        return false;
    // Emptied only once confirmed; an all-data find then leaves condition and values empty,
    // whatever the caller passed in.
    outcome = {};
    if (!GetAllData()) {
        // Later entries carry their own joiner, so "a" and " or b" become "(a or b)" and the "or"
        // stays inside.
        outcome.condition = "(" + GetConditions().join("") + ")";
        outcome.values = GetConditionValues();
    }
    QString readable;
    GetConditionText(readable);
    outcome.caption = "查找条件：" + readable;
    return true;
}

void TFindFormDialog::TakeSessionSettings()
{
    ColorOnFocus = GFocusColor;
    ColorNotOnFocus = Color = GEditColor;
    SqlType = GSqlType;
}
