/*
 * Drives bound edit controls through a real table and checks that the record state of the query
 * decides their colour, lock and text. BoundWindow joins the query, its data source and the
 * controls; the fixture creates the tables first, because opening the window loads their rows. The
 * tests move the query through edit, insert, save and cancel, then compare the controls with the
 * query's fields and the stored row. Several controls share one field, so a change made in one can
 * be read in another.
 */
#include "component/edit/GbkByteLimit.h"
#include "component/edit/KXComboBox.h"
#include "component/edit/KXComboEdit.h"
#include "component/edit/KXDBComboEdit.h"
#include "component/edit/KXDBEdit.h"
#include "component/edit/KXDBLookupComboBox.h"
#include "component/edit/KXDBMemo.h"
#include "framework/FormControls.h"
#include "framework/KXDataSource.h"
#include "framework/KXQuery.h"
#include "framework/dataset/ColumnWidth.h"
#include "support/ScriptedPresenter.h"
#include "support/TestDatabase.h"
#include "support/TypeText.h"

#include <QApplication>
#include <QTest>
#include <QVBoxLayout>

namespace {
const TColor kBrowse = 0xE2FCF8, kEdit = 0xFFFFFF, kFocus = 0xC7F7F8;

// An edit window over KX_TEST_TABLE with bound controls, a data source that colours them, and a
// list of units for the lookup box.
class BoundWindow : public QWidget {
public:
    BoundWindow()
    {
        auto* layout = new QVBoxLayout(this);
        query = new TKXQuery(this);
        query->setSql("SELECT * FROM KX_TEST_TABLE ORDER BY TEST_RECORD_ID");
        query->updateObject = &statements;
        statements.insertSql = "INSERT INTO KX_TEST_TABLE (TEST_RECORD_ID, NAME, UNIT, NOTE) "
                               "VALUES (:TEST_RECORD_ID, :NAME, :UNIT, :NOTE)";
        // The key is not in the SET list, so saving an edit writes NAME, UNIT and NOTE and leaves
        // TEST_RECORD_ID as it was.
        statements.modifySql = "UPDATE KX_TEST_TABLE SET NAME = :NAME, UNIT = :UNIT, NOTE = :NOTE "
                               "WHERE TEST_RECORD_ID = :OLD_TEST_RECORD_ID";
        ds = new TKXDataSource(this);
        ds->SetDataSet(query);
        query->KXDS = ds;
        ds->BrowseColor = kBrowse;
        ds->EditColor = kEdit;
        ds->ColorOnFocus = kFocus;
        ds->ActiveColor = true;
        units = new TKXQuery(this);
        units->setProperty("tag", 1);
        units->setSql("SELECT * FROM KX_UNIT_TABLE ORDER BY UNIT_ID");
        unitSource = new TDataSource(this);
        unitSource->SetDataSet(units);

        // An unbound edit where the tests can park the focus, so that a bound control receives a
        // new focus-in afterwards.
        layout->addWidget(neutral = new QLineEdit);
        name = bound<TKXDBEdit>("NAME");
        display = bound<TKXDBEdit>("TEST_RECORD_ID");
        // The tag decides how a control follows the record state. As the tests below show, 4 and 2
        // keep an edit read-only even while editing, 100 leaves its palette alone, and 6 gives a
        // combo edit its button while browsing and takes it away while editing. Controls without a
        // tag are locked while browsing and open while editing.
        display->setProperty("tag", 4);
        fixed = bound<TKXDBEdit>("NAME");
        fixed->setProperty("tag", 2);
        untouched = bound<TKXDBEdit>("NAME");
        untouched->setProperty("tag", 100);
        unit = bound<TKXDBComboEdit>("UNIT");
        browsePicker = bound<TKXDBComboEdit>("UNIT");
        browsePicker->setProperty("tag", 6);
        note = bound<TKXDBMemo>("NOTE");
        lookup = bound<TKXDBLookupComboBox>("UNIT");
        // The field stores UNIT_ID while the box shows UNIT_NAME: a record holding U1 appears as
        // 平方米.
        lookup->Lookup().SetListSource(unitSource);
        lookup->Lookup().SetKeyField("UNIT_ID");
        lookup->Lookup().SetListField("UNIT_NAME");
        freeLookup = bound<TKXDBLookupComboBox>("UNIT");
        // Code 2 works differently on a lookup than on the edit above: the link stays writable
        // while browsing as well.
        freeLookup->setProperty("tag", 2);
        choices = new TKXComboBox;
        layout->addWidget(choices);
        show();
        // Qt gives keyboard focus to widgets of the active window, so the focus colours and the
        // typing in the tests depend on this call.
        QApplication::setActiveWindow(this);
    }
    // Creates a control on the given field and adds it to the layout, which makes this window its
    // parent and so its owner. Tests also call it after the window is open, to add controls with
    // codes or limits of their own.
    template <typename T>
    T* bound(const QString& field)
    {
        auto* control = new T;
        control->SetDataSource(ds);
        control->SetDataField(field);
        layout()->addWidget(control);
        control->show();  // a control added to a shown window stays hidden until shown
        return control;
    }
    // The units are loaded before the record, so the lookup already has its list when the record's
    // code arrives. The state hook runs last, with the query open, before a test reads a colour.
    void open()
    {
        units->OpenData();
        query->OpenData();
        ds->HookStateChange();
    }
    static QColor colour(QWidget* w) { return w->palette().color(QPalette::Base); }

