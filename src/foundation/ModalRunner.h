#pragma once
// Every modal dialog that code opens goes through RunModal, so tests can answer dialogs without a
// real modal loop.

#include <functional>

class QDialog;

using ModalHandler = std::function<int(QDialog&)>;

// Shows the dialog modally and returns its result code (QDialog::Accepted or Rejected, or done()'s).
int RunModal(QDialog& dialog);

// Installs a handler that runs in place of the modal loop; returns the previous one. An empty
// handler restores the real loop.
ModalHandler SetModalHandler(ModalHandler handler);
