#pragma once
// Registers the receivables window with the module table; app calls it at start-up.
void InstallReceivableWindows();
// The receivables' print fields as the columns of their windows' default templates.
void InstallReceivableTemplateColumns();
