// Whole runs through the entry, files included: a typical run (one elastic section, two soft
// clay layers, five load cases, 100 increments) and a large one (500 increments, 100 cases);
// a run in soft clay over massive rock (500 increments, 10 cases) with its rock pre-pass alone.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "common/nodes.h"
#include "engine/entry.h"
#include "soil/rock_prepass.h"

namespace {

namespace fs = std::filesystem;

std::string Input_Text(int increments, int cases) {
    std::string text = R"(TARVOP10
TITLE
Benchmark: elastic steel pipe in two soft clay layers




OPTIONS
Units USCS
UseLRFD NO
UseLayeringCorrection NO
ComputeEIOnly NO
Loading STATIC
UsePYModifiers NO
UseTipShear NO
UseDistributedLoading NO
UseSoilMovement NO
ComputeKmatrix NO
ComputePushover NO
ComputePileBuckling NO
NumberPileIncrements
)" + std::to_string(increments) +
                       R"(
IterationsLimit
100
MaxDeflectionLimit
100.0
ConvergenceTolerance
1.0E-5
PrintPYCurves NO
PrintSummaryOnly NO
5
PrintNarrowReport NO
ComputeShearCapacity NO
ComputeInteraction NO
END OPTIONS
SECTIONS
1
1
11
60.0
3
29000000
24.0
24.0
0.5
0.5
36.914
36.914
2549.4
2549.4
SOIL LAYERS
2
1 0.0 15.0
50.0 300.0 0.02
50.0 500.0 0.02
1 15.0 80.0
55.0 600.0 0.01
60.0 1200.0 0.01
LOADING
)" + std::to_string(cases) +
                       "\n";
    for (int k = 1; k <= cases; ++k) {
        const double shear = 5000.0 + 20000.0 * (k - 1) / (cases > 1 ? cases - 1 : 1);
        text += std::to_string(k) + " 1 " + std::to_string(shear) + " 0.0 0.0 1\n";
    }
    return text + "END\n";
}

class RunFolder {
  public:
    explicit RunFolder(const std::string& input) {
        std::random_device rd;
        path_ = fs::temp_directory_path() / ("tarvo-bench-" + std::to_string(rd()));
        fs::create_directories(path_);
        previous_ = fs::current_path();
        fs::current_path(path_);
        std::ofstream("in.dat") << input;
        std::ofstream("NAMES.DAT") << "in.dat\nout.txt\nplot.txt\nrun.txt\n";
    }
    ~RunFolder() {
        fs::current_path(previous_);
        fs::remove_all(path_);
    }

  private:
    fs::path path_;
    fs::path previous_;
};

void Run(benchmark::State& state, int increments, int cases) {
    RunFolder folder(Input_Text(increments, cases));
    for (auto _ : state) {
        const int32_t status = tarvo::Run_Analysis(10003, 1);
        if (status != 0) state.SkipWithError(("status " + std::to_string(status)).c_str());
    }
}

void BM_TypicalRun(benchmark::State& state) {
    Run(state, 100, 5);
}
void BM_LargeRun(benchmark::State& state) {
    Run(state, 500, 100);
}

BENCHMARK(BM_TypicalRun)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LargeRun)->Unit(benchmark::kMillisecond);

// Soft clay over massive rock (the example's profile): 500 increments, 10 cases of rising
// shear, free head.
std::string Massive_Rock_Input(int increments, int cases) {
    std::string text = Input_Text(increments, cases);
    const std::size_t soil = text.find("SOIL LAYERS");
    const std::size_t loading = text.find("LOADING");
    text.replace(soil, loading - soil,
                 "SOIL LAYERS\n2\n1 0.0 20.0\n60.0 500.0 0.01\n60.0 800.0 0.01\n"
                 "13 20.0 80.0\n140.0 5000.0 35 0.25 50.0 1000000.0 0.0\n"
                 "140.0 5000.0 35 0.25 50.0 1000000.0 0.0\n");
    return text;
}

void BM_MassiveRockRun(benchmark::State& state) {
    RunFolder folder(Massive_Rock_Input(500, 10));
    for (auto _ : state) {
        const int32_t status = tarvo::Run_Analysis(10003, 1);
        if (status != 0) state.SkipWithError(("status " + std::to_string(status)).c_str());
    }
}

// The pre-pass of one case of that run (500 increments: 501 nodes), on the state the run
// leaves behind.
void BM_MassiveRockPrePass(benchmark::State& state) {
    RunFolder folder(Massive_Rock_Input(500, 10));
    if (tarvo::Run_Analysis(10003, 1) != 0) state.SkipWithError("the run failed");
    for (auto _ : state) {
        tarvo::Preset_Soil_Moduli(tarvo::RockPrePass::VuggyAndMassive);
        benchmark::DoNotOptimize(tarvo::Nodes.Es_at_Node(tarvo::Nodes.Num_Nodes));
    }
}

BENCHMARK(BM_MassiveRockRun)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MassiveRockPrePass)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
