/*
 * Shows a kind's slots as buttons and lets a system administrator change them one at a time. The
 * first showing reads the definition rows and builds the preview; a click then opens a dialog for
 * that slot, and takeResult patches m_rows and lays the same controls out again. So m_rows serves
 * the preview only, while a dialog's input is read from the database at each click. DesignChanged
 * tells the caller whether a slot or the title was saved.
 */
#include "component/kind/FieldDesigner.h"

#include "component/kind/KindSql.h"
#include "component/kind/KindTitleEditor.h"
#include "component/kind/LayoutPlan.h"
#include "component/kind/SelectFieldForm.h"
#include "component/kind/UserFieldDefinitions.h"
#include "foundation/SessionUser.h"
#include "foundation/MessageBoxes.h"
#include "foundation/ModalRunner.h"
#include "component/kind/Guarded.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPushButton>

namespace {

// The window's own geometry: the slot panel above a bar of 70 pixels, whose buttons stand at
// Top 22, 75 x 25, "修改标题" at Left 329 and "关闭" at Left 404 (centred when it stands alone).
constexpr int kBarHeight = 70;
constexpr int kButtonTop = 22;
constexpr QSize kButtonSize(75, 25);
constexpr int kTitleButtonLeft = 329;
constexpr int kCloseButtonLeft = 404;
constexpr QSize kDefaultSize(809, 304);

}  // namespace

TFieldDesigner::TFieldDesigner(const KindSpec& kind, QWidget* parent, QString databaseName)
    : QDialog(parent), m_kind(kind), m_databaseName(std::move(databaseName))
{
    setObjectName("FieldDesigner");
    setWindowTitle(caption());
    // A default-constructed QSize is not valid, so a kind without a size gets 809 x 304, which
    // leaves 234 pixels for the slot panel above the bar.
    const QSize size = kind.designer.size.isValid() ? kind.designer.size : kDefaultSize;
    setFixedSize(size);
    Panel3 = new QWidget(this);
    Panel3->setObjectName("Panel3");
    Panel3->setGeometry(0, 0, size.width(), size.height() - kBarHeight);
    HintLabel = new QLabel(kind.designer.hint, Panel3);
    HintLabel->setObjectName("Label10");
    HintLabel->move(kind.designer.hintAt);
    HintLabel->adjustSize();
    Panel1 = new QWidget(this);
    Panel1->setObjectName("Panel1");
    Panel1->setGeometry(0, size.height() - kBarHeight, size.width(), kBarHeight);
    const auto barButton = [this](const char* caption, const char* name, int left) {
        auto* button = new QPushButton(caption, Panel1);
        button->setObjectName(name);
        // Push buttons in a QDialog are auto-default, so without this the Enter key could press
        // one of them.
        button->setAutoDefault(false);
        button->setGeometry(QRect(QPoint(left, kButtonTop), kButtonSize));
        return button;
    };
    const bool titled = !kind.designer.titleTarget.isEmpty();
    // Standing alone in the default width, the button starts at (809 - 75) / 2 = 367.
    Button_Close = barButton("关闭", "Button_Close",
                             titled ? kCloseButtonLeft : (size.width() - kButtonSize.width()) / 2);
    connect(Button_Close, &QPushButton::clicked, this, &QDialog::reject);
    if (titled) {
        BitBtn1 = barButton("修改标题", "BitBtn1", kTitleButtonLeft);
        connect(BitBtn1, &QPushButton::clicked, this, [this] { RunGuardedIn(this, [this] { BitBtn1Click(); }); });
    }
}

QString TFieldDesigner::caption() const
{
    // A kind with a module title is captioned by the title as it stands now.
    const QString* title = KindModuleTitle(m_kind.designer.titleTarget);
    // A kind without a title, or with an empty one, keeps its fixed caption.
    return title && !title->isEmpty() ? *title + "字段设置窗口" : m_kind.designer.caption;
}

void TFieldDesigner::BitBtn1Click()
{
    BitBtn1->setEnabled(false);
    // When the editor throws, the button is enabled before the exception goes on, because the
    // window then stays open and the title can be tried again.
    const bool saved = [this] {
        try {
            return RunKindTitleEditor(m_kind.designer.titleTarget, this);
        } catch (...) {
            BitBtn1->setEnabled(true);
            throw;
        }
    }();
    setWindowTitle(caption());
    if (saved)
        DesignChanged = true;
    BitBtn1->setEnabled(true);
    // The window closes whether or not a title was saved; the outcome travels in DesignChanged,
    // not in the dialog's result code.
    reject();
}

void TFieldDesigner::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A show event can come more than once, and FormShow must not build the controls a second
    // time. The flag is set before the call, so a failed FormShow is not repeated either.
    if (!m_shown) {
        m_shown = true;
        RunGuardedIn(this, [this] { FormShow(); });
    }
}

