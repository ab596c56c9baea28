#include "shell/FieldColours.h"

#include "foundation/SessionAppearance.h"
#include "framework/FormControls.h"

#include <QEvent>
#include <QWidget>

namespace {

class FocusColourFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
            const bool focused = event->type() == QEvent::FocusIn;
            SetControlColour(static_cast<QWidget*>(watched), ColourFromTColor(focused ? GFocusColor : GEditColor));
        }
        return false;
    }
};

}  // namespace

void InstallFieldColours(const QList<QWidget*>& fields)
{
    if (fields.isEmpty())
        return;
    auto* filter = new FocusColourFilter(fields.front());
    for (QWidget* field : fields) {
        SetControlColour(field, ColourFromTColor(GEditColor));
        field->installEventFilter(filter);
    }
}
