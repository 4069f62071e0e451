// Property lookups at a depth: the layer-interface rules of every lookup as one table, the
// averages to a depth, the coefficient table and the group-action multipliers.
#include <cmath>
#include <string>

#include "output/text_file.h"
#include "soil/py_contract.h"
#include "soil/soil_fixture.h"
#include "soil/soil_properties.h"
#include "soil/strength_lookups.h"

namespace tarvo::soiltest {
namespace {

using Column = Array1<double, kMaxPropertyPoints> SoilProfileArea::*;

enum class Fn { C, Phi, E50, J, RQD, Krm, HBqu };

double call(Fn fn, double x) {
    switch (fn) {
    case Fn::C:
        return fn_c(x);
    case Fn::Phi:
        return fn_Phi_at_Depth_X(x);
    case Fn::E50:
        return fn_E50_at_Depth_X(x);
    case Fn::J:
        return fn_J_at_Depth_X(x);
    case Fn::RQD:
        return fn_RQD_at_Depth_X(x);
    case Fn::Krm:
        return fn_krm_at_Depth_X(x, x <= 120.0 ? 1 : 2);
    case Fn::HBqu:
        return fn_HB_qu_at_Depth_X(x);
    }
    return NAN;
}

// Codes: 1 SoftClay, 6 Sand, 10 WeakRock, 13 MassRock, 15 Cem Silt, 17 User p-y.
struct InterfaceCase {
    const char* what;
    int32_t upper, lower; // soil-type codes of layers 0-120 and 120-240
    Fn fn;
    Column column;
    double v1, v2, v3, v4; // column values at points 1 to 4
    double depth;
    double pile_length;
    double expected;
    int32_t error_code;
};

constexpr double L = 600.0;
const InterfaceCase kCases[] = {
    {"c inside a layer", 1, 1, Fn::C, &SoilProfileArea::CohesionOrQu, 5, 7, 9, 11, 60, L, 6, 0},
    {"c clay over sand: the clay", 1, 6, Fn::C, &SoilProfileArea::CohesionOrQu, 5, 7, 1, 1, 120, L,
     7, 0},
    {"c sand over clay: the clay", 6, 1, Fn::C, &SoilProfileArea::CohesionOrQu, 1, 2, 9, 11, 120, L,
     9, 0},
    {"c sand over sand: zero", 6, 6, Fn::C, &SoilProfileArea::CohesionOrQu, 1, 2, 3, 4, 120, L, 0,
     0},
    {"c clay over clay: mean", 1, 1, Fn::C, &SoilProfileArea::CohesionOrQu, 5, 7, 9, 11, 120, L, 8,
     0},
    {"c clay over rock", 1, 10, Fn::C, &SoilProfileArea::CohesionOrQu, 5, 7, 100, 120, 120, L, 57,
     0},
    {"c rock over clay", 10, 1, Fn::C, &SoilProfileArea::CohesionOrQu, 100, 120, 5, 7, 120, L, 65,
     0},
    {"c interface at the tip: upper", 6, 1, Fn::C, &SoilProfileArea::CohesionOrQu, 1, 2, 9, 11, 120,
     120, 2, 0},
    {"c cemented silt without c is cohesionless", 15, 6, Fn::C, &SoilProfileArea::CohesionOrQu, 3,
     0, 1, 1, 120, L, 0, 0},
    {"c cemented silt with c is cohesive", 15, 6, Fn::C, &SoilProfileArea::CohesionOrQu, 3, 4, 1, 1,
     120, L, 4, 0},
    {"c sand over user curves: error 30", 6, 17, Fn::C, &SoilProfileArea::CohesionOrQu, 1, 2, 3, 4,
     120, L, 0, 230},
    {"c within 1e-6 below the deepest point", 1, 1, Fn::C, &SoilProfileArea::CohesionOrQu, 5, 7, 9,
     11, 240.0000005, L, 11, 0},
    {"c 2e-6 below the deepest point: error 5", 1, 1, Fn::C, &SoilProfileArea::CohesionOrQu, 5, 7,
     9, 11, 240.000002, L, 0, 105},
    {"phi mean at an interface", 6, 6, Fn::Phi, &SoilProfileArea::FrictionAngle, 30, 30, 34, 34,
     120, L, 32, 0},
    {"phi at the tip: upper", 6, 6, Fn::Phi, &SoilProfileArea::FrictionAngle, 30, 30, 34, 34, 120,
     120, 30, 0},
    {"phi below the profile: error 4", 6, 6, Fn::Phi, &SoilProfileArea::FrictionAngle, 30, 30, 34,
     34, 240.5, L, 0, 104},
    {"e50 from the upper side", 1, 1, Fn::E50, &SoilProfileArea::Epsilon50, 0.01, 0.01, 0, 0, 120,
     L, 0.01, 0},
    {"e50 from the lower side", 1, 1, Fn::E50, &SoilProfileArea::Epsilon50, 0, 0, 0.01, 0.01, 120,
     L, 0.01, 0},
    {"J mean", 2, 2, Fn::J, &SoilProfileArea::J_Factor, 0.5, 0.5, 0.25, 0.25, 120, L, 0.375, 0},
    {"J below the profile: zero", 2, 2, Fn::J, &SoilProfileArea::J_Factor, 0.5, 0.5, 0.25, 0.25,
     240.5, L, 0, 0},
    {"RQD 0 above 40 below", 10, 10, Fn::RQD, &SoilProfileArea::RQD, 0, 0, 40, 40, 120, L, 40, 0},
    {"RQD 30 above 40 below", 10, 10, Fn::RQD, &SoilProfileArea::RQD, 30, 30, 40, 40, 120, L, 35,
     0},
    {"RQD 100 accepted", 10, 10, Fn::RQD, &SoilProfileArea::RQD, 100, 100, 100, 100, 60, L, 100, 0},
    {"RQD 100.5: error 49", 10, 10, Fn::RQD, &SoilProfileArea::RQD, 100.5, 100.5, 40, 40, 60, L, 0,
     149},
    {"k_rm of the lower layer", 10, 10, Fn::Krm, &SoilProfileArea::k_rm, 0.0005, 0.0005, 0.0001,
     0.0001, 120, L, 0.0001, 0},
    {"k_rm of the upper when the lower has none", 10, 10, Fn::Krm, &SoilProfileArea::k_rm, 0.0005,
     0.0005, 0, 0, 120, L, 0.0005, 0},
    {"qu rock over rock: mean", 13, 13, Fn::HBqu, &SoilProfileArea::QuMassiveRock, 1000, 1200, 2000,
     2400, 120, L, 1600, 0},
    {"qu rock over sand: the rock", 13, 6, Fn::HBqu, &SoilProfileArea::QuMassiveRock, 1000, 1200, 5,
     5, 120, L, 1200, 0},
};

class LookupInterfaces : public SoilTest {
  protected:
    void Set_Up(const InterfaceCase& c) {
        tarvo::Run.reset();
        SoilProfile.reset();
        Profile({{c.upper, 0.0, 120.0}, {c.lower, 120.0, 240.0}});
        Sections.rd_PileLength = c.pile_length;
        Nodes.rd_Increment_Length = 6.0;
        auto& column = SoilProfile.*(c.column);
        column(1) = c.v1;
        column(2) = c.v2;
        column(3) = c.v3;
        column(4) = c.v4;
    }
};

TEST_F(LookupInterfaces, EveryLookupFollowsItsInterfaceRule) {
    for (const InterfaceCase& c : kCases) {
        SCOPED_TRACE(c.what);
        Set_Up(c);
        EXPECT_NEAR(call(c.fn, c.depth), c.expected, 1e-12);
        EXPECT_EQ(tarvo::Run.i_Error_Code, c.error_code);
    }
}

// The same cases under the memo of the p-y dispatch, one after the other at the same depths
// with other data: asked twice in one scope (the second answer kept from the first), each
// gives its own value, error code and interface flag.
TEST_F(LookupInterfaces, TheMemoGivesEveryCaseItsOwnResult) {
    for (const InterfaceCase& c : kCases) {
        SCOPED_TRACE(c.what);
        Set_Up(c);
        PYState.b_AtNode = c.depth < 100.0; // not what the strength lookups set here
        const Depth_Memo_Scope memo;
        for (int pass = 0; pass < 2; ++pass) {
            tarvo::Run.i_Error_Code = 0;
            EXPECT_NEAR(call(c.fn, c.depth), c.expected, 1e-12);
            EXPECT_EQ(tarvo::Run.i_Error_Code, c.error_code);
            if (c.fn == Fn::C || c.fn == Fn::HBqu) {
                EXPECT_EQ(PYState.b_AtNode, c.depth == 120.0);
            }
        }
    }
}

TEST_F(LookupInterfaces, MassiveRockUnderClayTakesTwiceTheClayCohesion) {
    Profile({{1, 0.0, 120.0}, {13, 120.0, 240.0}});
    Sections.rd_PileLength = L;
    Column(SoilProfile.CohesionOrQu, 1, 5, 7);
    Column(SoilProfile.QuMassiveRock, 2, 2000, 2400);
    EXPECT_DOUBLE_EQ(fn_HB_qu_at_Depth_X(120.0), (2 * 7 + 2000) * 0.5);
    EXPECT_TRUE(PYState.b_AtNode);
    EXPECT_DOUBLE_EQ(fn_HB_qu_at_Depth_X(180.0), 2200.0);
    EXPECT_FALSE(PYState.b_AtNode);
}

// Whether a depth is on an interface follows the rule that places the nodes, a billionth of
// the pile length (6e-7 in on a 600 in pile, 2e-8 m on a 20 m one): a depth the placement leaves
// inside a layer gets that layer's strength, where a tolerance of 1e-6 gave the interface value
// on both sides. Clay (c 5 to 7) over rock (100 to 120) with the interface at 120.
TEST_F(LookupInterfaces, ADepthOnAnInterfaceIsOnItByTheNodeRule) {
    struct Band {
        const char* what;
        int32_t rock;    // soil-type code of the lower layer: 11 Vuggy LS, 13 MassRock
        double length;   // of the pile
        double offset;   // of the depth from the interface
        double expected; // interface value, or the layer's own
        bool at_interface;
    };
    const double inside_rock = 100.0 + 8e-7 * 20.0 / 120.0, inside_clay = 7.0 - 8e-7 * 2.0 / 120.0;
    const Band bands[] = {
        {"on it", 11, 600.0, 0.0, 57.0, true},
        {"3e-7 below, within the tolerance", 11, 600.0, 3e-7, 57.0, true},
        {"8e-7 below: in the rock", 11, 600.0, 8e-7, inside_rock, false},
        {"8e-7 above: in the clay", 11, 600.0, -8e-7, inside_clay, false},
        {"SI, 8e-7 below: in the rock", 11, 20.0, 8e-7, inside_rock, false},
        {"massive rock, 3e-7 below: on it", 13, 600.0, 3e-7, 57.0, true},
        {"massive rock, 8e-7 below: in the rock", 13, 600.0, 8e-7, inside_rock, false},
    };
    for (const Band& b : bands) {
        SCOPED_TRACE(b.what);
        tarvo::Run.reset();
        SoilProfile.reset();
        Profile({{1, 0.0, 120.0}, {b.rock, 120.0, 240.0}});
        Sections.rd_PileLength = b.length;
        Column(SoilProfile.CohesionOrQu, 1, 5, 7);
        Column(b.rock == 13 ? SoilProfile.QuMassiveRock : SoilProfile.CohesionOrQu, 2, 100, 120);
        const double x = 120.0 + b.offset;
        EXPECT_NEAR(b.rock == 13 ? fn_HB_qu_at_Depth_X(x) : fn_c(x), b.expected, 1e-12);
        EXPECT_EQ(PYState.b_AtNode, b.at_interface);
        EXPECT_EQ(tarvo::Run.i_Error_Code, 0);
    }
}

TEST_F(LookupInterfaces, IntactModulusClearsAnEarlierCodeInsideTheLayer) {
    Profile({{13, 0.0, 120.0}});
    Column(SoilProfile.IntactRockModulus, 1, 1000, 2000);
    tarvo::Run.i_Error_Code = 99;
    EXPECT_DOUBLE_EQ(fn_Intact_Modulus_at_Depth_X(1, 60.0), 1500.0);
    EXPECT_EQ(tarvo::Run.i_Error_Code, 0);
    EXPECT_DOUBLE_EQ(fn_Intact_Modulus_at_Depth_X(1, 121.0), 0.0);
    EXPECT_EQ(tarvo::Run.i_Error_Code, 99);
}

TEST_F(LookupInterfaces, FirstLayerWithoutThicknessIsError60) {
    Profile({{1, 10.0, 10.0}, {1, 10.0, 240.0}});
    Column(SoilProfile.CohesionOrQu, 1, 5, 5);
    EXPECT_DOUBLE_EQ(fn_c(5.0), 0.0);
    EXPECT_EQ(tarvo::Run.i_Error_Code, 160);
}

TEST_F(LookupInterfaces, AveragesFromTheGroundSurface) {
    Profile({{6, 0.0, 10.0}, {6, 10.0, 20.0}});
    Nodes.rd_Increment_Length = 1.0;
    Column(SoilProfile.UnitWeight, 1, 0.06, 0.06);
    Column(SoilProfile.UnitWeight, 2, 0.04, 0.04);
    EXPECT_DOUBLE_EQ(fn_Avg_Gamma_to_Depth_X(20.0), 0.05);
    EXPECT_DOUBLE_EQ(fn_Avg_Gamma_to_Depth_X(15.0), (0.6 + 0.2) / 15.0);
    EXPECT_DOUBLE_EQ(fn_Avg_Gamma_to_Depth_X(0.0), 0.06);
    EXPECT_NEAR(fn_Avg_Gamma_to_Depth_X(20.0 + 0.5e-6), 0.05, 1e-8); // below 1e-6 h: no error
    EXPECT_EQ(tarvo::Run.i_Error_Code, 0);
    EXPECT_DOUBLE_EQ(fn_Avg_Gamma_to_Depth_X(20.5), 0.0);
    EXPECT_EQ(tarvo::Run.i_Error_Code, 115);

    tarvo::Run.reset();
    Column(SoilProfile.CohesionOrQu, 1, 2.0, 4.0);
    Column(SoilProfile.CohesionOrQu, 2, 4.0, 4.0);
    EXPECT_DOUBLE_EQ(fn_Avg_Cu_to_Depth_X(0.0), 2.0); // fn_c at the ground surface
    EXPECT_DOUBLE_EQ(fn_Avg_Cu_to_Depth_X(20.0), (30.0 + 40.0) / 20.0);
    SoilProfile.rd_Ground_Depth = 5.0;
    EXPECT_DOUBLE_EQ(fn_Avg_Cu_to_Depth_X(4.0), 0.0); // above the ground surface
    EXPECT_DOUBLE_EQ(fn_Avg_Cu_to_Depth_X(21.0), 0.0);
    EXPECT_EQ(tarvo::Run.i_Error_Code, 103);
}

TEST(CoefficientTable, InterpolatesTheSandTable) {
    const auto& T = SandCoefficients;
    EXPECT_NEAR(fn_Coefficient_at_Ratio(0.25, 1.0, T.A_Static, T.Ratio), 2.655, 1e-12);
    EXPECT_DOUBLE_EQ(fn_Coefficient_at_Ratio(7.0, 1.0, T.A_Static, T.Ratio), 0.88);
    EXPECT_DOUBLE_EQ(fn_Coefficient_at_Ratio(6.0, 1.0, T.B_Cyclic, T.Ratio), 0.55);
    EXPECT_NEAR(fn_Coefficient_at_Ratio(3.5, 1.0, T.B_Static, T.Ratio), 0.62, 1e-12);
    EXPECT_DOUBLE_EQ(fn_Coefficient_at_Ratio(1.0, 0.0, T.A_Cyclic, T.Ratio), 0.88);
}

class Multipliers : public SoilTest {};

TEST_F(Multipliers, FollowTheGroupActionTable) {
    EXPECT_DOUBLE_EQ(fn_pMult_at_Depth_X(10.0), 1.0); // option off
    Options.b_UsePYModifiers = true;
    auto& T = PYModifierTable;
    T.Num_PYModifier_Points = 4;
    const double X[] = {0, 10, 10, 20}, P[] = {1.0, 0.5, 0.7, 0.9}, Y[] = {2.0, 3.0, 4.0, 5.0};
    for (int k = 1; k <= 4; ++k) {
        T.XPYModifier(k) = X[k - 1];
        T.PMultiplier(k) = P[k - 1];
        T.YMultiplier(k) = Y[k - 1];
    }
    EXPECT_DOUBLE_EQ(fn_pMult_at_Depth_X(10.0), 0.7); // a repeated depth: the second row
    EXPECT_DOUBLE_EQ(fn_pMult_at_Depth_X(20.0), 0.9);
    EXPECT_DOUBLE_EQ(fn_pMult_at_Depth_X(5.0), 0.75);
    EXPECT_DOUBLE_EQ(fn_yMult_at_Depth_X(15.0), 4.5);
    EXPECT_DOUBLE_EQ(fn_pMult_at_Depth_X(-1.0), 1.0);
    EXPECT_DOUBLE_EQ(fn_yMult_at_Depth_X(20.5), 1.0);
    T.Num_PYModifier_Points = 1;
    EXPECT_DOUBLE_EQ(fn_pMult_at_Depth_X(0.0), 1.0);
}

// A depth on a row as written takes the row's own value whichever way the rounding of a node's
// (i − 1)·h goes: on the first row its multipliers, not 1, and on the last row too. A row a
// ten-millionth of the length away leaves the depth on its own side.
TEST_F(Multipliers, ADepthOnARowAsWrittenTakesTheRowsValue) {
    Options.b_UsePYModifiers = true;
    Sections.rd_PileLength = 600.0;
    auto& T = PYModifierTable;
    T.Num_PYModifier_Points = 2;
    const double X[] = {60.0, 300.0}, P[] = {0.3, 0.5}, Y[] = {2.0, 3.0};
    for (int k = 1; k <= 2; ++k) {
        T.XPYModifier(k) = X[k - 1];
        T.PMultiplier(k) = P[k - 1];
        T.YMultiplier(k) = Y[k - 1];
    }
    const double first = 11 * (600.0 / 110); // 59.99999999999999
    const double last = 73 * (600.0 / 146);  // 300.00000000000006
    EXPECT_DOUBLE_EQ(fn_pMult_at_Depth_X(first), 0.3);
    EXPECT_DOUBLE_EQ(fn_yMult_at_Depth_X(first), 2.0);
    EXPECT_DOUBLE_EQ(fn_pMult_at_Depth_X(last), 0.5);
    EXPECT_DOUBLE_EQ(fn_yMult_at_Depth_X(last), 3.0);
    EXPECT_DOUBLE_EQ(fn_pMult_at_Depth_X(60.0 - 6e-5), 1.0);
    EXPECT_DOUBLE_EQ(fn_yMult_at_Depth_X(300.0 + 6e-5), 1.0);
}

TEST_F(Multipliers, TableRowsChooseTheirFormByMagnitude) {
    Write_PY_Table_Heading(IUNITS_SI);
    Write_PY_Table_Row(1e-5, 0.001);
    Write_PY_Table_Row(0.0011, 100000.0);
    Write_PY_Table_Row(1e9, 5e-13);
    Write_PY_Table_Row(NAN, 2e-6);
    const auto l = report_lines();
    ASSERT_EQ(l.size(), 7u);
    EXPECT_EQ(l[1], "   y, meters          p, kN/m    ");
    EXPECT_EQ(l[2], "---------------   ---------------");
    EXPECT_EQ(l[3], "    0.00001000        0.00100000");
    EXPECT_EQ(l[4], "       0.00110           100000.");
    EXPECT_EQ(l[5], "   1.00000E+09           0.00000");
    EXPECT_EQ(l[6], "  Not-a-Number       2.00000E-06");
}

} // namespace
} // namespace tarvo::soiltest
