// The bill editor's boxes, grids and buttons and their wiring; its head's commands are in
// SelectClientPayMoneyDetailForm.cpp, its current line's in SelectClientPayMoneyDetailLines.cpp.
#include "payments/SelectClientPayMoneyDetailForm.h"
#include "component/edit/GbkByteLimit.h"

#include "component/edit/KX3DLabel.h"
#include "component/edit/KXDBComboEdit.h"
#include "component/edit/KXDBEdit.h"
#include "component/grid/GridBinding.h"
#include "component/grid/KXNDBGrid.h"
#include "component/pick/StaffPickers.h"
#include "foundation/SessionCaptions.h"
#include "framework/KXDataSource.h"
#include "framework/KXQuery.h"
#include "payments/BillColumns.h"
#include "payments/BillLineRules.h"
#include "payments/BillStatus.h"
#include "payments/PayPrint.h"
#include "payments/ShowClientOughtChargeItemForm.h"
#include "payments/ShowRoomPayChargeItemForm.h"
#include "rooms/SelectRegionRoomForm.h"
#include "rooms/ShowRoomForm.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>


// Rules is built over *Lines, so Lines must be initialised first. C++ takes that from the order in
// which the members are declared, not from the order written here.
TSelectClientPayMoneyDetailForm::TSelectClientPayMoneyDetailForm(QWidget* owner)
    : TKXAppPopBillForm(owner), Lines(new TKXQuery(this)), Rules(std::make_unique<BillLineRules>(*Lines))
{
    setObjectName("SelectClientPayMoneyDetailForm");
    setWindowTitle("物业收费单据录入编辑窗口");
    BillName = "收费单据";
    LineName = "收费明细";
    DetailQuery = Lines;
    Lines->setObjectName("Query");
    button_Ok->setText("审核收款");

    Label_Title = new TKX3DLabel(ClientArea);
    Label_Title->setObjectName("Label_Title");
    Label_Title->SetAlignment(Qt::AlignHCenter);
    // Head boxes are bound to DSMaster and get no typing hook, unlike the line boxes made by
    // lineEdit: a key typed in the head does not go through Rules.
    const auto headEdit = [this](const char* name, const char* field, bool readOnly) {
        auto* box = new TKXDBEdit(ClientArea);
        box->setObjectName(name);
        box->SetDataSource(DSMaster);
        box->SetDataField(field);
        if (readOnly) {
            box->SetReadOnly(true);
            box->setProperty("tag", 2);
        }
        return box;
    };
    // Unless told otherwise, Qt moves the Tab focus in the order widgets are constructed, so
    // reordering these creations can change the way through the bill even though the grids below
    // place the boxes.
    KXDBEdit4 = headEdit("KXDBEdit4", "CLIENT_PAY_ID", false);
    KXDBComboEdit14 = combo("KXDBComboEdit14", "CLIENT_PAY_DATE", true);
    KXDBEdit79 = headEdit("KXDBEdit79", "CLIENT_NAME", false);
    KXDBComboEdit9 = combo("KXDBComboEdit9", "CLIENT_PAY_MODEL", true);
    KXDBComboEdit13 = combo("KXDBComboEdit13", "EMPLOYEE_NAME_PAY", true);
    // The amounts follow the stored lines until the cash desk settles the bill.
    KXDBEdit82 = headEdit("KXDBEdit82", "CLIENT_PAY_MONEY", true);
    TKXDBEdit* prior = headEdit("KXDBEdit101", "CLIENT_PRIOR_SURPLUS", true);
    TKXDBEdit* due = headEdit("KXDBEdit3", "CLIENT_SUM_PAY_MONEY", true);
    TKXDBEdit* paid = headEdit("KXDBEdit80", "CLIENT_REAL_PAY_MONEY", true);
    TKXDBEdit* carried = headEdit("KXDBEdit81", "CLIENT_CURRENTLY_SURPLUS", true);
    TKXDBEdit* note = headEdit("KXDBEdit18", "NOTE", false);

    KXDBComboEdit1 = combo("KXDBComboEdit1", "CHARGE_ITEM_NAME", false);
    TKXDBComboEdit* type = combo("KXDBComboEdit2", "CHARGE_TYPE_NAME", false);
    // A width of 0 leaves the type without a picker button, the same means by which
    // ApplyLineSourceLock takes the buttons off the locked dates.
    type->SetButtonWidth(0);
    TKXDBComboEdit* start = combo("KXDBComboEdit6", "CHARGE_START_DATE", false);
    TKXDBComboEdit* end = combo("KXDBComboEdit3", "CHARGE_END_DATE", false);
    TKXDBComboEdit* limit = combo("KXDBComboEdit4", "CHARGE_LIMIT_DATE", false);
    KXDBComboEdit5 = combo("KXDBComboEdit5", "CHARGE_AMERCEF_MONEY", false);
    KXDBComboEdit5->setToolTip("计算滞纳金额");
    KXDBComboEdit5->SetEditType(etFloat);
    LimitTypedLength(KXDBComboEdit5, 10);
    // combo() binds a box but does not follow its typing, so the late fee, the combo whose typed
    // figure has to reach Rules, is hooked up by hand.
    followTyping(KXDBComboEdit5, "CHARGE_AMERCEF_MONEY");
    // The order matters: LineMayBeStored puts the focus on entry 0 for a missing start date and on
    // entry 1 for a missing end date.
    m_lockedDates = {start, end, limit};
    struct LineField {
        const char* name;
        const char* field;
        bool locked;
    };
    // The last column tells which boxes turn read-only while the line has a CHARGE_OUGHT_ID. On
    // such a line the clerk can still type CURRENTLY_PAY_MONEY, for instance, but not the price or
    // the meter readings.
    const LineField numbers[] = {{"KXDBEdit2", "CHARGE_START_DATA", true},   {"KXDBEdit5", "CHARGE_END_DATA", true},
                                 {"KXDBEdit6", "CHARGE_MOVE_DATA", true},    {"KXDBEdit7", "CHARGE_WEAR", true},
                                 {"KXDBEdit16", "CHARGE_MIN_NUMBER", true},  {"KXDBEdit13", "CHARGE_MONTH_NUMBER", true},
                                 {"KXDBEdit9", "CHARGE_SUM_DATA", false},    {"KXDBEdit83", "CHARGE_PRICE", true},
                                 {"KXDBEdit99", "CHARGE_MONEY", true},       {"KXDBEdit11", "CHARGE_OWE_MONEY", true},
                                 {"KXDBEdit1", "CURRENTLY_PAY_MONEY", false}, {"KXDBEdit12", "CHARGE_SUM_MONEY", false},
                                 {"KXDBEdit14", "CHARGE_REDUCTION_MONEY", false}, {"KXDBEdit15", "CHARGE_REAL_MONEY", false}};
    // Boxes are found again by field name for the grid and the focus moves below. A name misspelt
    // there would not fail to compile: QMap's operator[] would insert and return a null box.
    QMap<QString, QWidget*> lineBoxes;
    for (const LineField& f : numbers) {
        TKXDBEdit* box = lineEdit(f.name, f.field, true);
        lineBoxes.insert(f.field, box);
        // ApplyLineSourceLock rewrites the read-only state of each box in this list, in both
        // directions. A box that has to stay read-only, such as the reduction, must be kept out of
        // it, or a line without a receivable would open it for typing.
        if (f.locked)
            m_lockedEdits << box;
    }
    // Reductions are granted elsewhere; here they only show.
    static_cast<TKXDBEdit*>(lineBoxes["CHARGE_REDUCTION_MONEY"])->SetReadOnly(true);
    TKXDBEdit* explain = lineEdit("KXDBEdit8", "CHARGE_EXPLAIN", false);
    // The explanation is locked together with the figures although it is text; the line's note is
    // left out of the list and stays open on a receivable line.
    m_lockedEdits << explain;
    TKXDBEdit* lineNote = lineEdit("KXDBEdit10", "NOTE", false);

    auto* head = new QGridLayout;
    const struct {
        QString caption;
        QWidget* box;
    } headPlaces[] = {{"单据编号", KXDBEdit4},   {"交费日期", KXDBComboEdit14}, {GClientNameCaption, KXDBEdit79},
                      {"付款方式", KXDBComboEdit9}, {"交费金额", KXDBEdit82},    {"前次结转", prior},
                      {"应交金额", due},           {"实交金额", paid},           {"本次结存", carried},
                      {"收费人员", KXDBComboEdit13}, {"备注", note}};
    int at = 0;
    for (const auto& place : headPlaces) {
        auto* label = new QLabel(place.caption, ClientArea);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        if (place.box == KXDBEdit79)
            Label_ClientName = label;
        // Four caption and box pairs fill a row, captions in the even columns and boxes in the odd
        // ones. The prior surplus has at = 5, so it lands in row 1 with its caption in column 2
        // and its box in column 3.
        head->addWidget(label, at / 4, (at % 4) * 2);
        head->addWidget(place.box, at / 4, (at % 4) * 2 + 1);
        ++at;
    }
    auto* line = new QGridLayout;
    const struct {
        const char* caption;
        QWidget* box;
    } linePlaces[] = {{"收费项目", KXDBComboEdit1},        {"收费类别", type},
                      {"起始日期", start},                 {"终止日期", end},
                      {"起始表数", lineBoxes["CHARGE_START_DATA"]}, {"终止表数", lineBoxes["CHARGE_END_DATA"]},
                      {"用量", lineBoxes["CHARGE_MOVE_DATA"]},     {"分摊耗损", lineBoxes["CHARGE_WEAR"]},
                      {"最小用量", lineBoxes["CHARGE_MIN_NUMBER"]}, {"计费次数", lineBoxes["CHARGE_MONTH_NUMBER"]},
                      {"合计用量", lineBoxes["CHARGE_SUM_DATA"]},   {"收费价格", lineBoxes["CHARGE_PRICE"]},
                      {"收费金额", lineBoxes["CHARGE_MONEY"]},      {"收费说明", explain},
                      {"交费期限", limit},                 {"未交金额", lineBoxes["CHARGE_OWE_MONEY"]},
                      {"本次交费", lineBoxes["CURRENTLY_PAY_MONEY"]}, {"滞纳金额", KXDBComboEdit5},
                      {"合计应交", lineBoxes["CHARGE_SUM_MONEY"]},  {"减免金额", lineBoxes["CHARGE_REDUCTION_MONEY"]},
                      {"实际应交", lineBoxes["CHARGE_REAL_MONEY"]}, {"备注", lineNote}};
    at = 0;
    for (const auto& place : linePlaces) {
        auto* label = new QLabel(place.caption, ClientArea);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // The property sets the line's captions apart from the head's, which do not carry it, and
        // keeps the caption text even if the label's own text is changed.
        label->setProperty("lineCaption", place.caption);
        line->addWidget(label, at / 4, (at % 4) * 2);
        line->addWidget(place.box, at / 4, (at % 4) * 2 + 1);
        ++at;
    }
    // The four rules in two rows, so that each is read whole.
    auto* rules = new QGridLayout;
    int ruleAt = 0;
    // These labels only state the rules. By the last one a usage of 8 under a minimum of 10, with
    // a wear of 1 and 2 billings, gives (10 + 1) × 2 = 22, where the second rule alone would give
    // 18.
    for (const char* rule : {"合计应交 = 本次交费 + 滞纳金额", "合计用量 = (用量 +分摊耗损) × 计费次数",
                             "实际应交 = 合计应交 - 减免金额",
                             "当 最小用量 大于 用量 时，合计用量 = (最小用量 +分摊耗损) × 计费次数"}) {
        auto* label = new QLabel(rule, ClientArea);
        label->setStyleSheet("color: red");
        rules->addWidget(label, ruleAt / 2, ruleAt % 2);
        ++ruleAt;
    }
    // The cast is unchecked, so ClientArea must already have a QVBoxLayout when this constructor
    // body runs. Inserting at 0 to 3 puts the title, head, line and rules above whatever that
    // layout held before.
    auto* layout = static_cast<QVBoxLayout*>(ClientArea->layout());
    layout->insertWidget(0, Label_Title);
    layout->insertLayout(1, head);
    layout->insertLayout(2, line);
    layout->insertLayout(3, rules);

    // The navigation and the buttons about the line and its room get a row of their own above the
    // bill's buttons, which fill the bottom row.
    auto* infoRow = new QHBoxLayout;
    // Each button is taken out of the panel's layout before it joins the new row, so that it is
    // never managed by two layouts at once.
    for (QPushButton* move : {button1_first, button1_prior, button1_next, button1_last}) {
        ButtonPanel->layout()->removeWidget(move);
        infoRow->addWidget(move);
    }
    infoRow->addStretch();
    const auto infoButton = [&](const char* name, const char* caption, std::function<void()> handler) {
        auto* button = new QPushButton(QString::fromUtf8(caption), ClientArea);
        button->setObjectName(name);
        // In a dialog Qt lets Enter press an auto-default button; with that off, Enter in a field
        // is left to the field's own handling.
        button->setAutoDefault(false);
        button->setCursor(Qt::PointingHandCursor);
        ConnectButton(button, std::move(handler));
        infoRow->addWidget(button);
        return button;
    };
    Button_Room = infoButton("Button_Room", "物业资料", [this] { Button_RoomClick(); });
    Button_Exp = infoButton("Button_Exp", "计算公式显示", [this] { Button_ExpClick(); });
    button_Ought = infoButton("button_Ought", "应收费用资料", [this] { button_OughtClick(); });
    button_Charge = infoButton("button_Charge", "固定收费资料", [this] { button_ChargeClick(); });
    // When the row joins this layout, Qt also makes ClientArea the parent of the four moved
    // buttons, which belonged to the panel until then.
    layout->addLayout(infoRow);
    // At least the size the window always had, and never smaller than its content.
    resize(QSize(800, 580).expandedTo(sizeHint()));

    connect(KXDBComboEdit1, &TKXCustomComboEdit::ButtonClick, this, [this] { RunGuarded([this] { AddBillDetailItems(); }); });
    // The button opens the item choice whatever the field holds, Enter only when it is blank. The
    // answer is fixed before the choice runs, so the focus stays here afterwards even if an item
    // was taken.
    KXDBComboEdit1->OnSelect = [this](bool& stay) {
        stay = KXDBComboEdit1->text().trimmed().isEmpty();
        if (stay)
            RunGuarded([this] { AddBillDetailItems(); });
    };
    connect(KXDBComboEdit5, &TKXCustomComboEdit::ButtonClick, this, [this] { RunGuarded([this] { PickLateFee(); }); });
    connect(KXDBComboEdit9, &TKXCustomComboEdit::ButtonClick, this, [this] { RunGuarded([this] { PickBillPayModel(); }); });
    // Enter opens the choice even when a payment method is already filled in. The focus is told to
    // stay first and released only by a completed pick, so a pick that ends in an exception does
    // not move it on.
    KXDBComboEdit9->OnSelect = [this](bool& stay) {
        stay = true;
        RunGuarded([this, &stay] { stay = !PickBillPayModel(); });
    };
    // Without an employee picker, or with the head not in edit, the click does nothing.
    connect(KXDBComboEdit13, &TKXCustomComboEdit::ButtonClick, this, [this] {
        RunGuarded([this] {
            if (EmployeePicker && HeadEditing())
                PickEmployeeName(*EmployeePicker, *MasterQuery, "EMPLOYEE_NAME_PAY");
        });
    });
    // After a date picked by its button the focus goes on to the field that follows it in the bill.
    const struct {
        TKXDBComboEdit* box;
        bool head;
        QWidget* next;
    } dates[] = {{KXDBComboEdit14, true, KXDBEdit79},
                 {start, false, lineBoxes["CHARGE_START_DATA"]},
                 {end, false, nullptr},
                 {limit, false, lineBoxes["CHARGE_OWE_MONEY"]}};
    for (const auto& date : dates) {
        // The entry is captured by value because the dates array ends with the constructor, while
        // the handlers run long after it. The end date has no follower, so no focus move is made
        // for it.
        connect(date.box, &TKXCustomComboEdit::ButtonClick, this, [this, date] {
            RunGuarded([this, date] {
                if (PickDate(date.box, date.head) && date.next)
                    date.next->setFocus();
            });
        });
        // Enter picks only in an empty field; a cancelled picker keeps the focus there.
        date.box->OnSelect = [this, date](bool& stay) {
            // A field that already has text lets Enter pass on without a picker, so a typed date
            // is not replaced.
            stay = false;
            if (date.box->text().trimmed().isEmpty())
                RunGuarded([this, date, &stay] { stay = !PickDate(date.box, date.head); });
        };
    }

    RestoreLayoutOnRightClick(*DBGrid);
    // The status is read again for each cell, so a repaint follows a changed bill. MasterQuery may
    // be null, closed or empty at that moment, and the lines are then painted with an empty
    // status.
    DBGrid->OnApplyCellAttr = [this](QObject*, const TGridCell& cell, TCellCanvas& canvas, QStyle::State state) {
        const QString status = MasterQuery && MasterQuery->GetActive() && !MasterQuery->isEmpty() ? Head("STATUS") : QString();
        PaintBillLineRow(*Lines, status, cell, canvas, state & QStyle::State_Selected);
    };
    DSMaster->OnStateChange = [this](QObject*) { ApplyHeadState(); };
    // A line entering or leaving edit can change the lock as well as the head: ApplyLineSourceLock
    // counts a new line in an otherwise empty list only while it is being edited.
    DSDetail->OnStateChange = [this](QObject*) {
        ApplyHeadState();
        ApplyLineSourceLock();
    };
    // LoadBillLines closes and reopens the query with this flag set and applies the lock once at
    // its end, so scrolls during the reload do not read a half-loaded line.
    Lines->afterScroll = [this](TDataSet&) {
        if (!m_loadingLines)
            ApplyLineSourceLock();
    };
}

