#include "Road.h"

#include "DemoData.h"
#include "PictureBook.h"

#include "component/edit/KXDBEdit.h"
#include "shell/MainForm.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QScrollBar>
#include <QSet>
#include <QTableView>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <cstdio>

namespace {

void typeInto(QWidget& form, const char* name, const QString& text)
{
    if (auto* edit = form.findChild<QLineEdit*>(name)) {
        edit->setText(text);
        edit->setModified(true);
    }
}

void click(QWidget& form, const char* name)
{
    if (auto* button = form.findChild<QAbstractButton*>(name))
        button->click();
    else
        std::fprintf(stderr, "no button %s on %s\n", name, form.metaObject()->className());
}

// Acts on the dialog by clicking a button, and answers with the result its own code set.
ModalHandler clicking(const char* button)
{
    return [button](QDialog& dialog) {
        click(dialog, button);
        return dialog.result();
    };
}

TMainForm* mainWindow()
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* main = qobject_cast<TMainForm*>(window))
            return main;
    return nullptr;
}

QSet<QWidget*> shownWindows()
{
    QSet<QWidget*> shown;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && !qobject_cast<QMenu*>(window))
            shown.insert(window);
    return shown;
}

// Types over the text of the editor's box bound to `field`, as keys would: the box's binding takes
// the typed text.
bool typeIntoField(QWidget& editor, const QString& field, const QString& text)
{
    for (TKXDBEdit* edit : editor.findChildren<TKXDBEdit*>()) {
        if (edit->DataField() != field || !edit->isVisible())
            continue;
        edit->setFocus();
        edit->selectAll();
        edit->del();
        edit->insert(text);
        return true;
    }
    std::fprintf(stderr, "no box for %s on %s\n", qPrintable(field), editor.metaObject()->className());
    return false;
}

// Makes the project tree's node of that name current, opening the nodes above it, as clicks would.
bool chooseTreeNode(QWidget& window, const QString& name)
{
    for (QTreeWidget* tree : window.findChildren<QTreeWidget*>()) {
        if (!tree->isVisible())
            continue;
        // Each opening reads the node's children afresh, so the walk starts again after each.
        for (int opened = 0; opened < 50; ++opened) {
            QTreeWidgetItem* closed = nullptr;
            for (QTreeWidgetItemIterator it(tree); *it && !closed; ++it) {
                if ((*it)->text(0) == name) {
                    tree->setCurrentItem(*it);
                    Settle();
                    return true;
                }
                if (!(*it)->isExpanded() && (*it)->childCount() > 0)
                    closed = *it;
            }
            if (!closed)
                break;
            tree->expandItem(closed);
            Settle();
        }
    }
    std::fprintf(stderr, "no tree node %s on %s\n", qPrintable(name), window.metaObject()->className());
    return false;
}

// Opens a module from the menu; the window it opened, or none.
QWidget* openModule(TMainForm& main, const char* menuItem)
{
    const QSet<QWidget*> before = shownWindows();
    main.ClickMenuItem(menuItem);
    Settle();
    for (QWidget* window : shownWindows())
        if (!before.contains(window))
            return window;
    return nullptr;
}

// The main window with one of its menus open, painted together as the screen shows them.
void photographMenu(PictureBook& book, TMainForm& main, const QString& menuName, const QString& picture)
{
    QMenu* menu = main.Menu().menus.value(menuName);
    if (!menu)
        return book.Fail("no menu " + menuName);
    const QRect item = main.menuBar()->actionGeometry(menu->menuAction());
    menu->popup(main.menuBar()->mapToGlobal(item.bottomLeft()));
    Settle();
    QPixmap shot = main.grab();
    QPainter painter(&shot);
    painter.drawPixmap(main.mapFromGlobal(menu->pos()), menu->grab());
    painter.end();
    menu->hide();
    book.Save(picture, shot);
}

struct ModuleStep {
    const char* menuItem;
    const char* picture;
    const char* node = nullptr;  // the project chosen in the window's tree before the picture
    bool amountsAtRight = false;  // the list scrolled to its last columns, where its amounts stand
    bool listsRows = true;        // its caption describes the rows it lists
    const char* column = nullptr; // the list scrolled so that this column shows at its right edge
};

