/*
 * Edits the header-to-field mapping as two parallel lists, filled from the stored pairs and
 * written back as a whole. m_displayNames and m_fieldNames run parallel as well: the widgets show
 * display names, and saving finds the column name through the display name's index. Adding and
 * removing therefore have to touch both lists at the same row. Changes live in the widgets until
 * Button_okClick stores them, so closing the window leaves the table as it was.
 */
#include "rooms/SelectRoomExcelFieldForm.h"

#include "component/dialog/DialogLayout.h"
#include "component/edit/KXComboBox.h"
#include "foundation/SqlHelpers.h"
#include "component/kind/UserFieldDefinitions.h"
#include "foundation/Dialect.h"
#include "foundation/Errors.h"
#include "foundation/MessageBoxes.h"
#include "foundation/SessionAppearance.h"
#include "foundation/TextHelpers.h"
#include "foundation/schema/SchemaCatalogue.h"
#include "foundation/UserStanding.h"
#include "rooms/RoomImportRows.h"
#include "rooms/RoomKind.h"

#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>

TSelectRoomExcelFieldForm::TSelectRoomExcelFieldForm(const QStringList& headers, QWidget* parent) : QDialog(parent)
{
    setObjectName("SelectRoomExcelFieldForm");
    setWindowTitle("EXCEL导入字段设置窗口");
    KXComboBox1 = new TKXComboBox(this);
    KXComboBox1->setObjectName("KXComboBox1");
    KXComboBox2 = new TKXComboBox(this);
    KXComboBox2->setObjectName("KXComboBox2");
    KXListBox1 = new QListWidget(this);
    KXListBox1->setObjectName("KXListBox1");
    KXListBox2 = new QListWidget(this);
    KXListBox2->setObjectName("KXListBox2");
    Button_Right1 = new QToolButton(this);
    Button_Right1->setObjectName("Button_Right1");
    Button_Right1->setText("→");
    Button_Right1->setToolTip("增加导入字段");
    SpeedButton1 = new QToolButton(this);
    SpeedButton1->setObjectName("SpeedButton1");
    SpeedButton1->setText("×");
    SpeedButton1->setToolTip("删除导入字段");
    Button_ok = DialogButton(this, "Button_ok", "确定", [this] { Button_okClick(); });
    Button_Close = DialogButton(this, "Button_Close", "关闭", [this] { reject(); });
    connect(Button_Right1, &QToolButton::clicked, this, &TSelectRoomExcelFieldForm::Button_Right1Click);
    connect(SpeedButton1, &QToolButton::clicked, this, &TSelectRoomExcelFieldForm::SpeedButton1Click);
    // Row k of one list belongs to row k of the other.
    connect(KXListBox1, &QListWidget::currentRowChanged, KXListBox2, [this](int row) { KXListBox2->setCurrentRow(row); });
    // The two connections do not chase each other: the signal comes only when the row changes, so
    // the echo of row 3 reaches a list already on row 3 and ends there.
    connect(KXListBox2, &QListWidget::currentRowChanged, KXListBox1, [this](int row) { KXListBox1->setCurrentRow(row); });

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel("EXCEL字段", this), 0, 0);
    grid->addWidget(new QLabel("物业字段", this), 0, 1);
    grid->addWidget(KXComboBox1, 1, 0);
    grid->addWidget(KXComboBox2, 1, 1);
    grid->addWidget(Button_Right1, 1, 2);
    grid->addWidget(KXListBox1, 2, 0);
    grid->addWidget(KXListBox2, 2, 1);
    grid->addWidget(SpeedButton1, 2, 2, Qt::AlignTop);
    auto* note = new QLabel("注意: 物业的日期字段只能导入Excel 里的日期资料,数据字段只能导入Excel 里"
                            "的数据资料,字符字段可以导入任意类型的资料,包括日期和数据资料。",
                            this);
    note->setWordWrap(true);
    grid->addWidget(note, 3, 0, 1, 3);
    LayOutDialog(this, grid, {Button_ok, Button_Close});
    resize(520, 420);

    // Headers are offered trimmed, and a column with a blank header cannot be mapped.
    for (const QString& header : headers)
        if (!header.trimmed().isEmpty())
            KXComboBox1->addItem(header.trimmed());
    // Called once from here and not on showing, since it appends to the lists and a second call
    // would double them.
    FormShow();
}

