/*
 * Drives the room card over a test database holding four rooms. A test builds the caller's list in
 * `source` through openSource, which hands that list to the card and shows it, then reads the
 * card's edits, labels and status panel by object name. The card and the caller share one record
 * position, so a step made with the card's buttons also moves `source`. Messages go to a scripted
 * presenter, which lets a test prove that nothing was reported as well as what was.
 */
#include "component/edit/KX3DLabel.h"
#include "component/edit/KXDBEdit.h"
#include "foundation/SessionCaptions.h"
#include "framework/KXQuery.h"
#include "rooms/ShowRoomForm.h"
#include "support/DialogScript.h"
#include "support/SchemaDatabase.h"
#include "support/ScriptedPresenter.h"

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class ShowRoomFormTest : public SchemaDatabaseTest {
protected:
    void SetUp() override
    {
        SchemaDatabaseTest::SetUp();
        // These captions are program-wide and are filled when a card opens. Left over from an
        // earlier test, they would satisfy the caption checks even if this opening had set
        // nothing.
        GRoomIdCaption.clear();
        GClientNameCaption.clear();
        GRoomTextFieldCaptions.clear();
        // ROOM_TYPE_ID is written into the text as '001', so twelve columns take only eleven bound
        // values, and the value after the record id is the address.
        const QString insert = "INSERT INTO KX_ROOM_TABLE (ROOM_RECORD_ID, ROOM_TYPE_ID, ROOM_ADD, ROOM_ID, CLIENT_NAME, "
                               "ROOM_ORDER, STATUS, CLIENT_PAY_SURPLUS, ROOM_TEXT_FIELD1, ROOM_TEXT_FIELD11, "
                               "ROOM_BUILD_AREA, ROOM_TEXT_NOTE) VALUES (?, '001', ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)";
        exec(insert, {"E1", "一区A栋", "101", "张三", "001001001", "未审核", 30, "住宅", "人民路1号", 88.5, "朝南"});
        // The status has no row in the status table and the balance has a third decimal; the
        // colour test and the rounding test depend on these two values.
        exec(insert, {"E2", "一区A栋", "102", "李四", "001001002", "空置待修", -0.305, "商铺", "", 60, ""});
        exec(insert, {"E3", "一区B栋", "201", "王五", "001002001", "已出租", 0, "住宅", "", 70, ""});
        exec(insert, {"E4", "一区B栋", "202", "赵六", "001002002", "未审核", 12.5, "车库", "", 15, "北向"});
    }

    // The caller's list: the room ids in the order given, standing on `current`.
    void openSource(const QStringList& ids, int current = 0)
    {
        QStringList rows;
        // N carries the position in the list, so that ORDER BY 1 brings the ids back in the order
        // given. {"E1", "E9"} becomes a row 0 with E1 and a row 1 with E9. The ids are literals,
        // so one that no room has can be listed too.
        for (int i = 0; i < ids.size(); ++i)
            rows << QString("SELECT %1 AS N, '%2' AS ROOM_RECORD_ID").arg(i).arg(ids[i]);
        // A condition that is never true gives an empty result that still has both columns.
        source.setSql(ids.isEmpty() ? "SELECT 0 AS N, 'E1' AS ROOM_RECORD_ID FROM KX_ROOM_TABLE WHERE 1 = 0"
                                    : rows.join(" UNION ALL ") + " ORDER BY 1");
        source.open();
        if (!ids.isEmpty())
            source.moveTo(current);
        // The list is open and standing on its row before the card gets it, because the tests read
        // the card right after show.
        card.SourceDataSet = &source;
        card.show();
    }

    // The result of findChild is used unchecked, so the name must belong to an existing TKXDBEdit;
    // the combo edits are read through it as well.
    QString shown(const char* name) { return card.findChild<TKXDBEdit*>(name)->text(); }
    QWidget* control(const char* name) { return card.SlotControls.control(name); }
    QColor statusColour() { return card.Panel3->palette().color(QPalette::Window); }
    // Gives one text per stored definition, such as "ROOM_ID 门牌 1", in the order of FIELD_ORDER.
    // An empty table gives an empty list.
    QStringList definitions()
    {
        QStringList names;
        auto query = OpenSelectQuery(kMainDatabaseName, "SELECT FIELD_NAME, FIELD_DISPLAY_NAME, FIELD_ORDER FROM "
                                                        "SYS_ROOM_FIELD_TABLE ORDER BY FIELD_ORDER");
        // The opened query already stands on its first row, so the loop starts from isValid;
        // starting with next would lose that row.
        for (bool ok = query->isValid(); ok; ok = query->next())
            names << query->value(0).toString() + " " + query->value(1).toString() + " " + query->value(2).toString();
        return names;
    }

    ScopedPresenter boxes;
    ScopedModalScript dialogs;
    TDataSet source;
    // Declared after `source` and therefore destroyed before it, so the list outlives the card
    // that points to it.
    TShowRoomForm card;
};

