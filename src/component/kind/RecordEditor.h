#pragma once
// The record editor of a kind: edits the current record of its creator's query in place, with the
// fields the office designed laid out in the kind's slot grid. Date and pair boxes pick dates,
// pick-list texts their value lists; a save is refused while the slot-1 box or a required column is
// empty, without an owner, or over a status another user changed meanwhile. A kind's editor adds
// its heading, owner and status strip around this.

#include "component/kind/KindDescription.h"
#include "component/kind/OwnerPicker.h"
#include "component/kind/UserFieldControls.h"
#include "framework/KXBasePopEditShowForm.h"

#include <QHash>
#include <QList>
#include <QVariant>
#include <memory>
#include <utility>

class QLabel;
class QLineEdit;
class TEmployeePicker;
class TKXDBEdit;

class TRecordEditor : public TKXBasePopEditShowForm {
    Q_OBJECT
public:
    TRecordEditor(const KindSpec& kind, QWidget* owner = nullptr);
    ~TRecordEditor() override;

    const KindSpec& Kind;
    // Set by the creator before showing: the kind's definitions, in design order.
    QList<UserFieldDefinition> FieldQuery;
    UserFieldWidgets SlotControls;
    // The panel the fields stand on; a kind's editor may give its own before showing.
    QWidget* FieldPanel = nullptr;
    // Set by the creator: add a record as soon as the editor shows.
    bool AddOnShow = false;
    // Set by an owner's list: the owner every added record belongs to, as the owner's columns
    // and their values (the owner column first).
    QList<std::pair<QString, QVariant>> PresetOwner;
    // The owner picker's button, for a kind with a picker caption; hidden while an owner is preset.
    QPushButton* Button_Client = nullptr;
    // Set by the creator: the owner picker offers every project.
    bool OwnerAllProjects = false;
    // Set by the creator: the owner an added record starts with; the owner button may change it.
    OwnerValues StartOwner;
    // Set by the creator: the employee picker it keeps between editors; null: the editor keeps one.
    std::unique_ptr<TEmployeePicker>* EmployeePicker = nullptr;
    // The owner's heading, for a kind whose heading is a column of the list.
    QLabel* Label240 = nullptr;
    // Status kinds: the status strip and the audit.
    QLabel* Panel3 = nullptr;
    QPushButton* Button_Check = nullptr;
    // The number drawn within the owner, locked under the grid, for a kind that draws one.
    TKXDBEdit* OwnerNumberBox = nullptr;

    void FormShow() override;
    void Button_addClick() override;
    void button_editClick() override;
    void button_saveClick() override;
    void button_deleteClick() override;
    // The audit where the kind audits on the base's "审核[F3]"; else the base's confirmation.
    void button_OkClick() override;
    void Button_CheckClick();

    // Null when the layout made no such control.
    QWidget* FieldControl(const QString& objectName) const { return SlotControls.control(objectName); }
    QWidget* RecordNumberControl() const;

    // The pickers of a date or pair box and of a pick-list text, by the record column they write.
    void DateFieldButtonClick(const QString& column);
    void DateFieldSelect(const QString& column, bool& stay);
    // The value list of a text column; true ("stay") only when it was offered and cancelled.
    bool PickTextFieldValue(const QString& column);
    // Picks the owner of the record being added or changed and writes its columns; otherwise
    // shows the current record's owner on its card.
    void Button_ClientClick();
    // The employee of a picker column, while the record is added or changed.
    void PickEmployeeField(const QString& column);
    // The address of a room picked for a room-address column: ROOM_ADD + " " + CLIENT_NAME, trimmed.
    void PickRoomAddress(const QString& column);

protected:
    // The checks before a save, in order; false after a refusal was shown.
    virtual bool CheckBeforeSave();
    // Values the kind writes into the record once the checks passed, before the save.
    virtual void WriteBeforeSave() {}
    // The button of a picker field: the employee picker or the room picker; a kind may pick its own.
    virtual void PickerFieldButtonClick(const QString& column);
    // The caption named by the refusal of an empty slot-1 box: its label's.
    virtual QString RecordNumberCaption() const;
    // Whether the record being saved names its owner.
    virtual bool HasOwner() const;
    // Whether the stored record's status still is the one shown; status kinds compare STATUS.
    virtual bool StatusStillShown() const;
    // Why the record being edited can no longer be saved: another user deleted it, or changed its
    // status (the kind's message); empty when neither.
    QString StaleRecordRefusal() const;
    void FocusRecordNumber();
    // Writes the owner's columns into the record, and its heading where the list computes one.
    void WriteOwner(const QList<std::pair<QString, QVariant>>& values);
    // The texts the list's statement computes for a row (the owner's heading, the date-and-time
    // pairs), written into the record so that the list shows them before it reads again.
    void WriteListTexts();
    QString FieldText(const QString& field) const;
    bool RecordOpen() const;

private:
    // The creation and change stamps, taken as the record is written.
    void StampAtWrite();
    void ConnectPickers(const LayoutPlan& layout);
    // Heading, status strip and the owner button after a move, a change of state or of a value.
    void ShowRecordState();
    bool PickDateField(const QString& column);
    QString CaptionOf(const QString& column) const;
    QString OwnerIdOf(const OwnerValues& owner) const;
    // Gives the owner's prefix and scope to the number's insert entry, and draws it anew for a
    // record being added.
    void DrawOwnerNumber(const QString& ownerId);
    void AddOwnerNumberBox();

    QHash<QString, QLineEdit*> m_dateBoxes;
    std::unique_ptr<TEmployeePicker> m_employeePicker;
    QString m_numberedOwner;
};
