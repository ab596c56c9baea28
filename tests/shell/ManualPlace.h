#pragma once
// A manual of one page in a folder of its own, the manual's search pointed at it and the file
// opener recorded, for the life of the object.

#include "component/export/ExportFiles.h"
#include "shell/HelpManual.h"
#include "shell/ManualWindow.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

class ManualPlace {
public:
    explicit ManualPlace(bool openerOpens = true)
    {
        index = folder.filePath("manual/index.html");
        QDir().mkpath(folder.filePath("manual"));
        QFile page(index);
        page.open(QIODevice::WriteOnly);
        page.write("<html><body><h1>操作说明</h1></body></html>");
        page.close();
        m_previousPlaces = SetManualLocations({folder.filePath("nowhere/index.html"), index});
        m_previousOpener = SetFileOpener([this, openerOpens](const QString& file) {
            opened << file;
            return openerOpens;
        });
    }
    ~ManualPlace()
    {
        SetFileOpener(m_previousOpener);
        SetManualLocations(m_previousPlaces);
        for (QWidget* window : QApplication::topLevelWidgets())
            if (qobject_cast<TManualWindow*>(window))
                delete window;
    }

    QTemporaryDir folder;
    QString index;
    QStringList opened;

private:
    QStringList m_previousPlaces;
    FileOpener m_previousOpener;
};

