/*
 * Watches a whole window from one child object. Init() installs an application-wide event filter
 * that turns the window's close, show, state and key events into calls of the private Form...
 * methods, and these run the On... handlers. m_windowRecorded ties the parts together: Init() sets
 * it, an accepted close or ForgetWindow() clears it, and the three signals are sent only while it
 * is set. ApplyFormSettings() reaches only children that exist when it runs, so controls made
 * later need another call.
 */
#include "framework/KXChild.h"
#include "foundation/SessionAppearance.h"

#include "foundation/Errors.h"
#include "foundation/MessageBoxes.h"
#include "foundation/ProgramTermination.h"
#include "framework/FormControls.h"
#include "framework/FormGrids.h"
#include "framework/KXDataControl.h"
#include "framework/KXDataSource.h"
#include "framework/KXQuery.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTextEdit>
#include <QToolBar>
#include <QTreeView>
#include <QWidget>
#include <QWindowStateChangeEvent>
#include <algorithm>
#include <cmath>

namespace {
// Gives null for a null widget and for one that is no data control, so callers test the result.
IKXDataControl* dataControl(QWidget* w) { return dynamic_cast<IKXDataControl*>(w); }

// False for a widget that is no data control. FormKeyDown() relies on this: Enter on a plain
// widget counts as "not a DBMemo" and moves the focus on.
bool isKind(QWidget* w, std::initializer_list<TKXControlKind> kinds)
{
    IKXDataControl* control = dataControl(w);
    return control && std::find(kinds.begin(), kinds.end(), control->controlKind()) != kinds.end();
}

// Grids and trees keep their arrow keys.
bool isGrid(QWidget* w) { return IsFormGrid(w) || InsideFormGrid(w) || qobject_cast<QTreeView*>(w); }
// Up and Down move the caret between the lines of a memo, so they must not move the focus.
bool isMemo(QWidget* w) { return qobject_cast<QPlainTextEdit*>(w) || qobject_cast<QTextEdit*>(w); }

// The window font is asked for by name; the substitution maps it onto an installed CJK font.
void installFontSubstitutes()
{
    static bool installed = false;
    if (installed)
        return;
    // Qt keeps font substitutions for the whole application, so one run serves all windows;
    // repeating it would only append the same names again.
    installed = true;
    const QStringList cjk{"WenQuanYi Zen Hei", "Noto Sans CJK SC", "Droid Sans Fallback"};
    QFont::insertSubstitutions("宋体", cjk);
    QFont::insertSubstitutions("新細明體", QStringList{"Noto Sans CJK TC"} + cjk);
}

// Uses the current rounding mode, by default half to even: 2.5 gives 2 and 3.5 gives 4.
double roundHalfEven(double value) { return std::nearbyint(value); }
}  // namespace

TKXChild::TKXChild(QWidget* owner) : QObject(owner), m_owner(owner)
{
    setObjectName("KXChild");
    qRegisterMetaType<QWidget*>();
    // The owner must not be null. This object is already among its children, because the QObject
    // base was built with that parent, so it has to skip itself. Only direct children are
    // compared.
    for (QObject* sibling : owner->children())
        if (sibling != this && qobject_cast<TKXChild*>(sibling))
            throw EInvalidOperation("TKXChild控件只能有一个");
}

TKXChild::~TKXChild() = default;

void TKXChild::Init()
{
    // A second call must not set m_windowRecorded again after a close or ForgetWindow(), or
    // further signals would be sent.
    if (m_initialised)
        return;
    m_initialised = true;
    m_windowRecorded = true;
    // Keys go to the focused control; an application filter lets the window see them first. It
    // also sees the window's own events.
    qApp->installEventFilter(this);
    ApplyFormSettings();
}

