// The LRFD capacity checks on filled arrays: the capacity rules of every section kind as one
// table read cell by cell from the wide layout with shear; a combination failing in three
// sections; combinations without a solution; the greatest-demand block; the narrow layout
// reached through the pile-head summary.
#include <algorithm>
#include <array>
#include <functional>
#include <map>

#include "common/section_tables.h"
#include "output/errors.h"
#include "results/lrfd_report.h"
#include "results/pile_head_summary.h"
#include "results_fixture.h"

namespace tarvo::test {
namespace {

// Column kinds in the order the wide layout prints them. wide_cells walks this order to cut a
// line, and the tests pass the same sequence to use_layout; if the two differ, text lands under
// the wrong kind.
constexpr int kWideWithShear[] = {1, 2, 3, 4, 5, 6, 7, 12, 13, 8, 14, 15, 9, 10, 11};

// Fills the layout by hand, so that Report_LRFD_Results can run without the pile-head summary. The
// kinds are zeroed first, so a short list keeps no columns from a longer one, and they are stored
// from index 1. The gap is the number of blanks between columns.
void use_layout(std::initializer_list<int> kinds, int gap) {
    Results.LRFD_Column_Kind.fill(0);
    int c = 0;
    for (int kind : kinds) Results.LRFD_Column_Kind(++c) = kind;
    Results.LRFD_Column_Width = 12;
    Results.LRFD_Column_Gap = gap;
}

// Strips blanks at both ends. A string of blanks alone must be caught first, because b would then
// be no valid start for substr.
std::string trim_both(const std::string& s) {
    const auto b = s.find_first_not_of(' ');
    if (b == std::string::npos) return {};
    return s.substr(b, s.find_last_not_of(' ') - b + 1);
}

/// The cells of a data line of the wide layout with shear, by column kind, trimmed.
std::map<int, std::string> wide_cells(const std::string& line) {
    std::map<int, std::string> cells;
    std::size_t pos = 0;
    bool first = true;
    for (int kind : kWideWithShear) {
        // One blank separates neighbouring columns, so it is skipped before each column but the
        // first. Kind 1 thus takes characters 0 to 3, kind 2 takes 5 to 11, and the first 12-wide
        // column starts at 13.
        if (!first) ++pos;
        first = false;
        // These widths must match the printed table, since a wrong one shifts all the cells after
        // it.
        const std::size_t w = kind == 1 ? 4 : kind == 2 ? 7 : kind == 11 ? 45 : 12;
        // The mark "<short>" tells a line that ends before this column from a cell that is merely
        // blank. The test of pos also keeps substr from throwing when pos lies beyond the end.
        cells[kind] = pos < line.size() ? trim_both(line.substr(pos, w)) : "<short>";
        pos += w;
    }
    return cells;
}

// Number of warnings counted under number 400. The tests expect one for each FAIL cell, not one
// per failed combination, so a combination failing both checks in three sections gives 6.
int warnings_400() {
    return tarvo::Run.i_Warning_Count(400);
}

// Fixture that fills the global tables a solution would leave, so the report is tested without
// solving a pile. A test describes combinations, sections and demands, sets a layout, calls
// Report_LRFD_Results and then, where wanted, Report_LRFD_Greatest_Demand, and reads the text
// back. The state is global, so tests with several cases call SetUp again between them.
class LRFDReport : public ResultsFiles {
  protected:
    void SetUp() override {
        SectionTables.reset();
        ResultsFiles::SetUp();
        set_units(IUNITS_USCS);
        Options.b_UseLRFD = true;
        Nodes.Num_Nodes = 5;
        // Depths run from 0 to 48 inches and are printed in feet: node 2 is at 1.00 ft and node 5
        // at 4.00 ft.
        for (int i = 1; i <= 5; ++i) Nodes.Depth_at_Node(i) = 12.0 * (i - 1);
    }

