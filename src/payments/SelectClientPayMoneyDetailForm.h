#pragma once
// The bill editor: the head of a bill of its creator's list on top, the current line's fields,
// the grid of the bill's lines below. A new head is stored at once with its number; lines come
// from the room's open receivables, its fixed charge items or a one-off catalogue item and are
// priced as they are typed; every line written or deleted stores the head's total from the stored
// lines in the same transaction, on the stored status "未审核".

#include "component/window/KXAppPopBillForm.h"
#include "payments/BillHeadQuery.h"
#include "payments/BillKey.h"

#include <QList>
#include <memory>

class BillLineRules;
class QLabel;
class QLineEdit;
class TEmployeePicker;
class TKX3DLabel;
class TKXDBComboEdit;
class TKXDBEdit;
class TSelectChargeItemEditForm;
class TSelectRegionRoomForm;

class TSelectClientPayMoneyDetailForm : public TKXAppPopBillForm {
    Q_OBJECT
public:
    explicit TSelectClientPayMoneyDetailForm(QWidget* owner = nullptr);
    ~TSelectClientPayMoneyDetailForm() override;

    enum ShowMode { ShowOnly, NewBill, EditBill };

    // Set by the creator before showing: MasterQuery (the list's heads) and Rights of the base too.
    BillOptions Options;
    int DecimalNumber = 2;
    QString SetAbandon = "四舍五入";
    TSelectRegionRoomForm* RoomPicker = nullptr;
    TSelectChargeItemEditForm* ChargeItemPicker = nullptr;
    std::unique_ptr<TEmployeePicker>* EmployeePicker = nullptr;
    int Mode = ShowOnly;
    // A room fixed by the caller (the bills of one room): every new bill is its room's, the title
    // shows it, and there is no room button.
    TKXQuery* RoomListQuery = nullptr;
    // With a fixed room: the caller's room list, which shows the room's balance after a settlement.
    TKXQuery* RoomQuery = nullptr;

    TKXQuery* Lines;  // DetailQuery
    std::unique_ptr<BillLineRules> Rules;

    TKX3DLabel* Label_Title;
    TKXDBEdit* KXDBEdit4;             // CLIENT_PAY_ID
    TKXDBComboEdit* KXDBComboEdit14;  // CLIENT_PAY_DATE
    TKXDBEdit* KXDBEdit79;            // CLIENT_NAME
    TKXDBComboEdit* KXDBComboEdit9;   // CLIENT_PAY_MODEL
    TKXDBComboEdit* KXDBComboEdit13;  // EMPLOYEE_NAME_PAY
    TKXDBEdit* KXDBEdit82;            // CLIENT_PAY_MONEY
    TKXDBComboEdit* KXDBComboEdit1;   // CHARGE_ITEM_NAME: the line sources
    TKXDBComboEdit* KXDBComboEdit5;   // CHARGE_AMERCEF_MONEY: the late fee
    QLabel* Label_ClientName;
    QPushButton* Button_Room;
    QPushButton* Button_Exp;
    QPushButton* button_Ought;   // 应收费用资料
    QPushButton* button_Charge;  // 固定收费资料

    void FormShow() override;
    void Button_NewClick() override;
    void button_addClick() override;
    void button_editClick() override;
    void button_deleteClick() override;
    void button_saveClick() override;
    void button_cancelClick() override;
    void button_OkClick() override;
    void Button_PrintClick() override;
    void button1_firstClick() override;
    void button1_priorClick() override;
    void button1_nextClick() override;
    void button1_lastClick() override;

    // The three line sources ("物业应收帐款", "固定收费项目", "临时收费项目"), by number 1 to 3.
    void AddBillDetailItems();
    void TakeReceivables();
    void TakeFixedItem();
    void TakeOneOffItem();
    void Button_RoomClick();
    // Runs the room picker; the room's key, place, number and occupant, or nothing when none was
    // chosen.
    QStringList PickBillRoom();
    void Button_ExpClick();
    void button_OughtClick();
    void button_ChargeClick();
    void PickLateFee();

    // The bill shown, by its stored key.
    BillKey Bill() const;
    void LoadBillLines();

private:
    TKXDBEdit* lineEdit(const char* name, const char* field, bool numeric);
    TKXDBComboEdit* combo(const char* name, const char* field, bool head);
    // A line box whose typing recomputes the line.
    void followTyping(QLineEdit* box, const QString& field);
    void ShowRoomTitle();
    QString FixedRoom(const char* field) const;
    void ApplyHeadState();
    void ApplyLineSourceLock();
    void PrepareNewLine();
    void AppendLine();
    // Stores the head being edited (with its checks) and puts it back into edit without stamps.
    bool StoreEditedHead();
    // Stores the line being edited with the head's total, on the stored status "未审核": with its
    // checks, the warnings asked first and the duplicate tests under the bill's lock; without, a
    // line the program filled itself, as it stands.
    bool StoreLine(bool withChecks);
    // Inside the line's transaction: the receivable a new or re-pointed line collects, held; the
    // refusal when it is gone or no longer audited.
    QString HoldChosenReceivable();
    bool LineMayBeStored();
    void CopyLineValues(TKXQuery& source, int row, const QStringList& fields);
    void ReadItemFormula();
    // True when a date or pay mode was chosen and written.
    bool PickDate(TKXDBComboEdit* box, bool head);
    bool PickBillPayModel();
    void RefreshAfterNavigation();
    bool HeadEditing() const;
    bool LineEditing() const;
    QString Head(const char* field) const;
    QString Line(const char* field) const;
    void SetLine(const char* field, const QString& value);

    QList<TKXDBEdit*> m_lockedEdits;        // read-only on a receivable line
    QList<TKXDBComboEdit*> m_lockedDates;  // their pickers hidden on a receivable line
    TBookmark m_beforeNew;
    bool m_loadingLines = false;
};
