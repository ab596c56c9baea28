#pragma once
// The employee list's columns beyond its design: the number, the name and the department always
// lead, the stamps, the keys and the order number follow; the number's footer reads "合计:" and
// the name's counts. The design's number and name captions become the program's captions of the
// two.

#include "component/kind/KindColumnVariants.h"

// The design rows with the number, name and department rows the design lacks taken from the
// default design, so that the list always leads with the three.
QList<UserFieldDefinition> WithLeadingEmployeeRows(const QList<UserFieldDefinition>& rows);

// The kind's own entries of its list variants.
void EmployeeOwnColumns(ColumnVariant variant, ColumnPlan& plan);

// The module list's columns of the design.
ColumnSet BuildEmployeeColumns(const QList<UserFieldDefinition>& rows);
