#pragma once
// Answers to the dialogs a record kind's list window opens, and reading its rows back: the first
// find, the sort choice, the status dialog of an audit, and the values of a column.

#include "component/dialog/SetStatusForm.h"
#include "component/edit/KXComboBox.h"
#include "component/find/KXFindForm.h"
#include "component/pick/SelectItemBaseForm.h"
#include "component/tree/KXTreeView.h"
#include "framework/dataset/DataSet.h"
#include "support/DialogScript.h"

#include <QRadioButton>
#include <QStringList>
#include <QTreeWidgetItemIterator>

// "全部数据" in the find dialog.
inline ModalHandler FindAll()
{
    return Acting<TKXFindForm>([](TKXFindForm& form) { Click(form, "AllDataButton"); });
}

// The find dialog closed without a condition.
inline ModalHandler CancelFind()
{
    return Acting<TKXFindForm>([](TKXFindForm& form) { Click(form, "CloseButton"); });
}

// Picks the n-th sort choice, after noting what was offered.
inline ModalHandler Sort(int option, QStringList* offered = nullptr)
{
    return Acting<SelectItemBaseForm>([option, offered](SelectItemBaseForm& form) {
        EXPECT_EQ(form.windowTitle(), "排序方式选择");
        for (int n = 1; offered; ++n) {
            auto* radio = form.findChild<QRadioButton*>(QString("Option%1").arg(n));
            if (!radio || !radio->isVisible())
                break;
            *offered << radio->text();
        }
        Click(form.findChild<QRadioButton*>(QString("Option%1").arg(option)));
        Click(form, "Button_ok");
    });
}

// The audit's status dialog, answered with `status`.
inline ModalHandler ChooseStatusOf(const QString& status)
{
    return Acting<TSetStatusForm>([status](TSetStatusForm& form) {
        form.KXComboBox1->setCurrentIndex(form.KXComboBox1->findText(status));
        Click(form, "Button_ok");
    });
}

// The values of a column, row by row; empty for a closed data set or an unknown column.
inline QStringList ColumnValues(TDataSet& rows, const QString& field)
{
    QStringList values;
    const int index = rows.fieldIndex(field);
    for (int row = 0; rows.isActive() && index >= 0 && row < rows.recordCount(); ++row)
        values << rows.cellValue(row, index).toString();
    return values;
}

// Moves the data set to the row whose `field` holds `value`; fails the test when there is none.
inline void MoveToRow(TDataSet& rows, const QString& field, const QString& value)
{
    for (rows.first(); !rows.eof(); rows.next())
        if (rows.fieldByName(field).asString() == value)
            return;
    FAIL() << value.toStdString();
}

// The tree's node of that id after the root was opened; null when there is none.
inline QTreeWidgetItem* TreeNodeOf(TKXTreeView& tree, const QString& id)
{
    tree.expandItem(tree.RootNode());
    for (QTreeWidgetItemIterator it(&tree); *it; ++it)
        if (!TKXTreeView::IsPlaceholder(*it) && tree.GetNodeId(*it) == id)
            return *it;
    return nullptr;
}
