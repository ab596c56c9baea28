#pragma once
// Installs the household windows: the members of a room behind the rooms window's SpeedButton11,
// the family query window, and the module's title editor behind the members' field designer. app
// calls it at start-up.
void InstallHouseholdWindows();
// The members' default design as the columns of the members' and the query's default templates.
void InstallHouseholdTemplateColumns();
