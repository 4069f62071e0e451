// Moment-curvature analysis of sections. One round reinforced shaft (36 in, f'c 4 ksi, 12
// Grade 60 bars of 1 in^2) at 100 thrusts inside its axial capacities, its report and plot
// records written to /dev/null: the whole section, and the same without the rows of the
// curves (summary only) to split curves from rows. A whole run at every table limit: 20 such
// shafts of 3 ft each, 100 load cases with 100 distinct thrusts (100 curves per section, up to
// 150 points each), 500 increments, every file written; and the same run with the section
// analysis alone (bending stiffness only) to split the curves from the load cases.
#include <benchmark/benchmark.h>

#include <string>

#include "bench_folder.h"
#include "common/constants.h"
#include "common/options.h"
#include "common/pile_sections.h"
#include "common/run_state.h"
#include "common/section_tables.h"
#include "common/section_work.h"
#include "common/units.h"
#include "engine/entry.h"
#include "output/report.h"
#include "output/text_file.h"
#include "section/section_driver.h"
#include "support/section_record_builders.h"

namespace {

using namespace tarvo;

void Set_Up_Round_Shaft(bool summary_only) {
    Fill_Constant_Tables();
    Run.reset();
    Options.IUNITS = IUNITS_USCS;
    Set_Unit_Labels(IUNITS_USCS);
    Options.i_Analysis_Type = 3;
    Options.b_UseLRFD = false;
    Options.b_PrintSummaryOnly = summary_only;
    Sections.Num_Sections = 1;
    Sections.i_CurrentSection = 1;
    tarvo::testing::SectionRecordBuilders::shaft(1, 12, 1, 1.128, 1.0);
    // 100 thrusts from -700 to 3260 kips, inside (Pt, Pc) = (-720, 4139.98).
    SectionTables.Num_AxialThrusts = 100;
    for (int r = 1; r <= 100; ++r) SectionTables.AxialThrust(r) = -700.0 + 40.0 * (r - 1);
    ReportFile.open("/dev/null");
    PlotFile.open("/dev/null");
    RuntimeFile.open("/dev/null");
}

void Round_Shaft(benchmark::State& state, bool summary_only) {
    Set_Up_Round_Shaft(summary_only);
    int64_t points = 0;
    for (auto _ : state) {
        Run.i_Error_Code = 0;
        Compute_Section_Properties();
        if (Run.i_Error_Code != 0) state.SkipWithError("section ended with an error");
        for (int r = 1; r <= 100; ++r) points += SectionTables.Num_MPhiPoints(1, r);
    }
    state.counters["points"] =
        benchmark::Counter(static_cast<double>(points), benchmark::Counter::kAvgIterations);
    ReportFile.close();
    PlotFile.close();
    RuntimeFile.close();
}

void BM_RoundShaft100Thrusts(benchmark::State& state) {
    Round_Shaft(state, false);
}
void BM_RoundShaft100ThrustsSummaryOnly(benchmark::State& state) {
    Round_Shaft(state, true);
}

// 20 round shafts of 3 ft in soft clay, 100 cases of distinct thrusts, 500 increments.
std::string Limit_Input(bool ei_only) {
    std::string t = "TARVOP10\nTITLE\nEvery table at its limit\n\n\n\n\nOPTIONS\nUnits USCS\n"
                    "UseLRFD NO\nUseLayeringCorrection NO\nComputeEIOnly " +
                    std::string(ei_only ? "YES" : "NO") +
                    "\nLoading STATIC\nUsePYModifiers NO\nUseTipShear NO\nUseDistributedLoading "
                    "NO\nUseSoilMovement NO\nComputeKmatrix NO\nComputePushover NO\n"
                    "ComputePileBuckling NO\nNumberPileIncrements\n500\nIterationsLimit\n300\n"
                    "MaxDeflectionLimit\n100.0\nConvergenceTolerance\n1.0E-4\nPrintPYCurves NO\n"
                    "PrintSummaryOnly NO\n1\nPrintNarrowReport NO\nComputeShearCapacity NO\n"
                    "ComputeInteraction NO\nEND OPTIONS\nSECTIONS\n20\n";
    for (int s = 1; s <= 20; ++s)
        t += std::to_string(s) +
             "\n1\n3.0\n0\n36.0\n4000\n0.75\nUse default concrete tensile strength\n"
             "Use internal stress-strain curve for concrete\nRebar Arrangement Not Same As "
             "Section Above\nRebar in circle\n60000\n29000000\n12\n1\n9\n1.128\n1.0\n3.0\n0.0\n"
             "Unconfined Section\n";
    t += "SOIL LAYERS\n1\n1 0.0 80.0\n50 800 0.02\n55 1200 0.01\nPILE BATTER AND SLOPE\n0.0\n"
         "0.0\n";
    if (ei_only) {
        t += "AXIAL THRUST LOADING\n2\n100\n0.0\n0.0\n0.0\n";
        for (int k = 1; k <= 100; ++k)
            t += std::to_string(k) + " " + std::to_string(2000.0 * (k - 1)) + "\n";
    } else {
        t += "LOADING\n100\n";
        for (int k = 1; k <= 100; ++k)
            t += std::to_string(k) + " 1 " + std::to_string(10000.0 + 200.0 * k) + " 0.0 " +
                 std::to_string(2000.0 * (k - 1)) + " 1\n";
    }
    return t + "END\n";
}

using tarvo::bench::RunFolder;

void Whole_Run(benchmark::State& state, bool ei_only) {
    RunFolder folder(Limit_Input(ei_only));
    for (auto _ : state) {
        const int32_t status = tarvo::Run_Analysis(10003, 1);
        if (status != 0) state.SkipWithError(("status " + std::to_string(status)).c_str());
    }
}

void BM_RunAtEveryTableLimit(benchmark::State& state) {
    Whole_Run(state, false);
}
void BM_RunAtEveryTableLimitSectionsOnly(benchmark::State& state) {
    Whole_Run(state, true);
}

BENCHMARK(BM_RoundShaft100Thrusts)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RoundShaft100ThrustsSummaryOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RunAtEveryTableLimit)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RunAtEveryTableLimitSectionsOnly)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