void TSelectRoomExcelFieldForm::FormShow()
{
    for (QWidget* control : {static_cast<QWidget*>(KXComboBox1), static_cast<QWidget*>(KXComboBox2),
                             static_cast<QWidget*>(KXListBox1), static_cast<QWidget*>(KXListBox2)}) {
        QPalette palette = control->palette();
        palette.setColor(QPalette::Base, GEditColor);
        control->setPalette(palette);
    }
    for (const UserFieldDefinition& row : ReadUserFieldDefinitions(RoomKind())) {
        // Only room columns may be named; the project is the one the import goes into.
        if (row.fieldName == "ROOM_TYPE_NAME" || !IsKnownColumn("KX_ROOM_TABLE", row.fieldName))
            continue;
        // Appended together, after the filter, so that one index serves both name lists.
        m_displayNames << row.displayName;
        m_fieldNames << row.fieldName;
        KXComboBox2->addItem(row.displayName);
    }
    // A Qt combo box makes the first item added to it current. Index -1 undoes that, so an
    // untouched box counts as no choice in Button_Right1Click.
    KXComboBox1->setCurrentIndex(-1);
    KXComboBox2->setCurrentIndex(-1);
    for (const RoomImportPair& pair : ReadRoomImportMapping(kMainDatabaseName)) {
        const int at = m_fieldNames.indexOf(pair.field);
        // A stored pair whose field is no longer offered is left out, and the next OK removes it
        // from the table too, because saving rewrites everything. The header is not compared with
        // the open sheet, so pairs from another sheet can appear.
        if (at < 0)
            continue;
        KXListBox1->addItem(pair.header);
        KXListBox2->addItem(m_displayNames[at]);
    }
}

void TSelectRoomExcelFieldForm::Button_Right1Click()
{
    const QString header = KXComboBox1->currentText();
    const QString field = KXComboBox2->currentText();
    if (KXComboBox1->currentIndex() < 0 || KXComboBox2->currentIndex() < 0)
        return;
    if (!KXListBox1->findItems(header, Qt::MatchExactly).isEmpty()) {
        ShowInfoBox("已有此项EXCEL导入字段");
        KXComboBox1->setFocus();
        return;
    }
    if (!KXListBox2->findItems(field, Qt::MatchExactly).isEmpty()) {
        ShowInfoBox("已有此项物业资料导入字段");
        KXComboBox2->setFocus();
        return;
    }
    // A longer header would be stored cut and then match no column of the sheet.
    if (GbkByteLength(header) > kImportHeaderWidth) {
        // In GBK a Chinese character takes two bytes and an ASCII character one. With the limit of
        // 30, ten Chinese characters and ten letters make exactly 30 and pass, while sixteen
        // Chinese characters make 32 and are refused.
        ShowInfoBox(QString("EXCEL字段名称不能超过%1个字节(%2个汉字)").arg(kImportHeaderWidth).arg(kImportHeaderWidth / 2));
        KXComboBox1->setFocus();
        return;
    }
    KXListBox1->addItem(header);
    KXListBox2->addItem(field);
}

void TSelectRoomExcelFieldForm::SpeedButton1Click()
{
    // Read once for both removals: taking the item out of the first list can move its current row,
    // which the connection passes on to the second list.
    const int row = KXListBox1->currentRow();
    if (row < 0)
        return;
    // takeItem detaches the item and leaves its ownership to the caller, hence the delete.
    delete KXListBox1->takeItem(row);
    delete KXListBox2->takeItem(row);
}

void TSelectRoomExcelFieldForm::Button_okClick()
{
    // An empty mapping is refused, so OK cannot wipe the stored one.
    if (KXListBox1->count() == 0) {
        ShowInfoBox("没有设置要导入的字段");
        return;
    }
    try {
        // The delete and the inserts belong to one transaction, so a failing insert must not leave
        // the database with half a mapping.
        UserWriteTransaction transaction(kMainDatabaseName);
        ExecBound(kMainDatabaseName, "DELETE FROM KX_INTO_ROOM_FIELD_TABLE");
        for (int k = 0; k < KXListBox1->count(); ++k)
            ExecBound(kMainDatabaseName,
                      "INSERT INTO KX_INTO_ROOM_FIELD_TABLE (TABLE_FIELD_NAME, EXCEL_FIELD_NAME, FIELD_ORDER) "
                      "VALUES (?, ?, ?)",
                      {m_fieldNames[m_displayNames.indexOf(KXListBox2->item(k)->text())], KXListBox1->item(k)->text(), k});
        transaction.commit();
    } catch (const ERefused&) {
        // This handler stands first because C++ takes the first one that matches; a refusal goes
        // on to the caller instead of being reported as a failed save.
        throw;
    } catch (const EDatabaseError&) {
        ShowInfoBox("导入字段设置保存过程发生错误");
        // Returns without accepting, so the window stays open with the pairs intact for another
        // try.
        return;
    }
    accept();
}
