#pragma once
// The field description a window hands its query for one definition row of a record kind.

#include "component/kind/UserFieldDefinitions.h"
#include "framework/KXQueryTypes.h"

// Name, caption, display width, type code and input method from the row; not required, shown.
TFieldsData DescribeUserField(const UserFieldDefinition& definition);
