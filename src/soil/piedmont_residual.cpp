// Piedmont residual soil p-y curves from one in-situ field test: the test value at the depth,
// times a fixed factor per test, gives the initial modulus k; the curve is linear up to
// 0.001 b, logarithmic up to 0.0375 b and constant beyond. Soil movement enters the deflection
// only.
// Reads the layer's test code and test values, the pile width, the multipliers and the node
// arrays; writes Es_at_Node or the listed curve.
#include <cmath>
#include <string>

#include "common/nodes.h"
#include "common/options.h"
#include "common/py_state.h"
#include "common/soil_profile.h"
#include "common/text.h"
#include "common/units.h"
#include "output/errors.h"
#include "output/plot_catalogue.h"
#include "output/report.h"
#include "output/text_file.h"
#include "soil/py_contract.h"
#include "soil/py_pass.h"
#include "soil/rock_criteria.h"

namespace tarvo {

namespace {

constexpr int32_t kPoints = 17;
constexpr double kKpaPerPsi = 6.894757293168;
constexpr double kMetresPerInch = 0.0254;

// The column of each test code 1 to 4.
constexpr Array1<double, kMaxPropertyPoints> SoilProfileArea::*kTestColumns[4] = {
    &SoilProfileArea::SPT_N, &SoilProfileArea::ConeTipQc, &SoilProfileArea::DilatometerModulus,
    &SoilProfileArea::PressuremeterModulus};

struct PiedmontPoint : RockIndex {
    int32_t test = 0; // 1 SPT, 2 CPT, 3 DMT, 4 PMT
    double V = 0, k = 0, y1 = 0, y2 = 0, K0 = 0, pu = 0;
};

double piedmont_p(const PiedmontPoint& d, double y) {
    if (y < d.y1) return d.K0 * y;
    if (y < d.y2) return d.k * d.b * y * (1.0 - 0.21624703162973105 * std::log(1000.0 * y / d.b));
    return d.pu;
}

/// The test value of the layer at vertical depth xv; the top point's value in a layer of no
/// thickness.
double test_value(const Array1<double, kMaxPropertyPoints>& V, int32_t L, double xv) {
    const auto& SP = SoilProfile;
    const int32_t t = 2 * L - 1, bottom = 2 * L;
    const double thickness = SP.XSoilPoint(bottom) - SP.XSoilPoint(t);
    if (thickness == 0.0) return V(t);
    return V(t) + (xv - SP.XSoilPoint(t)) / thickness * (V(bottom) - V(t));
}

/// Initial modulus k from the test value (pci in US customary runs, kN/m3 in SI runs); 0 for
/// a test code that no test has (the soil echo refuses such input).
double initial_modulus(int32_t test, double V) {
    const bool si = Rock_SI();
    switch (test) {
    case 1:
        return si ? V * 151.684660449696 / kMetresPerInch : 22.0 * V;
    case 2:
        return si ? V * 0.813581360593824 / kMetresPerInch : 0.813581360593824 * V;
    case 3:
        return si ? (V / kKpaPerPsi) * 0.52400155404 / kMetresPerInch : 0.076 * V;
    case 4:
        return si ? (V / kKpaPerPsi) * 1.62026796315 / kMetresPerInch : 0.235 * V;
    default:
        return 0.0;
    }
}

/// Listed deflections: 0, y1, 13 equal steps to y2, y2 and 1.05 y2.
template <class Point> void for_listed_points(const PiedmontPoint& d, Point point) {
    const double D = (d.y2 - d.y1) / 14.0;
    double y = 0.0;
    for (int32_t k = 1; k <= kPoints; ++k) {
        if (k == 2)
            y = d.y1;
        else if (k >= 3 && k <= 15)
            y += D;
        else if (k == 16)
            y = d.y2;
        else if (k == 17)
            y = 1.05 * d.y2;
        point(k, y);
    }
}

/// The secant modulus index i gives its node at the relative deflection y: K0 over the
/// y-multiplier below 1e-14.
double node_modulus(const PiedmontPoint& d, double y) {
    return y >= 1e-14 ? (d.pm / d.ym) * piedmont_p(d, y) / y : d.K0 / d.ym;
}

/// What index i computes for its curve and, in print mode, lists, handed to the probe; false
/// when one is not a finite number.
bool probe_point(int32_t i, const PiedmontPoint& d, PYProbe& probe) {
    if (!probe.Inputs(d.b, d.pm, d.ym)) return false;
    if (!probe.Finite(i, {d.V, d.k, d.K0, d.pu})) return false;
    if (!PY_Print_Mode()) {
        if (!PY_Usable_Y_Multiplier(d.ym, &probe) || !probe.Finite(i, {d.K0 / d.ym})) return false;
        return PY_Probe_Moduli(probe, i, PY_Relative_Deflection(i, d.ym), 1e-14,
                               [&d](double y) { return node_modulus(d, y); });
    }
    bool finite = true;
    for_listed_points(d, [&](int32_t, double y) {
        finite = finite && probe.Finite(i, {y * d.ym, piedmont_p(d, y) * d.pm});
    });
    return finite;
}

void list_curve(int32_t L, int32_t i, const PiedmontPoint& d) {
    const auto& U = UnitLabels;
    const bool si = Rock_SI();
    const bool named_units = si || Options.IUNITS == IUNITS_USCS;
    const std::string stress(trim_right(U.UnitLabel_Stress));
    Write_Lines(ReportFile,
                {"", "", "p-y Curve Computed Using the Piedmont Residual Soil Criteria", ""});
    Write_PY_Depth_Lines(L, d.xv, 10);
    if (si)
        Write_PY_Value("Pile diameter", d.b * 1000.0, 3, trim_right(U.UnitLabel_Diameter));
    else
        Write_PY_Value("Pile diameter", d.b, 3, trim_right(U.UnitLabel_Deflection));
    struct Test {
        const char* name;
        const char* value_label;
    };
    static constexpr Test kTests[4] = {{"Standard Penetration Test", "SPT  N60-value"},
                                       {"Cone Penetration Test", "CPT qc"},
                                       {"Dilatometer Test", "DMT Edmt"},
                                       {"Pressuremeter Test", "DMT Epmt"}};
    if (d.test >= 1 && d.test <= 4) {
        const Test& t = kTests[d.test - 1];
        Write_PY_Text("Type of Field Test", t.name);
        if (named_units)
            Write_PY_Value(t.value_label, d.V, 3,
                           d.test == 1 ? (si ? "blows/0.3 m" : "blows/ft") : stress);
    }
    Write_PY_Value("Initial p-y Modulus from Field Tests", d.k, 3,
                   stress + "/" + std::string(trim_right(U.UnitLabel_Deflection)));
    Write_PY_Value("p-multiplier", d.pm, 5);
    Write_PY_Value("y-multiplier", d.ym, 5);
    Write_PY_Table_Heading(Options.IUNITS);
    Write_PY_Line7(i, kPoints, kLine7_Name_Piedmont, /*two_way=*/false);
    for_listed_points(d, [&](int32_t k, double y) {
        Write_PY_Point(k, y * d.ym, piedmont_p(d, y) * d.pm, kLine8_Name_Piedmont);
    });
}

} // namespace

void Compute_PY_Piedmont_Residual(int32_t i_Layer) {
    PYProbe* const probe = Active_PY_Probe();
    const int32_t L = i_Layer;
    const auto& SP = SoilProfile;
    for (int32_t i = PYState.i_First_Node; i <= PYState.i_Last_Node; ++i) {
        PiedmontPoint d;
        if (!Start_Rock_Index(i, d)) return;
        d.test = SP.i_FieldTestType(2 * L - 1);
        if (d.test >= 1 && d.test <= 4) d.V = test_value(SP.*kTestColumns[d.test - 1], L, d.xv);
        d.k = initial_modulus(d.test, d.V);
        d.y1 = 0.001 * d.b;
        d.y2 = 0.0375 * d.b;
        d.K0 = d.k * d.b;
        d.pu = 0.00811202840151955 * d.k * d.b * d.b;

        if (probe != nullptr) {
            if (!probe_point(i, d, *probe)) return;
            continue;
        }
        if (PY_Print_Mode()) {
            list_curve(L, i, d);
            continue;
        }
        if (!PY_Usable_Y_Multiplier(d.ym)) return;
        Nodes.Es_at_Node(i) = node_modulus(d, PY_Relative_Deflection(i, d.ym));
    }
}

} // namespace tarvo