// The module windows in the order of the manual's chapters.
const ModuleStep kModules[] = {
    {"N27", "rooms"},
    {"N14", "charge-types"},
    {"N24", "charge-items"},
    {"N13", "meter-readings", "一号楼", false, true, "用量"},
    {"N31", "receivables"},
    {"N43", "receivable-statistics", nullptr, true},
    {"N37", "receivable-ledger", "一号楼"},
    {"N17", "bills"},
    {"N102", "bill-statistics"},
    {"N46", "paid-item-statistics"},
    {"N80", "paid-ledger", "一号楼"},
    {"N52", "room-map", "阳光花园"},
    {"N55", "room-statistics"},
    {"N74", "households"},
    {"N59", "repairs"},
    {"N61", "complaints"},
    {"N63", "repair-statistics"},
    {"N65", "complaint-statistics"},
    {"N79", "security"},
    {"N77", "parking"},
    {"N83", "edifices"},
    {"N67", "cash-book"},
    {"N69", "cash-ledger"},
    {"N71", "cash-statistics"},
    {"N51", "decimals"},
    {"N72", "cash-types"},
    {"N26", "departments"},
    {"N11", "employees"},
    {"USERMENU", "users"},
    {"CHANGEPASSWORDMENU", "password", nullptr, false, false},
};

// The list window's row made current, as a click on it would.
bool chooseRow(QWidget& window, int row)
{
    for (QAbstractItemView* view : window.findChildren<QAbstractItemView*>()) {
        if (!view->isVisible() || !view->model() || view->model()->rowCount() <= row ||
            view->model()->columnCount() == 0)
            continue;
        view->setCurrentIndex(view->model()->index(row, 0));
        Settle();
        return true;
    }
    return false;
}

// In the bills window: a bill not yet audited in its editor, then a bill awaiting collection at the
// cash desk.
void photographBillSteps(PictureBook& book, DialogAnswers& answers, QWidget& bills)
{
    if (!chooseRow(bills, 4))
        return book.Fail("the bills window lists no bill");
    // The edit is given up before the editor closes, as its cancel button does.
    answers.Photograph("TSelectClientPayMoneyDetailForm", "bill-editor", [](QDialog& editor) {
        click(editor, "button_cancel");
        return int(QDialog::Rejected);
    });
    click(bills, "button_edit");
    Settle();
    if (!chooseRow(bills, 3))
        return book.Fail("the bills window lists no bill awaiting collection");
    answers.Photograph("TSetStatusForm", "bill-status", clicking("Button_ok"), [](QDialog& status) {
        if (auto* choice = status.findChild<QComboBox*>("KXComboBox1"))
            choice->setCurrentText("已付款");
    });
    answers.Photograph("TPOSPayForm", "cash-desk");
    click(bills, "button_check");
    Settle();
    // The print dialog of the bills, and the designer of its first template.
    answers.Photograph("TSelectPrintTableForm", "print-dialog", [](QDialog& print) {
        click(print, "button_Edit");
        return int(QDialog::Rejected);
    });
    answers.Photograph("TLattixForm", "report-designer");
    click(bills, "button_print");
    Settle();
}

// Whether the window's list shows a row: a visible table with a row, or, in a window that lists
// as a tree only, a node below the tree's root.
bool listsARow(QWidget& window)
{
    bool tables = false;
    for (QTableView* table : window.findChildren<QTableView*>()) {
        if (!table->isVisible() || !table->model())
            continue;
        tables = true;
        if (table->model()->rowCount() > 0 && table->model()->columnCount() > 0)
            return true;
    }
    if (tables)
        return false;
    for (QTreeWidget* tree : window.findChildren<QTreeWidget*>())
        if (tree->isVisible() && tree->topLevelItemCount() > 0 && tree->topLevelItem(0)->childCount() > 0)
            return true;
    return false;
}

// Scrolls the window's lists so that the column of that title shows, and those before it.
void showColumn(QWidget& window, const QString& title)
{
    for (QTableView* table : window.findChildren<QTableView*>()) {
        QAbstractItemModel* model = table->model();
        if (!table->isVisible() || !model || model->rowCount() == 0)
            continue;
        for (int column = 0; column < model->columnCount(); ++column)
            if (model->headerData(column, Qt::Horizontal).toString().trimmed() == title)
                table->scrollTo(model->index(0, column));
    }
    Settle();
}