    /// Combination k solved with the resistance factors, factored axial load and a name.
    static void combination(int k, double rf_m, double rf_v, double axial = 0.0) {
        Loading.Num_Loads = std::max(Loading.Num_Loads, k);
        Loading.LRFD_RF_Moment(k) = rf_m;
        Loading.LRFD_RF_Shear(k) = rf_v;
        Loading.LRFD_Factored_Axial(k) = axial;
        Loading.LRFD_Combination_Name(k) = "Combination " + std::to_string(k);
        // Solved is the default here, so a test of an unsolved combination must clear the flag
        // after this call.
        Results.b_Case_Converged(k) = true;
        Results.TopY_of_Case(k) = 0.25;
        Results.Rotation_of_Case(k) = -0.002;
    }
    /// Section s of the type and shape, with an input shear capacity when `shear` > 0, on
    /// nodes top..bottom.
    static void section(int s, int type, int shape, double shear, int top, int bottom) {
        Sections.Num_Sections = std::max(Sections.Num_Sections, s);
        // b_Tapered is not touched below, so a test may set it before or after calling section().
        PileSection& sec = Sections.PileSections(s);
        sec.i_SectionType = type;
        sec.i_ElasticShape = shape;
        sec.rd_ShearCapacity = shear;
        sec.b_ShearCapacityGiven = shear > 0.0;
        Nodes.i_TopNodeInSection(s) = top;
        Nodes.i_BottomNodeInSection(s) = bottom;
    }
    /// The largest moment and shear of section s in combination k, with their nodes.
    static void demand(int s, int k, double m, int m_node, double v, int v_node) {
        // Moment and shear are stored with their sign, which the report prints while it judges by
        // size. Node 0 stands for a section that holds no node.
        Results.Max_Moment_Sect_Case(s, k) = m;
        Results.i_Node_Max_Moment_Sect_Case(s, k) = m_node;
        Results.Max_Shear_Sect_Case(s, k) = v;
        Results.i_Node_Max_Shear_Sect_Case(s, k) = v_node;
    }
    /// Section s's own thrust list (kips) with its nominal moment capacities (in-lb).
    static void thrust_list(int s, std::initializer_list<std::pair<double, double>> levels) {
        int j = 0;
        for (const auto& [thrust, capacity] : levels) {
            // Levels are stored from index 1, so a level number in i_Thrust_of_Combination matches
            // the position in the list: 2 picks the second pair.
            ++j;
            // Thrusts are in kips while LRFD_Factored_Axial is in pounds: an axial load of 45000
            // with RF 0.9 is looked up as 50.
            SectionTables.AxialThrust_of_Section(s, j) = thrust;
            SectionTables.NomMomentCapacity(s, j) = capacity;
        }
        SectionTables.Num_AxialThrusts_of_Section(s) = j;
    }

