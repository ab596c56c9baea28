/*
 * Turns windows into PNG files: Take lets waiting events run and passes the grabbed window to
 * Save, which checks and writes it. Problems go through Fail, which stops nothing but collects the
 * reasons for the caller to judge at the end.
 */
#include "PictureBook.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <cstdio>

void Settle()
{
    for (int round = 0; round < 8; ++round) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
}

PictureBook::PictureBook(QString folder) : m_folder(std::move(folder)) { QDir().mkpath(m_folder); }

void PictureBook::Take(const QString& name, QWidget& window)
{
    Settle();
    Save(name, window.grab());
}

void PictureBook::Save(const QString& name, const QPixmap& picture)
{
    if (m_taken.contains(name))
        return Fail(name + ": taken twice");
    const QImage image = picture.toImage();
    // One colour only: the window painted nothing.
    bool painted = false;
    // Compares every seventh pixel each way with the corner and stops at the first difference.
    for (int y = 0; y < image.height() && !painted; y += 7)
        for (int x = 0; x < image.width() && !painted; x += 7)
            painted = image.pixel(x, y) != image.pixel(0, 0);
    if (image.isNull() || !painted)
        return Fail(name + ": the window painted nothing");
    const QString file = QDir(m_folder).filePath(name + ".png");
    if (!image.save(file, "PNG"))
        return Fail(name + ": cannot write " + file);
    // Noted after the write succeeded, so a name whose picture failed can be used again.
    m_taken << name;
    std::fprintf(stderr, "picture %s (%dx%d)\n", qPrintable(name), image.width(), image.height());
}

void PictureBook::Fail(const QString& why)
{
    m_failures << why;
    std::fprintf(stderr, "picture maker: %s\n", qPrintable(why));
}
