#include "framework/KXPopDialog.h"

#include "foundation/DateHelpers.h"
#include "foundation/Errors.h"
#include "foundation/MessageBoxes.h"
#include "foundation/ModalRunner.h"
#include "framework/CaptionButton.h"
#include "framework/KXDataSource.h"
#include "framework/KXQuery.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

TKXPopDialog::TKXPopDialog(QWidget* owner, bool withSetForm) : QDialog(owner), TKXBaseForm(this, withSetForm)
{
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    auto* layout = new QVBoxLayout(this);
    ClientArea = new QWidget(this);
    ClientArea->setObjectName("ClientArea");
    layout->addWidget(ClientArea, 1);
    ButtonPanel = new QWidget(this);
    ButtonPanel->setObjectName("ButtonPanel");
    ButtonPanel->setFocusPolicy(Qt::StrongFocus);
    m_buttons = new QHBoxLayout(ButtonPanel);
    m_buttons->setContentsMargins(4, 4, 4, 4);
    m_buttons->addStretch();
    layout->addWidget(ButtonPanel);
}

int TKXPopDialog::ShowModal() { return RunModal(*this); }

QPushButton* TKXPopDialog::AddButton(const char* name, const char* caption, int key, std::function<void()> handler)
{
    auto* button = new TCaptionButton(QString::fromUtf8(caption), ButtonPanel);
    button->setObjectName(QString::fromLatin1(name));
    // Enter moves between the edits; it must never press a button by itself.
    button->setAutoDefault(false);
    button->setCursor(Qt::PointingHandCursor);
    m_buttons->addWidget(button);
    ConnectButton(button, std::move(handler));
    if (key)
        BindKey(key, button);
    return button;
}

void TKXPopDialog::done(int result)
{
    m_pendingResult = result;
    close();
}

bool TKXPopDialog::event(QEvent* event)
{
    HandleFormEvent(event);
    if (event->type() == QEvent::WindowActivate)
        RunGuarded([this] { FormActivate(); });
    return QDialog::event(event);
}

void TKXPopDialog::closeEvent(QCloseEvent* event)
{
    // The close checks (KXChild's and the window's own) have passed by now.
    const int result = m_pendingResult.value_or(QDialog::Rejected);
    m_pendingResult.reset();
    FormClose();
    // We are inside the close already, so this only records the result and reports it.
    QDialog::done(result);
    event->accept();
}

namespace {
void requireOpen(TKXQuery* query)
{
    if (!query || !query->GetActive())
        throw EAbort();
}
bool holdsRecord(TKXQuery* query) { return query && query->GetActive() && !query->isEmpty(); }
}  // namespace

void TKXPopDialog::RecordAdd(TKXQuery* query, bool strict)
{
    RequireAddRight();
    requireOpen(query);
    if (strict)
        GetServerDate();
    query->AddRecord();
}

// Edit and delete need a record: a strict window stops silently on a closed query and does
// nothing on an empty one; the others stop silently on either.
bool TKXPopDialog::HasRecordFor(TKXQuery* query, bool strict)
{
    if (strict)
        requireOpen(query);
    if (holdsRecord(query))
        return true;
    if (!strict)
        throw EAbort();
    return false;
}

void TKXPopDialog::RecordEdit(TKXQuery* query, bool strict)
{
    RequireAddRight();
    if (!HasRecordFor(query, strict))
        return;
    if (strict)
        GetServerDate();
    query->EditRecord();
}

void TKXPopDialog::RecordDelete(TKXQuery* query, bool strict)
{
    RequireAddRight();
    if (HasRecordFor(query, strict))
        query->DeleteRecord();
}

void TKXPopDialog::RecordSave(TKXQuery* query, bool strict)
{
    // The edit being typed in hands its text to its field as it loses the focus.
    ButtonPanel->setFocus();
    if (strict)
        requireOpen(query);
    if (query && query->isEditing())
        query->SaveRecord();
}

void TKXPopDialog::RecordCancel(TKXQuery* query, bool strict)
{
    if (strict)
        requireOpen(query);
    if (query)
        query->CancelRecord();
}

void TKXPopDialog::LinkRecordButtons(TKXDataSource& source, const TRecordButtons& buttons)
{
    source.Button_Add = buttons.add;
    source.Button_Edit = buttons.edit;
    source.Button_Delete = buttons.del;
    source.Button_Save = buttons.save;
    source.Button_Cancel = buttons.cancel;
    source.Button_Find = buttons.find;
    source.Button_Print = buttons.print;
    source.Button_Close = buttons.close;
}

void TKXPopDialog::RecordOk(TKXQuery* query)
{
    if (holdsRecord(query))
        done(QDialog::Accepted);
    else
        ShowInfoBox(QStringLiteral("必须选择一个记录"));
}
