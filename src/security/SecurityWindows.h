#pragma once
// Registers the security events window with the main menu.

void InstallSecurityWindows();
