// Time of a full schema creation on SQLite (a temporary file) and, when the test server runs
// (TENEMO_TEST_PGHOST), on PostgreSQL (a scratch database). With --check: one creation per engine,
// the times printed, a non-zero exit only when a creation fails.
#include "BenchSupport.h"

#include "foundation/schema/SchemaScript.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <string>

namespace {

const QString kConnection = "schema_bench";

// Milliseconds of CreateSchema alone, on a fresh database of the engine.
double timedCreation(BenchEngine engine)
{
    ScratchDatabase scratch(engine, kConnection);
    return MillisecondsOf([] { CreateSchema(kConnection); });
}

void BM_CreateSchema(benchmark::State& state, BenchEngine engine)
{
    for (auto _ : state)
        state.SetIterationTime(timedCreation(engine) / 1000.0);
}

int check()
{
    for (BenchEngine engine : BenchEngines()) {
        const char* name = BenchEngineName(engine);
        try {
            std::printf("schema creation on %s: %.1f ms\n", name, timedCreation(engine));
        } catch (const std::exception& e) {
            std::fprintf(stderr, "schema creation on %s failed: %s\n", name, e.what());
            return 1;
        }
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    for (int i = 1; i < argc; ++i) {
        if (QByteArray(argv[i]) == "--check")
            return check();
    }
    for (BenchEngine engine : BenchEngines()) {
        benchmark::RegisterBenchmark((std::string("CreateSchema/") + BenchEngineName(engine)).c_str(), BM_CreateSchema,
                                     engine)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond)
            ->Iterations(5);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