    TUpdateSql statements;
    TKXQuery* query;
    TKXQuery* units;
    TKXDataSource* ds;
    TDataSource* unitSource;
    QLineEdit* neutral;
    TKXDBEdit *name, *display, *fixed, *untouched;
    TKXDBComboEdit *unit, *browsePicker;
    TKXDBMemo* note;
    TKXDBLookupComboBox *lookup, *freeLookup;
    TKXComboBox* choices;
};

// Installs a column width lookup and keeps the one it replaced. The destructor puts that one back
// even when a failed assertion leaves the test early; without it the changed widths would carry
// over into later tests.
struct ScopedWidthLookup {
    explicit ScopedWidthLookup(ColumnWidthLookup lookup) : previous(SetColumnWidthLookup(std::move(lookup))) {}
    ~ScopedWidthLookup() { SetColumnWidthLookup(std::move(previous)); }
    ColumnWidthLookup previous;
};

class BoundControlsTest : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        // The declared widths matter to the tests: UNIT gives a limit of 4 bytes and NAME one of
        // 20.
        exec("CREATE TABLE KX_TEST_TABLE (TEST_RECORD_ID VARCHAR(16) NOT NULL PRIMARY KEY, NAME VARCHAR(20), "
             "UNIT VARCHAR(4), NOTE VARCHAR(200))");
        exec("INSERT INTO KX_TEST_TABLE VALUES ('R1', '一号楼', 'U1', '旧的')");
        exec("CREATE TABLE KX_UNIT_TABLE (UNIT_ID VARCHAR(4), UNIT_NAME VARCHAR(10))");
        exec("INSERT INTO KX_UNIT_TABLE VALUES ('U1', '平方米')");
        exec("INSERT INTO KX_UNIT_TABLE VALUES ('U2', '户')");
        window = std::make_unique<BoundWindow>();
        window->open();
    }
    void TearDown() override
    {
        // The window and its queries go before the base class takes down the database under them.
        window.reset();
        DatabaseTest::TearDown();
    }
    std::unique_ptr<BoundWindow> window;
};