    /// Lines of the report from the first data line on (after the rule line).
    std::vector<std::string> data_lines() {
        const auto r = report();
        // The rule line is recognised by its first two columns with a single blank between them,
        // so this finds a layout with gap 1 but not one with gap 4.
        for (std::size_t i = 0; i < r.size(); ++i)
            if (r[i].rfind("---- -------", 0) == 0) return {r.begin() + i + 1, r.end()};
        return {};
    }
};

// One combination, one section; the base is an elastic-plastic round section (shape 2) with a
// plastic moment of 1e6 at node 3, RF 0.9 for moment and 0.75 for shear, a shear capacity of
// 100000: M = 450000 of 900000 (0.5), V = 30000 of 75000 (0.4).
TEST_F(LRFDReport, CapacityRulesOfEverySectionKindAsOneTable) {
    // One row of the table: a change applied to the base state and the four expected cells of each
    // check. Cells are compared as printed text, so the number format is tested along with the
    // value.
    struct Case {
        const char* name;
        std::function<void()> change;
        std::array<const char*, 4> moment; // capacity, developed, fraction, verdict
        std::array<const char*, 4> shear;
    };
    const std::array<const char*, 4> base_m = {"900000.", "450000.", "0.500000", "Pass"};
    const std::array<const char*, 4> base_v = {"75000.", "30000.", "0.400000", "Pass"};
    const std::array<const char*, 4> all_na = {"N/A", "N/A", "N/A", "N/A"};
    // A moment-curvature section: levels 100, 200, 400 kips with capacities 1e6, 2e6, 1.6e6; the
    // per-node capacity left at node 3 is not its capacity.
    auto curves = [] {
        // Replaces the base section. The 7.0e7 at node 3 is a decoy: if the per-node capacity were
        // used, the factored capacity would be 6.3e7 instead of a value from the thrust list.
        section(1, 1, 0, 100000.0, 1, 5);
        thrust_list(1, {{100.0, 1.0e6}, {200.0, 2.0e6}, {400.0, 1.6e6}});
        SectionTables.Mom_Cap_at_Node(3) = 7.0e7;
    };
    const std::vector<Case> cases = {
        {"round section: plastic moment at the node of the largest moment", [] {}, base_m, base_v},
        {"AISC strong axis (shape 7), as the round shapes",
         [] {
             Sections.PileSections(1).i_ElasticShape = 7;
             // Another decoy: reading this list would give 0.9 x 5e6 = 4500000, so the unchanged
             // 900000 shows that this shape takes the plastic moment at the node.
             thrust_list(1, {{0.0, 5.0e6}});
             Loading.i_Thrust_of_Combination(1) = 1;
         },
         base_m, base_v},
        {"AISC weak axis (shape 8), as the round shapes",
         [] { Sections.PileSections(1).i_ElasticShape = 8; }, base_m, base_v},
        {"H-pile (shape 4): nominal capacity at the combination's thrust level, 0.9 x 3e6",
         [] {
             Sections.PileSections(1).i_ElasticShape = 4;
             thrust_list(1, {{0.0, 1.0e6}, {50.0, 3.0e6}});
             // The level is taken by its number, not looked up from the axial load: that load is 0
             // here, yet level 2 at 50 kips supplies the 3e6. Then 450000 / 2700000 = 0.166667.
             Loading.i_Thrust_of_Combination(1) = 2;
         },
         {"2700000.", "450000.", "0.166667", "Pass"},
         base_v},
        {"fraction 0.9999 passes (RF 0.5 x 2e6 = 1e6)",
         [] {
             Loading.LRFD_RF_Moment(1) = 0.5;
             SectionTables.Mom_Cap_at_Node(3) = 2.0e6;
             Results.Max_Moment_Sect_Case(1, 1) = 999900.0;
         },
         {"1000000.", "999900.", "0.999900", "Pass"},
         base_v},
        {"fraction of exactly 1 fails",
         [] {
             // 0.5 and the values used with it are exact in binary, so the ratio is exactly 1 with
             // no rounding. Together with the row above, this fixes that the check passes below 1
             // and fails at 1.
             Loading.LRFD_RF_Moment(1) = 0.5;
             SectionTables.Mom_Cap_at_Node(3) = 2.0e6;
             // A negative moment keeps its sign in the developed cell, while the fraction is
             // formed from its size.
             Results.Max_Moment_Sect_Case(1, 1) = -1.0e6;
         },
         {"1000000.", "-1000000.", "1.000000", "FAIL"},
         base_v},
        {"curves, P/RF 50 below the first level: 0.9 x 1e6",
         [&] {
             curves();
             // 45000 lb / 0.9 = 50 kips lies below the first level of 100, so the first capacity
             // is held and the cells equal those of the base case.
             Loading.LRFD_Factored_Axial(1) = 45000.0;
         },
         base_m, base_v},
        {"curves, P/RF 150 between the first two levels: 0.9 x 1.5e6",
         [&] {
             curves();
             // 135000 / 0.9 = 150 kips is halfway from 100 to 200, so the capacity is halfway from
             // 1e6 to 2e6. The load is divided by the moment factor before the lookup; looked up
             // as 135 kips it would give 1.35e6 and a cell of 1215000.
             Loading.LRFD_Factored_Axial(1) = 135000.0;
         },
         {"1350000.", "450000.", "0.333333", "Pass"},
         base_v},
        {"curves, P/RF 300 between the last two levels: 0.9 x 1.8e6",
         [&] {
             curves();
             // 270000 / 0.9 = 300 kips is halfway from 200 to 400. The capacity falls here from
             // 2e6 to 1.6e6, so this row also covers interpolation on a descending stretch.
             Loading.LRFD_Factored_Axial(1) = 270000.0;
         },
         {"1620000.", "450000.", "0.277778", "Pass"},
         base_v},
        {"curves, P/RF 500 above the last level, no extrapolation: 0.9 x 1.6e6",
         [&] {
             curves();
             // Carrying the last slope on to 500 kips would give 1.4e6 and a cell of 1260000;
             // holding the last capacity gives 1440000.
             Loading.LRFD_Factored_Axial(1) = 450000.0;
         },
         {"1440000.", "450000.", "0.312500", "Pass"},
         base_v},
        {"input moment-curvature section at its curves' thrusts 10, 20 kips: 0.9 x 6e5",
         [] {
             section(1, 13, 0, 100000.0, 1, 5);
             thrust_list(1, {{10.0, 5.0e5}, {20.0, 7.0e5}});
             // 13500 / 0.9 = 15 kips is halfway between the two curves, hence 6e5; 450000 / 540000
             // = 0.833333.
             Loading.LRFD_Factored_Axial(1) = 13500.0;
         },
         {"540000.", "450000.", "0.833333", "Pass"},
         base_v},
        {"tapered: the node of greatest ratio, here the top node 2, for moment; node 3 for shear",
         [] {
             Sections.PileSections(1).b_Tapered = true;
             section(1, 12, 2, 100000.0, 2, 4);
             Loading.LRFD_RF_Moment(1) = 0.5;
             // With RF 0.5 the ratios at nodes 2, 3 and 4 are 1.2, 0.9 and 0.0002. The largest
             // moment is at node 3 but node 2 governs, so a search for the largest moment alone
             // would report a pass.
             const double m[] = {600000.0, 900000.0, 100.0}, cap[] = {1.0e6, 2.0e6, 1.0e6};
             // Against 75000 the ratios at nodes 2 and 3 are 0.4 and 0.8, so shear is governed by
             // another node than moment and needs its own search.
             const double v[] = {30000.0, 60000.0, 100.0};
             for (int i = 2; i <= 4; ++i) {
                 // A tapered section is judged by these per-node values; the 450000 and 30000 that
                 // demand() put in the base state are still in the tables and must not appear.
                 Results.Moment_Node_Case(i, 1) = m[i - 2];
                 SectionTables.Mom_Cap_at_Node(i) = cap[i - 2];
                 Results.Shear_Node_Case(i, 1) = v[i - 2];
                 SectionTables.Shear_Cap_at_Node(i) = 100000.0;
             }
         },
         {"500000.", "600000.", "1.200000", "FAIL"},
         {"75000.", "60000.", "0.800000", "Pass"}},
        {"elastic section: no capacity, never fails",
         [] {
             section(1, 11, 2, 100000.0, 1, 5);
             // 9e9 is beyond every capacity in this table, so a verdict of N/A shows that no check
             // is made. The expected cell also shows that so large a value is printed in exponent
             // form.
             Results.Max_Moment_Sect_Case(1, 1) = 9.0e9;
         },
         {"Infinite", "9.0000E+09", "N/A", "N/A"},
         {"Infinite", "30000.", "N/A", "N/A"}},
        {"no solution: no numbers, every check of a section that is not elastic fails",
         [] { Results.b_Case_Converged(1) = false; },
         {"N/A", "N/A", "N/A", "FAIL"},
         {"N/A", "N/A", "N/A", "FAIL"}},
        {"no solution, elastic section",
         [] {
             section(1, 11, 2, 100000.0, 1, 5);
             Results.b_Case_Converged(1) = false;
         },
         {"Infinite", "N/A", "N/A", "N/A"},
         {"Infinite", "N/A", "N/A", "N/A"}},
        {"no solution and no shear capacity: no shear FAIL",
         [] {
             section(1, 12, 2, 0.0, 1, 5);
             Results.b_Case_Converged(1) = false;
         },
         {"N/A", "N/A", "N/A", "FAIL"},
         all_na},
        {"no input shear capacity: the developed shear only",
         [] { section(1, 12, 2, 0.0, 1, 5); },
         base_m,
         {"N/A", "30000.", "N/A", "N/A"}},
        {"section holding no node, capacity at a node",
         [] { demand(1, 1, 0.0, 0, 0.0, 0); },
         all_na,
         {"75000.", "N/A", "N/A", "N/A"}},
        {"section holding no node, moment-curvature",
         [&] {
             curves();
             // Node 0 takes away the demand but not the capacity: the curves are looked up by
             // thrust, and a P/RF of 0 lies below the first level, giving 0.9 x 1e6.
             demand(1, 1, 0.0, 0, 0.0, 0);
         },
         {"900000.", "N/A", "N/A", "N/A"},
         {"75000.", "N/A", "N/A", "N/A"}},
    };

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The framework has already run SetUp once before the test body. Each case runs it again,
        // so that what an earlier change left in the global tables does not reach the next one.
        SetUp();
        combination(1, 0.9, 0.75);
        section(1, 12, 2, 100000.0, 1, 5);
        demand(1, 1, 450000.0, 3, 30000.0, 2);
        SectionTables.Mom_Cap_at_Node(3) = 1.0e6;
        // Must run after the base state is filled and before the report, so that a row states just
        // its differences from the base.
        c.change();
        use_layout({1, 2, 3, 4, 5, 6, 7, 12, 13, 8, 14, 15, 9, 10, 11}, 1);
        Report_LRFD_Results();
        const auto lines = data_lines();
        ASSERT_GE(lines.size(), 3u);
        auto cells = wide_cells(lines[0]);
        EXPECT_EQ(cells[1], "1");
        EXPECT_EQ(cells[2], "1");
        EXPECT_EQ(cells[3], Loading.LRFD_RF_Moment(1) == 0.5 ? "0.50" : "0.90");
        EXPECT_EQ(cells[12], "0.75");
        // Kinds in the order of the expected arrays: capacity, developed, fraction, verdict. The
        // shear kinds are out of numeric order because the developed shear is kind 8.
        const int m_kinds[] = {4, 5, 6, 7}, v_kinds[] = {13, 8, 14, 15};
        int fails = 0;
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(cells[m_kinds[i]], c.moment[static_cast<std::size_t>(i)]) << m_kinds[i];
            EXPECT_EQ(cells[v_kinds[i]], c.shear[static_cast<std::size_t>(i)]) << v_kinds[i];
        }
        // Converted to std::string so that the text is compared and not the pointers. The sum is
        // 0, 1 or 2 and is the number of warnings expected below.
        fails = (std::string(c.moment[3]) == "FAIL") + (std::string(c.shear[3]) == "FAIL");
        const bool solved = Results.b_Case_Converged(1);
        EXPECT_EQ(cells[9], solved ? "0.250000" : "N/A");
        EXPECT_EQ(cells[10], solved ? "-0.002000" : "N/A");
        EXPECT_EQ(cells[11], "Combination 1");
        EXPECT_EQ(warnings_400(), fails);
        EXPECT_EQ(lines[1], "");
        // The test of solved is needed besides the FAIL count: an unsolved combination with an
        // elastic section has no FAIL cell and still counts as failed.
        EXPECT_EQ(lines[2], fails > 0 || !solved
                                ? "1 LRFD load combinations have failed."
                                : "All LRFD load combinations have passed for all pile sections.");
        TearDown();
    }
    // The loop ends with a TearDown and the framework runs another after the test body, so the
    // fixture is set up once more to pair with it.
    SetUp();
}

