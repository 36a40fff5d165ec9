// Writing the whole default world: part of every build and of a fresh install.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "editor/gerarmundo.h"

namespace {

void BM_GerarMundo(benchmark::State& st) {
    std::string pasta = (std::filesystem::temp_directory_path() / "q12bench-gerarmundo").string();
    for (auto _ : st) benchmark::DoNotOptimize(q12::gerarmundo(pasta, 2012));
    std::error_code ec;
    std::filesystem::remove_all(pasta, ec);
}
BENCHMARK(BM_GerarMundo)->Unit(benchmark::kMillisecond);

}  // namespace
