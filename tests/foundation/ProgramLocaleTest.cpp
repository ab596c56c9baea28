/*
 * Checks that installing the Chinese locale changes both the default QLocale and the texts of Qt's
 * own dialogs, and that removing it restores both. The helpers build fresh widgets and read what
 * they show, so they must be called after the installation or removal under test. Locale and
 * translations belong to the whole process, so the fixture removes them after each test.
 */
#include "foundation/ProgramLocale.h"

#include <QCalendarWidget>
#include <QColorDialog>
#include <QFileDialog>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Searches the children at every depth, and the texts keep their mnemonic marks, hence "是(&Y)"
// below.
QStringList buttonTexts(const QWidget& window)
{
    QStringList texts;
    for (const QPushButton* button : window.findChildren<QPushButton*>())
        texts << button->text();
    return texts;
}

// The weekday heads of the calendar's first row, as the user sees them.
QStringList weekdayHeads()
{
    QCalendarWidget calendar;
    // Fixes the order of the heads; otherwise the first day would follow the locale.
    calendar.setFirstDayOfWeek(Qt::Sunday);
    // Qt's internal object name for the view. If it is not found, the empty list fails the
    // comparison instead of a null pointer being followed.
    const auto* days = calendar.findChild<QTableView*>("qt_calendar_calendarview");
    if (!days)
        return {};
    QStringList heads;
    // Column 0 holds the week numbers, so the days are columns 1 to 7.
    for (int column = 1; column <= 7; ++column)
        heads << days->model()->index(0, column).data().toString();
    return heads;
}

QString colourDialogTitle()
{
    QColorDialog dialog;
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    return dialog.windowTitle();
}

class ProgramLocaleTest : public ::testing::Test {
protected:
    void TearDown() override { RemoveChineseLocale(); }
};

TEST_F(ProgramLocaleTest, StandardDialogsAndTheCalendarSpeakChinese)
{
    ASSERT_TRUE(InstallChineseLocale());
    EXPECT_EQ(QLocale().name(), "zh_CN");

    QColorDialog colours;
    // A native dialog would take its texts from the platform, not from Qt's translation.
    colours.setOption(QColorDialog::DontUseNativeDialog);
    EXPECT_EQ(colours.windowTitle(), "选择颜色");
    EXPECT_TRUE(buttonTexts(colours).contains("确定")) << buttonTexts(colours).join("|").toStdString();
    EXPECT_TRUE(buttonTexts(colours).contains("取消"));

    EXPECT_EQ(weekdayHeads(), QStringList({"周日", "周一", "周二", "周三", "周四", "周五", "周六"}));

    QFileDialog folder;
    folder.setOption(QFileDialog::DontUseNativeDialog);
    // The title follows the file mode: choosing a directory and opening an existing file have
    // separate texts to translate.
    folder.setFileMode(QFileDialog::Directory);
    EXPECT_EQ(folder.windowTitle(), "查找目录");
    QFileDialog file;
    file.setOption(QFileDialog::DontUseNativeDialog);
    file.setFileMode(QFileDialog::ExistingFile);
    EXPECT_EQ(file.windowTitle(), "打开");
    EXPECT_EQ(file.nameFilters(), QStringList({"所有文件 (*)"}));

    QMessageBox question(QMessageBox::Question, "提示信息", "是否继续", QMessageBox::Yes | QMessageBox::No);
    EXPECT_TRUE(buttonTexts(question).contains("是(&Y)")) << buttonTexts(question).join("|").toStdString();
}

TEST_F(ProgramLocaleTest, RemovingGivesBackQtsOwnTextsAndTheLocaleBefore)
{
    const QString before = QLocale().name();
    ASSERT_TRUE(InstallChineseLocale());
    ASSERT_TRUE(InstallChineseLocale());  // a second installation replaces the first
    // One removal has to undo both installations. If the second had noted zh_CN as the locale to
    // go back to, the check of the earlier name would fail.
    RemoveChineseLocale();
    EXPECT_EQ(QLocale().name(), before);
    EXPECT_EQ(colourDialogTitle(), "Select Color");
}

TEST_F(ProgramLocaleTest, WithoutTheTranslationTheLocaleIsStillChinese)
{
    QTemporaryDir empty;
    // The folder holds no translation, so the call returns false, yet the locale is switched all
    // the same. False therefore does not mean that nothing changed, and RemoveChineseLocale is
    // still needed.
    EXPECT_FALSE(InstallChineseLocale(empty.path()));
    EXPECT_EQ(QLocale().name(), "zh_CN");
    EXPECT_EQ(colourDialogTitle(), "Select Color");
}

}  // namespace