TEST_P(ShowRoomFormTest, FirstOpeningWritesTheDefaultsAndLaysTheCardOutFromThem)
{
    openSource({"E1"});
    // The definition table held nothing before, so these thirteen rows come from the opening
    // itself. The same 13 returns in the field count below.
    EXPECT_EQ(definitions().size(), 13);
    EXPECT_EQ(card.windowTitle(), "物业资料显示窗口");
    // Address and room number are joined without a gap; the client's name follows after a blank.
    EXPECT_EQ(card.Label24->Caption(), "一区A栋101 张三");

    // The worked example of the slot layout.
    EXPECT_EQ(control("KXDBEdit_CLIENT_NAME")->width(), 336);
    // With slots 135 wide and 201 apart, 336 is a field spread over two slots (201 + 135) and 738
    // one spread over a full row of four (3 * 201 + 135).
    EXPECT_EQ(control("KXDBEdit_ROOM_TEXT_FIELD11")->width(), 738);
    EXPECT_EQ(control("KXDBEdit_ROOM_TEXT_NOTE")->y(), 90);
    // isVisibleTo tells whether the widget would show together with the card, so the answer comes
    // from the layout and not from the state of the screen.
    EXPECT_FALSE(card.SlotControls.caption(3)->isVisibleTo(&card));
    // A text field has both a combo edit and a plain edit, and the layout shows one of them. The
    // default definition takes the combo; the definition of type T in the next test takes the
    // plain edit.
    EXPECT_TRUE(control("KXDBComboEdit_ROOM_TEXT_FIELD1")->isVisibleTo(&card));
    EXPECT_FALSE(control("KXDBEdit_ROOM_TEXT_FIELD1")->isVisibleTo(&card));
    EXPECT_EQ(static_cast<QLabel*>(card.SlotControls.caption(1))->text(), "房号");

    // The room's values in the controls of its fields.
    EXPECT_EQ(shown("KXDBEdit41"), "101");
    EXPECT_EQ(shown("KXDBEdit_CLIENT_NAME"), "张三");
    EXPECT_EQ(shown("KXDBComboEdit_ROOM_TEXT_FIELD1"), "住宅");
    EXPECT_EQ(shown("KXDBEdit_ROOM_TEXT_FIELD11"), "人民路1号");
    EXPECT_EQ(shown("KXDBEdit_ROOM_BUILD_AREA"), "88.5");
    EXPECT_EQ(shown("KXDBEdit_ROOM_TEXT_NOTE"), "朝南");
    EXPECT_EQ(shown("KXDBEdit1"), "001001001");
    EXPECT_EQ(shown("KXDBEdit2"), "30.00");
    EXPECT_EQ(card.Panel3->text(), "未审核");

    // The definitions name the program-wide captions.
    EXPECT_EQ(GRoomIdCaption, "房号");
    EXPECT_EQ(GClientNameCaption, "租户名称");
    // The list counts from zero, so ROOM_TEXT_FIELD1 is entry 0 and ROOM_TEXT_FIELD11 entry 10.
    EXPECT_EQ(GRoomTextFieldCaptions.value(0), "物业类型");
    EXPECT_EQ(GRoomTextFieldCaptions.value(10), "联系地址");

    // The room query is described for the finds and prints of the callers' lists.
    const TFieldsDataArray& fields = card.QyRoom->FieldsData();
    // ROOM_ADD stands at 0, the thirteen defined fields at 1 to 13 and seven fixed ones at 14 to
    // 20. The size is asserted because the lines below index into the array.
    ASSERT_EQ(fields->size(), size_t(1 + 13 + 7));
    EXPECT_EQ(fields->front().FieldName, "ROOM_ADD");
    EXPECT_EQ(fields->front().Footer, "@Count");
    EXPECT_EQ(fields->at(4).FieldName, "ROOM_BUILD_AREA");
    EXPECT_EQ(fields->at(4).FieldType, "N");
    EXPECT_EQ(fields->at(9).FieldType, "D");
    EXPECT_EQ(fields->at(14).FieldName, "CLIENT_PAY_SURPLUS");
    EXPECT_EQ(fields->back().FieldName, "VERIFY_DATE");
    EXPECT_EQ(fields->back().Alias, "A");
    EXPECT_TRUE(boxes->texts().isEmpty());
}