// Combination 2 fails in moment and in shear in each of three sections (elastic-plastic,
// moment-curvature, input curves): one failed combination, six warnings. RF 0.5 for both
// checks: capacities 500000, 500000, 1e6 for moment and 50000 each for shear.
TEST_F(LRFDReport, OneCombinationFailingInThreeSections) {
    combination(1, 0.9, 0.75);
    combination(2, 0.5, 0.5);
    section(1, 12, 2, 100000.0, 1, 2);
    section(2, 1, 0, 100000.0, 3, 4);
    section(3, 13, 0, 100000.0, 5, 5);
    SectionTables.Mom_Cap_at_Node(2) = 1.0e6;
    thrust_list(2, {{100.0, 1.0e6}});
    thrust_list(3, {{10.0, 2.0e6}});
    // Places the moments at nodes 2, 4 and 5 and the shears at nodes 1, 3 and 5, each inside its
    // own section; the s == 3 term pulls 6 back to 5, the last node. Combination 1 passes
    // throughout, at 0.5, 0.5 and 0.25 for moment and 0.4 for shear.
    for (int s = 1; s <= 3; ++s) demand(s, 1, 450000.0, 2 * s - (s == 3), 30000.0, 2 * s - 1);
    demand(1, 2, 600000.0, 2, 60000.0, 1); // 1.2 and 1.2
    demand(2, 2, -1.0e6, 4, 50000.0, 3);   // 2.0 and 1.0
    demand(3, 2, 1.0e6, 5, -75000.0, 5);   // 1.0 and 1.5
    use_layout({1, 2, 3, 4, 5, 6, 7, 12, 13, 8, 14, 15, 9, 10, 11}, 1);
    Report_LRFD_Results();
    // Must follow Report_LRFD_Results, which finds the combination and section with the greatest
    // fractions that this block prints.
    Report_LRFD_Greatest_Demand();
    EXPECT_EQ(Results.Num_LRFD_Failed, 1);
    EXPECT_EQ(warnings_400(), 6);
    const auto lines = data_lines();
    ASSERT_GE(lines.size(), 8u);
    // The combination number only on the first section's line.
    EXPECT_EQ(lines[0].substr(0, 12), "  1     1   ");
    EXPECT_EQ(lines[1].substr(0, 12), "        2   ");
    EXPECT_EQ(lines[3].substr(0, 12), "  2     1   ");
    const std::string fractions[3][2] = {
        {"1.200000", "1.200000"}, {"2.000000", "1.000000"}, {"1.000000", "1.500000"}};
    for (int s = 1; s <= 3; ++s) {
        auto cells = wide_cells(lines[static_cast<std::size_t>(2 + s)]);
        EXPECT_EQ(cells[6], fractions[s - 1][0]) << s;
        EXPECT_EQ(cells[14], fractions[s - 1][1]) << s;
        EXPECT_EQ(cells[7], "FAIL");
        EXPECT_EQ(cells[15], "FAIL");
    }
    EXPECT_EQ(lines[7], "1 LRFD load combinations have failed.");
    // Greatest moment fraction 2.0 in section 2 (no node search: no node lines); greatest shear
    // fraction 1.5 in section 3 at node 5, 4 ft down.
    const std::vector<std::string> block(lines.begin() + 8, lines.end());
    const std::vector<std::string> expected = {
        "",
        "",
        "The load case and pile section with the greatest level of developed moment ",
        "capacity:",
        "",
        "LRFD Load Case No.                    = 2",
        "Pile Section No.                      = 2",
        "",
        "",
        "The load case and pile section with the greatest level of developed shear ",
        "capacity:",
        "",
        "LRFD Load Case No.                    = 2",
        "Pile Section No.                      = 3",
        "Node Number of Maximum Shear Force    = 5",
        "Depth of Maximum Developed Shear      = 4.00 ft",
        "Maximum Developed Shear Force         = -75000.00 lbs",
        "Factored Shear Capacity at Node       = 50000.00 lbs",
        "Fraction of Allowable Shear Capacity  = 1.5000"};
    EXPECT_EQ(block, expected);
}

