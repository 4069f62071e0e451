// Liquefied sand and the hybrid model for liquefied sand: the listed curves against the
// published relations evaluated here (US customary and SI, capped and not capped, first and
// lower layers; the four crossing cases of the hybrid with their points and closing note), the
// secant modulus of the analysis mode, and the choices made where the relations break down.
#include <algorithm>
#include <array>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "soil/py_pass.h"
#include "soil/soil_fixture.h"

namespace tarvo::soiltest {
namespace {

/// The relation p = A (B y)^C of the reference pile (y in mm, p in kN/m) at normalized depth zn.
struct Relation {
    double A = 0, B = 0, C = 0, f = 0, yu_mm = 0;
    bool capped = false;
    double p(double y_mm) const { return A * std::pow(B * y_mm, C); }
};

Relation Relation_At(double zn) {
    Relation r;
    r.A = 3e-7 * std::pow(zn + 1.0, 6.05);
    r.B = 2.8 * std::pow(zn + 1.0, 0.11);
    r.C = 2.85 * std::pow(zn + 1.0, -0.41);
    const double at_150 = r.p(150.0);
    r.capped = at_150 >= 15.0;
    r.f = std::min(at_150, 15.0);
    r.yu_mm = r.capped ? std::pow(15.0 / r.A, 1.0 / r.C) / r.B : 150.0; // A (B y)^C = 15
    return r;
}

/// A plot record: its numbers and its label from column 105.
struct Record {
    std::vector<double> values;
    std::string label;
};
Record Record_Of(const std::string& line) {
    Record r;
    std::istringstream in(line.substr(0, std::min<std::size_t>(104, line.size())));
    double v;
    while (in >> v) r.values.push_back(v);
    if (line.size() > 104) r.label = line.substr(104);
    return r;
}

/// Number of times `part` occurs in `text`.
int Count_Of(const std::string& text, const std::string& part) {
    int n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

/// True when `text` appears among the lines.
bool Has_Line(const std::vector<std::string>& lines, const std::string& text) {
    return std::find(lines.begin(), lines.end(), text) != lines.end();
}

/// The Line 7 and Line 8 records of the listed curve that starts at plot line `at`.
void Expect_Plot_Records(const std::vector<std::string>& plot, std::size_t at, double depth,
                         const std::string& line7, const std::string& line8_tail,
                         const ListedCurve& lc) {
    ASSERT_GE(plot.size(), at + 18);
    const Record r7 = Record_Of(plot[at]);
    ASSERT_EQ(r7.values.size(), 2u);
    EXPECT_NEAR(r7.values[0], depth, 1e-6 * depth);
    EXPECT_EQ(r7.values[1], 17.0);
    EXPECT_EQ(r7.label, line7);
    for (int j = 1; j <= 17; ++j) {
        const Record r8 = Record_Of(plot[at + j]);
        ASSERT_EQ(r8.values.size(), 2u);
        EXPECT_EQ(r8.label, "Line 8(" + std::to_string(j) + "): " + line8_tail);
        Expect_Near_Listed(r8.values[0], lc.y[j - 1], 1e-5);
        Expect_Near_Listed(r8.values[1], lc.p[j - 1], 1e-5);
    }
}

// ---- Liquefied sand ----

struct LiqCase {
    const char* what;
    bool si;
    double b, depth; // internal units
    bool capped, lower, deep;
};

// Two layers of liquefied sand: SI 0-4 m (8 kN/m3) over 4-20 m (10 kN/m3); US customary
// 0-120 in (0.04 pci) over 120-600 in (0.05 pci).
class LiquefiedSand : public SoilTest, public ::testing::WithParamInterface<LiqCase> {
  protected:
    void Build(const LiqCase& c) {
        Units(c.si ? IUNITS_SI : IUNITS_USCS);
        const double interface = c.si ? 4.0 : 120.0, bottom = c.si ? 20.0 : 600.0;
        Pile(c.b, bottom);
        Profile({{8, 0.0, interface}, {8, interface, bottom}});
        Column(SoilProfile.UnitWeight, 1, g1(c), g1(c));
        Column(SoilProfile.UnitWeight, 2, g2(c), g2(c));
        Nodes_Of_Pile(100);
    }
    static double g1(const LiqCase& c) { return c.si ? 8.0 : 0.04; }
    static double g2(const LiqCase& c) { return c.si ? 10.0 : 0.05; }
};

/// The criterion at one depth, from its published form.
struct LiqExpected {
    double gamma, zn, b_m, Pd, pmax, yu, u, v;
    Relation r;
    double p(double y) const { return std::min(pmax, v * Pd * r.p(u * y)); }
};

LiqExpected Evaluate_Liquefied(const LiqCase& c) {
    LiqExpected e{};
    const double interface = c.si ? 4.0 : 120.0;
    const double g1 = c.si ? 8.0 : 0.04, g2 = c.si ? 10.0 : 0.05;
    const double x = c.depth; // ground at the head
    e.gamma = x <= interface ? g1 : (g1 * interface + g2 * (x - interface)) / x;
    const double m = c.si ? 1.0 : 0.0254;
    // Below the first layer: vertical effective stress over 10 kN/m3 (0.0368396 pci).
    e.zn = !c.lower ? x * m : (c.si ? x * e.gamma / 10.0 : x * e.gamma / 0.0368396 * 0.0254);
    e.b_m = c.b * m;
    e.Pd = e.b_m > 0.3 ? 3.81 * std::log(e.b_m) + 5.6 : e.b_m / 0.3;
    e.r = Relation_At(e.zn);
    e.u = c.si ? 1000.0 : 25.4;
    e.v = c.si ? 1.0 : 5.710147152;
    e.pmax = e.Pd * e.r.f * e.v;
    e.yu = e.r.yu_mm / e.u;
    return e;
}

double Liquefied_Listed_Y(const LiqCase& c, const LiqExpected& e, int j) {
    static const double kSI[17] = {0,     0.003, 0.0065, 0.01,  0.0125, 0.015, 0.03, 0.045, 0.06,
                                   0.075, 0.09,  0.1,    0.115, 0.125,  0.14,  0.15, 0.1575};
    static const double kUS[17] = {0,   0.125, 0.25, 0.375, 0.5, 1.0, 1.5,        2.0,         2.5,
                                   3.0, 3.5,   4.0,  4.5,   5.0, 5.5, 150 / 25.4, 157.5 / 25.4};
    if (e.r.capped) return j == 17 ? 1.05 * e.yu : (j - 1) * e.yu / 15.0;
    return c.si ? kSI[j - 1] : kUS[j - 1];
}

constexpr double kPm = 0.8, kYm = 1.25;

TEST_P(LiquefiedSand, ListedCurveMatchesTheRelation) {
    const LiqCase& c = GetParam();
    Build(c);
    Multipliers(kPm, kYm);
    List_Curves({c.depth});
    ASSERT_EQ(tarvo::Run.i_Error_Code, 0);
    const LiqExpected e = Evaluate_Liquefied(c);
    ASSERT_EQ(e.r.capped, c.capped);
    ASSERT_EQ(e.zn > 6.0, c.deep);

    const auto lines = report_lines();
    const auto curves = Parse_Curves(lines);
    ASSERT_EQ(curves.size(), 1u);
    const ListedCurve& lc = curves[0];
    Expect_Near_Listed(lc.value("Pile diameter in meters"), e.b_m, 1e-3);
    Expect_Near_Listed(lc.value("A"), e.r.A, 1e-5);
    Expect_Near_Listed(lc.value("B"), e.r.B, 1e-5);
    Expect_Near_Listed(lc.value("C"), e.r.C, 1e-5);
    Expect_Near_Listed(lc.value("Pd"), e.Pd, 1e-5);
    Expect_Near_Listed(lc.value("Upper limit on P"), e.pmax, 1e-3);
    Expect_Near_Listed(lc.value("Yu"), e.yu, 1e-5);
    Expect_Near_Listed(lc.value("y-multiplier"), kYm, 1e-5);
    if (c.lower)
        Expect_Near_Listed(lc.value("Normalized depth below ground surface in meters*"), e.zn,
                           1e-3);
    else
        EXPECT_EQ(lc.text("Normalized depth below ground surface in meters*"), "");
    EXPECT_EQ(Has_Line(lines, "by 10 kN/m3, as recommended by Rollins, et al. (2005)"), c.lower);
    EXPECT_EQ(Has_Line(lines, "6.0 meters recommended by Rollins, et al. (2005)"), c.deep);

    ASSERT_EQ(lc.y.size(), 17u);
    for (int j = 1; j <= 17; ++j) {
        SCOPED_TRACE(j);
        const double y = Liquefied_Listed_Y(c, e, j);
        Expect_Near_Listed(lc.y[j - 1], kYm * y, 1e-5);
        Expect_Near_Listed(lc.p[j - 1], kPm * e.p(y), 1e-5);
    }
    EXPECT_NEAR(lc.p[16], kPm * e.pmax, 1e-5 + 1e-7 * e.pmax); // the last point on the plateau
    Expect_Plot_Records(
        plot_lines(), 1, c.depth,
        "Line 7:  p-y curve depth in liquefied sand, no. p-y points on curve no. 1",
        c.si ? "y(m),  p(kN/m),  for liquefied sand" : "y(in), p(lb/in), for liquefied sand", lc);
}

TEST_P(LiquefiedSand, SecantModulusIsTheCurveOverTheRelativeDeflection) {
    const LiqCase& c = GetParam();
    Build(c);
    Multipliers(kPm, kYm);
    Options.b_UseSoilMovement_ALL = true;
    const LiqExpected e = Evaluate_Liquefied(c);
    // Node 1 at rest on the moving soil; nodes 2 to 5 on either side of it, up to the plateau.
    const double movement = c.si ? 0.02 : 0.8, f[] = {0.0, 0.1, -0.4, 0.9, -2.0};
    for (int i = 1; i <= 5; ++i) {
        Nodes.Depth_at_Node(i) = Nodes.Vert_Depth_at_Node(i) = c.depth;
        Nodes.SoilMovement_at_Node(i) = movement;
        Nodes.Deflection_at_Node(i) = movement + f[i - 1] * e.yu * kYm;
    }
    PYState.i_First_Node = 1;
    PYState.i_Last_Node = 5;
    Compute_PY_Liquefied_Sand(c.lower ? 2 : 1);
    ASSERT_EQ(tarvo::Run.i_Error_Code, 0);
    EXPECT_EQ(Nodes.Es_at_Node(1), 0.0);
    EXPECT_EQ(Nodes.Load_at_Node(1), 0.0);
    for (int i = 2; i <= 5; ++i) {
        SCOPED_TRACE(i);
        const double y = std::fabs(f[i - 1]) * e.yu; // |deflection - movement| / ym
        const double Es = kPm / kYm * e.p(y) / y;
        EXPECT_NEAR(Nodes.Es_at_Node(i), Es, 1e-9 * Es);
        EXPECT_DOUBLE_EQ(Nodes.Load_at_Node(i), movement * Nodes.Es_at_Node(i));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LiquefiedSand,
    ::testing::Values(LiqCase{"SI_first_layer_not_capped", true, 0.6, 1.0, false, false, false},
                      LiqCase{"SI_first_layer_capped", true, 0.6, 3.0, true, false, false},
                      LiqCase{"SI_lower_layer_narrow_pile", true, 0.15, 6.0, true, true, false},
                      LiqCase{"SI_lower_layer_beyond_6_m", true, 0.6, 10.0, true, true, true},
                      LiqCase{"US_first_layer_not_capped", false, 24.0, 24.0, false, false, false},
                      LiqCase{"US_lower_layer_capped", false, 24.0, 180.0, true, true, false}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(SoilTest, LiquefiedSandHandChecks) {
    // zn = 0: A (150 B)^C = 3e-7 x 420^2.85 = 8.98, not capped; Pd of 0.6 m and of 0.15 m.
    const Relation r = Relation_At(0.0);
    EXPECT_NEAR(r.p(150.0), 8.98, 0.005);
    EXPECT_FALSE(r.capped);
    Units(IUNITS_SI);
    for (auto [b, Pd] : {std::pair{0.6, 3.6537}, std::pair{0.15, 0.5}}) {
        SetUp();
        Units(IUNITS_SI);
        Pile(b, 10.0);
        Profile({{8, 0.0, 10.0}});
        Column(SoilProfile.UnitWeight, 1, 9.0, 9.0);
        Nodes_Of_Pile(10);
        List_Curves({0.0});
        const auto curves = Parse_Curves(report_lines());
        ASSERT_EQ(curves.size(), 1u);
        EXPECT_NEAR(curves[0].value("Pd"), Pd, 1e-4);
        EXPECT_NEAR(curves[0].value("Yu"), 0.15, 1e-12);
        EXPECT_NEAR(curves[0].value("Upper limit on P"), Pd * r.p(150.0), 2e-3);
    }
}

TEST_F(SoilTest, LiquefiedSandSetsANumberOfCyclesOfZeroOrBelowToOne) {
    Pile(24.0, 600.0);
    Profile({{8, 0.0, 600.0}});
    Column(SoilProfile.UnitWeight, 1, 0.04, 0.04);
    Nodes_Of_Pile(10);
    for (auto [before, after] : {std::pair{0.0, 1.0}, std::pair{-3.0, 1.0}, std::pair{4.0, 4.0}}) {
        Options.rd_Number_of_Cycles = before;
        Compute_PY_For_All_Layers(1);
        EXPECT_EQ(Options.rd_Number_of_Cycles, after) << before;
    }
}

// ---- Hybrid liquefied sand ----

/// The hybrid model at one depth in SI units, from its published form.
struct HybridExpected {
    double b = 0, x = 0, Pd = 0, pu_r = 0, y50 = 0, yu_r = 0, pu_d = 0, yu_d = 0, y_i = 0, p_i = 0;
    Relation r;
    double p(double y) const {
        if (y <= 0) return 0.0;
        const double dil = y <= yu_d ? Pd * r.p(1000.0 * y) : pu_d;
        const double res = pu_r <= 0 ? 0.0 : (y <= yu_r ? 0.5 * pu_r * std::cbrt(y / y50) : pu_r);
        return std::min(dil, res);
    }
};

/// SI: b, x (m below the ground), gamma (kN/m3), Sr (kPa), eps50 in a first layer; pu_r from the
/// depth below the ground surface.
HybridExpected Evaluate_Hybrid(double b, double x, double gamma, double Sr, double eps50) {
    HybridExpected e;
    e.b = b;
    e.x = x;
    e.Pd = b >= 0.3 ? 3.81 * std::log(b) + 5.6 : b / 0.3 * 1.0128636155181834;
    e.pu_r = Sr > 0 ? std::min(9 * Sr * b, (3 + gamma * x / Sr + 0.5 * x / b) * Sr * b) : 0.0;
    e.y50 = 2.5 * b * eps50;
    e.yu_r = 8 * e.y50;
    e.r = Relation_At(x);
    e.pu_d = e.Pd * e.r.f;
    e.yu_d = e.r.yu_mm / 1000.0;
    if (e.pu_r > 0) {
        // 0.5 pu_r (y / y50)^(1/3) = Pd A (1000 B y)^C solved for y.
        e.y_i = std::pow(0.5 * e.pu_r * std::pow(e.y50, -1.0 / 3.0) /
                             (e.Pd * e.r.A * std::pow(1000.0 * e.r.B, e.r.C)),
                         1.0 / (e.r.C - 1.0 / 3.0));
        e.p_i = 0.5 * e.pu_r * std::cbrt(e.y_i / e.y50);
    }
    return e;
}

struct HybridCase {
    const char* what;
    double b, x, Sr, eps50;
    int curve_case;
    // Crossings worked out beforehand (m, kN/m): the first, and the second of cases 3 and 4.
    double y1, p1, y2, p2;
    int N1; // points up to the crossing of case 2
    const char* note;
};

const HybridCase kHybridCases[] = {
    {"case_1", 0.3, 0.5, 10.0, 0.05, 1, 0, 0, 0, 0, 0,
     "NOTE: The dilative curve defines the whole p-y curve for liquefied sand "},
    {"case_2", 0.3, 0.5, 1.0, 0.05, 2, 0.0748176889, 1.57362418, 0, 0, 9,
     "NOTE: The lower section of the p-y curve is defined by dilative curve for "},
    {"case_3", 0.3, 0.5, 1.0, 0.0005, 3, 0.0906362561, 2.5, 0, 0, 0,
     "NOTE: The dilative curve for liquefied sand intercepts the residual stress "},
    {"case_4", 0.3, 5.0, 10.0, 0.05, 4, 0.0428277337, 14.1112356, 0.0534511005, 15.1929542, 0,
     "NOTE: The dilative and residual stress curves used to compute this p-y curve "},
};

/// The listed deflections (m) of a case, from its point scheme.
std::array<double, 18> Hybrid_Listed_Y(const HybridCase& c, const HybridExpected& e) {
    std::array<double, 18> Y{};
    switch (c.curve_case) {
    case 2:
        for (int j = 1; j <= c.N1; ++j) Y[j] = (j - 1) * c.y1 / (c.N1 - 1);
        for (int j = c.N1 + 1; j <= 16; ++j)
            Y[j] = c.y1 + (j - c.N1) * (e.yu_r - c.y1) / (16 - c.N1);
        Y[16] = std::max(e.yu_r, e.yu_d);
        Y[17] = 1.5 * Y[16];
        break;
    case 3:
        for (int j = 1; j <= 16; ++j) Y[j] = (j - 1) * c.y1 / 15;
        Y[17] = 1.5 * c.y1;
        break;
    case 4:
        for (int j = 1; j <= 9; ++j) Y[j] = (j - 1) * c.y1 / 8;
        for (int j = 10; j <= 16; ++j) Y[j] = c.y1 + (j - 9) * (c.y2 - c.y1) / 7;
        Y[17] = 1.5 * c.y2;
        break;
    default:
        for (int j = 1; j <= 16; ++j) Y[j] = (j - 1) * e.yu_d / 15;
        Y[17] = 1.5 * e.yu_d;
    }
    return Y;
}

class HybridCases : public SoilTest,
                    public ::testing::WithParamInterface<std::tuple<HybridCase, bool>> {
  protected:
    // One first layer of hybrid liquefied sand with a constant input residual strength and
    // epsilon-50 and 9 kN/m3, the ground at the pile head; the US customary run gets the same
    // soil converted.
    void Build(const HybridCase& c, bool si) {
        const double m = si ? 1.0 : 0.0254;
        Units(si ? IUNITS_SI : IUNITS_USCS);
        Pile(c.b / m, 10.0 / m);
        Profile({{9, 0.0, 10.0 / m}});
        const double gamma = si ? 9.0 : 9.0 / 271.4471312;
        const double Sr = si ? c.Sr : c.Sr * 20.8854351212083 / 144.0;
        Column(SoilProfile.UnitWeight, 1, gamma, gamma);
        Column(SoilProfile.ResidualStrength, 1, Sr, Sr);
        Column(SoilProfile.Epsilon50, 1, c.eps50, c.eps50);
        Column(SoilProfile.SPT_N, 1, 10.0, 10.0);
        Nodes_Of_Pile(100);
    }
};

TEST_P(HybridCases, ListingGivesTheCrossingsPointsAndClosingNote) {
    const auto& [c, si] = GetParam();
    const double m = si ? 1.0 : 0.0254;             // internal length per metre
    const double kp = si ? 1.0 : 5.710146660845636; // internal line load per kN/m
    Build(c, si);
    Multipliers(kPm, kYm);
    // Two depths of the same soil in one call: the note comes once, after the second table.
    List_Curves({c.x / m, c.x / m + 1e-3});
    ASSERT_EQ(tarvo::Run.i_Error_Code, 0);
    const HybridExpected e = Evaluate_Hybrid(c.b, c.x, 9.0, c.Sr, c.eps50);
    if (c.curve_case == 2 || c.curve_case == 4) {
        EXPECT_NEAR(e.y_i, c.y1, 1e-8);
        EXPECT_NEAR(e.p_i, c.p1, 1e-7);
    }

    const auto lines = report_lines();
    const auto curves = Parse_Curves(lines);
    ASSERT_EQ(curves.size(), 2u);
    const ListedCurve& lc = curves[0];
    Expect_Near_Listed(lc.value("Diameter Factor Pd"), 1.0128636155181834, 1e-6);
    // A in the exponent form at 0.0001 and below (5 digits), else with 6 decimals.
    EXPECT_EQ(lc.text("A Coefficient").find('E') != std::string::npos, e.r.A <= 0.0001);
    EXPECT_NEAR(lc.value("A Coefficient"), e.r.A, std::max(1e-5 * e.r.A, 5e-7));
    Expect_Near_Listed(lc.value("Pu on Residual Curve"), e.pu_r * kp, 1e-3);
    Expect_Near_Listed(lc.value("Pu on Dilative Curve"), e.pu_d * kp, 1e-3);
    Expect_Near_Listed(lc.value("Yu on Residual Curve"), e.yu_r / m, 1e-5);
    Expect_Near_Listed(lc.value("Yu on Dilative Curve"), e.yu_d / m, 1e-5);
    Expect_Near_Listed(lc.value("Input value for Epsilon_50"), c.eps50, 1e-4);
    const int crossings = c.curve_case == 1 ? 0 : (c.curve_case == 4 ? 2 : 1);
    EXPECT_EQ(lc.text("Number of intersection points between curves"),
              "           " + std::to_string(crossings));
    if (c.curve_case == 2 || c.curve_case == 3) {
        Expect_Near_Listed(lc.value("Intersection point y_i"), c.y1 / m, 1e-5);
        Expect_Near_Listed(lc.value("Intersection point p_i"), c.p1 * kp, 1e-3);
    }
    if (c.curve_case == 4) {
        Expect_Near_Listed(lc.value("First intersection point y_1i"), c.y1 / m, 1e-5);
        Expect_Near_Listed(lc.value("First intersection point p_1i"), c.p1 * kp, 1e-3);
        Expect_Near_Listed(lc.value("Second intersection point y_2i"), c.y2 / m, 1e-5);
        Expect_Near_Listed(lc.value("Second intersection point p_2i"), c.p2 * kp, 1e-3);
    }
    const auto Y = Hybrid_Listed_Y(c, e);
    ASSERT_EQ(lc.y.size(), 17u);
    for (int j = 1; j <= 17; ++j) {
        SCOPED_TRACE(j);
        Expect_Near_Listed(lc.y[j - 1], kYm * Y[j] / m, 1e-5);
        Expect_Near_Listed(lc.p[j - 1], kPm * e.p(Y[j]) * kp, 1e-5);
    }
    // The closing note once, after the table of the second depth and its empty line.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), c.note), 1);
    const auto note = std::find(lines.begin(), lines.end(), c.note);
    ASSERT_NE(note, lines.end());
    EXPECT_EQ(*(note - 1), "");
    std::istringstream last_row(*(note - 2)); // the last row of the second table
    double y17 = 0, p17 = 0;
    ASSERT_TRUE(last_row >> y17 >> p17);
    EXPECT_EQ(y17, curves[1].y[16]);
    EXPECT_EQ(p17, curves[1].p[16]);
    const auto second = std::find(lines.begin(), lines.end(),
                                  "p-y Curve Computed Using the Hybrid Model for Liquefied Sand");
    EXPECT_LT(std::find(second + 1, lines.end(), *second), note);

    Expect_Plot_Records(plot_lines(), 1, c.x / m,
                        "Line 7:  p-y curve depth for hybrid model for liquefied sand, Num. points "
                        "on p-y curve no. 1",
                        si ? "y(m), p(kN/m), hybrid model for liquefied sand"
                           : "y(in), p(lb/in), hybrid model for liquefied sand",
                        lc);
}

TEST_P(HybridCases, SecantModulusIsTheLowerCurveOverTheRelativeDeflection) {
    const auto& [c, si] = GetParam();
    const double m = si ? 1.0 : 0.0254, kp = si ? 1.0 : 5.710146660845636;
    Build(c, si);
    Multipliers(kPm, kYm);
    Options.b_UseSoilMovement_ONE = true;
    const HybridExpected e = Evaluate_Hybrid(c.b, c.x, 9.0, c.Sr, c.eps50);
    const double movement = -0.01 / m, y[] = {0.0, 0.2 * e.y50, e.y_i, 2.0 * e.yu_d, 3.0 * e.yu_r};
    for (int i = 1; i <= 5; ++i) {
        Nodes.Depth_at_Node(i) = Nodes.Vert_Depth_at_Node(i) = c.x / m;
        Nodes.SoilMovement_at_Node(i) = movement;
        Nodes.Deflection_at_Node(i) = movement - kYm * y[i - 1] / m;
    }
    PYState.i_First_Node = 1;
    PYState.i_Last_Node = 5;
    Compute_PY_Hybrid_Liquefied_Sand(1);
    ASSERT_EQ(tarvo::Run.i_Error_Code, 0);
    EXPECT_EQ(Nodes.Es_at_Node(1), 0.0);
    for (int i = 2; i <= 5; ++i) {
        SCOPED_TRACE(i);
        const double Es = kPm / kYm * e.p(y[i - 1]) * kp / (y[i - 1] / m);
        // The relation's constants, given in two forms, agree to 1e-7.
        EXPECT_NEAR(Nodes.Es_at_Node(i), Es, 1e-6 * Es);
        EXPECT_DOUBLE_EQ(Nodes.Load_at_Node(i), movement * Nodes.Es_at_Node(i));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, HybridCases,
                         ::testing::Combine(::testing::ValuesIn(kHybridCases), ::testing::Bool()),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).what) +
                                    (std::get<1>(info.param) ? "_SI" : "_US");
                         });

// ---- Where the hybrid relations break down ----

class HybridEdges : public SoilTest {
  protected:
    // SI, one first layer of hybrid liquefied sand from `top` (the ground) to `bottom`, 9 kN/m3.
    void Layer(double b, double top, double bottom, double Sr, double eps_top, double eps_bottom,
               double N = 10.0) {
        Units(IUNITS_SI);
        Pile(b, bottom);
        Profile({{9, top, bottom}});
        Column(SoilProfile.UnitWeight, 1, 9.0, 9.0);
        Column(SoilProfile.ResidualStrength, 1, Sr, Sr);
        Column(SoilProfile.Epsilon50, 1, eps_top, eps_bottom);
        Column(SoilProfile.SPT_N, 1, N, N);
        Nodes_Of_Pile(100);
    }
    ListedCurve Only_Curve() {
        const auto curves = Parse_Curves(report_lines());
        EXPECT_EQ(curves.size(), 1u);
        return curves.empty() ? ListedCurve{} : curves[0];
    }
    static void Expect_Points(const ListedCurve& lc, const std::array<double, 18>& Y,
                              const HybridExpected& e) {
        ASSERT_EQ(lc.y.size(), 17u);
        for (int j = 1; j <= 17; ++j) {
            SCOPED_TRACE(j);
            Expect_Near_Listed(lc.y[j - 1], Y[j], 1e-5);
            Expect_Near_Listed(lc.p[j - 1], e.p(Y[j]), 1e-5);
        }
    }
    /// Cases 1 and 5: equal steps to the dilative plateau.
    static std::array<double, 18> Dilative_Points(const HybridExpected& e) {
        std::array<double, 18> Y{};
        for (int j = 1; j <= 16; ++j) Y[j] = (j - 1) * e.yu_d / 15;
        Y[17] = 1.5 * e.yu_d;
        return Y;
    }
};

TEST_F(HybridEdges, BlowCountCorrelationsAndAZeroResidualStrength) {
    // N = 10: Sr = ((0.083467 N + 2.000777) N - 12.642774) N + 90.689977 = 247.806937 psf,
    // eps50 = 0.1537 e^-2.29 = 0.015565; a 0.3 m pile has Pd = 1.0128636 by either formula.
    Layer(0.3, 0.0, 10.0, 0.0, 0.0, 0.0, 10.0);
    List_Curves({2.0});
    ListedCurve lc = Only_Curve();
    EXPECT_NEAR(lc.value("Computed value for residual shear strength"),
                247.806937 / 20.8854351212083, 1e-4);
    EXPECT_NEAR(lc.value("Y50 on Residual Curve"), 2.5 * 0.3 * 0.015565, 1e-5);
    EXPECT_NE(lc.text("Value of Epsilon_50 computed from STP blowcount"), "");
    EXPECT_NEAR(lc.value("Diameter Factor Pd"), 1.012864, 1e-6);

    // N = 4 and no input strength: a zero curve, listed as the dilative case without a
    // crossing (there is none to compute) and without a closing note.
    SetUp();
    Layer(0.3, 0.0, 10.0, 0.0, 0.0, 0.0, 4.0);
    List_Curves({2.0});
    ASSERT_EQ(tarvo::Run.i_Error_Code, 0);
    lc = Only_Curve();
    EXPECT_EQ(lc.value("Computed value for residual shear strength"), 0.0);
    EXPECT_EQ(lc.value("Pu on Residual Curve"), 0.0);
    EXPECT_EQ(lc.text("Number of intersection points between curves"), "           0");
    HybridExpected e = Evaluate_Hybrid(0.3, 2.0, 9.0, 0.0, 0.05);
    Expect_Points(lc, Dilative_Points(e), e);
    for (double p : lc.p) EXPECT_EQ(p, 0.0);
    EXPECT_EQ(report().find("NOTE:"), std::string::npos);
    // ... and no resistance in the analysis either.
    Nodes.Deflection_at_Node(21) = 0.05;
    PYState.i_First_Node = PYState.i_Last_Node = 21;
    Compute_PY_Hybrid_Liquefied_Sand(1);
    EXPECT_EQ(Nodes.Es_at_Node(21), 0.0);
}

TEST_F(HybridEdges, CaseTwoKeepsTwoToFifteenPointsUpToTheCrossing) {
    // A crossing at 0.15 of pu_r: trunc(17 x 0.1515) - 1 = 1 point, kept at 2.
    Layer(0.6, 0.0, 10.0, 1.0, 0.05, 0.05);
    List_Curves({5.0});
    ASSERT_EQ(tarvo::Run.i_Error_Code, 0);
    ListedCurve lc = Only_Curve();
    HybridExpected e = Evaluate_Hybrid(0.6, 5.0, 9.0, 1.0, 0.05);
    EXPECT_NEAR(e.y_i, 0.00208709405, 1e-10);
    EXPECT_NEAR(17 * e.p_i / e.pu_r, 2.5758, 1e-4);
    std::array<double, 18> Y{};
    Y[2] = e.y_i;
    for (int j = 3; j <= 16; ++j) Y[j] = e.y_i + (j - 2) * (e.yu_r - e.y_i) / 14;
    Y[17] = 1.5 * Y[16];
    Expect_Points(lc, Y, e);
    EXPECT_NE(report().find("NOTE: The lower section of the p-y curve"), std::string::npos);

    // A second depth whose tests set no case keeps case 2 from the first; its crossing lies at
    // 1.29 pu_r, so the 20 points of the unbounded scheme are kept at 15.
    SetUp();
    Layer(0.3, 0.0, 2.0, 1.0, 0.04, 0.0005);
    List_Curves({0.25, 1.75});
    ASSERT_EQ(tarvo::Run.i_Error_Code, 0);
    const auto curves = Parse_Curves(report_lines());
    ASSERT_EQ(curves.size(), 2u);
    e = Evaluate_Hybrid(0.3, 1.75, 9.0, 1.0, 0.04 + (0.0005 - 0.04) * 1.75 / 2.0);
    ASSERT_FALSE(e.yu_r > e.yu_d); // false-true-false: no case of its own
    ASSERT_TRUE(e.pu_d > e.pu_r);
    ASSERT_FALSE(e.y_i > e.yu_d);
    EXPECT_NEAR(17 * e.p_i / e.pu_r, 21.87, 0.01);
    EXPECT_EQ(curves[1].text("Number of intersection points between curves"), "           1");
    Expect_Near_Listed(curves[1].value("Intersection point y_i"), e.y_i, 1e-5);
    for (int j = 1; j <= 15; ++j) Y[j] = (j - 1) * e.y_i / 14;
    Y[16] = std::max(e.yu_r, e.yu_d);
    Y[17] = 1.5 * Y[16];
    Expect_Points(curves[1], Y, e);
    EXPECT_EQ(Count_Of(report(), "NOTE: The lower section of the p-y curve"), 1);
}

TEST_F(HybridEdges, FirstDepthWithoutACaseIsListedAsTheDilativeCurve) {
    // false-true-false at the only depth: no case before it in the call.
    Layer(0.3, 0.0, 10.0, 1.0, 0.002, 0.002);
    List_Curves({0.5});
    ASSERT_EQ(tarvo::Run.i_Error_Code, 0);
    const ListedCurve lc = Only_Curve();
    const HybridExpected e = Evaluate_Hybrid(0.3, 0.5, 9.0, 1.0, 0.002);
    ASSERT_FALSE(e.yu_r > e.yu_d);
    ASSERT_TRUE(e.pu_d > e.pu_r);
    ASSERT_FALSE(e.y_i > e.yu_d);
    EXPECT_EQ(lc.text("Number of intersection points between curves"), "           0");
    Expect_Points(lc, Dilative_Points(e), e);
    EXPECT_GT(lc.p[16], 0.0);
    EXPECT_EQ(report().find("NOTE:"), std::string::npos);
}

TEST_F(HybridEdges, ResidualResistanceGrowsFromTheGroundSurfaceNotThePileHead) {
    // The ground 1 m below the head, the curve 0.5 m below the ground:
    // min(9 Sr b, 3 Sr b + gamma x b + 0.5 Sr x) = min(27, 9 + 1.35 + 2.5) = 12.85 kN/m,
    // as with the head at the ground (20.55 from the head).
    for (double ground : {0.0, 1.0}) {
        SCOPED_TRACE(ground);
        SetUp();
        Layer(0.3, ground, ground + 10.0, 10.0, 0.05, 0.05);
        List_Curves({ground + 0.5});
        ASSERT_EQ(tarvo::Run.i_Error_Code, 0);
        const ListedCurve lc = Only_Curve();
        EXPECT_NEAR(lc.value("Pu on Residual Curve"), 12.85, 1e-9);
        EXPECT_EQ(lc.text("Number of intersection points between curves"), "           0");
    }
}

TEST_F(SoilTest, HybridBelowTheFirstLayerNotesItsDepthAndWarnsBeyondSixMetres) {
    // Layer 2 at 10 m below the ground, 9 kN/m3 throughout: zn = 10 x 9 / 10 = 9 m.
    for (bool si : {true, false}) {
        SCOPED_TRACE(si);
        SetUp();
        const double m = si ? 1.0 : 0.0254, gamma = si ? 9.0 : 9.0 / 271.4471312;
        Units(si ? IUNITS_SI : IUNITS_USCS);
        Pile(0.6 / m, 20.0 / m);
        Profile({{9, 0.0, 2.0 / m}, {9, 2.0 / m, 20.0 / m}});
        for (int a : {1, 2}) {
            Column(SoilProfile.UnitWeight, a, gamma, gamma);
            Column(SoilProfile.SPT_N, a, 10.0, 10.0);
        }
        Nodes_Of_Pile(100);
        List_Curves({10.0 / m});
        ASSERT_EQ(tarvo::Run.i_Error_Code, 0);
        const auto lines = report_lines();
        const auto curves = Parse_Curves(lines);
        ASSERT_EQ(curves.size(), 1u);
        Expect_Near_Listed(curves[0].value("Normalized depth below ground surface in meters"), 9.0,
                           1e-3);
        const std::string first = "The depth of the p-y curve was normalized to the initial "
                                  "vertical stress divided ";
        const std::string warning = "WARNING: The normalized depth of the p-y curve is deeper "
                                    "than the maximum depth ";
        const auto at = std::find(lines.begin(), lines.end(), first);
        ASSERT_NE(at, lines.end());
        const std::vector<std::string> expected =
            si ? std::vector<std::string>{first,
                                          "by 10 kN/cu. m., as recommended by Rollins, et al. "
                                          "(2005)",
                                          warning,
                                          "of 6.0 meters recommended by Rollins, et al. (2005)",
                                          "",
                                          "   y, meters          p, kN/m    "}
               : std::vector<std::string>{
                     first,
                     "by 63.66 pcf(10 kN/cu. m.), as recommended by Rollins, et al. (2005)",
                     "",
                     warning,
                     "of 19.69 feet (6.0 meters) recommended by Rollins, et al. (2005)",
                     "",
                     "",
                     "   y, inches         p, lbs/in   "};
        for (std::size_t k = 0; k < expected.size(); ++k)
            EXPECT_EQ(*(at + static_cast<long>(k)), expected[k]) << k;
    }
}

TEST_F(SoilTest, LiquefiedCriteriaNeedUSOrSIUnits) {
    for (int32_t code : {8, 9}) {
        for (int32_t print : {0, 1}) {
            SCOPED_TRACE(code * 10 + print);
            SetUp();
            Units(0); // a file without a Units line
            Pile(24.0, 600.0);
            Profile({{14, 0.0, 120.0}, {code, 120.0, 600.0}});
            Column(SoilProfile.UnitWeight, 2, 0.04, 0.04);
            Nodes_Of_Pile(10);
            if (print)
                List_Curves({240.0});
            else
                Compute_PY_For_All_Layers(1);
            EXPECT_EQ(tarvo::Run.i_Error_Code, 193);
            EXPECT_NE(report().find("of the unit system (Units) for soil layer 2 of type " +
                                    std::string(code == 8 ? "Liq Sand" : "HyLiqSnd")),
                      std::string::npos);
            EXPECT_EQ(report().find("p-y Curve Computed"), std::string::npos);
        }
    }
}

TEST_F(SoilTest, ZeroYMultiplierIsInputError93InTheAnalysis) {
    for (int32_t code : {8, 9, 14}) {
        SCOPED_TRACE(code);
        SetUp();
        Pile(24.0, 600.0);
        Profile({{code, 0.0, 600.0}});
        Column(SoilProfile.UnitWeight, 1, 0.04, 0.04);
        Column(SoilProfile.ConeTipQc, 1, 300.0, 300.0);
        Multipliers(1.0, 0.0);
        Nodes_Of_Pile(10);
        for (int i = 1; i <= Nodes.Num_Nodes; ++i) {
            Nodes.Es_at_Node(i) = 50000.0;
            Nodes.Deflection_at_Node(i) = 0.5;
        }
        Compute_PY_For_All_Layers(1);
        EXPECT_EQ(tarvo::Run.i_Error_Code, 193);
        EXPECT_EQ(Nodes.Es_at_Node(1), 50000.0);
        EXPECT_NE(report().find("y-multiplier in GROUP EFFECT FACTORS"), std::string::npos);
    }
}

} // namespace
} // namespace tarvo::soiltest