// Opens a module from the menu, photographs its window and closes it again; a list window that
// lists nothing fails the run, so that no picture shows an empty list its caption describes.
void photographModule(PictureBook& book, DialogAnswers& answers, TMainForm& main, const ModuleStep& step)
{
    QWidget* opened = openModule(main, step.menuItem);
    if (!opened)
        return book.Fail(QString("%1 (%2) opened no window").arg(step.menuItem, step.picture));
    if (step.node && !chooseTreeNode(*opened, step.node))
        book.Fail(QString("%1: no project %2 in its tree").arg(step.picture, step.node));
    if (step.listsRows && !listsARow(*opened))
        book.Fail(QString("%1: the window lists no row").arg(step.picture));
    if (step.amountsAtRight)
        for (QAbstractItemView* view : opened->findChildren<QAbstractItemView*>())
            view->horizontalScrollBar()->setValue(view->horizontalScrollBar()->maximum());
    if (step.column)
        showColumn(*opened, step.column);
    book.Take(step.picture, *opened);
    if (QString(step.menuItem) == "N17")
        photographBillSteps(book, answers, *opened);
    opened->close();
    Settle();
}

// The status the next status choice takes; the answer is registered once and reads it.
QString& statusToChoose()
{
    static QString status;
    return status;
}

void answerStatusChoices(DialogAnswers& answers)
{
    answers.Photograph("TSetStatusForm", "", [](QDialog& choice) {
        if (auto* box = choice.findChild<QComboBox*>("KXComboBox1"))
            box->setCurrentText(statusToChoose());
        click(choice, "Button_ok");
        return choice.result();
    });
}

// Audits the listed rows of the window with its own 审核 button, each into its status.
void auditRows(QWidget& window, const QStringList& statuses)
{
    for (int row = 0; row < statuses.size(); ++row) {
        if (!chooseRow(window, row))
            return;
        statusToChoose() = statuses.at(row);
        click(window, "button_check");
        Settle();
    }
}

// The rooms typed into the rooms window's editor project by project, then some of them audited
// into the statuses of a lived-in estate.
void addAndAuditRooms(PictureBook& book, DialogAnswers& answers, TMainForm& main)
{
    QWidget* rooms = openModule(main, "N27");
    if (!rooms)
        return book.Fail("the rooms window did not open");
    static QString project;
    answers.Photograph("TEditRoomForm", "", [](QDialog& editor) {
        bool first = true;
        for (const DemoRoom& room : DemoRooms()) {
            if (project != room.projectName)
                continue;
            if (!first)
                click(editor, "Button_add");
            first = false;
            Settle();
            typeIntoField(editor, "ROOM_ID", room.number);
            typeIntoField(editor, "CLIENT_NAME", room.client);
            typeIntoField(editor, "ROOM_BUILD_AREA", room.area);
            click(editor, "button_save");
            Settle();
        }
        click(editor, "button_close");
        return int(QDialog::Rejected);
    });
    QStringList projects;
    for (const DemoRoom& room : DemoRooms())
        if (!projects.contains(room.projectName))
            projects << room.projectName;
    for (const QString& name : projects) {
        project = name;
        if (!chooseTreeNode(*rooms, name))
            return book.Fail("no project " + name + " in the rooms window");
        click(*rooms, "button_add");
        Settle();
    }
    answerStatusChoices(answers);
    if (!chooseTreeNode(*rooms, "阳光花园"))
        return book.Fail("no project 阳光花园 in the rooms window");
    auditRows(*rooms, {"已入住", "已入住", "已出租", "已入住", "未出租"});
    rooms->close();
    Settle();
}

// Two of the cash book's records audited in its records window, which posts them to the ledger.
void auditCashBook(PictureBook& book, TMainForm& main)
{
    QWidget* records = openModule(main, "N67");
    if (!records)
        return book.Fail("the cash-book window did not open");
    auditRows(*records, {"已审核", "已审核"});
    records->close();
    Settle();
}

}  // namespace

