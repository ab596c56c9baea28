#pragma once

// Registers the bills window.
void InstallPaymentWindows();
