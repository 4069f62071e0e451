// Elastic (type 11) and elastic-plastic (type 12) sections: tables, node capacities, report
// lines and plot records against hand values.
#include <cmath>
#include <string>

#include "output/number_fields.h"
#include "section/section_driver.h"
#include "section_fixture.h"

namespace tarvo::test {
namespace {

// Each test fills the global section, node and option data, calls Compute_Section_Properties once
// per set of data, then compares the section tables and the lines written to the plot, report and
// runtime files with values worked by hand. The thrust list, the unit system, the section count
// and the current section must be in place before that call, because the curves, their units and
// the labels follow from them. The fixtures share one set of globals, so a test that computes
// several cases resets the error state and the tables between them. The first half covers straight
// elastic lines; the second covers bilinear curves and the capacities they give at the pile nodes.
constexpr double kPi = 3.141592653589793;

using ElasticSection = SectionFiles;

// E = 29,000,000 psi and I = 100 in^4: EI = 2.9e9 lb-in^2 = 2.9e6 kip-in^2 on every point,
// moment 10 k x 2.9e6 kip-in at curvature 10 k.
TEST_F(ElasticSection, UsTablesReportAndPlotRecords) {
    Options.IUNITS = IUNITS_USCS;
    // Thrusts are given here in the unit of the tables and records: 50.0 is printed as
    // 5.0000000E+01 kips, without the division by 1000 applied to E*I.
    set_thrusts({0.0, 50.0});
    Sections.Num_Sections = 1;
    Sections.i_CurrentSection = 1;
    PileSection& sec = Sections.PileSections(1);
    sec.i_SectionType = 11;
    sec.rd_ElasticModulus = 29.0e6;
    sec.rd_InertiaTop = 100.0;
    sec.rd_InertiaBottom = 50.0; // a tapered section takes its top stiffness

    Compute_Section_Properties();
    ASSERT_EQ(tarvo::Run.i_Error_Code, 0);

    // An elastic section has no thrust dependence, so both levels must hold the same line. Its
    // nominal capacity stays 0 because no plastic moment is defined.
    for (int32_t r = 1; r <= 2; ++r) {
        EXPECT_EQ(SectionTables.Num_MPhiPoints(1, r), 150);
        EXPECT_EQ(SectionTables.NomMomentCapacity(1, r), 0.0);
        // First, middle and last points are enough for a straight line. At k = 75 the curvature is
        // 750 and the moment 2.9e6 x 750 = 2.175e9 in-kips.
        for (int32_t k : {1, 75, 150}) {
            EXPECT_DOUBLE_EQ(SectionTables.MPhi_Curvature(1, r, k), 10.0 * k);
            EXPECT_DOUBLE_EQ(SectionTables.MPhi_EI(1, r, k), 2.9e6);
            EXPECT_DOUBLE_EQ(SectionTables.MPhi_Moment(1, r, k), 2.9e7 * k);
        }
    }

    const auto p = plot();
    // One count record, then for each thrust a heading and 150 points. The second thrust therefore
    // starts at index 152, its first point is at 153 and its last at 302.
    ASSERT_EQ(p.size(), 1u + 2u * 151u);
    EXPECT_EQ(p[0], record("    2", "Line 3e : Number of axial thrusts for elastic section"));
    EXPECT_EQ(p[152], record("  150            5.0000000E+01  0.0000000E+00",
                             "Line 4e : Num. Elas. M-EI-Crv Points, Axial Thrust Load (kips), "
                             "Nom. Moment Cap. (in-kips) for linear EI pile at top of section"));
    EXPECT_EQ(p[153], record("  2.9000000E+07  2.9000000E+06  1.0000000E+01",
                             "Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature "
                             "(rad/in) for Sect#=1, AxLd#=2, CurvPnt#=1"));
    // The last point: curvature 10 x 150 = 1500 and moment 2.9e6 x 1500 = 4.35e9 in-kips.
    EXPECT_EQ(p[302], record("  4.3500000E+09  2.9000000E+06  1.5000000E+03",
                             "Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature "
                             "(rad/in) for Sect#=1, AxLd#=2, CurvPnt#=150"));

    // The report sentence comes once for the section, not once per thrust level, and is followed
    // by two blank lines.
    EXPECT_EQ(report(), (std::vector<std::string>{
                            "Moment-curvature properties were derived from elastic section "
                            "properties",
                            "", ""}));
}

// With no thrust there is no curve to write, but the count record must still appear, with 0 in it,
// so that a reader of the plot file knows that no headings or points follow. The report text does
// not depend on the thrusts either.
TEST_F(ElasticSection, NoThrustLevelsWritesOnlyTheCountAndTheReportLine) {
    Options.IUNITS = IUNITS_SI;
    Sections.Num_Sections = 1;
    Sections.i_CurrentSection = 1;
    Sections.PileSections(1).i_SectionType = 11;
    Sections.PileSections(1).rd_ElasticModulus = 2.0e8;
    Sections.PileSections(1).rd_InertiaTop = 1.0e-3;

    Compute_Section_Properties();
    ASSERT_EQ(tarvo::Run.i_Error_Code, 0);
    EXPECT_EQ(plot(), (std::vector<std::string>{record(
                          "    0", "Line 3e : Number of axial thrusts for elastic section")}));
    EXPECT_EQ(report().size(), 3u);
}

// Whatever the shape, both curve families rise at E * I_top (the bottom inertia differs):
// E = 2e8 kPa, I_top = 1e-4 m^4 gives 20000 kN-m^2; SI values are stored as they are.
TEST_F(ElasticSection, EveryShapeTakesTheTopStiffness) {
    for (int32_t type : {11, 12}) {
        for (int32_t shape = 1; shape <= 8; ++shape) {
            SCOPED_TRACE("type " + std::to_string(type) + ", shape " + std::to_string(shape));
            // Every pass starts from cleared globals, so values or an error from the previous type
            // and shape cannot satisfy or spoil this one. The output files are not restarted here,
            // and only the tables are checked.
            tarvo::Run.reset();
            SectionTables.reset();
            Sections.reset();
            Options.IUNITS = IUNITS_SI;
            set_thrusts({0.0});
            Sections.Num_Sections = 1;
            Sections.i_CurrentSection = 1;
            PileSection& sec = Sections.PileSections(1);
            sec.i_SectionType = type;
            sec.i_ElasticShape = shape;
            sec.b_Tapered = true;
            sec.rd_ElasticModulus = 2.0e8;
            sec.rd_InertiaTop = 1.0e-4;
            // Half the top inertia, so a wrong choice shows: the bottom value would give 10000
            // kN-m^2 and the mean of the two 15000, against the expected 20000.
            sec.rd_InertiaBottom = 0.5e-4;
            sec.rd_WidthTop = sec.rd_DepthTop = 0.6;
            sec.rd_WidthBottom = sec.rd_DepthBottom = 0.3;
            sec.rd_MomentCapacityTop = 200.0;
            sec.rd_MomentCapacityBottom = 100.0;

            Compute_Section_Properties();
            ASSERT_EQ(tarvo::Run.i_Error_Code, 0);
            EXPECT_DOUBLE_EQ(SectionTables.MPhi_EI(1, 1, 1), 20000.0);
            // Point 100 is the last one at which both families still have the full stiffness;
            // beyond it the elastic-plastic curve has yielded and its stiffness falls.
            EXPECT_DOUBLE_EQ(SectionTables.MPhi_EI(1, 1, 100), 20000.0);
            // Elastic: 10 k rad/m; elastic-plastic: yield at 200/20000 = 0.01 rad/m.
            EXPECT_NEAR(SectionTables.MPhi_Curvature(1, 1, 150), type == 11 ? 1500.0 : 0.11, 1e-12);
        }
    }
}

TEST_F(ElasticSection, SiLabelsOfTheElasticFamily) {
    Options.IUNITS = IUNITS_SI;
    set_thrusts({12.5});
    Sections.Num_Sections = 1;
    Sections.i_CurrentSection = 1;
    Sections.PileSections(1).i_SectionType = 11;
    Sections.PileSections(1).rd_ElasticModulus = 2.0e8;
    Sections.PileSections(1).rd_InertiaTop = 1.0e-4;

    Compute_Section_Properties();
    ASSERT_EQ(tarvo::Run.i_Error_Code, 0);
    const auto p = plot();
    ASSERT_EQ(p.size(), 152u);
    // Records are compared in full, so the spacing of the label counts too, including the blank
    // between "(kN)" and the comma.
    EXPECT_EQ(p[1], record("  150            1.2500000E+01  0.0000000E+00",
                           "Line 4e : Num. Elas. M-EI-Crv Points, Axial Thrust Load (kN) , Nom. "
                           "Moment Cap. (kN-m) for linear EI pile at top of section"));
    // Moment 20000 x 10 = 2.0e5 kN-m at the first point; nothing is divided by 1000 in an SI run.
    EXPECT_EQ(p[2], record("  2.0000000E+05  2.0000000E+04  1.0000000E+01",
                           "Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for "
                           "Sect#=1, AxLd#=1, CurvPnt#=1"));
}

// Elastic-plastic, US run: E I_top = 2.9e10 lb-in^2, M_pt = 2.9e6 in-lb, so the yield
// curvature is 1e-4 rad/in and the step 1e-6.
class ElasticPlasticSection : public SectionFiles {
  protected:
    // Sets up section 1 as the only and current section, in US units and with equal top and bottom
    // values. The caller still has to set the thrusts, and may change fields through the returned
    // reference before computing.
    PileSection& one_section() {
        Options.IUNITS = IUNITS_USCS;
        Sections.Num_Sections = 1;
        Sections.i_CurrentSection = 1;
        PileSection& sec = Sections.PileSections(1);
        sec.i_SectionType = 12;
        sec.i_ElasticShape = 4;
        sec.rd_ElasticModulus = 29.0e6;
        sec.rd_InertiaTop = 1000.0;
        sec.rd_InertiaBottom = 1000.0;
        sec.rd_MomentCapacityTop = 2.9e6;
        sec.rd_MomentCapacityBottom = 2.9e6;
        return sec;
    }
};

TEST_F(ElasticPlasticSection, BilinearCurveAndCapacity) {
    one_section();
    set_thrusts({10.0});

    Compute_Section_Properties();
    ASSERT_EQ(tarvo::Run.i_Error_Code, 0);

    EXPECT_EQ(SectionTables.Num_MPhiPoints(1, 1), 150);
    // Elastic branch: constant EI, the plastic moment reached at point 100.
    EXPECT_DOUBLE_EQ(SectionTables.MPhi_Curvature(1, 1, 1), 1.0e-6);
    EXPECT_DOUBLE_EQ(SectionTables.MPhi_Moment(1, 1, 1), 29.0);
    EXPECT_DOUBLE_EQ(SectionTables.MPhi_EI(1, 1, 50), 2.9e7);
    EXPECT_NEAR(SectionTables.MPhi_Moment(1, 1, 100), 2900.0, 1e-9);
    EXPECT_NEAR(SectionTables.MPhi_Curvature(1, 1, 100), 1.0e-4, 1e-18);
    // Plastic branch: curvature steps of 20 x 1e-6, moment (1 + 2e-8 (k - 100)) M_pt.
    for (int32_t k : {101, 125, 150}) {
        // Plastic steps are 20 times the elastic one: point 101 lies at 1.2e-4, point 125 at 6e-4
        // and point 150 at 1.1e-3 rad/in.
        const double phi = 1.0e-4 + 20.0e-6 * (k - 100);
        // The plastic branch is not quite flat: at point 150 the moment is 1.000001 x 2900 =
        // 2900.0029 in-kips. The moment thus keeps rising with curvature, and the 1e-9 tolerance
        // is tight enough to tell this slope from a constant moment.
        const double m = (1.0 + 2e-8 * (k - 100)) * 2900.0;
        EXPECT_NEAR(SectionTables.MPhi_Curvature(1, 1, k), phi, 1e-18) << k;
        EXPECT_NEAR(SectionTables.MPhi_Moment(1, 1, k), m, 1e-9) << k;
        // The stored stiffness is the secant value, moment over curvature, not the tangent: about
        // 2.42e7 at point 101 and 2.64e6 at point 150.
        EXPECT_NEAR(SectionTables.MPhi_EI(1, 1, k), m / phi, 1e-3) << k;
    }
    EXPECT_NEAR(SectionTables.MPhi_Curvature(1, 1, 150), 11.0 * 1.0e-4, 1e-18);
    // The stored plastic moment is every thrust level's capacity, in in-lb.
    EXPECT_DOUBLE_EQ(SectionTables.NomMomentCapacity(1, 1), 2.9e6);

    const auto p = plot();
    ASSERT_EQ(p.size(), 152u);
    EXPECT_EQ(p[0],
              record("    1", "Line 3f : Number of axial thrusts for elastic-plastic section"));
    // The capacity is kept in in-lb in the table but printed in in-kips, so 2.9e6 appears here as
    // 2.9000000E+03.
    EXPECT_EQ(p[1], record("  150            1.0000000E+01  2.9000000E+03",
                           "Line 4f : Num. Elas-Plas Points, Axial Thrust Load (kips), Nom. "
                           "Moment Cap. (in-kip) at top of section"));
    EXPECT_EQ(p[2], record("  2.9000000E+01  2.9000000E+07  1.0000000E-06",
                           "Line 5f : Elas-Plas Moment (in-kip), EI (kip-in^2), Curvature "
                           "(rad/in) for Sect#=1, AxLd#=1, Pnt#=1"));
    EXPECT_EQ(p[151].substr(104), "Line 5f : Elas-Plas Moment (in-kip), EI (kip-in^2), "
                                  "Curvature (rad/in) for Sect#=1, AxLd#=1, Pnt#=150");
    // The numeric fields are 15 characters wide, so the curvature, the third one, starts at column
    // 30; the label starts at column 104.
    EXPECT_EQ(p[151].substr(30, 15), "  1.1000000E-03");

    EXPECT_EQ(report(), (std::vector<std::string>{
                            "Moment-curvature properties were derived from elastic-plastic "
                            "section properties",
                            "", ""}));
    // No nodes in a run for bending stiffness only: only the two runtime lines.
    EXPECT_EQ(runtime(),
              (std::vector<std::string>{
                  "Start of computing elastic-plastic stiffness and moment capacity of Section 1",
                  "Completed computing elastic-plastic stiffness of Section 1"}));
}

TEST_F(ElasticPlasticSection, SiValuesAreStoredUnscaledWithSiLabels) {
    PileSection& sec = one_section();
    // This has to follow one_section(), which selects US units.
    Options.IUNITS = IUNITS_SI;
    sec.rd_ElasticModulus = 2.0e8; // kPa
    sec.rd_InertiaTop = 1.0e-4;    // m^4: EI = 20000 kN-m^2
    // The bottom values keep the US numbers of one_section(); the expected curve and capacity come
    // from the top values alone. Yield is at 200/20000 = 0.01 rad/m.
    sec.rd_MomentCapacityTop = 200.0;
    set_thrusts({5.0});

    Compute_Section_Properties();
    ASSERT_EQ(tarvo::Run.i_Error_Code, 0);
    EXPECT_DOUBLE_EQ(SectionTables.MPhi_EI(1, 1, 1), 20000.0);
    EXPECT_NEAR(SectionTables.MPhi_Moment(1, 1, 100), 200.0, 1e-9);
    EXPECT_DOUBLE_EQ(SectionTables.NomMomentCapacity(1, 1), 200.0);
    const auto p = plot();
    EXPECT_EQ(p[1], record("  150            5.0000000E+00  2.0000000E+02",
                           "Line 4f : Num. Elas-Plas Points, Axial Thrust Load (kN), Nom. Moment "
                           "Cap. (kN-m) at top of section"));
    EXPECT_EQ(p[2].substr(104), "Line 5f : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature "
                                "(rad/m) for Sect#=1, AxLd#=1, Pnt#=1");
}

// Node capacities of a tapered section between depths 120 and 240 in (section 2 of a pile):
// nodes at 120 (the top: belongs to the section above), 180 and 240. The top's extreme-fibre
// stress applied to the section modulus at the node gives the closed forms below.
struct TaperCase {
    int32_t shape;
    // For the pipe (shape 3) the depth fields carry the wall thickness, and for the round section
    // (shape 2) they are left at 0.
    double width_top, width_bottom, depth_top, depth_bottom;
    double inertia_top;
    double factor_mid, factor_bottom; // capacity / M_pt at 180 and 240
};

// Runs the node test once per TaperCase. The test fills section 2 itself, because one_section()
// would make section 1 the only and current one.
class ElasticPlasticNodes : public ElasticPlasticSection,
                            public ::testing::WithParamInterface<TaperCase> {};

TEST_P(ElasticPlasticNodes, CapacityAtNodesOfATaperedSection) {
    const TaperCase c = GetParam();
    Sections.Num_Sections = 2;
    Sections.i_CurrentSection = 2;
    Options.IUNITS = IUNITS_USCS;
    set_thrusts({0.0});
    PileSection& sec = Sections.PileSections(2);
    sec.i_SectionType = 12;
    sec.i_ElasticShape = c.shape;
    sec.b_Tapered = true;
    sec.rd_ElasticModulus = 29.0e6;
    sec.rd_WidthTop = c.width_top;
    sec.rd_WidthBottom = c.width_bottom;
    sec.rd_DepthTop = c.depth_top;
    sec.rd_DepthBottom = c.depth_bottom;
    sec.rd_InertiaTop = c.inertia_top;
    // Halved for every shape, whatever inertia the bottom dimensions would give, so that the node
    // stiffness can be seen to come from the given inertias.
    sec.rd_InertiaBottom = c.inertia_top / 2.0;
    sec.rd_MomentCapacityTop = 8.0e6;
    // Of the shapes tested, only the rolled one follows this value. The rectangle, for example,
    // ends at 0.25 x 8e6 = 2e6, not at 4e6.
    sec.rd_MomentCapacityBottom = 4.0e6;
    sec.rd_ShearCapacity = 1000.0;
    sec.rd_ShearCapacityBottom = 500.0;
    sec.rd_Length = 120.0;
    sec.rd_TopDepth = 120.0;
    sec.rd_BottomDepth = 240.0;
    Nodes.i_TopNodeInSection(2) = 3;
    Nodes.i_BottomNodeInSection(2) = 5;
    Nodes.Depth_at_Node(3) = 120.0;
    Nodes.Depth_at_Node(4) = 180.0;
    Nodes.Depth_at_Node(5) = 240.0;
    // A marker no capacity calculation would give, which shows afterwards whether the node shared
    // with section 1 was written.
    SectionTables.Mom_Cap_at_Node(3) = -1.0;

    Compute_Section_Properties();
    ASSERT_EQ(tarvo::Run.i_Error_Code, 0);
    EXPECT_EQ(SectionTables.Mom_Cap_at_Node(3), -1.0); // the section above's node
    EXPECT_NEAR(SectionTables.Mom_Cap_at_Node(4), c.factor_mid * 8.0e6, 1e-3);
    EXPECT_NEAR(SectionTables.Mom_Cap_at_Node(5), c.factor_bottom * 8.0e6, 1e-3);
    // Node 4 is (180 - 120)/120 = half-way down the section, so its shear capacity is the mean of
    // 1000 and 500.
    EXPECT_DOUBLE_EQ(SectionTables.Shear_Cap_at_Node(4), 750.0);
    EXPECT_DOUBLE_EQ(SectionTables.Shear_Cap_at_Node(5), 500.0);

    const auto lines = runtime();
    // A start line, one line for each of nodes 4 and 5, and a completion line; the shared node 3
    // gets none.
    ASSERT_EQ(lines.size(), 4u);
    // Inertia is interpolated linearly between top and bottom, so half-way it is (1 + 0.5)/2 =
    // 0.75 of the top value. It is not recomputed from the dimensions there: an 18 in deep
    // rectangle would give 0.421875.
    const double ei_mid = 29.0e6 * 0.75 * c.inertia_top;
    EXPECT_EQ(lines[1], "Node   4   Mom. Cap. = " + Format_Fixed(c.factor_mid * 8.0e6, 15, 1) +
                            "   EI = " + Format_Exponent(ei_mid, 15, 6));
    EXPECT_EQ(lines[2].substr(0, 8), "Node   5");
}

// The middle node sees the mean dimension, 18 in for a 24 to 12 in taper, so the rectangle gives
// (18/24)^2 = 0.5625. The pipe keeps its 1 in wall, so its inner diameters are 22, 16 and 10 in
// and its factors come to about 0.539 and 0.220.
INSTANTIATE_TEST_SUITE_P(
    Shapes, ElasticPlasticNodes,
    ::testing::Values(
        // rectangle 12 wide, 24 deep to 12 deep: (d / 24)^2
        TaperCase{1, 12.0, 12.0, 24.0, 12.0, 12.0 * 24.0 * 24.0 * 24.0 / 12.0, 0.5625, 0.25},
        // round, diameter 24 to 12: (d / 24)^3
        TaperCase{2, 24.0, 12.0, 0.0, 0.0, kPi* std::pow(24.0, 4) / 64.0, 0.421875, 0.125},
        // pipe of constant wall 1 in, diameter 24 to 12: modulus ratio of the rings
        TaperCase{3, 24.0, 12.0, 1.0, 1.0, kPi*(std::pow(24.0, 4) - std::pow(22.0, 4)) / 64.0,
                  (std::pow(18.0, 4) - std::pow(16.0, 4)) / 18.0 /
                      ((std::pow(24.0, 4) - std::pow(22.0, 4)) / 24.0),
                  (std::pow(12.0, 4) - std::pow(10.0, 4)) / 12.0 /
                      ((std::pow(24.0, 4) - std::pow(22.0, 4)) / 24.0)},
        // H-pile: the top plastic moment everywhere
        TaperCase{4, 12.0, 12.0, 12.0, 12.0, 500.0, 1.0, 1.0},
        // rolled shape: the plastic moment linear in depth, 8e6 to 4e6
        TaperCase{7, 12.0, 12.0, 12.0, 12.0, 500.0, 0.75, 0.5}));

// Node 1 has no section above it, so unlike the top node of section 2 it must be filled from this
// section.
TEST_F(ElasticPlasticSection, PileHeadNodeTakesTheTopValues) {
    PileSection& sec = one_section();
    sec.rd_ShearCapacity = 300.0;
    sec.rd_Length = 100.0;
    sec.rd_BottomDepth = 100.0;
    set_thrusts({0.0});
    Nodes.i_TopNodeInSection(1) = 1;
    Nodes.i_BottomNodeInSection(1) = 2;
    Nodes.Depth_at_Node(2) = 100.0;

    Compute_Section_Properties();
    ASSERT_EQ(tarvo::Run.i_Error_Code, 0);
    EXPECT_EQ(SectionTables.Mom_Cap_at_Node(1), 2.9e6);
    EXPECT_EQ(SectionTables.Shear_Cap_at_Node(1), 300.0);
    EXPECT_EQ(SectionTables.Shear_Cap_at_Node(2), 300.0); // not tapered: the top value
    const auto lines = runtime();
    ASSERT_EQ(lines.size(), 4u);
    // The runtime lines give in-lb and lb-in^2 even in a US run, where the tables hold the moments
    // and stiffnesses of the curve in kip units.
    EXPECT_EQ(lines[1], "Node   1   Mom. Cap. =       2900000.0   EI =    2.900000E+10");
}

// A plastic moment or top stiffness that is not positive would make the yield curvature 0/0.
TEST_F(ElasticPlasticSection, UnusableTopValuesAreInputError93) {
    struct Bad {
        double moment, modulus;
        const char* names;
    };
    // NaN compares false with everything, so a test for E*I <= 0 would let the last case through;
    // the value has to be accepted only when it is greater than 0.
    for (const Bad& b :
         {Bad{0.0, 29.0e6, "plastic moment capacity at the top of section 1"},
          Bad{-5.0, 29.0e6, "plastic moment capacity at the top of section 1"},
          Bad{2.9e6, 0.0, "bending stiffness E*I at the top of section 1"},
          Bad{2.9e6, std::nan(""), "bending stiffness E*I at the top of section 1"}}) {
        // Cleared for each case, so the error code seen below was raised by this case and the
        // point count of 0 is not affected by earlier ones.
        tarvo::Run.reset();
        SectionTables.reset();
        PileSection& sec = one_section();
        sec.rd_MomentCapacityTop = b.moment;
        sec.rd_ElasticModulus = b.modulus;
        set_thrusts({0.0});
        Compute_Section_Properties();
        // Input Data Error 93 is held in the run state as code 193.
        EXPECT_EQ(tarvo::Run.i_Error_Code, 193) << b.names;
        EXPECT_EQ(SectionTables.Num_MPhiPoints(1, 1), 0) << b.names;
    }
    bool named = false;
    for (const auto& l : report())
        if (l.find("the bending stiffness E*I at the top of section 1 in SECTIONS") !=
            std::string::npos)
            named = true;
    EXPECT_TRUE(named);
}

} // namespace
} // namespace tarvo::test
