#pragma once
// The modal list of one owner's documents or pictures: add and edit open the kind's edit window on
// this list's query, delete takes the body with the header, the browse button views or exports,
// and the four step buttons move the owner's data set to another owner.

#include "component/kind/AttachmentActions.h"
#include "component/window/KXAppPopForm.h"
#include "framework/KXQueryTypes.h"

#include <functional>
#include <memory>

class QLabel;
class TAttachmentEditForm;
class TDataSet;

class TAttachmentListForm : public TKXAppPopForm {
    Q_OBJECT
public:
    // `headerText` makes the title line from the owner's current row.
    TAttachmentListForm(AttachmentSpec spec, std::function<QString(TDataSet&)> headerText, QWidget* owner = nullptr);

    // Set by the creator before showing: the data set whose current row is the owner. Its column
    // named like the kind's owner column keys the attachments. The rights are the creator's.
    TDataSet* OwnerDataSet = nullptr;
    // Set by the creator: browse, view and export only, whatever the rights (a query's lists).
    bool ReadOnly = false;

    QLabel* Label24;
    QPushButton* button1_first;
    QPushButton* button1_prior;
    QPushButton* button1_next;
    QPushButton* button1_last;

    const AttachmentSpec& Spec() const { return m_spec; }
    TPendingAttachmentBody& PendingBody() { return m_pending; }

    void FormCreate() override;
    void FormShow() override;
    void button_addClick() override;
    void button_editClick() override;
    void button_findClick() override;
    // A double click on a row views its file.
    void DBGridDblClick() override;
    void button1_firstClick();
    void button1_priorClick();
    void button1_nextClick();
    void button1_lastClick();

    void LoadAttachments();

protected:
    // The kind's edit window, given the list's inputs by ShowEditWindow; the pair's own by default.
    virtual std::unique_ptr<TAttachmentEditForm> CreateEditWindow();

private:
    void ShowEditWindow(bool adding);
    void ShowTitle();
    QString OwnerKey() const;
    void StepOwner(int move);

    AttachmentSpec m_spec;
    std::function<QString(TDataSet&)> m_headerText;
    TPendingAttachmentBody m_pending;
    TInsertDataArray m_insertData;
};
