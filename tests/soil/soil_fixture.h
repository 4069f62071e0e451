// Shared fixture of the soil tests: the run's files in a fresh temporary folder, fresh
// program-wide state, a uniform pile, a profile builder, and readers of the listed curves.
#pragma once

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "common/batter_slope.h"
#include "common/constants.h"
#include "common/loading.h"
#include "common/nodes.h"
#include "common/options.h"
#include "common/pile_sections.h"
#include "common/py_modifiers.h"
#include "common/py_output_request.h"
#include "common/py_state.h"
#include "common/run_state.h"
#include "common/soil_profile.h"
#include "common/units.h"
#include "output/report.h"
#include "output/text_file.h"
#include "support/run_files.h"

namespace tarvo::soiltest {

/// One layer of a test profile: code, top and bottom depth, and one property column's values.
struct Layer {
    int32_t code;
    double top, bottom;
};

class SoilTest : public test::RunFilesTest {
  protected:
    void SetUp() override {
        tarvo::Run.reset();
        Options.reset();
        SoilProfile.reset();
        Nodes.reset();
        Sections.reset();
        Loading.reset();
        PYState.reset();
        PYModifierTable.reset();
        PYOutput.reset();
        BatterSlope.reset();
        UnitLabels.reset();
        Constants.reset();
        Fill_Constant_Tables();
        RunFilesTest::SetUp();
        Units(IUNITS_USCS);
    }

    static void Units(int32_t iunits) {
        Options.IUNITS = iunits;
        Set_Unit_Labels(iunits);
    }

    /// A uniform pile of width b and length L (one section).
    static void Pile(double b, double L) {
        Sections.Num_Sections = 1;
        Sections.Num_SectionDepths = 2;
        Sections.rd_PileLength = L;
        Sections.SectionDepth(1, 1) = 0.0;
        Sections.SectionDepth(2, 1) = L;
        for (int e = 1; e <= 2; ++e) {
            Sections.SectionWidth(e, 1) = b;
            Sections.SectionInertia(e, 1) = 1.0;
            Sections.SectionModulus(e, 1) = 1.0;
            Sections.SectionArea(e, 1) = 1.0;
        }
    }

    /// The pile of Pile() split into two sections at depth `split`; the second section's
    /// widths, inertias, moduli and areas are the caller's.
    static void Two_Sections(double split) {
        Sections.Num_Sections = 2;
        Sections.Num_SectionDepths = 4;
        Sections.SectionDepth(2, 1) = split;
        Sections.SectionDepth(1, 2) = split;
        Sections.SectionDepth(2, 2) = Sections.rd_PileLength;
    }

    /// Layers with their points (2a - 1 top, 2a bottom); the ground at the first top.
    static void Profile(const std::vector<Layer>& layers) {
        auto& SP = SoilProfile;
        SP.i_Number_of_Layers = static_cast<int32_t>(layers.size());
        SP.Num_Soil_Points = SP.Num_UnitWeight_Points = 2 * SP.i_Number_of_Layers;
        for (int32_t a = 1; a <= SP.i_Number_of_Layers; ++a) {
            const Layer& l = layers[static_cast<std::size_t>(a - 1)];
            SP.i_SoilTypeInLayer(a) = l.code;
            SP.XLayerTop(a) = l.top;
            SP.XLayerBottom(a) = l.bottom;
            SP.XSoilPoint(2 * a - 1) = SP.XUnitWeight(2 * a - 1) = l.top;
            SP.XSoilPoint(2 * a) = SP.XUnitWeight(2 * a) = l.bottom;
            SP.XLayerTopEquiv(a) = l.top - layers[0].top; // the layering correction's true depths
        }
        SP.rd_Ground_Depth = layers[0].top;
    }

    /// Column values of layer a at its top and bottom points.
    static void Column(Array1<double, kMaxPropertyPoints>& column, int32_t a, double top,
                       double bottom) {
        column(2 * a - 1) = top;
        column(2 * a) = bottom;
    }

    /// Constant group-action multipliers over the whole pile.
    static void Multipliers(double pm, double ym) {
        Options.b_UsePYModifiers = true;
        auto& T = PYModifierTable;
        T.Num_PYModifier_Points = 2;
        T.XPYModifier(1) = -1.0e6;
        T.XPYModifier(2) = 1.0e6;
        T.PMultiplier(1) = T.PMultiplier(2) = pm;
        T.YMultiplier(1) = T.YMultiplier(2) = ym;
    }

    /// Nodes of a pile of n increments (vertical pile), assigned to the layers.
    static void Nodes_Of_Pile(int32_t increments);

    /// List the curves at the given depths (print mode), as the run driver does.
    static void List_Curves(const std::vector<double>& depths);

    std::vector<std::string> report_lines() { return lines_of(ReportFile, "report.out"); }
    std::vector<std::string> plot_lines() { return lines_of(PlotFile, "plot.plt"); }
    std::string runtime() { return contents(RuntimeFile, "runtime.log"); }
    std::string report() { return contents(ReportFile, "report.out"); }
};

/// One listed curve: its labelled values and its table rows.
struct ListedCurve {
    std::vector<std::pair<std::string, std::string>> values; // label (trimmed), value text
    std::vector<double> y, p;
    double value(const std::string& label) const {
        for (const auto& v : values)
            if (v.first == label) return std::stod(v.second);
        ADD_FAILURE() << "no line " << label;
        return NAN;
    }
    std::string text(const std::string& label) const {
        for (const auto& v : values)
            if (v.first == label) return v.second;
        return {};
    }
};

/// The curves of a report: a block starts at its "p-y Curve" title line.
inline std::vector<ListedCurve> Parse_Curves(const std::vector<std::string>& lines) {
    std::vector<ListedCurve> curves;
    bool in_table = false;
    for (const std::string& l : lines) {
        if (l.rfind("p-y Curve", 0) == 0) {
            curves.emplace_back();
            in_table = false;
            continue;
        }
        if (curves.empty()) continue;
        if (l.rfind("---------------   ---------------", 0) == 0) {
            in_table = true;
            continue;
        }
        if (in_table) {
            std::istringstream in(l);
            double y, p;
            if (in >> y >> p) {
                curves.back().y.push_back(y);
                curves.back().p.push_back(p);
            } else {
                in_table = false;
            }
            continue;
        }
        if (l.size() > 57 && l.substr(55, 2) == "= ") {
            std::string label = l.substr(0, 55);
            label.erase(label.find_last_not_of(' ') + 1);
            curves.back().values.emplace_back(label, l.substr(57));
        }
    }
    return curves;
}

/// Relative closeness for values read back from fixed-point fields.
inline void Expect_Near_Listed(double listed, double expected, double abs_tol) {
    EXPECT_NEAR(listed, expected, abs_tol + 1e-6 * std::fabs(expected));
}

} // namespace tarvo::soiltest
