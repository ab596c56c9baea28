/*
 * Lends the button's disabled state to a guard object whose destructor enables it again, so the
 * button comes back after a normal return and after an exception alike.
 */
#include "receivables/PayLinesButton.h"

#include "framework/dataset/DataSet.h"
#include "receivables/ReceivablePayLinesHook.h"

#include <QPushButton>

void ShowReceivablePayLines(QPushButton* button, QWidget* owner, TDataSet* room, TDataSet* ought,
                            const TRightsRecord& rights)
{
    if (!room || !ought || !ought->isActive() || ought->isEmpty() || ought->isEditing())
        return;
    struct Reenable {
        QPushButton* button;
        ~Reenable() { button->setEnabled(true); }
    } reenable{button};
    button->setEnabled(false);
    OpenReceivablePayLines(owner, room, ought, rights);
}