// Defined here, where BillLineRules.h is included, because destroying the unique_ptr needs the
// complete type.
TSelectClientPayMoneyDetailForm::~TSelectClientPayMoneyDetailForm() = default;

// A numeric box accepts a float of limited length, a text box gets neither restriction here; both
// kinds pass what is typed on through followTyping.
TKXDBEdit* TSelectClientPayMoneyDetailForm::lineEdit(const char* name, const char* field, bool numeric)
{
    auto* box = new TKXDBEdit(ClientArea);
    box->setObjectName(name);
    box->SetDataSource(DSDetail);
    box->SetDataField(field);
    if (numeric) {
        box->SetEditType(etFloat);
        LimitTypedLength(box, 15);
    }
    followTyping(box, field);
    return box;
}

// Qt sends textEdited only for the user's own edits, not for setText, so figures that Rules writes
// back into the other boxes do not set off this handler again.
void TSelectClientPayMoneyDetailForm::followTyping(QLineEdit* box, const QString& field)
{
    // What a key typed moves the line's other figures at once.
    connect(box, &QLineEdit::textEdited, this, [this, box, field] {
        // Typing outside an edited line, or in a box locked by its receivable, must not reach the
        // dataset.
        if (!LineEditing() || box->isReadOnly())
            return;
        // The field is written first because Rules works on the same Lines query and would
        // otherwise calculate from the previous figure.
        Lines->fieldByName(field).setAsString(box->text());
        Rules->fieldChanged(field);
    });
}

// The flag chooses the record the box shows: true binds it to the bill's head, false to the
// current line. Pickers and typing hooks are left to the caller.
TKXDBComboEdit* TSelectClientPayMoneyDetailForm::combo(const char* name, const char* field, bool head)
{
    auto* box = new TKXDBComboEdit(ClientArea);
    box->setObjectName(name);
    box->SetDataSource(head ? DSMaster : DSDetail);
    box->SetDataField(field);
    return box;
}
