#pragma once
// Answers the save dialogs of exports as a user would: each is accepted with the file it proposes,
// moved into the test's folder (or with the next name of `names` there), and what it proposed is
// noted. Other modal dialogs go to the handler that was installed before.

#include "foundation/ModalRunner.h"

#include <QString>
#include <QStringList>

class ScopedSaveDialogs {
public:
    explicit ScopedSaveDialogs(const QString& folder);
    ~ScopedSaveDialogs();
    ScopedSaveDialogs(const ScopedSaveDialogs&) = delete;
    ScopedSaveDialogs& operator=(const ScopedSaveDialogs&) = delete;

    QStringList names;     // file names to type in place of the proposed ones, in order
    bool cancel = false;   // cancels the dialogs instead
    QStringList proposed;  // the full paths the dialogs proposed
    QStringList chosen;    // the full paths accepted

private:
    QString m_folder;
    ModalHandler m_previous;
};