// Rows already in the table keep the opening from adding its defaults: the three inserted here are
// the three read back, the unusable one included.
TEST_P(ShowRoomFormTest, StoredDefinitionsAreNeverChangedAndLayTheCardOut)
{
    const QString insert = "INSERT INTO SYS_ROOM_FIELD_TABLE (FIELD_NAME, FIELD_DISPLAY_NAME, FIELD_TYPE, "
                           "FIELD_FIND_TYPE, FIELD_ORDER) VALUES (?, ?, ?, ?, ?)";
    exec(insert, {"ROOM_ID", "门牌", "String", "T", 1});
    exec(insert, {"ROOM_TEXT_FIELD1", "用途", "String", "T", 5});
    // A column that is no room column is skipped, not spliced into anything.
    exec(insert, {"ROOM_ID;DROP TABLE X", "坏", "String", "T", 6});
    openSource({"E1"});
    EXPECT_EQ(definitions(), (QStringList{"ROOM_ID 门牌 1", "ROOM_TEXT_FIELD1 用途 5",
                                          "ROOM_ID;DROP TABLE X 坏 6"}));
    // The skipped row asks for slot 6, yet the field in slot 5 still gets the full row's width.
    EXPECT_EQ(control("KXDBEdit_ROOM_TEXT_FIELD1")->width(), 738);
    EXPECT_EQ(shown("KXDBEdit_ROOM_TEXT_FIELD1"), "住宅");
    EXPECT_FALSE(control("KXDBEdit_ROOM_TEXT_NOTE")->isVisibleTo(&card));
    // One address, two usable definitions and seven fixed fields; the skipped row adds no entry.
    EXPECT_EQ(card.QyRoom->FieldsData()->size(), size_t(1 + 2 + 7));
    EXPECT_EQ(GRoomTextFieldCaptions.value(0), "用途");
}

TEST_P(ShowRoomFormTest, SteppingMovesTheCallersListAndReportsTheEnds)
{
    // Position 2 counts from zero, so the card opens on E3, the third room.
    openSource({"E1", "E2", "E3", "E4"}, 2);
    EXPECT_EQ(shown("KXDBEdit41"), "201");
    Click(card, "button1_next");
    EXPECT_EQ(shown("KXDBEdit41"), "202");
    EXPECT_TRUE(boxes->texts().isEmpty());
    // A step past the end leaves the room where it is and reports it. Arriving on the last room,
    // as the click before did, reports nothing.
    Click(card, "button1_next");
    EXPECT_EQ(shown("KXDBEdit41"), "202");
    EXPECT_EQ(card.Label24->Caption(), "一区B栋202 赵六");
    EXPECT_EQ(boxes->texts(), QStringList{"已到最后一个纪录"});
    Click(card, "button1_first");
    EXPECT_EQ(shown("KXDBEdit41"), "101");
    Click(card, "button1_prior");
    EXPECT_EQ(shown("KXDBEdit41"), "101");
    Click(card, "button1_next");
    // Going back from the second room to the first is an ordinary step, so the list of messages
    // stays at two.
    Click(card, "button1_prior");
    EXPECT_EQ(boxes->texts(), (QStringList{"已到最后一个纪录", "已到第一个纪录"}));
    Click(card, "button1_last");
    EXPECT_EQ(shown("KXDBEdit41"), "202");
    Click(card, "button_close");
    EXPECT_FALSE(card.isVisible());
    // recNo counts from zero: 3 is the fourth room, and the list keeps that position after the
    // card is closed.
    EXPECT_EQ(source.recNo(), 3);
}

