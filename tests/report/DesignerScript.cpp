/*
 * Scripts one whole visit to the modal designer: it opens the first cell's editor by double click,
 * replaces the text, saves and leaves.
 */
#include "DesignerScript.h"

#include "ControlMouse.h"
#include "report/design/LattixForm.h"
#include "support/DialogScript.h"

#include <QAction>
#include <QPlainTextEdit>

ModalHandler RetypeFirstCellAndSave(const QString& text, bool* ownPreview)
{
    return Acting<TLattixForm>([text, ownPreview](TLattixForm& designer) {
        // Read before any edit; a null pointer skips it.
        if (ownPreview)
            *ownPreview = designer.Preview1->isEnabled();
        designer.ApplyZoom(100);
        DoubleClickAt(*designer.ReportControl1, Inside(designer.ReportControl1->Model.Line(0)->Cell(0)));
        ASSERT_NE(designer.ReportControl1->Editor(), nullptr);
        // With everything selected, the insertion replaces the old text.
        designer.ReportControl1->Editor()->selectAll();
        designer.ReportControl1->Editor()->insertPlainText(text);
        designer.Save1->trigger();
        designer.Exit1->trigger();
    });
}
