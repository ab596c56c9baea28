#pragma once
// Installs the works of one edifice behind the maintenance-works window's "相关维修工程资料".

void InstallWorksWindows();
