/*
 * Joins a query and a data source of its own and keeps them read only by handing over an empty
 * rights record. The constructor builds the objects; FormCreate later sets the colours and the
 * query's working values. The move handlers act on NavQuery, so a viewer can step through another
 * dataset without overriding them.
 */
#include "framework/KXAppPopShowForm.h"

#include "foundation/SessionAppearance.h"
#include "framework/KXChild.h"
#include "framework/KXDataSource.h"
#include "framework/KXNavigation.h"
#include "framework/KXQuery.h"

#include <QPushButton>

TKXAppPopShowForm::TKXAppPopShowForm(QWidget* owner) : TKXPopDialog(owner, false)
{
    Query = new TKXQuery(this);
    Query->setObjectName("Query");
    DS = new TKXDataSource(this);
    DS->setObjectName("DS");
    DS->SetDataSet(Query);
    Query->KXDS = DS;
    NavQuery = Query;
    Button_ok = AddButton("Button_ok", "确定[F3]", Qt::Key_F3, [this] { Button_okClick(); });
    button_close = AddButton("button_close", "关闭[F12]", Qt::Key_F12, [this] { button_closeClick(); });
    // FormKeyDown passes over hidden buttons, so a viewer that wants the OK key has to show this
    // button.
    Button_ok->setVisible(false);
}

void TKXAppPopShowForm::FormCreate()
{
    TKXPopDialog::FormCreate();
    // A viewer reports nothing to the main window.
    KXChild->ForgetWindow();
    // Read only: the data source colours every control as browsed and grants nothing.
    DS->BrowseColor = GBrowseColor;
    DS->EditColor = GBrowseColor;
    DS->ColorOnFocus = GFocusColor;
    DS->SetRights(TRightsRecord{});
    DS->UpdateControls();
    // Resets any choice made in a derived constructor; a viewer that moves in another dataset has
    // to set NavQuery after calling this method.
    NavQuery = Query;
    PrepareQuery(*Query);
}

void TKXAppPopShowForm::Button_okClick() { done(QDialog::Accepted); }
void TKXAppPopShowForm::button_closeClick() { close(); }
void TKXAppPopShowForm::button1_firstClick() { NavigateRecord(NavQuery, TNavMove::First, false); }
void TKXAppPopShowForm::button1_priorClick() { NavigateRecord(NavQuery, TNavMove::Prior, false); }
void TKXAppPopShowForm::button1_nextClick() { NavigateRecord(NavQuery, TNavMove::Next, false); }
void TKXAppPopShowForm::button1_lastClick() { NavigateRecord(NavQuery, TNavMove::Last, false); }
