#pragma once
// The pictures taken: each window is painted into a PNG file of the output folder under its name;
// a window that paints nothing, or a name taken twice, is an error that fails the run.

#include <QString>
#include <QStringList>

class QPixmap;
class QWidget;

class PictureBook {
public:
    explicit PictureBook(QString folder);

    // Lets the window's pending work (deferred layouts, first queries) run, then paints it.
    void Take(const QString& name, QWidget& window);
    // A picture composed by the caller.
    void Save(const QString& name, const QPixmap& picture);
    void Fail(const QString& why);

    const QStringList& Taken() const { return m_taken; }
    const QStringList& Failures() const { return m_failures; }

private:
    QString m_folder;
    QStringList m_taken;
    QStringList m_failures;
};

// Runs the events that are waiting, and those they post, a bounded number of rounds.
void Settle();
