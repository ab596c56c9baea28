#pragma once
// Questions that choose one of two to five options, and the sort dialog of the list windows. Each
// returns the 1-based number of the chosen option, 0 when the window was closed without one.

#include <QString>
#include <QStringList>

int ChooseOfTwo(const QString& option1, const QString& option2, const QString& caption);
int ChooseOfThree(const QString& option1, const QString& option2, const QString& option3, const QString& caption);
int ChooseOfFive(const QString& option1, const QString& option2, const QString& option3, const QString& option4,
                 const QString& option5, const QString& caption);
// `defaultIndex` counts from 0 here and from 1 in the two routines below.
int ChooseOfTwoWithDefault(int defaultIndex, const QString& option1, const QString& option2, const QString& caption);
int ChooseOfThreeWithDefault(int defaultNumber, const QString& option1, const QString& option2,
                             const QString& option3, const QString& caption);
int ChooseItemOfTwo(int defaultNumber, const QString& option1, const QString& option2, const QString& caption);

// Offers "按<caption>排序" for the first twelve captions; `orderBy` becomes " ORDER BY [alias.]field"
// for the chosen one, or stays empty (also when the field is not a catalogue column).
void ChooseSortOrder(const QStringList& captions, const QStringList& fieldNames, const QString& alias,
                     const QString& caption, QString& orderBy);