TEST_P(BoundControlsTest, BrowseEditAndInsertColourAndLockTheControls)
{
    // One record is followed through browse, edit, save, insert and cancel, and each stage starts
    // from what the one before it left.
    BoundWindow& w = *window;
    EXPECT_EQ(w.name->text(), "一号楼");
    EXPECT_EQ(w.lookup->currentText(), "平方米");
    EXPECT_EQ(w.note->toPlainText(), "旧的");
    // Browsing: read-only in the browse colour; plain lists usable.
    for (QWidget* c : {static_cast<QWidget*>(w.name), static_cast<QWidget*>(w.unit), static_cast<QWidget*>(w.note)})
        EXPECT_EQ(BoundWindow::colour(c), ColourFromTColor(kBrowse));
    EXPECT_TRUE(w.name->isReadOnly());
    EXPECT_TRUE(w.note->isReadOnly());
    EXPECT_TRUE(w.choices->isEnabled());
    // The two combo edits share a field but differ by tag, so their buttons are enabled in
    // opposite states.
    EXPECT_FALSE(w.unit->ButtonEnabled());
    EXPECT_TRUE(w.browsePicker->ButtonEnabled());
    // Typing into a locked edit must neither change the text nor start an edit by itself.
    TypeText(w.name, "x");
    EXPECT_EQ(w.name->text(), "一号楼");
    EXPECT_EQ(w.query->state(), DataSetState::Browse);

    w.query->EditRecord();
    EXPECT_FALSE(w.name->isReadOnly());
    EXPECT_FALSE(w.note->isReadOnly());
    EXPECT_EQ(BoundWindow::colour(w.name), ColourFromTColor(kEdit));
    // The unbound list goes the other way from the bound edits: it is usable while browsing and
    // disabled while a record is open for editing.
    EXPECT_FALSE(w.choices->isEnabled());
    EXPECT_TRUE(w.unit->ButtonEnabled());
    EXPECT_FALSE(w.browsePicker->ButtonEnabled());
    EXPECT_TRUE(w.fixed->isReadOnly());
    EXPECT_TRUE(w.display->isReadOnly());
    EXPECT_EQ(w.display->focusPolicy(), Qt::ClickFocus);
    EXPECT_EQ(BoundWindow::colour(w.untouched), w.palette().color(QPalette::Base));
    // The focused control shows the data source's focus colour.
    w.neutral->setFocus();
    w.name->setFocus();
    EXPECT_EQ(BoundWindow::colour(w.name), ColourFromTColor(kFocus));
    w.name->selectAll();
    TypeText(w.name, "二号楼");
    w.lookup->setFocus();
    // Setting the index from code does not emit activated, so the signal that stands for a user's
    // choice is sent by hand. Index 1 is U2, because the units are ordered by UNIT_ID.
    w.lookup->setCurrentIndex(1);
    emit w.lookup->activated(1);
    // The focus has moved to the lookup, so the name falls back from the focus colour to the edit
    // colour.
    EXPECT_EQ(BoundWindow::colour(w.name), ColourFromTColor(kEdit));
    w.query->SaveRecord();
    EXPECT_TRUE(w.name->isReadOnly());
    EXPECT_EQ(BoundWindow::colour(w.name), ColourFromTColor(kBrowse));
    EXPECT_EQ(SelectFirstValue(kMainDatabaseName, "SELECT NAME FROM KX_TEST_TABLE WHERE TEST_RECORD_ID = 'R1'"),
              "二号楼");
    EXPECT_EQ(SelectFirstValue(kMainDatabaseName, "SELECT UNIT FROM KX_TEST_TABLE WHERE TEST_RECORD_ID = 'R1'"),
              "U2");
    // The combo edit on the same field shows the stored code, not the unit's name that the lookup
    // displays.
    EXPECT_EQ(w.unit->text(), "U2");

    w.query->AddRecord();
    EXPECT_TRUE(w.name->text().isEmpty());
    EXPECT_FALSE(w.name->isReadOnly());
    EXPECT_EQ(BoundWindow::colour(w.unit), ColourFromTColor(kEdit));
    // Cancelling the insert returns to the saved row, so the text is the new name and not the one
    // the test began with.
    w.query->CancelRecord();
    EXPECT_EQ(w.name->text(), "二号楼");
    EXPECT_TRUE(w.name->isReadOnly());
}

