/*
 * Answers message boxes and modal dialogs from queues: a question takes the next answer, a dialog
 * the next handler, and an empty queue means No or Rejected and is counted. Both note whether a
 * transaction is open on the main database at that moment; for boxes ScopedPresenter makes this a
 * test failure, for dialogs the script just counts it.
 */
#include "support/ScriptedPresenter.h"

#include "foundation/Dialect.h"
#include "foundation/SqlHelpers.h"

#include <QDialog>
#include <gtest/gtest.h>

namespace {

bool transactionOpen() { return SqlTransaction::isActive(kMainDatabaseName); }

}  // namespace

bool ScriptedPresenter::present(BoxKind kind, const QString& title, const QString& text, QWidget* owner)
{
    // Recorded before onQuestion runs, so last() is already this question inside the callback.
    boxes.push_back({kind, title, text, owner, transactionOpen()});
    if (kind != BoxKind::Question)
        return false;
    // Runs before the queue is checked, so the callback can still add the answer to this question.
    if (onQuestion)
        onQuestion(text);
    if (answers.empty()) {
        ++unansweredQuestions;
        return false;
    }
    const bool yes = answers.front();
    answers.pop_front();
    return yes;
}

QStringList ScriptedPresenter::texts() const
{
    QStringList result;
    for (const RecordedBox& box : boxes)
        result.append(box.text);
    return result;
}

QStringList ScriptedPresenter::textsInTransaction() const
{
    QStringList result;
    for (const RecordedBox& box : boxes)
        if (box.inTransaction)
            result.append(box.text);
    return result;
}

ScopedPresenter::ScopedPresenter() : m_presenter(std::make_shared<ScriptedPresenter>())
{
    m_previous = SetMessagePresenter(m_presenter);
}

ScopedPresenter::~ScopedPresenter()
{
    SetMessagePresenter(m_previous);
    // Every test keeps the rule: no box stands while a transaction or named lock is held.
    EXPECT_EQ(m_presenter->textsInTransaction(), QStringList()) << "shown while a transaction was open";
}

ScopedModalScript::ScopedModalScript()
{
    m_previous = SetModalHandler([this](QDialog& dialog) {
        ++m_opened;
        if (transactionOpen())
            ++m_openedInTransaction;
        if (m_handlers.empty()) {
            ++m_unexpected;
            return static_cast<int>(QDialog::Rejected);
        }
        // Taken off the queue before it runs: a handler that opens another dialog comes back in
        // here, and that dialog must get the next handler.
        ModalHandler handler = std::move(m_handlers.front());
        m_handlers.pop_front();
        return handler(dialog);
    });
}

ScopedModalScript::~ScopedModalScript() { SetModalHandler(m_previous); }