// Only the second section has an input shear capacity, and it fails in shear: the layout
// takes the shear columns, so the failure is shown and counted rather than hidden behind a
// first section without shear capacity.
TEST_F(LRFDReport, ShearFailureOfALaterSectionIsShown) {
    combination(1, 0.9, 0.5);
    section(1, 12, 2, 0.0, 1, 2);
    section(2, 12, 2, 100000.0, 3, 5);
    SectionTables.Mom_Cap_at_Node(2) = 1.0e6;
    SectionTables.Mom_Cap_at_Node(4) = 1.0e6;
    demand(1, 1, 450000.0, 2, 30000.0, 1);
    demand(2, 1, 450000.0, 4, 60000.0, 3); // 60000 of 50000: 1.2
    // There is no use_layout call here: the layout under test is the one the summary chooses.
    Report_Pile_Head_Summary();
    EXPECT_EQ(Results.Num_LRFD_Failed, 1);
    EXPECT_EQ(warnings_400(), 1);
    const auto lines = data_lines();
    ASSERT_GE(lines.size(), 4u);
    // Cutting both lines by the layout with shear shows that the columns exist; section 1 has
    // cells there too, with N/A as its verdict.
    auto first = wide_cells(lines[0]);
    auto second = wide_cells(lines[1]);
    EXPECT_EQ(first[15], "N/A");
    EXPECT_EQ(second[14], "1.200000");
    EXPECT_EQ(second[15], "FAIL");
    EXPECT_EQ(lines[3], "1 LRFD load combinations have failed.");
    const auto r = report();
    EXPECT_GT(
        find_line(r, "The load case and pile section with the greatest level of developed shear "),
        0);
}

