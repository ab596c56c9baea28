#pragma once
// Test doubles for the message boxes and modal dialogs: every box is recorded, questions are
// answered from a queue, and modal dialogs are handed to scripted handlers in order.

#include "foundation/MessageBoxes.h"
#include "foundation/ModalRunner.h"
#include "support/QtPrinters.h"

#include <QString>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

struct RecordedBox {
    BoxKind kind;
    QString title;
    QString text;
    QWidget* owner;
    // Whether a transaction was open on the program's connection while the box stood: no box
    // may stand while a transaction or named lock is held.
    bool inTransaction = false;
};

class ScriptedPresenter : public MessagePresenter {
public:
    bool present(BoxKind kind, const QString& title, const QString& text, QWidget* owner) override;

    void answer(bool yes) { answers.push_back(yes); }
    QStringList texts() const;
    // The texts of the boxes shown while a transaction was open.
    QStringList textsInTransaction() const;
    const RecordedBox& last() const { return boxes.back(); }

    std::vector<RecordedBox> boxes;
    std::deque<bool> answers;  // an unanswered question counts as No and is reported
    // Runs while a question is on screen, before it is answered: what another user does meanwhile.
    std::function<void(const QString& question)> onQuestion;
    int unansweredQuestions = 0;
};

// Installs a ScriptedPresenter for the life of the object; at its end, a box that was shown while a
// transaction was open fails the test.
class ScopedPresenter {
public:
    ScopedPresenter();
    ~ScopedPresenter();
    ScriptedPresenter& operator*() { return *m_presenter; }
    ScriptedPresenter* operator->() { return m_presenter.get(); }

private:
    std::shared_ptr<ScriptedPresenter> m_presenter;
    std::shared_ptr<MessagePresenter> m_previous;
};

// Answers modal dialogs in the order they open; each handler works on the dialog and returns the
// result code. A dialog with no handler left is rejected and counted.
class ScopedModalScript {
public:
    ScopedModalScript();
    ~ScopedModalScript();
    void then(ModalHandler handler) { m_handlers.push_back(std::move(handler)); }
    int opened() const { return m_opened; }
    // Dialogs opened while a transaction was open on the program's connection.
    int openedInTransaction() const { return m_openedInTransaction; }
    int unexpected() const { return m_unexpected; }

private:
    std::deque<ModalHandler> m_handlers;
    ModalHandler m_previous;
    int m_opened = 0;
    int m_openedInTransaction = 0;
    int m_unexpected = 0;
};
