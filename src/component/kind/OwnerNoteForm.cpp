#include "component/kind/OwnerNoteForm.h"

#include "component/edit/KX3DLabel.h"
#include "component/edit/KXDBMemo.h"
#include "component/kind/KindHeading.h"
#include "framework/FieldDescriptions.h"
#include "framework/KXDataSource.h"
#include "framework/KXNavigation.h"
#include "framework/KXQuery.h"

#include <QPushButton>
#include <QVBoxLayout>

TOwnerNoteForm::TOwnerNoteForm(OwnerNoteSpec spec, std::function<QString(TDataSet&)> heading, QWidget* owner)
    : TKXBasePopForm(owner), m_spec(std::move(spec)), m_heading(std::move(heading))
{
    setObjectName(m_spec.formName);
    setWindowTitle(m_spec.caption);
    resize(640, 420);
    Query->SetTableName(m_spec.table);
    Query->KEY_FIELD_NAME = m_spec.keyColumn;
    const QString key = m_spec.keyColumn, note = m_spec.noteColumn;
    UpdateSQL1.insertSql = "INSERT INTO " + m_spec.table + " (" + key + ", " + note + ") VALUES (:" + key + ", :" + note + ")";
    UpdateSQL1.modifySql = "UPDATE " + m_spec.table + " SET " + note + " = :" + note + " WHERE " + key + " = :OLD_" + key;
    UpdateSQL1.deleteSql = "DELETE FROM " + m_spec.table + " WHERE " + key + " = :OLD_" + key;
    Query->SetActiveControl("KXDBMemo1");
    // The stored note may not be null: an emptied note is kept as empty text.
    Query->beforePost = [this](TDataSet& notes) {
        TField text = notes.fieldByName(m_spec.noteColumn);
        if (text.isNull())
            text.setValue(QByteArray(""));
    };

    auto* layout = new QVBoxLayout(ClientArea);
    layout->setContentsMargins(0, 0, 0, 0);
    Label24 = MakeKindHeading(ClientArea);
    layout->addWidget(Label24);
    KXDBMemo1 = new TKXDBMemo(ClientArea);
    KXDBMemo1->setObjectName("KXDBMemo1");
    KXDBMemo1->SetDataSource(DS);
    KXDBMemo1->SetDataField(note);
    layout->addWidget(KXDBMemo1, 1);

    for (QPushButton* hidden : {Button_add, button_find, Button_Print, button_Ok})
        hidden->hide();
    DS->Button_Add = DS->Button_Find = DS->Button_Print = nullptr;
    button1_first = AddButton("button1_first", "首条", 0, [this] { StepOwner(0); });
    button1_prior = AddButton("button1_prior", "前条", 0, [this] { StepOwner(1); });
    button1_next = AddButton("button1_next", "下条", 0, [this] { StepOwner(2); });
    button1_last = AddButton("button1_last", "末条", 0, [this] { StepOwner(3); });
    // The steps wait while the note is edited.
    DS->Button_First = button1_first;
    DS->Button_Prior = button1_prior;
    DS->Button_Next = button1_next;
    DS->Button_Last = button1_last;
}

void TOwnerNoteForm::FormCreate()
{
    TKXBasePopForm::FormCreate();
    auto fields = std::make_shared<std::vector<TFieldsData>>(std::vector<TFieldsData>{
        DescribedField(m_spec.keyColumn, m_spec.keyColumn, "C", true), DescribedField(m_spec.noteColumn, "说明", "C", false)});
    Query->SetFieldsData(fields);
}

void TOwnerNoteForm::FormShow()
{
    TKXBasePopForm::FormShow();
    OpenNote();
}

QString TOwnerNoteForm::OwnerKey() const
{
    if (!OwnerDataSet || !OwnerDataSet->isActive() || OwnerDataSet->isEmpty())
        return {};
    return OwnerDataSet->fieldByName(m_spec.keyColumn).asString();
}

void TOwnerNoteForm::OpenNote()
{
    const QString key = OwnerKey();
    Label24->SetCaption(key.isEmpty() || !m_heading ? QString() : m_heading(*OwnerDataSet));
    Query->CloseData();
    Query->setSql("SELECT " + m_spec.keyColumn + ", " + m_spec.noteColumn + " FROM " + m_spec.table + " WHERE " +
                  m_spec.keyColumn + " = ?");
    Query->setPositionalParams({key});
    Query->OpenData();
}

void TOwnerNoteForm::button_editClick()
{
    RequireAddRight();
    const QString key = OwnerKey();
    if (key.isEmpty() || !Query->GetActive() || Query->isEditing())
        return;
    if (!Query->isEmpty()) {
        RecordEdit(Query, true);
        return;
    }
    RecordAdd(Query, true);
    Query->fieldByName(m_spec.keyColumn).setValue(key);
}

void TOwnerNoteForm::StepOwner(int move)
{
    if (Query->isEditing())
        return;
    static constexpr TNavMove moves[] = {TNavMove::First, TNavMove::Prior, TNavMove::Next, TNavMove::Last};
    // The note follows the owner, also when it could not move and says so.
    NavigateRecord(OwnerDataSet, moves[move], false);
    OpenNote();
}