bool TKXChild::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_owner) {
        switch (event->type()) {
        case QEvent::Close:
            if (!FormCloseQuery()) {
                // Ignoring the event makes close() report a refusal; returning true also keeps the
                // event from the window's own closeEvent().
                event->ignore();
                return true;
            }
            return false;
        case QEvent::Show:
            FormShow();
            return false;
        case QEvent::WindowStateChange:
            FormStateChange(static_cast<QWindowStateChangeEvent*>(event)->oldState());
            return false;
        default:
            break;
        }
    }
    if (event->type() == QEvent::KeyPress) {
        auto* target = qobject_cast<QWidget*>(watched);
        QWidget* focused = QApplication::focusWidget();
        // The filter sees the events of all windows, and Qt offers an unhandled key press to each
        // parent in turn, passing the filter every time. Accepting only the focused widget handles
        // a key once; the window itself stands in when nothing has the focus.
        if (target && target->window() == m_owner && (target == focused || (!focused && target == m_owner)))
            return FormKeyDown(static_cast<QKeyEvent*>(event));
    }
    return false;
}

// --- keys -----------------------------------------------------------------------------------

namespace {
// Walks the circular focus chain from the given widget until one accepts Tab focus. If the walk
// comes back to its start the focus stays where it is; the guard count ends a chain that never
// does.
void moveFocus(QWidget* owner, QWidget* from, bool forward)
{
    QWidget* w = from ? from : owner;
    for (int guard = 0; guard < 100000; ++guard) {
        w = forward ? w->nextInFocusChain() : w->previousInFocusChain();
        if (!w || w == from || (w == owner && !from))
            return;
        // A widget with a focus proxy is passed over, since setting the focus on it would land on
        // another widget.
        if (w->window() == owner && w != owner && w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)
            && !w->focusProxy()) {
            w->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return;
        }
    }
}
}  // namespace

bool TKXChild::FormKeyDown(QKeyEvent* event)
{
    // A local copy, because OnKeyDown takes the key by reference and may set it to 0.
    int key = event->key();
    bool moved = false;
    QWidget* active = QApplication::focusWidget();
    if (EnterMove && Options != 0 && active) {
        const bool upDown = Options & moUpDn;
        auto next = [&] {
            moveFocus(m_owner, active, true);
            moved = true;
        };
        if (key == Qt::Key_Up && upDown) {
            if (!isGrid(active) && !isMemo(active)) {
                moveFocus(m_owner, active, false);
                moved = true;
            }
        } else if (key == Qt::Key_Down && upDown) {
            if (!isGrid(active) && !isMemo(active))
                next();
        } else if ((key == Qt::Key_Return || key == Qt::Key_Enter) && (Options & moEnter)) {
            using K = TKXControlKind;
            bool selected = false;
            // For these kinds Enter first offers the control its own selection. When runSelect()
            // returns true the focus stays and the key is used up; when false, Enter moves on as
            // from other controls.
            if (isKind(active, {K::Edit, K::MEdit, K::DBEdit, K::LComboEdit, K::LDBComboEdit, K::ComboEdit, K::DBComboEdit}))
                selected = dataControl(active)->runSelect();
            if (selected)
                moved = true;
            else if (!isKind(active, {K::DBMemo}))
                next();
        }
    }
    // Runs even when the focus has already moved, and still gets the original key. A true result
    // keeps the key from the control; Enter in a DBMemo leaves moved false, so the memo receives
    // it.
    if (OnKeyDown)
        OnKeyDown(key, event->modifiers());
    return moved || key == 0;
}

// --- close, show, destroy -------------------------------------------------------------------

bool TKXChild::FormCloseQuery()
{
    // A program that is ending keeps no window open for edits that cannot be saved any more.
    const bool ending = TerminationRequested();
    for (QObject* object : m_owner->findChildren<QObject*>()) {
        auto* dataSet = dynamic_cast<TDataSet*>(object);
        // An object without a "tag" property reads as 0, so datasets are checked by default and a
        // non-zero tag exempts one.
        if (!ending && dataSet && object->property("tag").toInt() == 0 && dataSet->isEditing()) {
            ShowInfoBox("必须先保存或取消新增的数据或修改后的数据");
            return false;
        }
    }
    bool canClose = true;
    if (OnCloseQuery && !ending)
        OnCloseQuery(canClose);
    // Clearing the flag before the signal keeps formClosed to one per window, even if a slot
    // closes the window again.
    if (canClose && m_windowRecorded) {
        m_windowRecorded = false;
        emit formClosed(m_owner);
    }
    return canClose;
}

