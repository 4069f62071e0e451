// Loads, nodes and stiffness at the nodes as one table of cases, each worked out by hand:
// distributed loads over the tributary lengths, soil movements, LRFD factored loads, node
// assignment to sections and layers, pile properties at a depth and the non-linear bending
// stiffness from the moment-curvature tables, with the initial stiffness at a depth.
#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <vector>

#include "output/report.h"
#include "pile/node_loads.h"
#include "pile/nonlinear_ei.h"
#include "pile_fixture.h"

namespace tarvo::test {
namespace {

struct Case {
    const char* what;
    std::function<double()> computed; // sets up a fresh state and returns the value
    double expected;
};

// Distributed-load profile p through the given (depth, intensity) points.
void Load_Profile(int p, std::vector<std::pair<double, double>> points) {
    Loading.Num_DistLoadPoints(p) = static_cast<int32_t>(points.size());
    for (std::size_t j = 0; j < points.size(); ++j) {
        Loading.rd_DistLoadDepth(static_cast<long>(j + 1), p) = points[j].first;
        Loading.rd_DistLoad(static_cast<long>(j + 1), p) = points[j].second;
    }
}

void Movement_Profile(int p, std::vector<std::pair<double, double>> points) {
    Loading.Num_SoilMovement_Points(p) = static_cast<int32_t>(points.size());
    for (std::size_t j = 0; j < points.size(); ++j) {
        Loading.XSoilMovement(static_cast<long>(j + 1), p) = points[j].first;
        Loading.SoilMovement(static_cast<long>(j + 1), p) = points[j].second;
    }
}

// A pile of 3.3 in 100 increments: 100·(3.3/100) is 3.3000000000000003, not 3.3.
void Awkward_Pile() {
    Reset_All();
    Uniform_Pile(100, 3.3, 1.0, 1.0);
    Options.b_UseDistributedLoading_ONE = true;
    Load_Profile(0, {{0.0, 7.0}, {3.3, 7.0}});
}

// A pile of length 10 in 10 increments of 1.
void Unit_Pile() {
    Reset_All();
    Uniform_Pile(10, 10.0, 1.0, 1.0);
}

// Two sections 0-5 and 5-10 with widths 1 and 2, inertias 10 and 20, modulus 3.
void Two_Sections() {
    Unit_Pile();
    Sections.Num_Sections = 2;
    Sections.Num_SectionDepths = 4;
    const double depth[2][2] = {{0, 5}, {5, 10}};
    for (int s = 1; s <= 2; ++s) {
        for (int e = 1; e <= 2; ++e) {
            Sections.SectionDepth(e, s) = depth[s - 1][e - 1];
            Sections.SectionWidth(e, s) = s;
            Sections.SectionInertia(e, s) = 10.0 * s;
            Sections.SectionArea(e, s) = 100.0 * s;
            Sections.SectionModulus(e, s) = 3.0;
        }
        Sections.PileSections(s).i_SectionType = 1;
    }
    Assign_Nodes_To_Sections(Nodes.Num_Nodes);
}

// Two LRFD loads, uniform 3 (dead) and 5 (wind) over the pile, and combination 1 with all 13
// factors 1, combination 2 with 1.25 dead and 0.5 wind.
void LRFD_Loads() {
    Unit_Pile();
    Loading.Num_LRFD_Loads = 2;
    const int type[2] = {1, 5};
    const double w[2] = {3.0, 5.0};
    for (int j = 1; j <= 2; ++j) {
        Loading.i_LRFD_Load_Type(j) = type[j - 1];
        Loading.Num_LRFD_Dist_Points(j) = 2;
        Loading.LRFD_Dist_Depth(1, j) = 0.0;
        Loading.LRFD_Dist_Depth(2, j) = 10.0;
        Loading.LRFD_Dist_Load(1, j) = Loading.LRFD_Dist_Load(2, j) = w[j - 1];
    }
    for (int t = 1; t <= kNumLRFDLoadTypes; ++t) Loading.LRFD_Load_Factor(t, 1) = 1.0;
    Loading.LRFD_Load_Factor(1, 2) = 1.25;
    Loading.LRFD_Load_Factor(5, 2) = 0.5;
    Compute_LRFD_Distributed_Loads(); // no report file open: the tables go to stderr
}

// One section with moment-curvature curves at two thrust levels 0 and 100 (kips, US run):
// level 1 through (0, 0), (0.001, 2), (0.002, 3) kip-in; level 2 twice that moment.
// Node 5 is given a curvature of 0.0015 /in and a bending stiffness of 1e6 lb-in², so its
// moment is 1500 lb-in = 1.5 kip-in.
void Stiffness_Tables(double first_moment = 0.0) {
    Unit_Pile();
    Options.IUNITS = IUNITS_USCS;
    Sections.PileSections(1).i_SectionType = 1;
    Sections.SectionModulus(1, 1) = Sections.SectionModulus(2, 1) = 1.0;
    Sections.SectionInertia(1, 1) = Sections.SectionInertia(2, 1) = 777.0; // elastic EI 777
    SectionTables.Num_AxialThrusts_of_Section(1) = 2;
    SectionTables.AxialThrust_of_Section(1, 1) = 0.0;
    SectionTables.AxialThrust_of_Section(1, 2) = 100.0;
    const double curvature[3] = {0.0, 0.001, 0.002};
    const double moment[3] = {first_moment, 2.0, 3.0};
    for (int r = 1; r <= 2; ++r) {
        SectionTables.Num_MPhiPoints(1, r) = 3;
        for (int p = 1; p <= 3; ++p) {
            SectionTables.MPhi_Curvature(1, r, p) = curvature[p - 1];
            SectionTables.MPhi_Moment(1, r, p) = r * moment[p - 1];
            SectionTables.MPhi_EI(1, r, p) = r * 2000.0;
        }
    }
    Nodes.EI_at_Node(5) = 1e6;
    Nodes.Deflection_at_Node(6) = 0.0015; // h = 1: curvature 0.0015 at node 5
}

double Stiffness_At_Node5(double thrust, int index) {
    Update_Nonlinear_EI(index, thrust);
    return Nodes.EI_at_Node(5);
}

TEST(LoadsNodesStiffness, TableOfCases) {
    const double phi = 0.0015;
    const double level1 = 2.5 / phi * 1000.0; // 2.5 kip-in at 0.0015 /in, to lb-in²
    const double level2 = 5.0 / phi * 1000.0;
    const std::vector<Case> cases = {
        // Distributed loads (the tip of the awkward pile is at its length exactly).
        {"uniform load at the head",
         [] {
             Awkward_Pile();
             return fn_Distributed_Load_at_Depth_X(Nodes.Depth_at_Node(1), 0);
         },
         7.0},
        {"uniform load at node 50",
         [] {
             Awkward_Pile();
             return fn_Distributed_Load_at_Depth_X(Nodes.Depth_at_Node(50), 0);
         },
         7.0},
        {"uniform load at the tip",
         [] {
             Awkward_Pile();
             return fn_Distributed_Load_at_Depth_X(Nodes.Depth_at_Node(101), 0);
         },
         7.0},
        {"profile 0 without the option",
         [] {
             Awkward_Pile();
             Options.b_UseDistributedLoading_ONE = false;
             return fn_Distributed_Load_at_Depth_X(1.0, 0);
         },
         0.0},
        {"profile count 0",
         [] {
             Awkward_Pile();
             Loading.Num_DistLoadPoints(0) = 0;
             return fn_Distributed_Load_at_Depth_X(1.0, 0);
         },
         0.0},
        // Load rising from 0 at depth 2: node 2 gets ∫(x − 2) over [2, 2.5] = 0.125, over h = 1.
        {"profile starting inside the interval",
         [] {
             Unit_Pile();
             Options.b_UseDistributedLoading_ALL = true;
             Load_Profile(3, {{2, 0}, {6, 4}});
             return fn_Distributed_Load_at_Depth_X(2.0, 3);
         },
         0.125},
        // Step from 1 to 3 at depth 5: half the interval at each value.
        {"step inside the interval",
         [] {
             Unit_Pile();
             Load_Profile(3, {{0, 1}, {5, 1}, {5, 3}, {10, 3}});
             return fn_Distributed_Load_at_Depth_X(5.0, 3);
         },
         2.0},
        {"profile ending above the interval",
         [] {
             Unit_Pile();
             Load_Profile(3, {{0, 1}, {3, 1}});
             return fn_Distributed_Load_at_Depth_X(5.0, 3);
         },
         0.0},
        // Soil movements.
        {"movement interpolated",
         [] {
             Unit_Pile();
             Movement_Profile(2, {{0, 1}, {10, 0}});
             Compute_Soil_Movement_At_Nodes(Nodes.Num_Nodes, 2);
             return Nodes.SoilMovement_at_Node(6);
         },
         0.5},
        {"movement below the last point",
         [] {
             Unit_Pile();
             Movement_Profile(2, {{0, 1}, {4, 1}});
             Compute_Soil_Movement_At_Nodes(Nodes.Num_Nodes, 2);
             return Nodes.SoilMovement_at_Node(6);
         },
         0.0},
        {"two movement points at one depth",
         [] {
             Unit_Pile();
             Movement_Profile(2, {{0, 1}, {0, 3}, {10, 3}});
             Compute_Soil_Movement_At_Nodes(Nodes.Num_Nodes, 2);
             return Nodes.SoilMovement_at_Node(1);
         },
         2.0},
        // A node on the last or the first point as written is on it, whichever way the rounding
        // of (i − 1)·h goes: 29 x 600/290 is 60.00000000000001, 11 x 600/110 is
        // 59.99999999999999. A profile ending a ten-millionth of the length above it is not.
        {"movement on the last point, the node past it in binary",
         [] {
             Reset_All();
             Uniform_Pile(290, 600.0, 1.0, 1.0);
             Movement_Profile(0, {{0, 2}, {60, 2}});
             Compute_Soil_Movement_At_Nodes(Nodes.Num_Nodes, 0);
             return Nodes.SoilMovement_at_Node(30);
         },
         2.0},
        {"movement ending a ten-millionth of the length above the node",
         [] {
             Reset_All();
             Uniform_Pile(290, 600.0, 1.0, 1.0);
             Movement_Profile(0, {{0, 2}, {60 - 6e-5, 2}});
             Compute_Soil_Movement_At_Nodes(Nodes.Num_Nodes, 0);
             return Nodes.SoilMovement_at_Node(30);
         },
         0.0},
        {"movement on the first point, the node short of it in binary",
         [] {
             Reset_All();
             Uniform_Pile(110, 600.0, 1.0, 1.0);
             Movement_Profile(0, {{60, 2}, {600, 1}});
             Compute_Soil_Movement_At_Nodes(Nodes.Num_Nodes, 0);
             return Nodes.SoilMovement_at_Node(12);
         },
         2.0},
        {"movement cleared for a case without one",
         [] {
             Unit_Pile();
             Movement_Profile(0, {{0, 1}, {10, 1}});
             Compute_Soil_Movement_At_Nodes(Nodes.Num_Nodes, 0);
             Clear_Soil_Movement_At_Nodes();
             return Nodes.SoilMovement_at_Node(4);
         },
         0.0},
        // LRFD.
        {"LRFD all factors 1 equals the column sum",
         [] {
             LRFD_Loads();
             double sum = 0;
             for (int t = 1; t <= kNumLRFDLoadTypes; ++t)
                 sum += Nodes.LRFD_Dist_Load_at_Node(11, t);
             return fn_Factored_Load_at_Node(11, 1) - sum;
         },
         0.0},
        {"LRFD all factors 1 at the tip",
         [] {
             LRFD_Loads();
             return fn_Factored_Load_at_Node(11, 1);
         },
         8.0},
        {"LRFD factored combination",
         [] {
             LRFD_Loads();
             return fn_Factored_Load_at_Node(4, 2);
         },
         1.25 * 3 + 0.5 * 5},
        {"LRFD load type without loads",
         [] {
             LRFD_Loads();
             return Nodes.LRFD_Dist_Load_at_Node(4, 2);
         },
         0.0},
        // Nodes and sections.
        {"node on a section boundary: upper section",
         [] {
             Two_Sections();
             return double(Nodes.i_SectionAtNode(6));
         },
         1.0},
        {"node below the boundary",
         [] {
             Two_Sections();
             return double(Nodes.i_SectionAtNode(7));
         },
         2.0},
        {"bottom node of section 1",
         [] {
             Two_Sections();
             return double(Nodes.i_BottomNodeInSection(1));
         },
         6.0},
        {"top node of section 2",
         [] {
             Two_Sections();
             return double(Nodes.i_TopNodeInSection(2));
         },
         7.0},
        {"tip below the table takes the last section",
         [] {
             Two_Sections();
             Sections.SectionDepth(2, 2) = 9.999;
             Nodes.i_SectionAtNode(11) = 0;
             Assign_Nodes_To_Sections(11);
             return double(Nodes.i_SectionAtNode(11));
         },
         2.0},
        {"one section fills all 505 entries",
         [] {
             Unit_Pile();
             Nodes.i_SectionAtNode(505) = 7;
             Assign_Nodes_To_Sections(11);
             return double(Nodes.i_SectionAtNode(505));
         },
         1.0},
        // Pile properties at a depth.
        {"EI at a boundary: bottom of the upper section",
         [] {
             Two_Sections();
             Get_Pile_Properties_At_Depth(5.0);
             return Nodes.rd_Pile_EI;
         },
         30.0},
        {"width at the tip: the last entry",
         [] {
             Two_Sections();
             Get_Pile_Properties_At_Depth(10.0);
             return Nodes.rd_Pile_Width;
         },
         2.0},
        {"EI interpolated within a section",
         [] {
             Two_Sections();
             Sections.SectionInertia(2, 2) = 40.0;
             Get_Pile_Properties_At_Depth(7.5);
             return Nodes.rd_Pile_EI;
         },
         90.0},
        // Bending stiffness.
        {"thrust on level 1: level 1 alone",
         [] {
             Stiffness_Tables();
             return Stiffness_At_Node5(0.0, 1);
         },
         level1},
        {"thrust between the levels interpolates",
         [] {
             Stiffness_Tables();
             return Stiffness_At_Node5(25.0, 1);
         },
         0.75 * level1 + 0.25 * level2},
        {"thrust above the last level: last level",
         [] {
             Stiffness_Tables();
             return Stiffness_At_Node5(150.0, 1);
         },
         level2},
        // The initial stiffness (first points 2000 and 4000 kip-in²) follows the thrust as the
        // stiffness does, not the level above it.
        {"initial EI between the levels interpolates",
         [] {
             Stiffness_Tables();
             Stiffness_At_Node5(25.0, 1);
             return Nodes.EI_Initial_at_Node(5);
         },
         2500.0 * 1000.0},
        {"initial EI above the last level: last level",
         [] {
             Stiffness_Tables();
             Stiffness_At_Node5(150.0, 1);
             return Nodes.EI_Initial_at_Node(5);
         },
         4000.0 * 1000.0},
        // A case on its own level (an LRFD combination) reads that level alone; a type-13
        // section, whose thrusts are its own, brackets the case's thrust among them.
        {"case on level 2 at a thrust of 50: level 2 alone",
         [] {
             Stiffness_Tables();
             Update_Nonlinear_EI_At_Level(2, 50.0);
             return Nodes.EI_at_Node(5) + Nodes.EI_Initial_at_Node(5);
         },
         level2 + 4000.0 * 1000.0},
        {"case on level 2, type-13 section: its own bracket",
         [] {
             Stiffness_Tables();
             Sections.PileSections(1).i_SectionType = 13;
             Update_Nonlinear_EI_At_Level(2, 50.0);
             return Nodes.EI_at_Node(5);
         },
         0.5 * level1 + 0.5 * level2},
        // 1500 lb-in is 1.5 kip-in, at or below a first-point moment of 1.6 kip-in.
        {"US node moment looked up in kip-in",
         [] {
             Stiffness_Tables(1.6);
             return Stiffness_At_Node5(0.0, 1);
         },
         2000.0 * 1000.0},
        {"node moment left in kip-in",
         [] {
             Stiffness_Tables();
             Stiffness_At_Node5(0.0, 1);
             return Nodes.Pile_Moment_at_Node(5);
         },
         1.5},
        {"tip node: initial stiffness",
         [] {
             Stiffness_Tables();
             Stiffness_At_Node5(0.0, 1);
             return Nodes.EI_at_Node(11);
         },
         2000.0 * 1000.0},
        {"no thrust levels: elastic stiffness",
         [] {
             Stiffness_Tables();
             SectionTables.Num_AxialThrusts_of_Section(1) = 0;
             return Stiffness_At_Node5(0.0, 0);
         },
         777.0},
        {"curve without points: elastic stiffness",
         [] {
             Stiffness_Tables();
             SectionTables.Num_MPhiPoints(1, 1) = 0;
             return Stiffness_At_Node5(0.0, 1);
         },
         777.0},
        {"elastic section unchanged",
         [] {
             Stiffness_Tables();
             Sections.PileSections(1).i_SectionType = 11;
             return Stiffness_At_Node5(0.0, 1);
         },
         1e6},
        // The initial stiffness at a depth, needing no node: the first point of level 1.
        {"initial EI at a depth: first point of the first level",
         [] {
             Stiffness_Tables();
             Options.i_Analysis_Type = 3;
             return fn_Initial_EI_at_Depth(4.5);
         },
         2000.0 * 1000.0},
        {"initial EI at a depth: EI_Initial_at_Node at the start of a case at level 1",
         [] {
             Stiffness_Tables();
             Options.i_Analysis_Type = 3;
             Nodes.Deflection_at_Node.fill(0.0);
             Update_Nonlinear_EI(1, 0.0);
             return fn_Initial_EI_at_Depth(Nodes.Depth_at_Node(5)) - Nodes.EI_Initial_at_Node(5);
         },
         0.0},
        {"initial EI below the tip: the last section",
         [] {
             Stiffness_Tables();
             Options.i_Analysis_Type = 3;
             return fn_Initial_EI_at_Depth(12.0);
         },
         2000.0 * 1000.0},
        {"initial EI without a full analysis: elastic",
         [] {
             Stiffness_Tables();
             return fn_Initial_EI_at_Depth(4.5);
         },
         777.0},
        {"initial EI of an elastic-plastic section: elastic",
         [] {
             Stiffness_Tables();
             Options.i_Analysis_Type = 3;
             Sections.PileSections(1).i_SectionType = 12;
             return fn_Initial_EI_at_Depth(4.5);
         },
         777.0},
    };
    for (const auto& c : cases) {
        const double value = c.computed();
        EXPECT_NEAR(value, c.expected, 1e-9 * std::max(1.0, std::fabs(c.expected))) << c.what;
    }
}

// The LRFD tables of the report: a dead load of 3 from depth 7.5 to the tip of the unit pile
// (node 8 at depth 7 takes the load rising from 0 at 6.5 to 3 at 7.5: 1.5 over h = 1; the tip
// takes 3 over its half length), a wind load below the tip that acts on no node, and no live
// load. Only the dead-load table is written, one line per loaded node.
TEST(LoadsNodesStiffness, LRFDTablesOfLoadedTypesOnly) {
    Unit_Pile();
    RunFolder dir;
    ASSERT_TRUE(ReportFile.open(dir.file("report.txt")));
    Set_Unit_Labels(IUNITS_USCS);
    Loading.Num_LRFD_Loads = 2;
    const double depth[2][2] = {{7.5, 10.0}, {20.0, 30.0}};
    for (int j = 1; j <= 2; ++j) {
        Loading.i_LRFD_Load_Type(j) = j == 1 ? 1 : 5;
        Loading.Num_LRFD_Dist_Points(j) = 2;
        for (int p = 1; p <= 2; ++p) {
            Loading.LRFD_Dist_Depth(p, j) = depth[j - 1][p - 1];
            Loading.LRFD_Dist_Load(p, j) = 3.0;
        }
    }
    Compute_LRFD_Distributed_Loads();
    ReportFile.close();
    EXPECT_EQ(Nodes.LRFD_Load_Type_Name(5), "Wind Loads                    ");
    EXPECT_EQ(read_file(dir.file("report.txt")),
              "\n\nDistributed Lateral Loads for LRFD:\n"
              "-----------------------------------\n\n\n"
              "Sums of Distributed Lateral Load Per Unit Length due to Dead Loads"
              "                    \n\n"
              "   Depth     Distributed Load\n"
              "    in            lb/in\n"
              "----------   ----------------\n"
              "      7.00         1.50\n"
              "      8.00         3.00\n"
              "      9.00         3.00\n"
              "     10.00         3.00\n"
              "\n\n");
}

// A pile of no length has no tributary lengths to divide by: no load reaches a node.
TEST(LoadsNodesStiffness, LRFDLoadsOnAPileOfNoLength) {
    LRFD_Loads();
    Sections.rd_PileLength = 0.0;
    Nodes.rd_Increment_Length = 0.0;
    for (int i = 1; i <= Nodes.Num_Nodes; ++i) Nodes.Depth_at_Node(i) = 0.0;
    Compute_LRFD_Distributed_Loads();
    for (int i = 1; i <= Nodes.Num_Nodes; ++i) EXPECT_EQ(fn_Factored_Load_at_Node(i, 1), 0.0);
}

// Each section takes its bracketing index from its own thrust list: section 2 was analysed at
// 0, 10 and 100 while section 1 (and the run's list) hold 0 and 50. At a thrust of 55 the node
// of section 2 interpolates its levels 2 and 3.
TEST(LoadsNodesStiffness, ThrustIndexFromTheSectionsOwnList) {
    Stiffness_Tables();
    Sections.Num_Sections = 2;
    Sections.Num_SectionDepths = 4;
    Sections.SectionDepth(2, 1) = 2.0;
    Sections.SectionDepth(1, 2) = 2.0;
    Sections.SectionDepth(2, 2) = 10.0;
    Sections.PileSections(2).i_SectionType = 1;
    Assign_Nodes_To_Sections(11);
    SectionTables.Num_AxialThrusts = 2;
    SectionTables.AxialThrust(2) = 50.0;
    SectionTables.AxialThrust_of_Section(1, 2) = 50.0;
    SectionTables.Num_AxialThrusts_of_Section(2) = 3;
    const double thrust[3] = {0.0, 10.0, 100.0};
    for (int r = 1; r <= 3; ++r) {
        SectionTables.AxialThrust_of_Section(2, r) = thrust[r - 1];
        SectionTables.Num_MPhiPoints(2, r) = 2;
        SectionTables.MPhi_Curvature(2, r, 2) = 0.01;
        SectionTables.MPhi_Moment(2, r, 2) = 10.0 * r; // secant M/φ linear in r
        SectionTables.MPhi_EI(2, r, 1) = 1000.0 * r;
    }
    // Node 5 at 0.0015 /in: moment 0.0015·(1000 r) kip-in per level, EI = 1000·r kip-in².
    Update_Nonlinear_EI(2, 55.0);
    const double ei2 = 2000.0 * 1000.0, ei3 = 3000.0 * 1000.0;
    EXPECT_NEAR(Nodes.EI_at_Node(5), ei3 - (ei3 - ei2) * (100.0 - 55.0) / 90.0, 1e-6);
}

// A deflection that is not a number gives a curvature in no interval of the curve, even of a
// curve of one point: the stiffness is not a number, and nothing is read outside the curve.
TEST(LoadsNodesStiffness, CurvatureNotANumberGivesAStiffnessNotANumber) {
    for (int points : {1, 3}) {
        SCOPED_TRACE(points);
        Stiffness_Tables();
        for (int r = 1; r <= 2; ++r) SectionTables.Num_MPhiPoints(1, r) = points;
        Nodes.Deflection_at_Node(6) = std::numeric_limits<double>::quiet_NaN();
        EXPECT_TRUE(std::isnan(Stiffness_At_Node5(0.0, 1)));
    }
}

} // namespace
} // namespace tarvo::test
