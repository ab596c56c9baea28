#pragma once
// Looks up a form's controls by objectName under the owner widget, with the tags and texts the
// query component reads. A control's tag is its "tag" property (0 when unset).

#include <QColor>
#include <QString>
#include <functional>

class QWidget;

int ControlTag(const QWidget* control);
// The first control under the owner (the owner included) with this objectName that passes the test.
QWidget* FindFormControl(QWidget* owner, const QString& name, const std::function<bool(QWidget*)>& accept = {});
// The text a control shows: edits, combo boxes, and any widget with a "text" property.
QString ControlText(const QWidget* control);
// The caption of the label beside a control: a label whose buddy it is, or the label before it in
// its form or grid layout; without the colon after it. Empty when there is none.
QString LabelBeside(const QWidget* control);
// Edits, combo boxes and lists, and controls that declare a "focusColour" property, take a colour.
bool TakesFocusColour(const QWidget* control);
void SetControlColour(QWidget* control, QColor colour);
QColor ColourFromTColor(unsigned int color);
