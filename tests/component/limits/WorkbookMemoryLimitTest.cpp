// Hostile workbooks, small files that unpack into far more than they show, each read in a process
// of its own: refused with its sentence, or read, with a peak of resident memory under 200 MB. A
// program of its own, so that the address-space limit of each reading binds nothing else.
#include "component/import/WorkbookReader.h"
#include "support/HostileWorkbooks.h"
#include "support/TestDatabase.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr long kPeakLimitKb = 200 * 1024;

struct Reading {
    QString refusal;  // "bad_alloc" when the reading ran out of its address space
    long peakKb = 0;
};

long statusKb(const char* field)
{
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(qstrlen(field) + 1).trimmed().split(' ').value(0).toLong();
    return 0;
}

// Reads the workbook in a forked child under an address-space limit of what the process maps now
// plus 512 MB, and takes the child's peak resident memory from the kernel.
Reading readInChild(const QString& file)
{
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return {"no pipe", 0};
    const pid_t child = fork();
    if (child == 0) {
        close(pipeEnds[0]);
        const rlim_t mapped = static_cast<rlim_t>(statusKb("VmSize:")) * 1024;
        rlimit limit{mapped + (rlim_t(512) << 20), mapped + (rlim_t(512) << 20)};
        setrlimit(RLIMIT_AS, &limit);
        QByteArray refusal;
        try {
            OpenWorkbook(file)->readSheet(0);
        } catch (const EWorkbookError& e) {
            refusal = e.Reason.toUtf8();
        } catch (const std::bad_alloc&) {
            refusal = "bad_alloc";
        }
        const ssize_t written = write(pipeEnds[1], refusal.constData(), static_cast<size_t>(refusal.size()));
        _exit(written == refusal.size() ? 0 : 1);
    }
    close(pipeEnds[1]);
    QByteArray said;
    char buffer[4096];
    for (ssize_t got; (got = read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        said.append(buffer, got);
    close(pipeEnds[0]);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return {"the reading died", usage.ru_maxrss};
    return {QString::fromUtf8(said), usage.ru_maxrss};
}

TEST(WorkbookMemoryLimitTest, EveryHostileWorkbookIsRefusedByNameOrReadUnder200MB)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address checker reserves more address space than the limit";
#endif
    const QString file = QDir(TestScratchFolder()).filePath("hostile.xlsx");
    for (const HostileWorkbook& shape : HostileWorkbooks()) {
        SCOPED_TRACE(shape.label.toStdString());
        shape.write(file);
        const Reading reading = readInChild(file);
        EXPECT_EQ(reading.refusal, shape.refusal);
        EXPECT_LT(reading.peakKb, kPeakLimitKb);
        QFile::remove(file);
    }
}

}  // namespace