void TFieldDesigner::FormShow()
{
    m_rows = ReadUserFieldDefinitions(m_kind, m_databaseName);
    const LayoutPlan plan = placeFields(m_kind, m_rows, LayoutMode::Designer);
    // The controls are built once; later changes go through layOut, which applies a new plan to
    // them.
    Preview = BuildUserFieldControls(plan, Panel3, nullptr);
    // Slots count from 1. The slot number is captured by value, since the loop variable is gone by
    // the time of a click.
    for (int s = 1; s <= m_kind.slotCount; ++s) {
        auto* button = qobject_cast<QAbstractButton*>(Preview.caption(s));
        connect(button, &QAbstractButton::clicked, this, [this, s] { RunGuardedIn(this, [this, s] { SpeedButtonClick(s); }); });
    }
}

void TFieldDesigner::layOut()
{
    ApplyUserFieldLayout(placeFields(m_kind, m_rows, LayoutMode::Designer), Preview, nullptr);
}

SlotDialogInput TFieldDesigner::InputFor(int slot) const
{
    const QString table = CheckedTable(m_kind.definitionTable, "FIELD_NAME");
    const QString columns = "SELECT FIELD_NAME, FIELD_DISPLAY_NAME, FIELD_FIND_TYPE, FIELD_ORDER_TYPE FROM " + table;
    // A fixed slot's row is found by its column, any other by its order; always as stored now.
    const FixedSlot* f = m_kind.fixedSlot(slot);
    // If several rows share an order, sorting by name makes the same one come first each time.
    auto query = f ? OpenSelectQuery(m_databaseName, columns + " WHERE FIELD_NAME = ?", {f->column})
                   : OpenSelectQuery(m_databaseName, columns + " WHERE FIELD_ORDER = ? ORDER BY FIELD_NAME",
                                     {m_kind.storedOrder(slot)});
    if (query->isValid())
        return {query->value(0).toString(), query->value(1).toString(), query->value(2).toString(),
                query->value(3).toString() == "是"};
    // Without a row the default design's row is proposed, unless its column stands elsewhere.
    const UserFieldDefinition* proposal = m_kind.defaultRow(slot);
    if (!proposal ||
        SelectRowExists(m_databaseName, "SELECT FIELD_NAME FROM " + table + " WHERE FIELD_NAME = ?",
                        {proposal->fieldName}))
        return {};
    return {proposal->fieldName, proposal->displayName, proposal->findType, proposal->orderType == "是"};
}

void TFieldDesigner::SpeedButtonClick(int slot)
{
    TSelectFieldForm dialog(m_kind, slot, InputFor(slot), this);
    ForceFocus(&dialog);
    // A cancelled dialog leaves the preview and DesignChanged as they were.
    if (RunModal(dialog) != QDialog::Accepted)
        return;
    takeResult(slot, dialog.Result());
    DesignChanged = true;
}

// Say a slot with stored order 5 held column A while column B stood at order 8. Saving B into the
// slot removes both rows and adds B again with order 5, so the slot of order 8 becomes empty.
void TFieldDesigner::takeResult(int slot, const SlotDialogResult& result)
{
    const int order = m_kind.storedOrder(slot);
    // The preview follows the stored design: the slot's former column and the saved one leave
    // wherever they stood, and the saved one comes into the slot.
    m_rows.removeIf([&](const UserFieldDefinition& row) {
        // A fixed slot is also matched by its column, since its row is looked up by name and may
        // carry another order.
        return row.fieldName == result.out.fieldName || row.order.toInt() == order ||
               (m_kind.fixedSlot(slot) && row.fieldName == m_kind.fixedSlot(slot)->column);
    });
    // An empty field name means that the slot now holds no column, so no row takes the place of
    // the removed ones.
    if (!result.out.fieldName.isEmpty()) {
        UserFieldDefinition row;
        row.fieldName = result.out.fieldName;
        row.displayName = result.out.displayName;
        row.fieldType = result.out.fieldType;
        row.findType = result.out.findType;
        row.order = QString::number(order);
        m_rows << row;
    }
    layOut();
}

bool RunFieldDesigner(const KindSpec& kind, QWidget* parent)
{
    // The test comes before the window is made, so another user sees only the message and the
    // caller gets false.
    if (!GIsSystemUser) {
        ShowInfoBox("只有系统管理员才能设置");
        return false;
    }
    TFieldDesigner designer(kind, parent);
    ForceFocus(&designer);
    RunModal(designer);
    // The modal result is of no use here, as both bar buttons end in reject.
    return designer.DesignChanged;
}
