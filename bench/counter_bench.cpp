// Counting the solutions of a model up to 2, the question the checker, the
// model maker and the generators ask of every model.
//
// The per-model benchmarks time one model per repetition (one iteration
// each), so their median aggregate is the median time of one count over the
// models: every record of data/lib/riddles, and 10,000 models of the console's
// skeleton generator with their conditions shuffled as the generator console
// does. The throughput benchmarks run through the same models in turn.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <sstream>

#include "excludeFiles/apk/lib/classicAlgoritmCreateSklets_v2.hpp"
#include "lib/riddles/RiddleCodec.hpp"
#include "lib/riddles/SolutionCounter.hpp"

namespace {

using Model = std::vector<riddles::Condition>;

std::vector<Model> shippedModels() {
    std::vector<Model> out;
    const auto folder = std::filesystem::path(QF_SOURCE_DIR) / "data/lib/riddles";
    std::vector<std::filesystem::path> paths;
    for (const auto& e : std::filesystem::directory_iterator(folder))
        if (e.path().extension() == ".json") paths.push_back(e.path());
    std::sort(paths.begin(), paths.end());
    for (const auto& p : paths) {
        std::ifstream in(p);
        std::ostringstream s;
        s << in.rdbuf();
        auto record = riddles::decodeLibraryRecordText(s.str());
        if (record) out.push_back(record.value().riddle_model.conditions);
        else std::cerr << p.filename().string() << ": " << record.error() << "\n";
    }
    return out;
}

std::vector<Model> generatedModels(int count) {
    std::mt19937 random(20190119);
    console::ClassicAlgoritmCreateSkletsV2 generator(random);
    std::vector<Model> out;
    out.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        Model m = generator.getHints();
        std::shuffle(m.begin(), m.end(), random);
        out.push_back(std::move(m));
    }
    return out;
}

// One model per repetition, in turn. The repetition times its one count with
// the steady clock: the framework's own timing of a single iteration also
// reads the process's CPU clock, which here costs about half a microsecond, as
// much as a count itself.
void perModel(benchmark::State& state, const std::vector<Model>* models) {
    static std::size_t next = 0;
    const Model& m = (*models)[next++ % models->size()];
    for (auto _ : state) {
        const auto begin = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(riddles::countSolutions(m, {.limit = 2}));
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - begin).count());
    }
}

// Every iteration the next model.
void throughput(benchmark::State& state, const std::vector<Model>* models) {
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(riddles::countSolutions((*models)[i], {.limit = 2}));
        if (++i == models->size()) i = 0;
    }
    state.SetItemsProcessed(state.iterations());
}

double maximum(const std::vector<double>& v) { return v.empty() ? 0 : *std::max_element(v.begin(), v.end()); }

}  // namespace

int main(int argc, char** argv) {
    static const std::vector<Model> shipped = shippedModels();
    static const std::vector<Model> generated = generatedModels(10000);
    if (!shipped.empty()) {
        // Each record equally often, at least 200 counts in all.
        const auto rounds = std::max<std::size_t>(1, (200 + shipped.size() - 1) / shipped.size());
        benchmark::RegisterBenchmark("BM_CountSolutionsShippedRecordPerModel", perModel, &shipped)
            ->Iterations(1)
            ->UseManualTime()
            ->Repetitions(static_cast<int>(shipped.size() * rounds))
            ->ComputeStatistics("max", maximum)
            ->ReportAggregatesOnly(true)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark("BM_CountSolutionsShippedRecords", throughput, &shipped)->Unit(benchmark::kMicrosecond);
    }
    benchmark::RegisterBenchmark("BM_CountSolutionsGeneratedModelPerModel", perModel, &generated)
        ->Iterations(1)
        ->UseManualTime()
        ->Repetitions(static_cast<int>(generated.size()))
        ->ComputeStatistics("max", maximum)
        ->ReportAggregatesOnly(true)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("BM_CountSolutionsGeneratedModels", throughput, &generated)->Unit(benchmark::kMicrosecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
