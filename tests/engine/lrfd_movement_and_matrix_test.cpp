// An LRFD combination is a load case with the combination's factored loads, also where the
// conventional run has loads of its own to take: under soil movement, whose p-y passes load
// each node with the movement through its spring plus the distributed load the case set there,
// and in the pile-head stiffness matrix, whose "load case 1" is combination 1.
// Shown on a 24 in by 0.5 in elastic steel pipe, 60 ft, in soft clay from the pile head (300 to
// 1200 psf), against the conventional run of the same loads.
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/e2e_support.h"

namespace {

using namespace tarvo::testing;

constexpr double kTolerance = 1.0e-5; // the runs' convergence tolerance (in)

const char* const kPile = "SECTIONS\n1\n1\n11\n60.0\n3\n29000000\n24.0\n24.0\n0.5\n0.5\n"
                          "36.914\n36.914\n2549.4\n2549.4\n"
                          "SOIL LAYERS\n1\n1 0.0 80.0\n50.0 300.0 0.02\n50.0 1200.0 0.01\n";

// Soil-movement profiles (depth ft, movement in): none anywhere, and 2 in at the head fading
// out at 20 ft.
const char* const kNoMovement = "2\n1 0.0 0.0\n2 60.0 0.0\n";
const char* const kTwoInches = "2\n1 0.0 2.0\n2 20.0 0.0\n";

std::string Options_With(const std::vector<std::pair<std::string, std::string>>& lines) {
    std::string options = options_block({});
    for (const auto& [from, to] : lines) options = replaced(options, from, to);
    return options;
}

// ---------------------------------------------------------------------------------------------
// Soil movement

struct MovementRun {
    bool lrfd = true;
    const char* movement = nullptr;       // the one profile of SOIL MOVEMENTS; none: no movement
    const char* unused_profile = nullptr; // LRFD: a LOADING profile the run does not apply
};

// A head shear of 10,000 lb and 50 lb/in over the top 10 ft: one combination of a dead load
// (the shear) and a live load (the distributed load, depths in inches), both factors 1.0; or
// one load case with the distributed-load profile. The stiffness matrix of imposed
// displacements (method 2) runs after the case.
std::string Movement_Input(const MovementRun& run) {
    std::vector<std::pair<std::string, std::string>> options = {
        {"ComputeKmatrix NO", "ComputeKmatrix YES"}};
    if (run.movement != nullptr) options.push_back({"UseSoilMovement NO", "UseSoilMovement ONE"});
    if (run.lrfd) options.push_back({"UseLRFD NO", "UseLRFD YES"});
    if (!run.lrfd || run.unused_profile != nullptr)
        options.push_back({"UseDistributedLoading NO", "UseDistributedLoading ONE"});
    std::string loads;
    if (run.lrfd) {
        loads = "LRFD LOADS\n2\n1 1 10000.0 0.0 0.0 0\n2 2 0.0 0.0 0.0 2\n1 0.0 50.0\n"
                "2 120.0 50.0\n"
                "LRFD FACTORS AND CASES\n1\n1 1.0 1.0 0 0 0 0 0 0 0 0 0 0 0 1.0 1.0\nDL + LL\n";
        if (run.unused_profile != nullptr)
            loads += "LOADING\n1\n1 1 40000.0 0.0 0.0 1\n" + std::string(run.unused_profile);
    } else {
        loads = "LOADING\n1\n1 1 10000.0 0.0 0.0 1\n2\n1 0.0 50.0\n2 10.0 50.0\n";
    }
    if (run.movement != nullptr) loads += "SOIL MOVEMENTS\n" + std::string(run.movement);
    return "TARVOP10\n" + title_block("Steel pipe in soft clay, LRFD and soil movement") +
           Options_With(options) + kPile + loads +
           "FOUNDATION STIFFNESS\n2\n2\n1\n0.5\n0.002\nEND\n";
}

struct MovementResults {
    std::vector<double> head;                // Line 13: V, y, Mmax, Vmax, rotation
    std::vector<std::vector<double>> matrix; // Line 15 records
};

MovementResults Run_Movement(const MovementRun& run) {
    EXPECT_EQ(run_input(Movement_Input(run)), 0) << read_file("out.txt");
    return {plot_values("plot.txt", "Line 13:"), plot_records("plot.txt", "Line 15:")};
}

// Equal to the convergence tolerance: the head deflection within it, every other value within
// a relative 1E-5.
void Expect_Same_Results(const MovementResults& a, const MovementResults& b) {
    ASSERT_EQ(a.head.size(), 5u);
    ASSERT_EQ(b.head.size(), 5u);
    EXPECT_NEAR(a.head[1], b.head[1], kTolerance) << "head deflection";
    EXPECT_NEAR(a.head[2] / b.head[2], 1.0, 1e-5) << "largest moment";
    ASSERT_EQ(a.matrix.size(), 2u);
    ASSERT_EQ(b.matrix.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i)
        for (std::size_t v = 0; v < 6; ++v)
            EXPECT_NEAR(a.matrix[i][v] / b.matrix[i][v], 1.0, 1e-5) << i << ", " << v;
}

TEST(LRFDSoilMovement, TheFactoredDistributedLoadActsBesideTheMovement) {
    RunFolder folder;
    const MovementResults lrfd = Run_Movement({});
    // Without movement the combination is the load case: the pile and the loads are one.
    Expect_Same_Results(lrfd, Run_Movement({.lrfd = false}));

    // A movement of zero everywhere changes nothing, and a LOADING profile, which an LRFD run
    // does not apply, does not enter with it.
    const struct {
        const char* what;
        MovementRun run;
    } rows[] = {
        {"no movement anywhere", {.movement = kNoMovement}},
        {"no movement anywhere, an unused LOADING profile of 100 lb/in",
         {.movement = kNoMovement, .unused_profile = "2\n1 0.0 100.0\n2 60.0 100.0\n"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        Expect_Same_Results(Run_Movement(row.run), lrfd);
    }

    // 2 in at the head: the conventional run of the same loads and movement.
    const MovementResults moved = Run_Movement({.movement = kTwoInches});
    Expect_Same_Results(moved, Run_Movement({.lrfd = false, .movement = kTwoInches}));
    // The movement does load the pile.
    ASSERT_EQ(moved.head.size(), 5u);
    EXPECT_GT(moved.head[1], 2.0 * lrfd.head[1]);
}

// Under "UseSoilMovement ALL" combination k takes profile k, and SOIL MOVEMENTS reads one profile
// for each LOADING case read before it. Three combinations of the same dead load (a head shear
// of 10,000 lb) with movements of 2, 1 and 3 in at the head: each combination gives what the
// run of its profile under "UseSoilMovement ONE" gives. With two LOADING cases, or none, the
// third combination, or every one, would run without the movement the options ask for: refused
// after END, before any analysis or echo, naming the block and both counts.
TEST(LRFDSoilMovement, EachCombinationNeedsItsProfileUnderAll) {
    const std::vector<std::string> profiles = {kTwoInches, "2\n1 0.0 1.0\n2 20.0 0.0\n",
                                               "2\n1 0.0 3.0\n2 20.0 0.0\n"};
    const std::string combinations = "LRFD LOADS\n1\n1 1 10000.0 0.0 0.0 0\n"
                                     "LRFD FACTORS AND CASES\n3\n"
                                     "1 1.0 0 0 0 0 0 0 0 0 0 0 0 0 0.9 0.9\nFirst\n"
                                     "2 1.0 0 0 0 0 0 0 0 0 0 0 0 0 0.9 0.9\nSecond\n"
                                     "3 1.0 0 0 0 0 0 0 0 0 0 0 0 0 0.9 0.9\nThird\n";
    const auto input = [&](const char* movement_option, int32_t cases, std::string movements) {
        std::string loading;
        if (cases > 0) {
            loading = "LOADING\n" + std::to_string(cases) + "\n";
            for (int32_t k = 1; k <= cases; ++k)
                loading += std::to_string(k) + " 1 40000.0 0.0 0.0 1\n";
        }
        return "TARVOP10\n" + title_block("Steel pipe in soft clay, a movement per combination") +
               Options_With(
                   {{"UseLRFD NO", "UseLRFD YES"}, {"UseSoilMovement NO", movement_option}}) +
               kPile + combinations + loading + "SOIL MOVEMENTS\n" + movements + "END\n";
    };
    RunFolder folder;
    ASSERT_EQ(run_input(input("UseSoilMovement ALL", 3, profiles[0] + profiles[1] + profiles[2])),
              0)
        << read_file("out.txt");
    const std::vector<std::vector<double>> heads = plot_records("plot.txt", "Line 13:");
    ASSERT_EQ(heads.size(), 3u);
    for (std::size_t k = 0; k < 3; ++k) {
        SCOPED_TRACE(k + 1);
        ASSERT_EQ(run_input(input("UseSoilMovement ONE", 0, profiles[k])), 0);
        const std::vector<std::vector<double>> one = plot_records("plot.txt", "Line 13:");
        ASSERT_EQ(one.size(), 3u);
        EXPECT_EQ(heads[k], one[k]);
    }
    // The movements differ, and so do the combinations: 1 in < 2 in < 3 in at the head.
    EXPECT_LT(heads[1][1], heads[0][1]);
    EXPECT_LT(heads[0][1], heads[2][1]);

    const auto refusal = [](int32_t profiles_read) {
        return "\n**** Input Data Error No. 93 ****\n\n"
               "Problem:  The value " +
               std::to_string(profiles_read) +
               " of the number of soil-movement profiles in SOIL MOVEMENTS\n"
               "          is less than the number of LRFD load combinations (3): combination k "
               "takes profile k.\n"
               "Solution: Give one profile for each load combination: SOIL MOVEMENTS reads one\n"
               "          for each load case of the LOADING block read before it.\n\n";
    };
    const struct {
        const char* what;
        int32_t cases;
    } refused[] = {{"two LOADING cases", 2}, {"no LOADING block", 0}};
    for (const auto& row : refused) {
        SCOPED_TRACE(row.what);
        std::string movements;
        for (int32_t k = 0; k < row.cases; ++k) movements += profiles[static_cast<std::size_t>(k)];
        EXPECT_EQ(run_input(input("UseSoilMovement ALL", row.cases, movements)), 193);
        const std::string report = read_file("out.txt");
        EXPECT_TRUE(contains(report, refusal(row.cases))) << report;
        EXPECT_TRUE(contains(read_file("run.txt"), refusal(row.cases)));
        EXPECT_FALSE(contains(report, "Lateral Soil Movements")) << report;
        EXPECT_FALSE(contains(read_file("run.txt"), "Computing"));
    }
}

// ---------------------------------------------------------------------------------------------
// Stiffness matrix

// Combination 1 of a pile battered 10 degrees: 10,000 lb across, 500,000 in-lb and 50,000 lb
// down, resolved along the pile into a shear of cos(10) 10000 + sin(10) 50000 = 18530.49 lb
// and an axial force of -sin(10) 10000 + cos(10) 50000 = 47503.91 lb. Combination 2 (half the
// loads) comes last, so that the further analyses' distributed loads, those of the last
// combination, stay none.
const double kBatter = 10.0 * M_PI / 180.0;
const double kShear = std::cos(kBatter) * 10000.0 + std::sin(kBatter) * 50000.0;
const double kAxial = -std::sin(kBatter) * 10000.0 + std::cos(kBatter) * 50000.0;

std::string Exact(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.17g", value);
    return text;
}

std::string Matrix_Input(bool lrfd, const std::string& loads) {
    std::vector<std::pair<std::string, std::string>> options = {
        {"ComputeKmatrix NO", "ComputeKmatrix YES"}};
    if (lrfd) options.push_back({"UseLRFD NO", "UseLRFD YES"});
    return "TARVOP10\n" + title_block("Battered steel pipe in soft clay, stiffness matrix") +
           Options_With(options) + kPile + "PILE BATTER AND SLOPE\n0.0\n10.0\n" + loads +
           "FOUNDATION STIFFNESS\n0\n3\n1\nEND\n";
}

const std::string kCombinations =
    "LRFD LOADS\n1\n1 1 10000.0 500000.0 50000.0 0\n"
    "LRFD FACTORS AND CASES\n2\n1 1.0 0 0 0 0 0 0 0 0 0 0 0 0 0.9 0.9\nFull\n"
    "2 0.5 0 0 0 0 0 0 0 0 0 0 0 0 0.9 0.9\nHalf\n";

// The report's tables of the matrix (from the first table's heading to the end of the second
// table) and the Line 15 records.
struct Matrix {
    std::string tables;
    std::vector<std::vector<double>> records;
};

Matrix Run_Matrix(const std::string& input) {
    EXPECT_EQ(run_input(input), 0) << read_file("out.txt");
    const std::string report = read_file("out.txt");
    const std::size_t from = report.find("  K[2,2] = abs(Shear Reaction/Top y)");
    const std::size_t to = report.find("The analysis ended normally.");
    EXPECT_TRUE(from != std::string::npos && to != std::string::npos && from < to) << report;
    if (from == std::string::npos || to == std::string::npos || to < from) return {};
    return {report.substr(from, to - from), plot_records("plot.txt", "Line 15:")};
}

TEST(LRFDStiffnessMatrix, LoadCase1IsCombination1WithItsFactoredLoadsAndThrust) {
    RunFolder folder;
    const Matrix conventional = Run_Matrix(Matrix_Input(
        false, "LOADING\n1\n1 1 " + Exact(kShear) + " 500000.0 " + Exact(kAxial) + " 1\n"));
    const Matrix lrfd = Run_Matrix(Matrix_Input(true, kCombinations));
    ASSERT_EQ(lrfd.records.size(), 3u);
    EXPECT_EQ(lrfd.tables, conventional.tables);
    EXPECT_EQ(lrfd.records, conventional.records);
    // The series of method 0 rise to combination 1's shear and moment (V and M of the last
    // record).
    EXPECT_NEAR(lrfd.records[2][0], kShear, 1e-3);
    EXPECT_NEAR(lrfd.records[2][1], 500000.0, 1e-3);
    const std::string report = read_file("out.txt");
    EXPECT_TRUE(contains(report, "\nComputations are based on the factored pile-head loads of "
                                 "Load Combination 1\nThe axial thrust is the factored axial "
                                 "force of Load Combination 1.\n\n\nThe K[2,2] and K[3,2]"))
        << report;

    // The thrust counts: at no thrust the terms are others.
    const Matrix no_thrust =
        Run_Matrix(Matrix_Input(false, "LOADING\n1\n1 1 " + Exact(kShear) + " 500000.0 0.0 1\n"));
    EXPECT_NE(no_thrust.records, lrfd.records);

    // A LOADING block, which the LRFD run does not solve, changes nothing.
    const Matrix with_loading =
        Run_Matrix(Matrix_Input(true, kCombinations + "LOADING\n1\n1 1 40000.0 0.0 0.0 1\n"));
    EXPECT_EQ(with_loading.tables, lrfd.tables);
    EXPECT_EQ(with_loading.records, lrfd.records);
}

// Methods 1 and 2 state the thrust too; a conventional run keeps its one line.
TEST(LRFDStiffnessMatrix, TheBasisLinesNameCombination1) {
    const struct {
        const char* block;
        const char* lrfd;
        const char* conventional;
    } rows[] = {
        {"FOUNDATION STIFFNESS\n1\n3\n1\n",
         "Computations are based on the maximum displacements of Load Combination 1\n"
         "The axial thrust is the factored axial force of Load Combination 1.\n\n\n",
         "Computations are based on the maximum displacements computed in Load Case 1\n\n\n"},
        {"FOUNDATION STIFFNESS\n2\n3\n1\n0.1\n0.001\n",
         "Computations are based on input pile-head deflection and rotation values.\n"
         "The axial thrust is the factored axial force of Load Combination 1.\n\n\n",
         "Computations are based on input pile-head deflection and rotation values.\n\n\n"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.block);
        RunFolder folder;
        const auto input = [&](bool lrfd, const std::string& loads) {
            return replaced(Matrix_Input(lrfd, loads), "FOUNDATION STIFFNESS\n0\n3\n1\n",
                            row.block);
        };
        const std::string conventional_loads =
            "LOADING\n1\n1 1 " + Exact(kShear) + " 500000.0 " + Exact(kAxial) + " 1\n";
        const Matrix conventional = Run_Matrix(input(false, conventional_loads));
        EXPECT_TRUE(contains(read_file("out.txt"), row.conventional));
        const Matrix lrfd = Run_Matrix(input(true, kCombinations));
        EXPECT_TRUE(contains(read_file("out.txt"), row.lrfd)) << read_file("out.txt");
        ASSERT_EQ(lrfd.records.size(), 3u);
        EXPECT_EQ(lrfd.records, conventional.records);
    }
}

// A pile whose bending stiffness follows its moment-curvature relations (the 36 in shaft of
// examples/round_shaft_soft_clay.dat, 40 ft): the cases at combination 1's thrust read the
// curves computed for combination 1 (its factored axial force over its resistance factor for
// moment, 333.3 kips), as combination 1 did, whatever other levels the other combinations add
// to the run's list: here 100 kips, below the 300 kips of the cases.
TEST(LRFDStiffnessMatrix, TheCasesReadTheBendingStiffnessOfCombination1sLevel) {
    const std::string example =
        read_file((std::filesystem::path(TARVO_EXAMPLES) / "round_shaft_soft_clay.dat").string());
    const std::size_t sections = example.find("SECTIONS\n");
    const std::size_t soil = example.find("PILE BATTER AND SLOPE\n");
    ASSERT_TRUE(sections != std::string::npos && soil != std::string::npos);
    const std::string start =
        "TARVOP10\n" + title_block("Drilled shaft in soft clay, LRFD stiffness matrix") +
        Options_With({{"ComputeKmatrix NO", "ComputeKmatrix YES"}, {"UseLRFD NO", "UseLRFD YES"}}) +
        example.substr(sections, soil - sections) +
        "PILE BATTER AND SLOPE\n0.0\n0.0\nLRFD LOADS\n1\n1 1 40000.0 0.0 300000.0 0\n";
    const std::string end = "FOUNDATION STIFFNESS\n2\n2\n1\n1.0\n0.001\nEND\n";
    const std::string first = "1 1.0 0 0 0 0 0 0 0 0 0 0 0 0 0.9 0.9\nFull\n";
    RunFolder folder;
    const Matrix alone = Run_Matrix(start + "LRFD FACTORS AND CASES\n1\n" + first + end);
    ASSERT_EQ(alone.records.size(), 2u);
    const Matrix with_lower_level =
        Run_Matrix(start + "LRFD FACTORS AND CASES\n2\n" + first +
                   "2 0.3 0 0 0 0 0 0 0 0 0 0 0 0 0.9 0.9\nLower\n" + end);
    EXPECT_EQ(with_lower_level.records, alone.records);
    EXPECT_EQ(with_lower_level.tables, alone.tables);
}

} // namespace
