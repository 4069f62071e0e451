// Whole runs through the entry, files included: a typical run (one elastic section, two soft
// clay layers, five load cases, 100 increments) and a large one (500 increments, 100 cases),
// also with sand over stiff clay without free water; the typical run with the layering
// correction, and with the correction's guard case (the lower clay without cohesion at its top,
// whose search runs its full 10^6 steps); a run in soft clay over massive rock (500 increments,
// 10 cases) with its rock pre-pass alone. And the further analyses on the typical pile, each at
// 20 cases, steps or trials (the length study at the 19 lengths the ground at the head allows)
// after one load case, to compare their time per solved case with the load cases' (1 and 20
// load cases alone give that time). And one p-y pass on the large pile.
#include <benchmark/benchmark.h>

#include <string>

#include "bench_folder.h"
#include "common/nodes.h"
#include "engine/entry.h"
#include "soil/py_pass.h"
#include "soil/rock_prepass.h"

namespace {

constexpr const char* kSoftClayLayers = R"(2
1 0.0 15.0
50.0 300.0 0.02
50.0 500.0 0.02
1 15.0 80.0
55.0 600.0 0.01
60.0 1200.0 0.01
)";

// The same clays with no cohesion at the top of the lower layer: the guard case of the
// layering correction's search.
constexpr const char* kSoftClayGuardLayers = R"(2
1 0.0 15.0
50.0 300.0 0.02
50.0 500.0 0.02
1 15.0 80.0
55.0 0.0 0.01
60.0 1200.0 0.01
)";

// Sand (default k) to 20 ft over stiff clay without free water.
constexpr const char* kSandOverStiffClayLayers = R"(2
6 0.0 20.0
60.0 32.0 0.0
62.0 35.0 0.0
4 20.0 80.0
62.4 1500.0 0.007
64.0 3000.0 0.005
)";

std::string Input_Text(int increments, int cases, const char* layers = kSoftClayLayers,
                       bool correction = false) {
    std::string text = R"(TARVOP10
TITLE
Benchmark: elastic steel pipe in two soil layers




OPTIONS
Units USCS
UseLRFD NO
UseLayeringCorrection )" +
                       std::string(correction ? "YES" : "NO") +
                       R"(
UseinSoilsofSameType YES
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
)" + std::string(layers) +
                       "LOADING\n" + std::to_string(cases) + "\n";
    for (int k = 1; k <= cases; ++k) {
        const double shear = 5000.0 + 20000.0 * (k - 1) / (cases > 1 ? cases - 1 : 1);
        text += std::to_string(k) + " 1 " + std::to_string(shear) + " 0.0 0.0 1\n";
    }
    return text + "END\n";
}

// Option lines switched on and the control-data blocks of one further analysis.
struct Further {
    const char* option = nullptr; // "ComputeKmatrix", ...; nullptr for none
    const char* blocks = "";
    bool length_study = false; // every load case asks for the study
};

// The input text with one further analysis asked for.
std::string With_Further(std::string text, const Further& further) {
    if (further.option != nullptr) {
        const std::string off = std::string(further.option) + " NO";
        text.replace(text.find(off), off.size(), std::string(further.option) + " YES");
    }
    if (further.length_study) {
        // The last item of a load-case row: 0 asks for the study.
        for (std::size_t at = text.find(" 0.0 0.0 1\n"); at != std::string::npos;
             at = text.find(" 0.0 0.0 1\n", at + 1))
            text[at + 9] = '0';
    }
    return text.insert(text.size() - 4, further.blocks); // before "END\n"
}

using tarvo::bench::RunFolder;

void Run(benchmark::State& state, const std::string& input) {
    RunFolder folder(input);
    for (auto _ : state) {
        const int32_t status = tarvo::Run_Analysis(10003, 1);
        if (status != 0) state.SkipWithError(("status " + std::to_string(status)).c_str());
    }
}

void BM_TypicalRun(benchmark::State& state) {
    Run(state, Input_Text(100, 5));
}
void BM_LargeRun(benchmark::State& state) {
    Run(state, Input_Text(500, 100));
}
void BM_TypicalRunWithLayeringCorrection(benchmark::State& state) {
    Run(state, Input_Text(100, 5, kSoftClayLayers, true));
}
void BM_LayeringCorrectionGuard(benchmark::State& state) {
    Run(state, Input_Text(100, 5, kSoftClayGuardLayers, true));
}
void BM_LargeRunSandOverStiffClay(benchmark::State& state) {
    Run(state, Input_Text(500, 100, kSandOverStiffClayLayers));
}

void BM_OneLoadCase(benchmark::State& state) {
    Run(state, Input_Text(100, 1));
}
void BM_TwentyLoadCases(benchmark::State& state) {
    Run(state, Input_Text(100, 20));
}
void BM_StiffnessMatrix20Cases(benchmark::State& state) {
    Run(state,
        With_Further(Input_Text(100, 1), {"ComputeKmatrix", "FOUNDATION STIFFNESS\n0\n10\n0\n"}));
}
void BM_Pushover20Steps(benchmark::State& state) {
    Run(state, With_Further(
                   Input_Text(100, 1),
                   {"ComputePushover", "PILE PUSHOVER ANALYSIS DATA\n0\n1\n20\n2.0\n0.1\n0.0\n"}));
}
void BM_LengthStudy19Trials(benchmark::State& state) {
    Run(state, With_Further(Input_Text(100, 1), {nullptr, "", true}));
}
void BM_Buckling20Trials(benchmark::State& state) {
    Run(state, With_Further(Input_Text(100, 1),
                            {"ComputePileBuckling", "PILE BUCKLING ANALYSIS DATA\n0\n20\n5000.0\n"
                                                    "0.0\n0.0\n0.0\n1000000.0\n"}));
}

BENCHMARK(BM_TypicalRun)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LargeRun)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TypicalRunWithLayeringCorrection)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LayeringCorrectionGuard)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LargeRunSandOverStiffClay)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OneLoadCase)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TwentyLoadCases)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StiffnessMatrix20Cases)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Pushover20Steps)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LengthStudy19Trials)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Buckling20Trials)->Unit(benchmark::kMillisecond);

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
    Run(state, Massive_Rock_Input(500, 10));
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

// One p-y pass after a solution (501 nodes in two soft clays, and in sand over stiff clay), on
// the state the large run leaves behind: the pass of every iteration of every case.
void PY_Pass(benchmark::State& state, const char* layers) {
    RunFolder folder(Input_Text(500, 1, layers));
    if (tarvo::Run_Analysis(10003, 1) != 0) state.SkipWithError("the run failed");
    for (auto _ : state) {
        tarvo::Compute_PY_For_All_Layers(2);
        benchmark::DoNotOptimize(tarvo::Nodes.Es_at_Node(tarvo::Nodes.Num_Nodes));
    }
}
void BM_PYPassSoftClays(benchmark::State& state) {
    PY_Pass(state, kSoftClayLayers);
}
void BM_PYPassSandOverStiffClay(benchmark::State& state) {
    PY_Pass(state, kSandOverStiffClayLayers);
}

BENCHMARK(BM_PYPassSoftClays)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PYPassSandOverStiffClay)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
