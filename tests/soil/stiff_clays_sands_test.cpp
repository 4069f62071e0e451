// Stiff clays (with free water, without free water, without free water with k), sand and API
// sand: the curve listed at a requested depth against an independent evaluation of each
// criterion (block values, the 17 rows, the Line 7 and Line 8 records), static and cyclic, US
// customary and SI, with input and default moduli; and the secant modulus of the analysis mode
// against the listed curve, with each criterion's small-deflection rule.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "soil/py_pass.h"
#include "soil/soil_fixture.h"

namespace tarvo::soiltest {
namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kPm = 0.8, kYm = 1.25;
enum Code : int32_t { kFreeWater = 3, kNoWater = 4, kNoWaterK = 5, kSand = 6, kAPISand = 7 };

struct CurveCase {
    int32_t code;
    bool si, cyclic, defaults; // defaults: k (and epsilon-50 of the clays) left to the criterion
};

std::string Name(const CurveCase& c) {
    const char* names[] = {"", "", "", "FreeWater", "NoWater", "NoWaterK", "Sand", "APISand"};
    return std::string(names[c.code]) + (c.si ? "_SI" : "_US") +
           (c.cyclic ? "_cyclic" : "_static") + (c.defaults ? "_defaults" : "_input");
}

// The test pile and soil: one layer from the head (the ground) to the tip; the curve at a
// depth of 2.25 pile widths, 9 % of the layer down.
struct Soil {
    double b, length, depth, gamma, c_top, c_bottom, k_clay_top, k_clay_bottom, k_sand_top,
        k_sand_bottom;
};
Soil Soil_Of(bool si) {
    if (si) return {0.6, 15.0, 1.35, 8.0, 60.0, 120.0, 135000.0, 270000.0, 27000.0, 54000.0};
    return {24.0, 600.0, 54.0, 0.04, 10.0, 20.0, 500.0, 1000.0, 100.0, 200.0};
}
constexpr double kEps50 = 0.005;
constexpr double kPhiTop = 30.0, kPhiBottom = 40.0;

/// One value of the block: label, expected value and the decimals it is written with.
struct Value {
    std::string label;
    double value;
    int decimals;
};

/// The criterion evaluated from its published form, independently of the code under test.
struct Expected {
    std::vector<Value> values;
    std::function<double(int)> Y;           // listed y of point k, before the y-multiplier
    std::function<double(double)> p;        // the curve, before the p-multiplier
    std::function<double(int)> P;           // listed p of point k (default: p(Y(k)))
    double y_small = 1e-14, Es_small = 0.0; // the rule below y_small (modulus as stored)
    std::string line7, line8;
    std::string default_note; // the line after the table that names a default k
};

double Lerp(double top, double bottom, const Soil& s) {
    return top + (bottom - top) * s.depth / s.length;
}

// The stiff clay default tables (row by the cohesion class; every test soil is in class 1,
// between 1000 and 2000 psf).
double Clay_Default_k(const CurveCase& c) {
    if (c.code == kFreeWater)
        return c.si ? (c.cyclic ? 54289.42 : 135723.55) : (c.cyclic ? 200.0 : 500.0);
    return c.si ? (c.cyclic ? 54289.4 : 135723.6) : (c.cyclic ? 200.0 : 500.0);
}

Expected Free_Water(const CurveCase& cc, const Soil& s) {
    Expected e;
    const double c = Lerp(s.c_top, s.c_bottom, s), ca = (s.c_top + c) / 2.0, b = s.b;
    const double z = s.depth, g = s.gamma;
    const double k = cc.defaults ? Clay_Default_k(cc) : Lerp(s.k_clay_top, s.k_clay_bottom, s);
    const double eps50 = cc.defaults ? 0.007 : kEps50;
    const double r = z / b;
    const double As =
        std::min(0.2345 + 0.2958796 * r - 0.0786111 * r * r + 0.0068981 * r * r * r, 0.6);
    const double Ac = 0.3; // r above 1.5
    const double pct = 2 * ca * b + g * b * z + 2.83 * ca * z, pcd = 11 * c * b;
    const double pc = std::min(pct, pcd), y50 = eps50 * b, Es_i = k * z;
    const double pu = cc.cyclic ? pc * (0.936 * Ac - 0.4182 * As)
                                : pc * (0.5 * std::sqrt(6 * As) - 0.411 - 0.75 * As);
    const bool cyc = cc.cyclic;
    // The listed points on the bounds of the pieces belong to the piece they end.
    const double ya = As * y50, yp = 4.1 * As * y50;
    e.p = [=](double y) {
        double p;
        if (!cyc) {
            if (y <= ya)
                p = 0.5 * pc * std::sqrt(y / y50);
            else if (y <= 6 * ya)
                p = 0.5 * pc * std::sqrt(y / y50) - 0.055 * pc * std::pow(y / ya - 1, 1.25);
            else if (y <= 18 * ya)
                p = 0.5 * pc * std::sqrt(6 * As) - 0.411 * pc - 0.0625 * pc * (y - 6 * ya) / y50;
            else
                p = pu;
        } else {
            if (y <= 0.6 * yp)
                p = Ac * pc * (1 - std::pow(std::fabs((y - 0.45 * yp) / (0.45 * yp)), 2.5));
            else if (y <= 1.8 * yp)
                p = 0.936 * Ac * pc - 0.085 * pc * (y - 0.6 * yp) / y50;
            else
                p = 0.936 * Ac * pc - 0.102 * pc * yp / y50;
        }
        return std::min(p, Es_i * y);
    };
    e.Y = [=](int k) {
        const double tail_static[] = {10, 14, 18, 19}, tail_cyclic[] = {1.0, 1.4, 1.8, 1.9};
        if (k == 13) return cyc ? 0.6 * yp : 6 * ya;
        if (k <= 12) return (cyc ? 0.05 * yp : 0.5 * ya) * (k - 1);
        return cyc ? tail_cyclic[k - 14] * yp : tail_static[k - 14] * ya;
    };
    e.Es_small = Es_i;
    const double strength = cc.si ? 1.0 : 144.0;
    e.values = {
        {cyc ? "c (at curve depth)" : "Undrained cohesion at curve depth", c * strength, 3},
        {"Average cohesion between ground surface and depth", ca * strength, cyc && cc.si ? 3 : 5},
        {"k", k, 3},
        {"Epsilon50", eps50, 5},
        {"y50", y50, 3},
        {"As", As, cyc ? 3 : 5},
        {cyc ? "Ac" : "Ac (not used)", Ac, 5},
        {"pct", pct, 3},
        {"pcd", pcd, 3},
        {"pc", pc, 3},
        {"pu", pu, 3},
        {"Sloping Ground Factor", 1.0, 3}};
    e.line7 = "Stiff clay with free water";
    e.line8 = cyc ? "cyclic stiff clay w/free water" : "static stiff clay w/free water";
    return e;
}

Expected No_Free_Water(const CurveCase& cc, const Soil& s) {
    Expected e;
    const bool with_k = cc.code == kNoWaterK, cyc = cc.cyclic;
    const double c = Lerp(s.c_top, s.c_bottom, s), b = s.b, z = s.depth, g = s.gamma;
    const double eps50 = cc.defaults ? 0.007 : kEps50;
    const double pct = c * b * (3 + g * z / c + 0.5 * z / b), pcd = 9 * c * b;
    const double pu = std::min(pct, pcd), y50 = 2.5 * eps50 * b;
    const double N = cyc ? 100.0 : 1.0; // a static run read no number: 1
    const double y50c = y50 * (1 + 0.6 * std::log10(N));
    const double k = cc.defaults ? Clay_Default_k(cc) : Lerp(s.k_clay_top, s.k_clay_bottom, s);
    const double Es_i = with_k ? k * z : HUGE_VAL;
    e.p = [=](double y) {
        const double p = cyc ? std::min(pu, 0.5 * pu * std::pow(y / y50c, 0.25))
                             : (y <= 16 * y50 ? 0.5 * pu * std::pow(y / y50, 0.25) : pu);
        return (!cyc && y > 16 * y50) ? p : std::min(p, Es_i * y);
    };
    e.Y = [=](int k) {
        const double end = y50 * (16 + 9.6 * std::log10(N));
        return k == 17 ? 1.25 * end : end * std::pow((k - 1) / 15.0, 4);
    };
    if (with_k) {
        e.Es_small = Es_i;
    } else {
        e.y_small = 2e-5 * b;
        e.Es_small = (kPm / kYm) * 0.5 * pu * std::pow(y50 / e.y_small, 0.75) / y50;
    }
    e.values = {{with_k ? (cyc ? "Epsilon-50" : "Epsilon_50") : "Epsilon-50", eps50, 5},
                {"Pct", pct, 3},
                {"Pcd", pcd, 3},
                {"Pu", pu, 3},
                {"y50", y50, with_k ? 3 : 5},
                {"Sloping Ground Factor", 1.0, 3}};
    if (with_k) e.values.push_back({cyc ? "kpy" : "k_py", k, 0});
    e.line7 = with_k ? "Stiff clay w/o free water with k" : "Stiff clay w/o free water";
    e.line8 = with_k ? "stiff clay w/o water with k" : "stiff clay w/o water";
    return e;
}

/// Default sand modulus (lb/in3) below the water table, between 27.6423 and 45 degrees.
double Default_k_Submerged(double f) {
    return ((0.0166 * f - 1.55262) * f + 58.42955) * f - 769.18353;
}

struct SandCommon {
    double phi, alpha, beta, K0 = 0.4, Ka, Kp, k;
};
SandCommon Sand_Common(const CurveCase& cc, const Soil& s) {
    SandCommon a;
    const double f = Lerp(kPhiTop, kPhiBottom, s);
    a.phi = f * kPi / 180;
    a.alpha = a.phi / 2;
    a.beta = kPi / 4 + a.phi / 2;
    a.Ka = std::pow(std::tan(kPi / 4 - a.phi / 2), 2);
    a.Kp = std::pow(std::tan(a.beta), 2);
    a.k = cc.defaults ? Default_k_Submerged(f) * (cc.si ? 271.4471378 : 1.0)
                      : Lerp(s.k_sand_top, s.k_sand_bottom, s);
    return a;
}

Expected Sand(const CurveCase& cc, const Soil& s) {
    Expected e;
    const SandCommon a = Sand_Common(cc, s);
    const double b = s.b, x = s.depth, g = s.gamma, phi = a.phi, beta = a.beta, alpha = a.alpha;
    const double tp = std::tan(phi), tb = std::tan(beta), ta = std::tan(alpha);
    const double Pst = g * x *
                       (a.K0 * x * tp * std::sin(beta) / (std::tan(beta - phi) * std::cos(alpha)) +
                        tb / std::tan(beta - phi) * (b + x * tb * ta) +
                        a.K0 * x * tb * (tp * std::sin(beta) - ta) - a.Ka * b);
    const double Psd = b * g * x * (a.Ka * (std::pow(tb, 8) - 1) + a.K0 * tp * std::pow(tb, 4));
    const double ps = std::min(Pst, Psd);
    // x/b = 2.25: halfway between the table rows of 2.0 and 2.5.
    const double A = cc.cyclic ? (1.03 + 0.98) / 2 : (1.48 + 1.23) / 2;
    const double B = cc.cyclic ? (0.82 + 0.77) / 2 : (1.05 + 0.86) / 2;
    const double yu = 3 * b / 80, ym = b / 60, pu = A * ps, pm = B * ps, kx = a.k * x;
    const double m = (pu - pm) / (yu - ym), n = pm / (m * ym), C = pm / std::pow(ym, 1 / n);
    const double yk = std::pow(C / kx, n / (n - 1)), pk = C * std::pow(yk, 1 / n);
    const auto raw = [=](double y) {
        if (y <= yk && y < ym) return kx * y;
        if (y > ym) return y > yu ? pu : pm + m * (y - ym);
        return C * std::pow(y, 1 / n);
    };
    e.p = [=](double y) { return std::min(raw(y), kx * y); };
    const int shape = (ym > yk && yu > ym) ? 1 : (yk > ym && yu > yk) ? 2 : 3;
    const double yI = pu / kx;
    const auto scheme = [=](int j) {
        if (j == 1) return 0.0;
        if (shape == 3) return j <= 15 ? (j - 1) * yI / 14 : yI + 0.2 * (j - 15) * yI;
        if (j >= 15) return yu + 0.2 * (j - 15) * yu;
        if (shape == 1)
            return j <= 12 ? yk + (j - 2) * (ym - yk) / 11 : (j == 13 ? ym : 13 * b / 480);
        const double sl = (pu - pk) / (yu - yk), y2 = (pu - sl * yu) / (kx - sl);
        return y2 + (j - 2) * (yu - y2) / 13;
    };
    e.Y = [=](int j) {
        const double y = scheme(j);
        if (raw(y) > kx * y && j == 16) return yI;
        if (raw(y) > kx * y && j == 17) return 1.025 * yu + yI;
        return y;
    };
    e.P = [=](int j) {
        const double y = scheme(j);
        if (raw(y) > kx * y && j >= 16) return pu;
        return std::min(raw(y), kx * y);
    };
    e.Es_small = kx;
    const char* load = cc.cyclic ? "(cyclic)" : "(static)";
    e.values = {{"Angle of Friction", phi * 180 / kPi, 3},
                {"k_py", a.k, 3},
                {"K active", a.Ka, 3},
                {"K passive", a.Kp, 3},
                {"Pst", Pst, 3},
                {"Psd", Psd, 3},
                {Psd > Pst ? "Ps = Pst (shallow controls)" : "Ps = Psd (deep controls)", ps, 3},
                {std::string("A ") + load, A, 4},
                {std::string("B ") + load, B, 4},
                {"C = Pm/(Ym^(1/n))", C, 4},
                {"n = Pm/(m Ym)", n, 4},
                {"m = (Pu-Pm)/(Yu-Ym)", m, 4},
                {"Yk = [c/(kx)]^(n/(n-1))", yk, 4},
                {"Pk", pk, 3},
                {"Ym = b/60", ym, 4},
                {"Pm = B ps", pm, 3},
                {"Yu = 3b/80", yu, 4},
                {"Pu = A Ps", pu, 3},
                {"Maximum Es value", kx, 3}};
    e.line7 = "Reese sand";
    e.line8 = "sand";
    if (cc.defaults)
        e.default_note = "The above p-y curve was computed using internal default values of k.";
    return e;
}

Expected API_Sand(const CurveCase& cc, const Soil& s) {
    Expected e;
    const SandCommon a = Sand_Common(cc, s);
    const double b = s.b, x = s.depth, g = s.gamma, k = a.k;
    const double tp = std::tan(a.phi), tb = std::tan(a.beta), ta = std::tan(a.alpha);
    const double C1 =
        tb * (a.Kp * ta + a.K0 * (tp * std::sin(a.beta) * (1 + 1 / std::cos(a.alpha)) - ta));
    const double C2 = a.Kp - a.Ka, C3 = a.Kp * a.Kp * (a.Kp + a.K0 * tp) - a.Ka;
    const double Pus = (C1 * x + C2 * b) * g * x, Pud = C3 * b * g * x, pu = std::min(Pus, Pud);
    const double A = cc.cyclic ? 0.9 : 3 - 0.8 * x / b;
    e.p = [=](double y) { return A * pu * std::tanh(k * x * y / (A * pu)); };
    const double dy = A * pu * (kPi / 8) / (k * x);
    e.Y = [=](int j) { return (j - 1) * dy; };
    e.Es_small = k * x;
    e.values = {{"Angle of friction", a.phi * 180 / kPi, 3},
                {"A", A, 5},
                {"k_py", k, 3},
                {"C1", C1, 5},
                {"C2", C2, 5},
                {"C3", C3, 5},
                {"Pus", Pus, 3},
                {"Pud", Pud, 3},
                {"Pu", pu, 3}};
    e.line7 = "API sand";
    e.line8 = "API sand";
    if (cc.defaults)
        e.default_note = "The above p-y curve was computed using the internal default value of k.";
    return e;
}

Expected Evaluate(const CurveCase& c, const Soil& s) {
    Expected e;
    switch (c.code) {
    case kFreeWater:
        e = Free_Water(c, s);
        break;
    case kNoWater:
    case kNoWaterK:
        e = No_Free_Water(c, s);
        break;
    case kSand:
        e = Sand(c, s);
        break;
    default:
        e = API_Sand(c, s);
        break;
    }
    if (!e.P) e.P = [p = e.p, Y = e.Y](int k) { return p(Y(k)); };
    return e;
}

/// The soil of a case in one layer from the head to the tip, with the multipliers.
class CriterionTest : public SoilTest {
  protected:
    static void Build(const CurveCase& c, const Soil& s) {
        Units(c.si ? IUNITS_SI : IUNITS_USCS);
        Pile(s.b, s.length);
        Profile({{c.code, 0.0, s.length}});
        auto& SP = SoilProfile;
        Column(SP.UnitWeight, 1, s.gamma, s.gamma);
        Column(SP.CohesionOrQu, 1, s.c_top, s.c_bottom);
        Column(SP.FrictionAngle, 1, kPhiTop, kPhiBottom);
        if (!c.defaults) {
            Column(SP.Epsilon50, 1, kEps50, kEps50);
            const bool sand = c.code == kSand || c.code == kAPISand;
            SP.SubgradeK_Top(1) = sand ? s.k_sand_top : s.k_clay_top;
            SP.SubgradeK_Bottom(1) = sand ? s.k_sand_bottom : s.k_clay_bottom;
        }
        Options.b_Loading_CYCLIC = c.cyclic;
        Options.rd_Number_of_Cycles = c.cyclic ? 100.0 : 0.0;
        Multipliers(kPm, kYm);
        Nodes_Of_Pile(100);
    }
    /// The listed rows against the evaluation.
    static void Expect_Rows(const ListedCurve& lc, const Expected& e) {
        ASSERT_EQ(lc.y.size(), 17u);
        for (int k = 1; k <= 17; ++k) {
            SCOPED_TRACE(k);
            Expect_Near_Listed(lc.y[k - 1], kYm * e.Y(k), 1e-5);
            Expect_Near_Listed(lc.p[k - 1], kPm * e.P(k), 1e-5);
        }
    }
};

class CriterionCurves : public CriterionTest, public ::testing::WithParamInterface<CurveCase> {
  protected:
    void Build() { CriterionTest::Build(GetParam(), Soil_Of(GetParam().si)); }
};

TEST_P(CriterionCurves, ListedCurveMatchesTheCriterion) {
    const CurveCase& c = GetParam();
    Build();
    const Soil s = Soil_Of(c.si);
    const Expected e = Evaluate(c, s);
    List_Curves({s.depth});
    ASSERT_EQ(tarvo::Run.i_Error_Code, 0);
    EXPECT_EQ(tarvo::Run.Num_Warnings, 0);
    const auto lines = report_lines();
    const auto curves = Parse_Curves(lines);
    ASSERT_EQ(curves.size(), 1u);
    const ListedCurve& lc = curves[0];
    Expect_Near_Listed(lc.value("Depth of p-y curve below pile head"), s.depth / (c.si ? 1 : 12),
                       1e-3);
    for (const Value& v : e.values) {
        SCOPED_TRACE(v.label);
        Expect_Near_Listed(lc.value(v.label), v.value, 0.5 * std::pow(10.0, -v.decimals));
    }
    Expect_Near_Listed(lc.value("p-multiplier"), kPm, 1e-3);
    Expect_Near_Listed(lc.value("y-multiplier"), kYm, 1e-3);

    const auto plot = plot_lines();
    ASSERT_EQ(plot.size(), 1u + 1u + 17u);
    EXPECT_EQ(plot[1].substr(15, 5), "   17");
    const std::string unit = c.si ? "(m)" : "(in)";
    EXPECT_EQ(plot[1].substr(104), "Line 7:  " + e.line7 + " p-y curve depth " + unit +
                                       ", no. p-y points on curve no. 1");
    EXPECT_NEAR(std::stod(plot[1].substr(0, 15)), s.depth, 1e-9);
    Expect_Rows(lc, e);
    for (int k = 1; k <= 17; ++k) {
        SCOPED_TRACE(k);
        const double y = kYm * e.Y(k), p = kPm * e.P(k);
        const std::string& rec = plot[1 + k];
        EXPECT_NEAR(std::stod(rec.substr(0, 15)), y, 1e-7 * std::fabs(y) + 1e-300);
        EXPECT_NEAR(std::stod(rec.substr(15, 15)), p, 1e-7 * std::fabs(p) + 1e-300);
        EXPECT_EQ(rec.substr(104),
                  "Line 8(" + std::to_string(k) +
                      (c.si ? "): y(m),  p(kN/m),  for " : "): y(in), p(lb/in), for ") + e.line8);
    }
    // The line after the table names a default modulus.
    const auto note = std::find_if(lines.begin(), lines.end(), [](const std::string& l) {
        return l.rfind("The above p-y curve was computed using", 0) == 0;
    });
    EXPECT_EQ(note == lines.end() ? std::string() : *note, e.default_note);
}

TEST_P(CriterionCurves, SecantModulusIsTheListedCurveOverTheRelativeDeflection) {
    const CurveCase& c = GetParam();
    Build();
    const Soil s = Soil_Of(c.si);
    const Expected e = Evaluate(c, s);
    // Sixteen nodes at the listed depth, each moved so that |deflection - soil movement| is the
    // y of one listed point, alternately on either side of the moving soil.
    Options.b_UseSoilMovement_ONE = true;
    const double movement = c.si ? 0.01 : 0.4;
    double y[18] = {};
    for (int k = 2; k <= 17; ++k) {
        y[k] = kYm * e.Y(k);
        Nodes.Depth_at_Node(k) = Nodes.Vert_Depth_at_Node(k) = s.depth;
        Nodes.SoilMovement_at_Node(k) = movement;
        Nodes.Deflection_at_Node(k) = movement + (k % 2 ? 1 : -1) * y[k];
    }
    // Node 1: a deflection within the small-deflection rule.
    Nodes.Depth_at_Node(1) = Nodes.Vert_Depth_at_Node(1) = s.depth;
    Nodes.Deflection_at_Node(1) = 0.5 * kYm * std::min(e.y_small, 1e-6);
    PYState.i_First_Node = 1;
    PYState.i_Last_Node = 17;
    Call_PY_Routine(1);
    ASSERT_EQ(tarvo::Run.i_Error_Code, 0);
    for (int k = 2; k <= 17; ++k) {
        SCOPED_TRACE(k);
        // The relative deflection as the routine forms it: at a listed point on a bound
        // between two pieces of a curve, the last digit decides the piece.
        const double y_rel = std::fabs(Nodes.Deflection_at_Node(k) - movement) / kYm;
        EXPECT_DOUBLE_EQ(Nodes.Load_at_Node(k), movement * Nodes.Es_at_Node(k));
        if (y_rel < e.y_small) { // the first points of the curve without free water
            EXPECT_NEAR(Nodes.Es_at_Node(k), e.Es_small, 1e-9 * e.Es_small);
            continue;
        }
        const double p = kPm * e.p(y_rel);
        EXPECT_NEAR(Nodes.Es_at_Node(k) * kYm * y_rel, p, 1e-9 * p + 1e-12);
        // The listed curve (within the step of 2.2e-4 pc at 6 A_s y50 of the free-water curve).
        EXPECT_NEAR(p, kPm * e.P(k), 1e-3 * p);
    }
    EXPECT_NEAR(Nodes.Es_at_Node(1), e.Es_small, 1e-9 * e.Es_small);
}

std::vector<CurveCase> All_Cases() {
    std::vector<CurveCase> cases;
    for (int32_t code : {kFreeWater, kNoWater, kNoWaterK, kSand, kAPISand})
        for (bool si : {false, true})
            for (bool cyclic : {false, true})
                for (bool defaults : {false, true}) cases.push_back({code, si, cyclic, defaults});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(FiveCriteria, CriterionCurves, ::testing::ValuesIn(All_Cases()),
                         [](const auto& info) { return Name(info.param); });

// The sand curve takes one of three point schemes by where the initial line meets the
// parabola: before ym (normal), between ym and yu (tri-linear) or beyond yu (bi-linear).
TEST_F(CriterionTest, SandListsThePointsOfEachShape) {
    struct Case {
        double k;
        const char* shape_line;
    };
    const Case cases[] = {
        {50.0, "This curve has the normal shape where Yk < Ym < Yu."},
        {12.0, "This curve has a tri-linear shape because Ym < Yk < Yu."},
        {3.0, "This curve has a bi-linear shape because Ym < Yu < Yk."},
    };
    for (const Case& sc : cases) {
        SCOPED_TRACE(sc.shape_line);
        SetUp();
        const CurveCase c{kSand, false, false, false};
        Soil s = Soil_Of(false);
        s.k_sand_top = s.k_sand_bottom = sc.k;
        Build(c, s);
        List_Curves({s.depth});
        ASSERT_EQ(tarvo::Run.i_Error_Code, 0);
        const auto lines = report_lines();
        EXPECT_NE(std::find(lines.begin(), lines.end(), sc.shape_line), lines.end());
        const auto curves = Parse_Curves(lines);
        ASSERT_EQ(curves.size(), 1u);
        Expect_Rows(curves[0], Evaluate(c, s));
    }
}

} // namespace
} // namespace tarvo::soiltest
