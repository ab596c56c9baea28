#pragma once
// The households' grid as a record kind: 21 slots, the name fixed in slot 1, no widening and the
// note's own chain. Enough for the layout and column cases (its design here is a test design), until the households have a subsystem of their own.

#include "component/kind/KindDescription.h"

const KindSpec& HouseholdKind();