void TKXChild::FormShow()
{
    // Show events also arrive when a hidden window reappears; OnShow is meant for the first one
    // only.
    if (m_shownOnce)
        return;
    m_shownOnce = true;
    if (OnShow)
        OnShow();
}

// Runs from the base window's destructor, when the window's own part is already gone: its handlers
// are let go first, so that closing the datasets calls nothing of it.
void TKXChild::FormDestroy()
{
    const QList<QObject*> children = m_owner->findChildren<QObject*>();
    for (QObject* object : children) {
        if (auto* source = qobject_cast<TKXDataSource*>(object))
            source->OnStateChange = nullptr;
        else if (auto* query = dynamic_cast<TKXQuery*>(object))
            query->DetachWindowHandlers();
    }
    for (QObject* object : children) {
        if (auto* dataSet = dynamic_cast<TDataSet*>(object))
            dataSet->close();
        else if (auto* grid = dynamic_cast<IKXSavesLayout*>(object))
            grid->saveUserLayout();
    }
    // Comes last, so this handler finds the datasets already closed.
    if (OnDestroy)
        OnDestroy();
}

// --- window state and placement -------------------------------------------------------------

void TKXChild::FormStateChange(Qt::WindowStates oldState)
{
    const Qt::WindowStates state = m_owner->windowState();
    if (state == oldState)
        return;
    if ((state & Qt::WindowMinimized) && !(oldState & Qt::WindowMinimized)) {
        if (MainMenuChange)
            ShowMainToolBars();
        if (m_windowRecorded)
            emit formHidden(m_owner);
        m_minimized = true;
        return;
    }
    // Still minimised, with only some other state flag changed: nothing to report.
    if (state & Qt::WindowMinimized)
        return;
    const bool restored = !(state & Qt::WindowMaximized);
    if (restored) {
        // Zero means "leave the position alone", so it cannot be used to ask for the top edge.
        if (RestoreTop != 0)
            m_owner->move(m_owner->x(), RestoreTop);
        m_minimized = false;
    }
    if (m_windowRecorded)
        emit formShown(m_owner);
}

QWidget* TKXChild::MainWindow() const { return m_owner->parentWidget() ? m_owner->parentWidget()->window() : nullptr; }

void TKXChild::ShowMainToolBars()
{
    QWidget* main = MainWindow();
    if (!main)
        return;
    for (QToolBar* bar : main->findChildren<QToolBar*>())
        bar->setVisible(true);
    if (QWidget* panel = main->findChild<QWidget*>("MainPanel"))
        panel->setVisible(true);
}

QWidget* TKXChild::ShowChildForm(int mode)
{
    QWidget* main = MainWindow();
    const int mainHeight = main ? main->frameGeometry().height() : GMainClientHeight;
    const int mainWidth = main ? main->width() : GMainClientWidth;
    // Centres the window with small offsets, at most 90 down and at least 2 from the left. With a
    // main window of 1000 by 800 and a window of 758 by 500, top is min(90, 155) = 90 and left is
    // max(2, 120) = 120.
    const int top = std::min(90, static_cast<int>(roundHalfEven((mainHeight - m_owner->height()) / 2.0 + 5)));
    const int left = std::max(2, static_cast<int>(roundHalfEven((mainWidth - m_owner->width()) / 2.0 - 1)));
    if (m_windowRecorded)
        emit formShown(m_owner);
    if (!m_owner->isVisible()) {
        // The flag has to be set before show(), because changing window flags hides a visible
        // widget.
        if (mode != 1 && !NotTopShow)
            m_owner->setWindowFlag(Qt::WindowStaysOnTopHint, true);
        m_owner->show();
    }
    if (ControlTag(m_owner) == 10)
        m_owner->move(-4, -4);
    else
        m_owner->move(left, top);
    return m_owner;
}

