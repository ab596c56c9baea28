#include "component/kind/AttachmentEditForm.h"

#include "component/edit/KXDBComboEdit.h"
#include "component/edit/KXDBEdit.h"
#include "foundation/MessageBoxes.h"
#include "framework/KXDataSource.h"
#include "framework/KXQuery.h"

#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TAttachmentEditForm::TAttachmentEditForm(const AttachmentSpec& spec, TPendingAttachmentBody& pending, QWidget* owner)
    : TKXBasePopEditShowForm(owner), m_spec(spec), m_pending(pending)
{
    setObjectName(spec.editFormName);
    setWindowTitle(spec.editCaption);
    auto* content = new QVBoxLayout(ClientArea);
    Label24 = new QLabel(ClientArea);
    Label24->setObjectName("Label24");
    Label24->setAlignment(Qt::AlignCenter);
    Label24->setFixedWidth(793);
    content->addWidget(Label24);
    auto* form = new QFormLayout;
    content->addLayout(form);

    KXDBComboEdit1 = new TKXDBComboEdit(ClientArea);
    KXDBComboEdit1->setObjectName("KXDBComboEdit1");
    KXDBComboEdit1->setProperty("tag", 2);  // the title comes only from the chosen file
    KXDBComboEdit1->SetDataSource(DS);
    KXDBComboEdit1->SetDataField(spec.titleColumn);
    KXDBComboEdit1->SetButtonHint("电子文件选择");
    connect(KXDBComboEdit1, &TKXCustomComboEdit::ButtonClick, this,
            [this] { RunGuarded([this] { KXDBComboEdit1ButtonClick(); }); });
    form->addRow(spec.titleCaption, KXDBComboEdit1);

    KXDBEdit2 = new TKXDBEdit(ClientArea);
    KXDBEdit2->setObjectName("KXDBEdit2");
    KXDBEdit2->SetDataSource(DS);
    KXDBEdit2->SetDataField("NOTE");
    form->addRow("备注", KXDBEdit2);

    if (!spec.orderColumn.isEmpty()) {
        KXDBEdit1 = new TKXDBEdit(ClientArea);
        KXDBEdit1->setObjectName("KXDBEdit1");
        KXDBEdit1->SetDataSource(DS);
        KXDBEdit1->SetDataField(spec.orderColumn);
        KXDBEdit1->SetEditType(etInteger);
        KXDBEdit1->SetMaxLength(5);
        form->addRow("序号", KXDBEdit1);
    }

    // The title button views or exports while browsing too, which the tag alone would not allow.
    DS->OnStateChange = [this](QObject*) { KXDBComboEdit1->SetButtonEnabled(true); };
}

void TAttachmentEditForm::FormCreate()
{
    TKXBasePopEditShowForm::FormCreate();
    setWindowTitle(m_spec.editCaption);
}

void TAttachmentEditForm::FormShow()
{
    TKXBasePopEditShowForm::FormShow();
    KXDBComboEdit1->SetButtonEnabled(true);
    Label24->setText(TitleText);
    if (AutoAdd)
        Button_addClick();
    else if (AutoEdit)
        button_editClick();
    if (SourceQuery && SourceQuery->isEditing())
        KXDBComboEdit1->setFocus();
}

void TAttachmentEditForm::Button_addClick()
{
    m_pending.drop();
    TKXBasePopEditShowForm::Button_addClick();
    if (SourceQuery && SourceQuery->state() == DataSetState::Insert)
        SourceQuery->fieldByName(m_spec.ownerColumn).setAsString(OwnerKey);
}

void TAttachmentEditForm::button_editClick()
{
    m_pending.drop();
    TKXBasePopEditShowForm::button_editClick();
    KXDBComboEdit1->setFocus();
}

void TAttachmentEditForm::button_saveClick()
{
    if (!SourceQuery || !SourceQuery->isEditing())
        return;
    if (SourceQuery->fieldByName(m_spec.titleColumn).asString().trimmed().isEmpty()) {
        ShowInfoBox(m_spec.saveTitleRequiredText);
        KXDBComboEdit1->setFocus();
        return;
    }
    SaveAttachmentHeader(*SourceQuery, m_pending);
}

void TAttachmentEditForm::button_cancelClick()
{
    m_pending.drop();
    TKXBasePopEditShowForm::button_cancelClick();
}

void TAttachmentEditForm::button1_firstClick()
{
    m_pending.drop();
    TKXBasePopEditShowForm::button1_firstClick();
}

void TAttachmentEditForm::button1_priorClick()
{
    m_pending.drop();
    TKXBasePopEditShowForm::button1_priorClick();
}

void TAttachmentEditForm::button1_nextClick()
{
    m_pending.drop();
    TKXBasePopEditShowForm::button1_nextClick();
}

void TAttachmentEditForm::button1_lastClick()
{
    m_pending.drop();
    TKXBasePopEditShowForm::button1_lastClick();
}

void TAttachmentEditForm::KXDBComboEdit1ButtonClick()
{
    if (!SourceQuery)
        return;
    if (SourceQuery->isEditing())
        ChooseAttachmentFile(m_spec, *SourceQuery, m_pending, this);
    else
        ViewOrExportAttachment(m_spec, *SourceQuery, m_spec.editChoice, this);
}