TEST_P(ShowRoomFormTest, TheStatusBarTakesTheColourOfTheRoomsStatus)
{
    // The colour column holds a word that StringToColor cannot read, so the status has a row but
    // yields no colour.
    exec("INSERT INTO KX_ROOM_STATUS_TABLE (ROOM_STATUS_ID, ROOM_STATUS, STATUS_TYPE, STATUS_COLOR, STATUS_ORDER) "
         "VALUES ('SS9', '待交房', '中间状态', '粉红', 9)");
    exec("INSERT INTO KX_ROOM_TABLE (ROOM_RECORD_ID, ROOM_TYPE_ID, ROOM_ID, STATUS) VALUES ('E5', '001', '301', '待交房')");
    // The ids follow the `steps` table line by line; a change to one needs the same change in the
    // other.
    openSource({"E1", "E2", "E5", "E4", "E3"});
    // The stored number runs blue, green, red: F0 is blue, FF green and E1 red.
    const QColor unaudited = QColor(0xE1, 0xFF, 0xF0);  // stored as "$00F0FFE1"
    const QColor buttonFace = QApplication::palette().color(QPalette::Button);
    // If both colours were equal, the steps could not tell a bar that keeps its colour from one
    // that falls back to the button face.
    ASSERT_NE(unaudited, buttonFace);
    const struct {
        const char* status;
        QColor colour;
    } steps[] = {
        {"未审核", unaudited},
        {"空置待修", unaudited},  // no row in the status table: the bar keeps its colour
        {"待交房", buttonFace},   // a colour text that names no colour
        {"未审核", unaudited},
        {"已出租", buttonFace},   // no colour
    };
    for (const auto& step : steps) {
        EXPECT_EQ(card.Panel3->text(), step.status);
        EXPECT_EQ(statusColour(), step.colour) << step.status;
        // The click comes after the checks, so the fifth one, on the last room, causes the single
        // message expected below.
        Click(card, "button1_next");
    }
    EXPECT_EQ(boxes->texts(), QStringList{"已到最后一个纪录"});
}

TEST_P(ShowRoomFormTest, TheCarriedBalanceIsShownAtTwoPlaces)
{
    openSource({"E2", "E4"});
    // -0.305 is rounded away from zero to -0.31, where cutting it off would give -0.30.
    EXPECT_EQ(shown("KXDBEdit2"), "-0.31");
    Click(card, "button1_next");
    EXPECT_EQ(shown("KXDBEdit2"), "12.50");
}

// E9 is in the caller's list but in no room row. The card must clear what it showed for E1 and not
// leave the previous room's values standing.
TEST_P(ShowRoomFormTest, ARoomNoLongerStoredLeavesTheCardEmpty)
{
    openSource({"E1", "E9"});
    Click(card, "button1_next");
    EXPECT_EQ(shown("KXDBEdit41"), "");
    EXPECT_EQ(shown("KXDBEdit_CLIENT_NAME"), "");
    EXPECT_EQ(shown("KXDBEdit2"), "");
    EXPECT_EQ(card.Label24->Caption(), "");
    EXPECT_EQ(card.Panel3->text(), "");
}

// Without rows neither end is reported, unlike a step past the end of a filled list.
TEST_P(ShowRoomFormTest, AnEmptyListMovesNowhereAndSaysNothing)
{
    openSource({});
    for (const char* button : {"button1_first", "button1_prior", "button1_next", "button1_last"})
        Click(card, button);
    EXPECT_TRUE(boxes->texts().isEmpty());
    EXPECT_EQ(shown("KXDBEdit41"), "");
}

TEST_P(ShowRoomFormTest, NothingShownCanBeChanged)
{
    openSource({"E1"});
    for (const char* button : {"Button_add", "button_edit", "button_delete", "button_save", "button_cancel",
                               "Button_Print", "button_Ok"})
        EXPECT_FALSE(card.findChild<QWidget*>(button)->isVisible()) << button;
    for (const char* name : {"KXDBEdit_CLIENT_NAME", "KXDBEdit1", "KXDBEdit2"}) {
        auto* edit = card.findChild<TKXDBEdit*>(name);
        edit->setFocus();
        // The typed digit has to leave no trace; the stored name and the shown name are both
        // compared at the end of the test.
        QTest::keyClicks(edit, "9");
        EXPECT_TRUE(edit->ReadOnly()) << name;
    }
    // With the buttons hidden, these keys must not put the query into editing either.
    for (int key : {Qt::Key_F5, Qt::Key_F6, Qt::Key_F8})
        QTest::keyClick(&card, Qt::Key(key));
    EXPECT_FALSE(card.QyRoom->isEditing());
    Click(card, "button_close");
    EXPECT_EQ(SelectFirstValue(kMainDatabaseName, "SELECT CLIENT_NAME FROM KX_ROOM_TABLE WHERE ROOM_RECORD_ID = 'E1'")
                  .toString(),
              "张三");
    EXPECT_EQ(shown("KXDBEdit_CLIENT_NAME"), "张三");
}

// TEST_P bodies run only for the parameters a suite is instantiated with; this line supplies the
// database engines.
TENEMO_ON_EVERY_ENGINE(ShowRoomFormTest);

}  // namespace