// --- colours and fonts ----------------------------------------------------------------------

void TKXChild::ApplyFormSettings()
{
    installFontSubstitutes();
    // Any other value, an empty one included, selects the second font and size.
    const bool gb = Language == "GB";
    const QString family = gb ? "宋体" : "新細明體";
    const int size = gb ? 9 : 10;
    auto languageFont = [&](QWidget* w, bool withSize) {
        QFont font = w->font();
        font.setFamily(family);
        if (withSize)
            font.setPointSize(size);
        w->setFont(font);
    };
    const QColor browse = ColourFromTColor(Color), label = ColourFromTColor(LabelColor);
    const QColor edit = ColourFromTColor(EditColor), focus = ColourFromTColor(ColorOnFocus);

    QFont windowFont = m_owner->font();
    windowFont.setFamily(family);
    windowFont.setPointSize(size);
    // Children inherit this font for whatever they have not set themselves, which includes labels
    // the loop leaves out because of their tag.
    m_owner->setFont(windowFont);

    for (QObject* object : m_owner->findChildren<QObject*>()) {
        if (auto* query = dynamic_cast<TKXQuery*>(object)) {
            query->SqlType = SqlType;
            query->ColorOnFocus = Color;
        }
        // With no DataBaseName each dataset keeps the connection it already has.
        if (auto* dataSet = dynamic_cast<TDataSet*>(object); dataSet && !DataBaseName.isEmpty())
            dataSet->connectionName = DataBaseName;
        if (auto* source = qobject_cast<TKXDataSource*>(object)) {
            source->SetBrowseColor(Color);
            source->SetEditColor(EditColor);
        }
        auto* w = qobject_cast<QWidget*>(object);
        // Editors and other parts inside a grid are left out; the grid is coloured as a whole
        // further down.
        if (!w || InsideFormGrid(w))
            continue;
        const int tag = ControlTag(w);
        if (IKXDataControl* control = dataControl(w)) {
            using K = TKXControlKind;
            const K kind = control->controlKind();
            if (kind == K::MEdit)
                continue;
            // The tag chooses the colours only for the listed kinds. An Edit with tag 100 gets the
            // edit and focus colours, while a DBEdit with tag 100 falls through to the browse
            // colour for both.
            const bool labelTag = tag == 3 && (kind == K::Edit || kind == K::DBEdit || kind == K::DBMemo);
            const bool editTag =
                tag == 100 && (kind == K::Edit || kind == K::ComboEdit || kind == K::LComboEdit || kind == K::ListBox
                               || kind == K::ComboBox);
            if (labelTag)
                control->setControlColours(label, label);
            else if (editTag)
                control->setControlColours(edit, focus);
            else
                control->setControlColours(browse, browse);
            // Tag 10 keeps the designed point size of these four kinds and changes only the
            // family; a DBMemo with tag 10 keeps its whole font.
            const bool sizeKept = tag == 10
                && (kind == K::Edit || kind == K::DBEdit || kind == K::ComboEdit || kind == K::LComboEdit);
            if (!(kind == K::DBMemo && tag == 10))
                languageFont(w, !sizeKept);
        } else if (qobject_cast<QLabel*>(w)) {
            if (tag == 0)
                languageFont(w, true);
        } else if (qobject_cast<QTreeView*>(w)) {
            SetControlColour(w, browse);
            languageFont(w, true);
        } else if (IsFormGrid(w)) {
            SetControlColour(w, browse);
            w->setCursor(Qt::PointingHandCursor);
            if (tag != 100)
                languageFont(w, true);
        }
    }
}