TEST_P(BoundControlsTest, LookupWithCodeTwoStaysEditableWhileBrowsing)
{
    BoundWindow& w = *window;
    EXPECT_TRUE(w.lookup->Lookup().Link().ReadOnly);
    EXPECT_FALSE(w.freeLookup->Lookup().Link().ReadOnly);
    w.query->EditRecord();
    EXPECT_FALSE(w.lookup->Lookup().Link().ReadOnly);
    EXPECT_FALSE(w.freeLookup->Lookup().Link().ReadOnly);
    w.query->CancelRecord();
}

// The first typing happens while browsing and must leave U1 alone; the second, after EditRecord,
// is accepted.
TEST_P(BoundControlsTest, ABoundComboEditTakesTypingOnlyWhileEditingAndEscapeRestores)
{
    BoundWindow& w = *window;
    w.neutral->setFocus();
    w.unit->setFocus();
    TypeText(w.unit, "Z");
    EXPECT_EQ(w.unit->text(), "U1");
    w.query->EditRecord();
    w.neutral->setFocus();
    w.unit->setFocus();
    w.unit->selectAll();
    TypeText(w.unit, "U9");
    // The typed text has reached the field although the focus is still in the control.
    EXPECT_EQ(w.query->fieldByName("UNIT").asString(), "U9");
    // Escape restores the field as well as the text. If it reset just the text, a later save would
    // still write U9.
    QTest::keyClick(w.unit, Qt::Key_Escape);
    EXPECT_EQ(w.unit->text(), "U1");
    EXPECT_EQ(w.query->fieldByName("UNIT").asString(), "U1");
    w.query->CancelRecord();
}

TEST_P(BoundControlsTest, RebindingDropsALimitTakenFromTheOldField)
{
    BoundWindow& w = *window;
    EXPECT_EQ(GbkByteLimit(w.unit), 4);
    w.unit->SetDataField("NAME");
    EXPECT_EQ(GbkByteLimit(w.unit), 20);
    // Rebinding also reloads the text from the current record, so the old field's U1 does not stay
    // on screen.
    EXPECT_EQ(w.unit->text(), "一号楼");
    EXPECT_EQ(w.unit->property("dataField").toString(), "NAME");
}

TEST_P(BoundControlsTest, ABoundTextStopsAtTheBytesItsSaveMeasures)
{
    BoundWindow& w = *window;
    ScopedPresenter boxes;
    w.query->EditRecord();
    w.name->setFocus();
    // NAME holds 20 bytes: ten Chinese characters, fewer beside letters, far fewer than 20 characters.
    const struct {
        QString typed;
        QString kept;
    } typing[] = {
        {"ab一二三四五六七八九十", "ab一二三四五六七八九"},
        {"一二三四五六七八九x十", "一二三四五六七八九x"},
        {QString(25, u'x'), QString(20, u'x')},
    };
    // A Chinese character counts as 2 bytes and a letter as 1. In the first case ab and nine
    // characters make 2 + 18 = 20, so the tenth is refused. In the second, nine characters and x
    // make 19; the last would need 21, so one byte stays unused.
    for (const auto& c : typing) {
        SCOPED_TRACE(c.typed.toStdString());
        w.name->clear();
        TypeText(w.name, c.typed);
        EXPECT_EQ(w.name->text(), c.kept);
        EXPECT_EQ(w.query->fieldByName("NAME").asString(), c.kept);
    }
    // Pending events are run first, so that a message posted for later would be counted too.
    QCoreApplication::processEvents();
    EXPECT_TRUE(boxes->texts().isEmpty()) << "typing only stops";

    w.name->selectAll();
    // A single insert of 22 bytes: three characters take 6 and sixteen letters take 16. The first
    // 20 bytes stay, which is up to n, and unlike typing the cut is reported in a box.
    w.name->insert("一号楼abcdefghijklmnop");
    EXPECT_EQ(w.name->text(), "一号楼abcdefghijklmn");
    QCoreApplication::processEvents();
    EXPECT_EQ(boxes->texts(), QStringList{"文本太长,最多20个字节"});
    w.query->SaveRecord();
    EXPECT_EQ(SelectFirstValue(kMainDatabaseName, "SELECT NAME FROM KX_TEST_TABLE WHERE TEST_RECORD_ID = 'R1'"),
              "一号楼abcdefghijklmn");
}