// A combination without a solution counts as failed even when all its sections are elastic
// (no FAIL cell, so no warning) and takes no part in the greatest-demand scans. With elastic
// sections only every fraction is zero: while a combination has a solution the greatest
// demand is the search's start, combination 1, section 1 (whether or not combination 1 is
// the one solved); only when no combination has one does the block say there is no demand.
TEST_F(LRFDReport, CombinationsWithoutSolution) {
    struct Row {
        const char* name;
        bool solved1, solved2;
        std::vector<std::string> block; // the lines after "capacity:" and its empty line
    };
    // The whole block after its heading: no node lines and no shear block follow these two.
    const std::vector<std::string> first = {"LRFD Load Case No.                    = 1",
                                            "Pile Section No.                      = 1"};
    const Row rows[] = {
        {"combination 1 solved, 2 not", true, false, first},
        {"combination 2 solved, 1 not", false, true, first},
        {"both solved", true, true, first},
        {"neither solved", false, false, {"No LRFD load combination has a computed demand."}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        SetUp();
        combination(1, 0.9, 0.75);
        combination(2, 0.9, 0.75);
        Results.b_Case_Converged(1) = row.solved1;
        Results.b_Case_Converged(2) = row.solved2;
        section(1, 11, 2, 0.0, 1, 3);
        section(2, 11, 2, 0.0, 4, 5);
        // The demands are largest in combination 2, section 2, so a choice by the size of the
        // moment would name 2 and 2. By fraction they all count as zero, and the start of the
        // search remains.
        demand(1, 1, 1.0e5, 2, 1.0e3, 1);
        demand(2, 1, 2.0e5, 4, 2.0e3, 4);
        demand(1, 2, 3.0e5, 2, 3.0e3, 1);
        demand(2, 2, 4.0e5, 4, 4.0e3, 4);
        use_layout({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, 1);
        Report_LRFD_Results();
        Report_LRFD_Greatest_Demand();
        EXPECT_EQ(warnings_400(), 0);
        const auto r = report();
        const int failed = (row.solved1 ? 0 : 1) + (row.solved2 ? 0 : 1);
        EXPECT_NE(find_line(r, failed == 0 ? "All LRFD load combinations have passed for all "
                                             "pile sections."
                                           : std::to_string(failed) +
                                                 " LRFD load combinations have failed."),
                  -1);
        const int at = find_line(r, "capacity:");
        ASSERT_GT(at, 0);
        EXPECT_EQ(r[static_cast<std::size_t>(at + 1)], "");
        // Taken to the end of the report, so a shear block printed after the moment block would
        // fail the comparison.
        EXPECT_EQ(std::vector<std::string>(r.begin() + at + 2, r.end()), row.block);
    }

    // With a shear capacity given to an elastic section the shear block names combination 1,
    // section 1 too; combination 1 without a solution has no shear of its own there.
    for (const bool solved1 : {true, false}) {
        SCOPED_TRACE(solved1 ? "shear block, combination 1 solved" : "shear block, 1 not");
        SetUp();
        combination(1, 0.9, 0.75);
        combination(2, 0.9, 0.75);
        Results.b_Case_Converged(1) = solved1;
        section(1, 11, 2, 5000.0, 1, 5);
        demand(1, 1, 1.0e5, 2, 1.0e3, 3);
        demand(1, 2, 2.0e5, 2, 2.0e3, 4);
        use_layout({1, 2, 3, 4, 5, 6, 7, 12, 13, 8, 14, 15, 9, 10, 11}, 1);
        Report_LRFD_Results();
        Report_LRFD_Greatest_Demand();
        const auto r = report();
        // The match is the first line of the heading; adding 3 passes it, the "capacity:" line and
        // the empty line.
        const int at = find_line(r, "The load case and pile section with the greatest level of "
                                    "developed shear ");
        ASSERT_GT(at, 0);
        EXPECT_EQ(std::vector<std::string>(r.begin() + at + 3, r.end()),
                  (std::vector<std::string>{
                      "LRFD Load Case No.                    = 1",
                      "Pile Section No.                      = 1",
                      solved1 ? "Node Number of Maximum Shear Force    = 3"
                              : "Node Number of Maximum Shear Force    = N/A",
                      solved1 ? "Depth of Maximum Developed Shear      = 2.00 ft"
                              : "Depth of Maximum Developed Shear      = N/A",
                      solved1 ? "Maximum Developed Shear Force         = 1000.00 lbs"
                              : "Maximum Developed Shear Force         = N/A",
                      "Factored Shear Capacity at Node       = Infinite",
                      "Fraction of Allowable Shear Capacity  = N/A"}));
    }

    // An elastic-plastic section: the unsolved combination 1, whatever its tables hold, fails
    // both checks and is not the greatest demand; combination 2 is.
    SetUp();
    combination(1, 0.9, 0.75);
    combination(2, 0.9, 0.75);
    Results.b_Case_Converged(1) = false;
    section(1, 12, 2, 100000.0, 1, 5);
    // If the tables of the unsolved combination were scanned, 9e9 / 900000 = 10000 would win over
    // the 0.5 of combination 2.
    demand(1, 1, 9.0e9, 3, 9.0e9, 3);
    demand(1, 2, 450000.0, 3, 30000.0, 2);
    SectionTables.Mom_Cap_at_Node(3) = 1.0e6;
    use_layout({1, 2, 3, 4, 5, 6, 7, 12, 13, 8, 14, 15, 9, 10, 11}, 1);
    Report_LRFD_Results();
    EXPECT_EQ(warnings_400(), 2);
    EXPECT_EQ(Results.i_LRFD_Case_Max_Mfrac, 2);
    EXPECT_EQ(Results.i_LRFD_Case_Max_Vfrac, 2);
    EXPECT_EQ(Results.Num_LRFD_Failed, 1);
}

// The moment block of a tapered section names its node; the SI shear block; an elastic
// section in the shear block (reachable only through filled tables) prints "Infinite".
TEST_F(LRFDReport, GreatestDemandBlockLines) {
    set_units(IUNITS_SI);
    combination(1, 0.5, 0.75);
    section(1, 12, 2, 100.0, 2, 4);
    Sections.PileSections(1).b_Tapered = true;
    for (int i = 1; i <= 5; ++i) Nodes.Depth_at_Node(i) = 0.5 * (i - 1);
    // Factored by 0.5 the capacities are 500, 1000 and 500 kN-m and the ratios 1.2, 0.9 and 0.002,
    // so node 2 governs although node 3 has the largest moment.
    const double m[] = {600.0, 900.0, 1.0}, cap[] = {1000.0, 2000.0, 1000.0};
    for (int i = 2; i <= 4; ++i) {
        Results.Moment_Node_Case(i, 1) = m[i - 2];
        SectionTables.Mom_Cap_at_Node(i) = cap[i - 2];
        Results.Shear_Node_Case(i, 1) = 15.0 * (i - 1);
        SectionTables.Shear_Cap_at_Node(i) = 100.0;
    }
    use_layout({1, 2, 3, 4, 5, 7}, 4);
    Report_LRFD_Results();
    Report_LRFD_Greatest_Demand();
    auto r = report();
    int at = find_line(r, "LRFD Load Case No.                    = 1");
    ASSERT_GT(at, 0);
    const std::vector<std::string> moment(r.begin() + at + 1, r.begin() + at + 7);
    EXPECT_EQ(moment,
              (std::vector<std::string>{
                  "Pile Section No.                      = 1  (Note this section is tapered)",
                  "Node Number of Max. Developed Moment  = 2",
                  "Depth of Maximum Developed Moment     = 0.50 m",
                  "Maximum Developed Bending Moment      = 600. kN-m",
                  "Factored Moment Capacity at Node      = 500. kN-m",
                  "Fraction of Allowable Moment Capacity = 1.2000"}));
    // Shear: node 4 (45 kN of 75 kN, 0.6), 1.5 m down.
    EXPECT_EQ(std::vector<std::string>(r.begin() + at + 14, r.end()),
              (std::vector<std::string>{"Node Number of Maximum Shear Force    = 4",
                                        "Depth of Maximum Developed Shear      = 1.50 m ",
                                        "Maximum Developed Shear Force         = 45.00 kN ",
                                        "Factored Shear Capacity at Node       = 75.00 kN ",
                                        "Fraction of Allowable Shear Capacity  = 0.6000"}));

    SetUp();
    set_units(IUNITS_SI);
    section(1, 11, 2, 100.0, 1, 5);
    // Set by hand because Report_LRFD_Results, which would choose them, is not called here. Node 0
    // makes the node and depth lines read N/A.
    Results.i_LRFD_Case_Max_Vfrac = Results.i_LRFD_Sect_Max_Vfrac = 1;
    Results.i_LRFD_Node_Vfrac(1, 1) = 0;
    Report_LRFD_Greatest_Demand();
    r = report();
    EXPECT_NE(find_line(r, "Node Number of Maximum Shear Force    = N/A"), -1);
    EXPECT_NE(find_line(r, "Depth of Maximum Developed Shear      = N/A"), -1);
    EXPECT_NE(find_line(r, "Factored Shear Capacity at Node       = Infinite"), -1);
    EXPECT_NE(find_line(r, "Fraction of Allowable Shear Capacity  = N/A"), -1);
}

// The narrow layout with a shear capacity in section 1: a moment table and a shear table, each
// with its closing line, then the greatest-demand block.
TEST_F(LRFDReport, NarrowLayoutThroughThePileHeadSummary) {
    // Must be set before the summary runs, since it makes the summary take the narrow layout.
    Options.b_PrintNarrowReport = true;
    combination(1, 0.9, 0.75);
    section(1, 12, 2, 100000.0, 1, 5);
    demand(1, 1, 450000.0, 3, 30000.0, 2);
    SectionTables.Mom_Cap_at_Node(3) = 1.0e6;
    Report_Pile_Head_Summary();
    EXPECT_EQ(tarvo::Run.i_Error_Code, 0);
    const auto r = report();
    const int heading =
        find_line(r, "                    LRFD Performance by Load Case Combination");
    ASSERT_GT(heading, 0);
    const std::string c = "    ";
    // Joins cells with four blanks. The gap is added once out is not empty, so the first cell must
    // hold at least one character, even if it is a blank.
    auto row = [&](std::initializer_list<std::string> cells) {
        std::string out;
        for (const auto& cell : cells) out += (out.empty() ? "" : c) + cell;
        return out;
    };
    // Drops the heading and the two lines after it and keeps the rest, so the number and order of
    // lines are tested down to the end of the report.
    std::vector<std::string> got(r.begin() + heading + 3, r.end());
    const std::vector<std::string> expected = {
        row({"    ", "       ", "            ", "  Factored  ", "   Maximum  ", "  Pass/Fail "}),
        row({"Load", "       ", " Resistance ", "   Moment   ", "   Moment   ", "  for LRFD  "}),
        row({"Case", "Section", "   Factor   ", "  Capacity  ", "  Developed ", "   Moment   "}),
        row({" No.", "  No.  ", " for Moment ", " of Section ", " in Section ", " of Section "}),
        row({"    ", "       ", "            ", "   in-lbs   ", "   in-lbs   ", "            "}),
        row({"----", "-------", "------------", "------------", "------------", "------------"}),
        row({"  1 ", "   1   ", "    0.90    ", "     900000.", "     450000.", "    Pass    "}),
        "",
        "All LRFD load combinations have passed for all pile sections.",
        "",
        row({"    ", "       ", "            ", "  Factored  ", "   Maximum  ", "  Pass/Fail "}),
        row({"Load", "       ", " Resistance ", "    Shear   ", "    Shear   ", "  for LRFD  "}),
        row({"Case", "Section", "   Factor   ", "  Capacity  ", "  Developed ", "    Shear   "}),
        row({" No.", "  No.  ", "  for Shear ", " of Section ", " in Section ", " in Section "}),
        row({"    ", "       ", "            ", "     lbs    ", "     lbs    ", "            "}),
        row({"----", "-------", "------------", "------------", "------------", "------------"}),
        row({"  1 ", "   1   ", "    0.75    ", "      75000.", "      30000.", "    Pass    "}),
        "",
        "All LRFD load combinations have passed for all pile sections.",
        "",
        "",
        "The load case and pile section with the greatest level of developed moment ",
        "capacity:",
        "",
        "LRFD Load Case No.                    = 1",
        "Pile Section No.                      = 1",
        "",
        "",
        "The load case and pile section with the greatest level of developed shear ",
        "capacity:",
        "",
        "LRFD Load Case No.                    = 1",
        "Pile Section No.                      = 1",
        "Node Number of Maximum Shear Force    = 2",
        "Depth of Maximum Developed Shear      = 1.00 ft",
        "Maximum Developed Shear Force         = 30000.00 lbs",
        "Factored Shear Capacity at Node       = 75000.00 lbs",
        "Fraction of Allowable Shear Capacity  = 0.4000"};
    EXPECT_EQ(got, expected);
}

} // namespace
} // namespace tarvo::test
