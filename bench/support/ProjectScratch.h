#pragma once
// The set-up of the benchmarks over one project's records: the session of a logged-on user, and a
// scratch main database with the program's schema and one first-level project.

#include "BenchSupport.h"

// The session globals as for user "U1" working on 2024-06-01.
void StartBenchSession();

// A scratch main database on the engine with the schema and the project "阳光花园" ('001').
class ProjectScratch {
public:
    explicit ProjectScratch(BenchEngine engine);

    QSqlDatabase db() const { return m_scratch.db(); }

private:
    ScratchDatabase m_scratch;
};
