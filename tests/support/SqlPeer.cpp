/*
 * Runs SQL in a child process and follows it through what that process prints. The constructor
 * starts the child; waitHeld and finish gather its output in m_output and search it for the words
 * HELD, ERROR and DONE. rowsTouched reads the number after DONE from that same text, so it has a
 * count only once one of those two has read the line.
 */
#include "support/SqlPeer.h"

#include <QElapsedTimer>
#include <QRegularExpression>

SqlPeer::SqlPeer(const TestDatabase& database, const QStringList& statements, int holdMs)
    : m_process(std::make_unique<QProcess>())
{
    QStringList args{"--engine", database.engine() == Engine::SQLite ? "sqlite" : "postgresql",
                     "--location", database.location(), "--hold-ms", QString::number(holdMs)};
    args << statements;
    // Standard error joins standard output, so one read collects both and output() shows either.
    m_process->setProcessChannelMode(QProcess::MergedChannels);
    m_process->start(QStringLiteral(TENEMO_SQL_PEER), args);
    m_process->waitForStarted();
}

SqlPeer::~SqlPeer()
{
    if (m_process->state() != QProcess::NotRunning) {
        m_process->kill();
        m_process->waitForFinished();
    }
}

void SqlPeer::readOutput() { m_output += QString::fromUtf8(m_process->readAll()); }

bool SqlPeer::waitHeld(int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (!m_output.contains("HELD") && !m_output.contains("ERROR") && timer.elapsed() < timeoutMs) {
        // The child may have written its last words just before it ended, so they are read before
        // the loop is left.
        if (m_process->state() == QProcess::NotRunning) {
            readOutput();
            break;
        }
        m_process->waitForReadyRead(50);
        readOutput();
    }
    return m_output.contains("HELD");
}

bool SqlPeer::finish(int timeoutMs)
{
    m_process->waitForFinished(timeoutMs);
    readOutput();
    return m_process->state() == QProcess::NotRunning && m_process->exitCode() == 0 && m_output.contains("DONE");
}

bool SqlPeer::ended() const
{
    // Without an event loop the process's state follows its exit only when asked to look.
    if (m_process->state() != QProcess::NotRunning)
        m_process->waitForFinished(0);
    return m_process->state() == QProcess::NotRunning;
}

int SqlPeer::rowsTouched() const
{
    // "DONE 3" gives 3; with no such text in m_output the answer is -1.
    const QRegularExpressionMatch done = QRegularExpression("DONE (-?\\d+)").match(m_output);
    return done.hasMatch() ? done.captured(1).toInt() : -1;
}
