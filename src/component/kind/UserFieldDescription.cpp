/*
 * Builds a query's field description from one definition row by taking what DescribedField returns
 * and setting display width, input method and visibility on top.
 */
#include "component/kind/UserFieldDescription.h"

#include "foundation/TextHelpers.h"
#include "framework/FieldDescriptions.h"

TFieldsData DescribeUserField(const UserFieldDefinition& definition)
{
    TFieldsData d = DescribedField(definition.fieldName, definition.displayName, FieldTypeToCode(definition.fieldType));
    d.DisplayWidth = definition.displayWidth;
    d.FindKind = definition.findType;
    d.Visible = true;
    return d;
}
