#pragma once
// The walk along the program's road: the first run's dialogs, the main window and its menu, then
// every module window on the demonstration data, each photographed under the name the manual's
// pages use.

#include "foundation/ModalRunner.h"

#include <QHash>
#include <functional>
#include <QString>

class PictureBook;

// Answers the modal dialogs the walk meets: a dialog class with a picture name is photographed;
// one with an answer is acted on as a user would; every other one is closed unanswered.
class DialogAnswers {
public:
    explicit DialogAnswers(PictureBook& book) : m_book(book) {}
    int operator()(QDialog& dialog);

    // The dialog's picture, taken after `fill` has typed into it, and what is done with it once
    // photographed (default: closed).
    using Fill = std::function<void(QDialog&)>;
    void Photograph(const QString& dialogClass, const QString& picture, ModalHandler answer = {}, Fill fill = {});

private:
    struct Answer {
        QString picture;
        ModalHandler act;
        Fill fill;
    };
    PictureBook& m_book;
    QHash<QString, Answer> m_answers;
};

// The answers of the first run: the connection settings, the setup of the office and its
// administrator, the numbering options and the room field set.
void AnswerTheFirstRun(DialogAnswers& answers);

// Runs as the program's message loop: fills the demonstration data in and walks the windows.
void WalkTheRoad(PictureBook& book, DialogAnswers& answers);
