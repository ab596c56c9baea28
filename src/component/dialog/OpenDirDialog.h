#pragma once
// The folder picker component: owns one folder window, which keeps its folder between calls.

#include "component/edit/LanguageFont.h"

#include <QObject>
#include <QString>
#include <memory>

class TDirOpenForm;

class TOpenDirDialog : public QObject {
    Q_OBJECT
public:
    enum TDialogType { Open, Save };

    explicit TOpenDirDialog(QObject* owner = nullptr);
    ~TOpenDirDialog() override;

    TLanguage Language = GB;
    TDialogType DialogType = Open;

    bool Execute();
    // The chosen folder, trimmed, ending in the folder separator.
    void GetDirectory(QString& folder) const;
    TDirOpenForm& window() const { return *m_window; }

private:
    std::unique_ptr<TDirOpenForm> m_window;
};
