#pragma once
// Steps and readers of a ledger window shared by the ledgers' tests: a project node chosen in the
// tree, a find on the status, an export read back, and the ledger's rows by room, occupant and
// month.

#include "component/export/KXExcel.h"
#include "component/grid/GridTableView.h"
#include "component/grid/KXNDBGrid.h"
#include "component/grid/MoneyCellDelegate.h"
#include "component/find/KXFindForm.h"
#include "component/tree/KXTreeView.h"
#include "foundation/Money.h"
#include "framework/dataset/DataSet.h"
#include "receivables/LedgerForm.h"
#include "support/DialogScript.h"
#include "support/SaveDialogs.h"
#include "support/XlsxReader.h"

#include <QComboBox>
#include <QList>
#include <QMap>
#include <QPair>
#include <QRadioButton>
#include <QString>
#include <QTemporaryDir>
#include <QToolButton>

inline bool selectNode(TKXTreeView& tree, const QString& id)
{
    tree.expandItem(tree.RootNode());
    for (int i = 0; i < tree.RootNode()->childCount(); ++i)
        if (tree.GetNodeId(tree.RootNode()->child(i)) == id) {
            tree.setCurrentItem(tree.RootNode()->child(i));
            return true;
        }
    return false;
}

// Answers the find dialog with "状态" "等于" `status`.
inline ModalHandler FindStatus(const QString& status)
{
    return Acting<TKXFindForm>([status](TKXFindForm& form) {
        form.ComboBox1->setCurrentIndex(form.ComboBox1->findText("状态"));
        form.ComboBox2->setCurrentIndex(form.ComboBox2->findText("等于"));
        form.ComboBox3->setCurrentIndex(form.ComboBox3->findText(status));
        Click(form, "DownButton");
        Click(form, "SureButton");
    });
}

// Exports the ledger in the variant of the radio button `radio` and checks what was written: one
// workbook proposed under a name holding `name`, holding every text of `shown`, and no text that
// is one of `absent` or holds "SUM". The workbook's texts; `read` takes the sheet when given.
inline QStringList ExpectLedgerExport(TLedgerForm& form, const QString& radio, const QString& name,
                                      const QStringList& shown, const QStringList& absent, XlsxSheet* read = nullptr)
{
    Click(form.findChild<QRadioButton*>(radio));
    QStringList opened, proposed;
    const OpenWorkbookHook previous = SetOpenWorkbookHook([&](const QString& file) {
        opened << file;
        return true;
    });
    QTemporaryDir out;
    {
        ScopedSaveDialogs saves(out.path());
        Click(form.button_check);
        proposed = saves.proposed;
    }
    SetOpenWorkbookHook(previous);
    EXPECT_EQ(proposed.size(), 1);
    EXPECT_TRUE(proposed.value(0).contains(name)) << proposed.value(0).toStdString();
    const XlsxSheet sheet = opened.size() == 1 ? ReadFirstSheet(opened[0]) : XlsxSheet();
    EXPECT_TRUE(sheet.valid);
    QStringList texts;
    for (const XlsxCell& cell : sheet.cells)
        texts << cell.text;
    for (const QString& text : shown)
        EXPECT_TRUE(texts.contains(text)) << text.toStdString();
    for (const QString& text : texts) {
        EXPECT_FALSE(text.contains("SUM")) << text.toStdString();
        EXPECT_FALSE(absent.contains(text)) << text.toStdString();
    }
    if (read)
        *read = sheet;
    return texts;
}

// The texts the grid draws in the column of `field`, top to bottom.
inline QStringList ShownTexts(const TKXNDBGrid& grid, const QString& field)
{
    QStringList texts;
    const auto* delegate = dynamic_cast<const TMoneyCellDelegate*>(grid.view()->itemDelegate());
    const QAbstractItemModel* model = grid.view()->model();
    const int column = grid.DataSet() ? grid.DataSet()->fieldIndex(field) : -1;
    if (!delegate || !model || column < 0)
        return texts;
    for (int row = 0; row < model->rowCount(); ++row)
        texts << delegate->CellText(model->index(row, column));
    return texts;
}

// The rows of a ledger, "room|occupant|month" to its cells by caption ("合计金额" the total).
using LedgerRows = QMap<QString, QMap<QString, QString>>;
inline LedgerRows ledgerRows(const TDataSet& rows, const QList<QPair<QString, QString>>& fieldsAndCaptions)
{
    LedgerRows read;
    const auto at = [&](int row, const QString& field) {
        const int index = rows.fieldIndex(field);
        return index < 0 ? QString() : rows.cellValue(row, index).toString();
    };
    for (int row = 0; row < rows.recordCount(); ++row) {
        QMap<QString, QString> cells;
        for (const auto& [field, caption] : fieldsAndCaptions)
            if (!at(row, field).isEmpty())
                cells[caption] = QString::fromStdString(MoneyTextToDecimal(at(row, field)).toString());
        read[at(row, "ROOM_RECORD_ID") + "|" + at(row, "CLIENT_NAME") + "|" + at(row, "CHARGE_MONTH")] = cells;
    }
    return read;
}
