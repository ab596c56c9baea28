#pragma once
// A field description as the list windows hand them to the find dialogs.

#include "framework/KXQueryTypes.h"

inline TFieldsData Field(const QString& name, const QString& caption, const QString& type, const QString& kind,
                         const QString& second = {}, const QString& alias = {})
{
    TFieldsData f;
    f.FieldName = name;
    f.Caption = caption;
    f.FieldType = type;
    f.FindKind = kind;
    f.SecondName = second;
    f.Alias = alias;
    return f;
}
