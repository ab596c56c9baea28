#pragma once
// The modal edit window of one document or picture, working on its list's query: the title box's
// button chooses a file while the header is edited and views or exports it otherwise.

#include "component/kind/AttachmentActions.h"
#include "framework/KXBasePopEditShowForm.h"

class QLabel;
class TKXDBComboEdit;
class TKXDBEdit;

class TAttachmentEditForm : public TKXBasePopEditShowForm {
    Q_OBJECT
public:
    TAttachmentEditForm(const AttachmentSpec& spec, TPendingAttachmentBody& pending, QWidget* owner = nullptr);

    // Set by the list before showing, with SourceQuery and Rights.
    QString OwnerKey;
    QString TitleText;
    bool AutoAdd = false;
    bool AutoEdit = false;

    TKXDBComboEdit* KXDBComboEdit1;  // title
    TKXDBEdit* KXDBEdit2;            // NOTE
    TKXDBEdit* KXDBEdit1 = nullptr;  // order; none for a kind without one
    QLabel* Label24;

    void FormCreate() override;
    void FormShow() override;
    void Button_addClick() override;
    void button_editClick() override;
    void button_saveClick() override;
    void button_cancelClick() override;
    void button1_firstClick() override;
    void button1_priorClick() override;
    void button1_nextClick() override;
    void button1_lastClick() override;
    void KXDBComboEdit1ButtonClick();

private:
    const AttachmentSpec& m_spec;
    TPendingAttachmentBody& m_pending;
};