TEST_P(BoundControlsTest, TheWidthIsTheWrittenColumnsAndAWindowsOwnLimitStands)
{
    BoundWindow& w = *window;
    // The column written is narrower than the one the select declares: its width is the one kept.
    const ScopedWidthLookup narrower([](const QString& table, const QString& column) {
        return table == "KX_TEST_TABLE" && column == "NAME" ? 10 : 0;
    });
    // Both edits are bound while the narrower lookup is in place. The first takes 10 bytes from
    // it, which is five characters, although the select declares 20.
    auto* written = w.bound<TKXDBEdit>("NAME");
    auto* own = w.bound<TKXDBEdit>("NAME");
    // A limit set on the control itself wins over the column: 6 bytes leave three characters, and
    // the limit is still 6 after the edit has started and text was typed.
    LimitGbkBytes(own, 6);
    w.query->EditRecord();
    // Both show the one field: each is read right after its own typing.
    const auto typed = [](TKXDBEdit* edit) {
        edit->setFocus();
        edit->clear();
        TypeText(edit, "一二三四五六");
        return edit->text();
    };
    EXPECT_EQ(typed(written), "一二三四五");
    EXPECT_EQ(typed(own), "一二三");
    EXPECT_EQ(GbkByteLimit(own), 6);
    w.query->CancelRecord();
}

TEST_P(BoundControlsTest, DetailAndMasterModesTreatTheirOwnCodes)
{
    BoundWindow& w = *window;
    auto* detail = w.bound<TKXDBEdit>("NAME");
    detail->setProperty("tag", 500);
    auto* detailFixed = w.bound<TKXDBEdit>("NAME");
    detailFixed->setProperty("tag", 502);
    auto* masterPicker = w.bound<TKXDBComboEdit>("UNIT");
    masterPicker->setProperty("tag", 7);
    // In detail mode the controls with codes from 500 follow the edit: 500 opens and takes the
    // edit colour, while 502 stays read-only.
    w.ds->IS_DETAIL_CHANGE = true;
    w.query->EditRecord();
    EXPECT_FALSE(detail->isReadOnly());
    EXPECT_TRUE(detailFixed->isReadOnly());
    // Master controls are not this data source's: the code-2 edit keeps its browse colour.
    EXPECT_EQ(BoundWindow::colour(w.fixed), ColourFromTColor(kBrowse));
    EXPECT_EQ(BoundWindow::colour(detail), ColourFromTColor(kEdit));
    w.query->CancelRecord();
    EXPECT_TRUE(detail->isReadOnly());

    w.ds->IS_DETAIL_CHANGE = false;
    // In master mode the roles swap, and the detail edit keeps its browse colour although the
    // record is being edited.
    w.ds->IS_MASTER_CHANGE = true;
    w.query->EditRecord();
    // In the master mode code 7 does not keep a bound combo edit read-only.
    EXPECT_FALSE(masterPicker->isReadOnly());
    // For code 7 the lock and the button are separate: the text is open for typing while the
    // button stays disabled.
    EXPECT_FALSE(masterPicker->ButtonEnabled());
    EXPECT_EQ(BoundWindow::colour(detail), ColourFromTColor(kBrowse));
    w.query->CancelRecord();
}

TENEMO_ON_EVERY_ENGINE(BoundControlsTest);
}  // namespace
