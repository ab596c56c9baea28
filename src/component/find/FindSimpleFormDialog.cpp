/*
 * Runs the single-condition find window modally and passes its answer through. The window lives as
 * long as the dialog, so its boxes keep their contents between calls, while the settings and the
 * language font are applied anew on each Execute.
 */
#include "component/find/FindSimpleFormDialog.h"

#include "component/find/KXFindSimpleForm.h"
#include "foundation/MessageBoxes.h"
#include "foundation/ModalRunner.h"

TFindSimpleFormDialog::TFindSimpleFormDialog(QObject* owner)
    : QObject(owner), m_window(std::make_unique<TKXFindSimpleForm>())
{
    setObjectName("FindSimpleFormDialog");
}

TFindSimpleFormDialog::~TFindSimpleFormDialog() = default;

void TFindSimpleFormDialog::SetFieldsData(TFieldsDataArray fields) { m_window->setFields(std::move(fields)); }

bool TFindSimpleFormDialog::Execute()
{
    m_window->applySettings(*this);
    m_window->setFont(LanguageFont(Language));
    // Preselection applies only while no field is chosen; on later calls it would overwrite the
    // field and relation left from the last find.
    if (m_window->fieldBoxEmpty()) {
        m_window->selectFieldEntry(FieldIndex);
        m_window->selectRelationEntry(ConnectionIndex);
    }
    ForceFocus(m_window.get());
    return RunModal(*m_window) == QDialog::Accepted;
}

void TFindSimpleFormDialog::GetCondition(QString& text) const { text = m_window->condition(); }

bool TFindSimpleFormDialog::GetAllData() const { return m_window->allData(); }
