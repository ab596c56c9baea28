#pragma once
// The demonstration office: a project with two buildings and a shop row, rooms with their
// occupants, the charge catalogue with a banded water price, the rooms' fixed items and meter
// readings, this and last month's receivables, bills in each status, staff and service records.
// Written into the database the first run has just created.

// False when a statement failed (the reason is printed).
bool FillDemonstrationData();
