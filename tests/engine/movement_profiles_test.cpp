// Under "UseSoilMovement ALL" load case k takes soil-movement profile k, and SOIL MOVEMENTS reads
// one profile for each case of the LOADING block read before it. A case for which no profile
// was read would run without the movement the options ask for: such a run is refused after END,
// before the echo and any analysis, naming the block and both counts. A case meant to run
// without movement is given a profile of zeros, and runs as the same case without movement.
// Shown on a 24 in by 0.5 in elastic steel pipe, 60 ft, in an elastic subgrade (100 pci), three
// cases of 20 kips at a free head, the soil moving 1, 2 or 0.5 in at the head, nothing at 20 ft.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/e2e_support.h"

namespace {

using namespace tarvo::testing;

const char* const kPile = "SECTIONS\n1\n1\n11\n60.0\n3\n29000000\n24.0\n24.0\n0.5\n0.5\n"
                          "36.914\n36.914\n2549.4\n2549.4\n"
                          "SOIL LAYERS\n1\n16 0.0 80.0\n62.4 100.0\n62.4 100.0\n";

const std::string kOneInch = "2\n1 0.0 1.0\n2 20.0 0.0\n";
const std::string kTwoInches = "2\n1 0.0 2.0\n2 20.0 0.0\n";
const std::string kHalfInch = "2\n1 0.0 0.5\n2 20.0 0.0\n";
const std::string kZeros = "2\n1 0.0 0.0\n2 60.0 0.0\n";

// A LOADING block of `cases` cases of 20 kips at a free head.
std::string loading(int cases) {
    std::string block = "LOADING\n" + std::to_string(cases) + "\n";
    for (int k = 1; k <= cases; ++k) block += std::to_string(k) + " 1 20000.0 0.0 0.0 1\n";
    return block;
}

// The pile under the option line `movement` ("UseSoilMovement ALL", "ONE" or "NO") with the
// blocks `blocks` (loading and soil movements, in the order given).
std::string input(const char* movement, const std::string& blocks,
                  const char* analysis = "ComputeEIOnly NO") {
    const std::string options = replaced(
        replaced(options_block({}), "UseSoilMovement NO", movement), "ComputeEIOnly NO", analysis);
    return "TARVOP10\n" + title_block("Steel pipe in an elastic subgrade, a movement per case") +
           options + kPile + blocks + "END\n";
}

// The pile-head records (Line 13: V, y, Mmax, Vmax, rotation) of a run that ends normally.
std::vector<std::vector<double>> heads_of(const std::string& text) {
    EXPECT_EQ(run_input(text), 0) << read_file("out.txt");
    return plot_records("plot.txt", "Line 13:");
}

std::string refusal(int profiles, int cases) {
    return "\n**** Input Data Error No. 93 ****\n\n"
           "Problem:  The value " +
           std::to_string(profiles) +
           " of the number of soil-movement profiles in SOIL MOVEMENTS\n"
           "          is less than the number of load cases (" +
           std::to_string(cases) +
           "): load case k takes profile k.\n"
           "Solution: Give one profile for each load case: SOIL MOVEMENTS reads one\n"
           "          for each load case of the LOADING block read before it.\n\n";
}

TEST(SoilMovementProfiles, EachLoadCaseTakesItsOwnProfileUnderAll) {
    RunFolder folder;
    // Each case of the one load, alone under "ONE" with a profile, or without movement.
    const auto alone = [](const std::string& profile) {
        const auto heads =
            heads_of(input("UseSoilMovement ONE", loading(1) + "SOIL MOVEMENTS\n" + profile));
        EXPECT_EQ(heads.size(), 1u);
        return heads.empty() ? std::vector<double>{} : heads[0];
    };
    const std::vector<double> one_inch = alone(kOneInch), two_inches = alone(kTwoInches),
                              half_inch = alone(kHalfInch);
    const auto still = heads_of(input("UseSoilMovement NO", loading(1)));
    ASSERT_EQ(still.size(), 1u);
    ASSERT_EQ(one_inch.size(), 5u);
    // The movement loads the pile: 2 in moves the head more than 1 in, 1 in more than none.
    EXPECT_GT(two_inches[1], one_inch[1]);
    EXPECT_GT(one_inch[1], still[0][1]);

    const struct {
        const char* what;
        std::string blocks;
        std::vector<std::vector<double>> expected; // empty: refused
        int profiles = 0;
    } rows[] = {
        {"a profile for each case",
         loading(3) + "SOIL MOVEMENTS\n" + kOneInch + kTwoInches + kHalfInch,
         {one_inch, two_inches, half_inch}},
        {"a profile of zeros for case 2: that case runs without movement",
         loading(3) + "SOIL MOVEMENTS\n" + kOneInch + kZeros + kHalfInch,
         {one_inch, still[0], half_inch}},
        {"a LOADING block read again with the same cases keeps the profiles",
         loading(3) + "SOIL MOVEMENTS\n" + kOneInch + kTwoInches + kHalfInch + loading(3),
         {one_inch, two_inches, half_inch}},
        {"no SOIL MOVEMENTS block", loading(3), {}, 0},
        {"a LOADING block of one case before the block and of three after it",
         loading(1) + "SOIL MOVEMENTS\n" + kOneInch + loading(3),
         {},
         1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        const std::string text = input("UseSoilMovement ALL", row.blocks);
        if (!row.expected.empty()) {
            EXPECT_EQ(heads_of(text), row.expected);
            continue;
        }
        EXPECT_EQ(run_input(text), 193);
        const std::string report = read_file("out.txt"), log = read_file("run.txt");
        EXPECT_TRUE(contains(report, refusal(row.profiles, 3))) << report;
        EXPECT_TRUE(contains(log, refusal(row.profiles, 3))) << log;
        // Refused before the echo and before any case.
        EXPECT_FALSE(contains(report, "Lateral Soil Movements")) << report;
        EXPECT_FALSE(contains(log, "Computing"));
        EXPECT_FALSE(contains(log, "The analysis ended normally."));
    }
}

// A run for bending stiffness only runs no load case: it needs no profile.
TEST(SoilMovementProfiles, BendingStiffnessOnlyNeedsNoProfile) {
    RunFolder folder;
    EXPECT_EQ(run_input(input("UseSoilMovement ALL", loading(3), "ComputeEIOnly YES")), 0)
        << read_file("out.txt");
}

} // namespace
