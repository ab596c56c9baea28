/*
 * Builds a pop-up handler that keeps its own prefix and field descriptions, so it can be installed
 * once and called for any field. Matching ignores case: the prefix "room" accepts
 * "Room_Text_Field3".
 */
#include "component/find/FindPopup.h"

#include "foundation/TextValuePicker.h"

TPopupWindowEvent TextFieldPopup(const QString& kindPrefix, TFieldsDataArray fields)
{
    const QString prefix = kindPrefix.toUpper() + "_TEXT_FIELD";
    return [prefix, fields](QString& value, QString& id, QString& fieldName) {
        const QString name = fieldName.toUpper();
        if (!name.startsWith(prefix) || ValueListTableOf(name).isEmpty())
            return;
        QString caption;
        // Without field descriptions, or without a match, the picker still opens, with an empty
        // caption.
        if (fields)
            for (const TFieldsData& field : *fields)
                if (field.FieldName.compare(name, Qt::CaseInsensitive) == 0) {
                    caption = field.Caption;
                    break;
                }
        PickTextFieldValue(name, value, id, caption);
    };
}