int DialogAnswers::operator()(QDialog& dialog)
{
    const QString name = dialog.metaObject()->className();
    std::fprintf(stderr, "dialog: %s %s\n", qPrintable(name), qPrintable(dialog.windowTitle()));
    dialog.setResult(QDialog::Rejected);
    dialog.show();
    const auto answer = m_answers.constFind(name);
    if (answer == m_answers.constEnd()) {
        dialog.hide();
        return QDialog::Rejected;
    }
    if (answer->fill)
        answer->fill(dialog);
    // The picture of the first dialog of its class; the later ones are only answered.
    if (!answer->picture.isEmpty() && !m_book.Taken().contains(answer->picture))
        m_book.Take(answer->picture, dialog);
    const int result = answer->act ? answer->act(dialog) : int(QDialog::Rejected);
    dialog.hide();
    return result;
}

void DialogAnswers::Photograph(const QString& dialogClass, const QString& picture, ModalHandler answer, Fill fill)
{
    m_answers.insert(dialogClass, {picture, std::move(answer), std::move(fill)});
}

void AnswerTheFirstRun(DialogAnswers& answers)
{
    // The embedded database in the proposed folder.
    answers.Photograph("TSetServerLinkForm", "server-link", clicking("Button_ok"));
    answers.Photograph("TEnrolForm", "first-run", clicking("Button_Ok"), [](QDialog& setup) {
        typeInto(setup, "KXEdit1", "阳光物业服务有限公司");
        typeInto(setup, "KXEdit6", "518000");
        typeInto(setup, "KXEdit7", "0755-88880001");
        typeInto(setup, "KXEdit8", "0755-88880000");
        typeInto(setup, "KXEdit9", "幸福路88号");
        typeInto(setup, "KXEdit4", "A01");
        typeInto(setup, "KXEdit5", "管理员");
        typeInto(setup, "KXEdit2", "demo-2026");
        typeInto(setup, "KXEdit3", "demo-2026");
    });
    answers.Photograph("TSetAutoIDForm", "numbering");
    answers.Photograph("TSelectItemForm", "room-field-set", clicking("Button_ok"));
}

void WalkTheRoad(PictureBook& book, DialogAnswers& answers)
{
    TMainForm* main = mainWindow();
    if (!main)
        return book.Fail("no main window");
    Settle();
    book.Take("main-window", *main);
    photographMenu(book, *main, "N23", "menu-charges");
    photographMenu(book, *main, "SYSMENU", "menu-system");
    // The first find of a list: all its records.
    auto findAll = [](QDialog& find) {
        auto* all = find.findChild<QAbstractButton*>("AllDataButton");
        if (all && all->isVisible()) {
            click(find, "AllDataButton");
            return find.result();
        }
        // Otherwise a condition every demonstration room meets: its place names the estate.
        auto* field = find.findChild<QComboBox*>("ComboBox1");
        auto* relation = find.findChild<QComboBox*>("ComboBox2");
        auto* text = find.findChild<QLineEdit*>("TextEdit");
        if (field && relation && text) {
            for (const char* place : {"物业位置", "物业地址"}) {
                if (field->findText(place) < 0)
                    continue;
                field->setCurrentIndex(field->findText(place));
                relation->setCurrentIndex(relation->findText("相似"));
                Settle();
                if (text->isHidden())
                    continue;
                text->clear();
                text->insert("阳光花园");
                click(find, "DownButton");
                break;
            }
        }
        click(find, "SureButton");
        return find.result();
    };
    answers.Photograph("TKXFindForm", "", findAll);
    // The statistics' order: the one proposed.
    answers.Photograph("TSelectItemForm", "", clicking("Button_ok"));

    // A month of an office's work, done in the windows and write routines a clerk's buttons run.
    if (!FillTheOffice())
        return book.Fail("the office's set-up could not be written");
    addAndAuditRooms(book, answers, *main);
    if (!DoTheMonthsWork())
        return book.Fail("the month's work could not be done");
    auditCashBook(book, *main);

    answers.Photograph("TKXFindForm", "find", findAll);
    answers.Photograph("TEditRoomStatusForm", "room-statuses");
    main->ClickMenuItem("N29");
    for (const ModuleStep& step : kModules)
        photographModule(book, answers, *main, step);
}
