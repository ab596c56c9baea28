/*
 * Checks how an exported file is opened and what name is proposed for it, without touching the
 * real desktop. Shell scripts in a temporary folder stand in for the xdg programs, and a log file
 * written by one of them shows what was opened.
 */
#include "component/export/ExportFiles.h"
#include "support/ScopedEnv.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A desktop of fake xdg-mime and xdg-open programs on PATH: xdg-mime names `program` as the
// default for every type (none when empty), xdg-open notes the file it was given.
class FakeDesktop {
public:
    explicit FakeDesktop(const QString& program) : m_path(qgetenv("PATH"))
    {
        script("xdg-mime", program.isEmpty() ? "exit 0" : "echo " + program);
        script("xdg-open", "echo \"$1\" >> '" + openedLog() + "'");
        // The folder goes in front of the old PATH, so the fakes are found before installed
        // programs while the shell and its tools stay reachable.
        qputenv("PATH", (m_bin.path() + ":" + QString::fromUtf8(m_path)).toUtf8());
    }
    ~FakeDesktop() { qputenv("PATH", m_path); }
    QString openedLog() const { return m_bin.filePath("opened.log"); }
    QString opened() const
    {
        QFile log(openedLog());
        return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()).trimmed() : QString();
    }

private:
    void script(const QString& name, const QString& body)
    {
        // The ASSERT macros can only return from a void function, which a constructor is not, so
        // the writing is done in this helper.
        QFile file(m_bin.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(("#!/bin/sh\n" + body + "\n").toUtf8());
        file.close();
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    QTemporaryDir m_bin;
    QByteArray m_path;
};

TEST(ExportFiles, OpensOnlyWithTheDesktopsDefaultProgram)
{
    QTemporaryDir folder;
    const QString workbook = folder.filePath("用户列表.xlsx");
    QFile(workbook).open(QIODevice::WriteOnly);
    {
        FakeDesktop none("");
        EXPECT_FALSE(OpenWithDesktopProgram(workbook));
        // Leaves time for a program started by mistake to write its log before the log is found
        // empty.
        QTest::qWait(300);
        EXPECT_EQ(none.opened(), "");  // xdg-open would start nothing and say nothing
    }
    FakeDesktop office("calc.desktop");
    EXPECT_TRUE(OpenWithDesktopProgram(workbook));
    // The opener runs as a separate process, so its log entry is waited for.
    EXPECT_TRUE(QTest::qWaitFor([&] { return office.opened() == workbook; }, 5000)) << office.opened().toStdString();
}

TEST(ExportFiles, TheProposedFileIsNamedAfterTheTitle)
{
    QTemporaryDir home;
    const ScopedHome own(home.path());
    QDir(home.path()).mkdir("Documents");
    const QString documents = home.filePath("Documents") + "/";
    EXPECT_EQ(DefaultExportFile("用户列表", "xlsx"), documents + "用户列表.xlsx");
    // The blanks at both ends go and the slash, which would name a folder, becomes an underscore.
    // A title of blanks alone falls back to "导出".
    EXPECT_EQ(DefaultExportFile(" 收费/明细 ", "pdf"), documents + "收费_明细.pdf");
    EXPECT_EQ(DefaultExportFile("   ", "xlsx"), documents + "导出.xlsx");
}

}  // namespace
