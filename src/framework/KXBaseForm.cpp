/*
 * Runs the common life of a window: the constructor makes the helpers, and the first polish runs
 * FormCreate, which copies the session settings into KXChild and hooks it back to the window's
 * virtual methods. Bound keys click buttons, and clicks run their handlers through RunGuarded, so
 * both share one path for errors. Rights has to be filled before PrepareDataSource or
 * EnableByRights, since these hand its current content to the data source.
 */
#include "framework/KXBaseForm.h"

#include "foundation/DateHelpers.h"
#include "foundation/Errors.h"
#include "foundation/SessionAppearance.h"
#include "foundation/SessionUser.h"
#include "foundation/SessionWorkstation.h"
#include "foundation/SqlHelpers.h"
#include "framework/ErrorReport.h"
#include "framework/KXChild.h"
#include "framework/KXDataSource.h"
#include "framework/KXQuery.h"
#include "framework/KXSetForm.h"

#include <QAbstractButton>
#include <QDate>
#include <QEvent>

TKXBaseForm::TKXBaseForm(QWidget* form, bool withSetForm) : m_form(form)
{
    KXChild = new TKXChild(form);
    if (withSetForm)
        KXSetForm = new TKXSetForm(form);
    form->setFont(QFont(QStringLiteral("宋体"), 9));
}

// The window's datasets are closed and its grids keep their layouts while its controls still exist.
TKXBaseForm::~TKXBaseForm() { KXChild->FormDestroy(); }

void TKXBaseForm::RequireAddRight() const
{
    // The exception unwinds the calling handler, so nothing after the check runs; RunGuarded then
    // ends it without a message.
    if (!Rights.Add)
        throw EAbort();
}

void TKXBaseForm::EnsureCreated()
{
    if (m_created)
        return;
    // Set before the call, so a polish event arriving during FormCreate cannot run it twice. A
    // FormCreate that throws is not tried again either.
    m_created = true;
    FormCreate();
}

void TKXBaseForm::HandleFormEvent(QEvent* event)
{
    if (event->type() == QEvent::Polish)
        RunGuarded([this] { EnsureCreated(); });
}

void TKXBaseForm::FormCreate()
{
    if (KXSetForm)
        KXSetForm->DataBaseName = kMainDatabaseName;
    KXChild->DataBaseName = kMainDatabaseName;
    KXChild->Language = GLanguage;
    KXChild->Color = GBrowseColor;
    KXChild->LabelColor = GLabelColor;
    KXChild->EditColor = GEditColor;
    KXChild->ColorOnFocus = GFocusColor;
    KXChild->SqlType = GSqlType;
    KXChild->OnShow = [this] { FormShow(); };
    // A refusal already made stands: the window's own check is then skipped and cannot turn it
    // into a yes.
    KXChild->OnCloseQuery = [this](bool& canClose) { canClose = canClose && FormCloseQuery(); };
    KXChild->OnKeyDown = [this](int& key, Qt::KeyboardModifiers modifiers) { FormKeyDown(key, modifiers); };
    KXChild->Init();
    if (KXSetForm)
        KXSetForm->ApplyIme(GImeName);
    GetServerDate();
    m_closing = false;
}

void TKXBaseForm::FormClose() { m_closing = true; }

bool TKXBaseForm::LookUpRights()
{
    if (GroupName.isEmpty() || ProgramName.isEmpty())
        return false;
    KXChild->GetRights(GroupName, ProgramName, Rights, GCurrentUserId);
    return true;
}

void TKXBaseForm::BindKey(int key, QAbstractButton* button) { m_keys.emplace_back(key, button); }

void TKXBaseForm::FormKeyDown(int& key, Qt::KeyboardModifiers)
{
    // A window may hide a base's button and bind its key to a button of its own: the key goes to
    // the first button a user can see, and does nothing while that one is greyed.
    for (const auto& [boundKey, button] : m_keys) {
        // isVisibleTo also rules out a button whose tool bar is hidden, yet works before the form
        // is on screen. A deleted button reads as null and is skipped.
        if (boundKey != key || !button || !button->isVisibleTo(m_form))
            continue;
        if (button->isEnabled()) {
            // Zero marks the key as consumed. With a greyed button the key keeps its value, but
            // later bindings are still not tried.
            key = 0;
            button->click();
        }
        return;
    }
}

void TKXBaseForm::ConnectButton(QAbstractButton* button, std::function<void()> handler)
{
    // The form is the context object, so the connection ends with it even if the button lives
    // longer.
    QObject::connect(button, &QAbstractButton::clicked, m_form,
                     [this, handler = std::move(handler)] { RunGuarded(handler); });
}

void TKXBaseForm::RunGuarded(const std::function<void()>& action) const
{
    try {
        action();
    } catch (...) {
        ReportException(m_form, std::current_exception());
    }
}

void TKXBaseForm::EnableByRights(TKXDataSource& dataSource, const TRightButtons& buttons) const
{
    dataSource.SetRights(Rights);
    // The states are read from the data source after SetRights, so the buttons follow what the
    // source grants rather than Rights directly. Buttons left null are skipped.
    const std::pair<QAbstractButton*, bool> states[] = {{buttons.add, dataSource.RightAdd},
                                                        {buttons.edit, dataSource.RightEdit},
                                                        {buttons.del, dataSource.RightDelete},
                                                        {buttons.print, dataSource.RightPrint},
                                                        {buttons.check, dataSource.RightCheck}};
    for (const auto& [button, allowed] : states)
        if (button)
            button->setEnabled(allowed);
}

void TKXBaseForm::PrepareDataSource(TKXDataSource& dataSource) const
{
    dataSource.HookStateChange();
    dataSource.SetRights(Rights);
    dataSource.ApplyRights();
    dataSource.EditColor = GEditColor;
    dataSource.BrowseColor = GBrowseColor;
    dataSource.ColorOnFocus = GFocusColor;
}

void TKXBaseForm::PrepareQuery(TKXQuery& query, bool withTodayAndConnection) const
{
    // Skips the separator at index 4: "2031-05-17" gives "203105".
    query.YearMonth = GServerDate.left(4) + GServerDate.mid(5, 2);
    if (withTodayAndConnection) {
        // Today comes from the workstation's clock, while WorkDate is taken from GServerDate, so
        // the two can differ.
        query.DayValue = QDate::currentDate().toString(QStringLiteral("yyyyMMdd"));
        query.connectionName = kMainDatabaseName;
    }
    query.UserName = GCurrentUserName;
    query.WorkDate = GServerDate;
    query.ColorOnFocus = GFocusColor;
    query.SqlType = GSqlType;
}
