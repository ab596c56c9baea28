/*
 * Gives a module window a query with cached updates, a data source that knows its buttons, and
 * default click handlers. Handlers change records through EditQuery and move through NavQuery;
 * both point to Query until a subclass redirects them. Add, edit and delete check the right first,
 * then that the query is open, and only then touch a record. Adding and Editing note which of the
 * two was started last.
 */
#include "framework/KXDForm.h"

#include "foundation/DateHelpers.h"
#include "foundation/Errors.h"
#include "foundation/SessionAppearance.h"
#include "foundation/SessionWorkstation.h"
#include "foundation/SqlHelpers.h"
#include "framework/KXDataSource.h"
#include "framework/KXNavigation.h"
#include "framework/KXQuery.h"

#include <QToolButton>
#include <QVBoxLayout>

TKXDForm::TKXDForm(QWidget* owner) : TKXAppForm(owner)
{
    resize(758, 500);
    Query = new TKXQuery(this);
    Query->setObjectName("Query");
    Query->setSql(QStringLiteral("SELECT  *  FROM  "));
    Query->cachedUpdates = true;
    Query->updateObject = &UpdateSQL1;
    DS = new TKXDataSource(this);
    DS->setObjectName("DS");
    DS->SetDataSet(Query);
    DS->AutoEdit = false;
    DS->ActiveColor = true;
    DS->ButtonAdd = button_add;
    DS->ButtonEdit = button_edit;
    DS->ButtonPrint = button_print;
    DS->ButtonCheck = button_check;
    DS->ButtonDelete = button_delete;
    DS->ButtonCancel = button_cancel;
    DS->ButtonSave = button_save;
    DS->ButtonFind = button_find;
    DS->ButtonPrior = button_Prior;
    DS->ButtonNext = button_next;
    DS->ButtonFirst = button_First;
    DS->ButtonLast = button_Last;
    // The link goes both ways: DS already refers to Query, and Query now refers to DS.
    Query->KXDS = DS;
    Panel1 = new QWidget(this);
    Panel1->setObjectName("Panel1");
    FormLayout()->addWidget(Panel1, 1);
    button_save->setEnabled(false);
    button_cancel->setEnabled(false);
    // Hidden by default, so a subclass that uses checking must show it.
    button_check->setVisible(false);
    EditQuery = Query;
    NavQuery = Query;
}

void TKXDForm::FormCreate()
{
    TKXAppForm::FormCreate();
    Query->SetStatusEditValue(QStringLiteral("未审核"));
    Query->SqlType = GSqlType;
    Query->connectionName = kMainDatabaseName;
    // Repeats the constructor's assignment, so a subclass that redirects these pointers must do so
    // after calling this method, or its choice is overwritten.
    EditQuery = Query;
    NavQuery = Query;
}

void TKXDForm::FormShow()
{
    TKXAppForm::FormShow();
    // Without a group and program the window keeps the rights it set itself: none by default.
    LookUpRights();
    EnableByRights(*DS, {button_add, button_edit, button_delete, button_print, button_check});
    PrepareQuery(*Query);
    PrepareDataSource(*DS);
    DS->UpdateControls();
}

void TKXDForm::RequireEditQueryOpen() const
{
    // Throwing, instead of returning, also ends an override that called the base handler first.
    if (!EditQuery || !EditQuery->GetActive())
        throw EAbort();
}

void TKXDForm::button_addClick()
{
    RequireAddRight();
    RequireEditQueryOpen();
    GetServerDate();
    EditQuery->AddRecord();
    // The flags change only after AddRecord() has returned; an exception leaves the previous ones.
    Adding = true;
    Editing = false;
    Checking = false;
}

void TKXDForm::button_editClick()
{
    RequireAddRight();
    RequireEditQueryOpen();
    // With no record to edit, the flags stay as they are.
    if (EditQuery->isEmpty())
        return;
    GetServerDate();
    EditQuery->EditRecord();
    Editing = true;
    Adding = false;
    Checking = false;
}

void TKXDForm::button_deleteClick()
{
    RequireAddRight();
    RequireEditQueryOpen();
    if (!EditQuery->isEmpty())
        EditQuery->DeleteRecord();
}

void TKXDForm::button_saveClick()
{
    RequireEditQueryOpen();
    TKXAppForm::button_saveClick();
    // Asked after the base handler has run, so SaveRecord() is skipped if no edit is open by then.
    if (EditQuery->isEditing())
        EditQuery->SaveRecord();
}

void TKXDForm::button_cancelClick()
{
    RequireEditQueryOpen();
    EditQuery->CancelRecord();
}

void TKXDForm::button_checkClick()
{
    RequireEditQueryOpen();
    if (Query->isEmpty())
        return;
    TKXAppForm::button_checkClick();
    Adding = false;
    Editing = false;
}

void TKXDForm::button_FirstClick() { NavigateRecord(NavQuery, TNavMove::First, true); }
void TKXDForm::Button_PriorClick() { NavigateRecord(NavQuery, TNavMove::Prior, true); }
void TKXDForm::Button_NextClick() { NavigateRecord(NavQuery, TNavMove::Next, true); }
void TKXDForm::button_LastClick() { NavigateRecord(NavQuery, TNavMove::Last, true); }

void TKXDForm::FitToMainClientArea()
{
    // Keeps the fixed size positive and skips sizes not yet known: 1024 by 768 gives 1014 by 733,
    // while 0 by 0 changes nothing.
    if (GMainClientWidth > 10 && GMainClientHeight > 35)
        setFixedSize(GMainClientWidth - 10, GMainClientHeight - 35);
}
