/*
 * Operates the server dialog through its child widgets, found by object name, and checks what it
 * shows as the engine changes. Index 0 of the engine box is SQLite, whose server is a folder;
 * index 1 is PostgreSQL, whose server is a host with an optional port. Both share one edit box, so
 * the tests switch back and forth to see that each engine gets its own text back. The help note
 * and the window's height are followed through the same switches.
 */
#include "foundation/ConnectionSettings.h"
#include "foundation/SetServerLinkForm.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

// findChild returns null when no child has the name and both helpers dereference it at once, so
// KXEdit1 and ComboEngine must match the object names in the form.
QString serverShown(const TSetServerLinkForm& form) { return form.findChild<QLineEdit*>("KXEdit1")->text(); }
void choose(TSetServerLinkForm& form, int engine) { form.findChild<QComboBox*>("ComboEngine")->setCurrentIndex(engine); }

TEST(SetServerLinkForm, EachEngineShowsItsOwnServer)
{
    // The stored server belongs to the stored engine only; the other engine starts from its
    // default. With "/srv/物业" stored for SQLite, choosing PostgreSQL shows localhost, and going
    // back shows the folder again.
    const struct {
        DatabaseEngine stored;
        QString server;
        QString sqlite;    // shown once SQLite is chosen
        QString postgres;  // shown once PostgreSQL is chosen
    } cases[] = {
        {DatabaseEngine::SQLite, DefaultSqliteFolder(), DefaultSqliteFolder(), "localhost"},
        {DatabaseEngine::SQLite, "/srv/物业", "/srv/物业", "localhost"},
        {DatabaseEngine::PostgreSQL, "db.example:5433", DefaultSqliteFolder(), "db.example:5433"},
    };
    for (const auto& c : cases) {
        // A new form for each case, as a form remembers the text of both engines.
        TSetServerLinkForm form;
        form.setValues(c.stored, c.server, "office");
        EXPECT_EQ(serverShown(form), c.server);
        choose(form, 1);
        EXPECT_EQ(serverShown(form), c.postgres) << c.server.toStdString();
        EXPECT_EQ(form.serverName(), c.postgres);
        choose(form, 0);
        EXPECT_EQ(serverShown(form), c.sqlite) << c.server.toStdString();
    }
}

TEST(SetServerLinkForm, TheDialogNamesTheDatabaseAndHowAnAdministratorMakesIt)
{
    TSetServerLinkForm form;
    form.setValues(DatabaseEngine::SQLite, DefaultSqliteFolder(), QString());
    const QLabel* help = form.findChild<QLabel*>("DatabaseHelp");
    // The label is dereferenced below, so a missing one has to end the test here.
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->text().contains("TenemoDataBase.db")) << help->text().toStdString();
    choose(form, 1);
    // The quotes round the database name matter: without them PostgreSQL would fold it to lower
    // case.
    EXPECT_TRUE(help->text().contains("CREATE DATABASE \"TenemoDataBase\" OWNER 数据库用户名称 ENCODING 'UTF8'"))
        << help->text().toStdString();
}

// Shown for either engine, and after a change between them, every box keeps its height and every
// note its whole text: the window grows for the longer note of the server.
TEST(SetServerLinkForm, TheWindowGrowsForItsBoxesAndNotes)
{
    TSetServerLinkForm form;
    form.setValues(DatabaseEngine::SQLite, DefaultSqliteFolder(), QString());
    // Until the form is shown its children are not visible, and the loops below would skip them
    // all.
    form.show();
    // The form starts with SQLite, so this goes to the longer note, back, and to it once more.
    for (const int engine : {1, 0, 1}) {
        SCOPED_TRACE(engine);
        choose(form, engine);
        // Layout changes are posted as events; the heights are right only after those have run.
        QApplication::processEvents();
        for (const QWidget* box : form.findChildren<QWidget*>()) {
            if (!box->isVisible() || !(qobject_cast<const QLineEdit*>(box) || qobject_cast<const QComboBox*>(box)))
                continue;
            EXPECT_GE(box->height(), box->minimumSizeHint().height()) << box->objectName().toStdString();
        }
        for (const QLabel* note : form.findChildren<QLabel*>()) {
            if (note->isVisible() && note->wordWrap() && !note->text().isEmpty()) {
                // A wrapped label needs more height the narrower it is, so the need is worked out
                // for its present width.
                EXPECT_GE(note->height(), note->heightForWidth(note->width())) << note->text().toStdString();
            }
        }
    }
}

// Each switch has to keep the text of the engine left and bring back that of the engine chosen, so
// both texts are typed before either is checked.
TEST(SetServerLinkForm, WhatWasTypedForAnEngineComesBackWithIt)
{
    TSetServerLinkForm form;
    form.setValues(DatabaseEngine::SQLite, DefaultSqliteFolder(), QString());
    choose(form, 1);
    form.findChild<QLineEdit*>("KXEdit1")->setText("192.168.0.10");
    choose(form, 0);
    form.findChild<QLineEdit*>("KXEdit1")->setText("/data/物业");
    choose(form, 1);
    EXPECT_EQ(serverShown(form), "192.168.0.10");
    choose(form, 0);
    EXPECT_EQ(serverShown(form), "/data/物业");
}

}  // namespace
