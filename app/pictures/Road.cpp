#include "Road.h"

#include "DemoData.h"
#include "PictureBook.h"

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
#include <QSet>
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
};

// The module windows in the order of the manual's chapters.
const ModuleStep kModules[] = {
    {"N27", "rooms"},
    {"N14", "charge-types"},
    {"N24", "charge-items"},
    {"N13", "meter-readings"},
    {"N31", "receivables"},
    {"N43", "receivable-statistics"},
    {"N37", "receivable-ledger"},
    {"N17", "bills"},
    {"N102", "bill-statistics"},
    {"N46", "paid-item-statistics"},
    {"N80", "paid-ledger"},
    {"N52", "room-map"},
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
    {"CHANGEPASSWORDMENU", "password"},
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

// Opens a module from the menu, photographs its window and closes it again.
void photographModule(PictureBook& book, DialogAnswers& answers, TMainForm& main, const ModuleStep& step)
{
    const QSet<QWidget*> before = shownWindows();
    main.ClickMenuItem(step.menuItem);
    Settle();
    QWidget* opened = nullptr;
    for (QWidget* window : shownWindows())
        if (!before.contains(window))
            opened = window;
    if (!opened)
        return book.Fail(QString("%1 (%2) opened no window").arg(step.menuItem, step.picture));
    book.Take(step.picture, *opened);
    if (QString(step.menuItem) == "N17")
        photographBillSteps(book, answers, *opened);
    opened->close();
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
    if (!FillDemonstrationData())
        return book.Fail("the demonstration data could not be written");
    book.Take("main-window", *main);
    photographMenu(book, *main, "N23", "menu-charges");
    photographMenu(book, *main, "SYSMENU", "menu-system");
    answers.Photograph("TEditRoomStatusForm", "room-statuses");
    // The first find of a list: all its records.
    answers.Photograph("TKXFindForm", "find", [](QDialog& find) {
        auto* all = find.findChild<QAbstractButton*>("AllDataButton");
        click(find, all && all->isVisible() ? "AllDataButton" : "SureButton");
        return find.result();
    });
    // The statistics' order: the one proposed.
    answers.Photograph("TSelectItemForm", "", clicking("Button_ok"));
    main->ClickMenuItem("N29");
    for (const ModuleStep& step : kModules)
        photographModule(book, answers, *main, step);
}
