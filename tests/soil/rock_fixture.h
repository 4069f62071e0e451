// Shared pieces of the rock and residual-soil tests: the fixture with the layer codes, readers of
// the plot records of listed curves, and checks of a listed curve (labelled values, table rows,
// Line 7 and Line 8 records) against an independent evaluation of the criterion.
#pragma once

#include <algorithm>
#include <cmath>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "soil/py_pass.h"
#include "soil/soil_fixture.h"

namespace tarvo::soiltest {

constexpr int32_t kSoftClayCode = 1, kSandCode = 6, kWeakRockCode = 10, kVuggyCode = 11,
                  kPiedmontCode = 12, kMassiveCode = 13;

/// The plot records of one listed curve: Line 7 and its Line 8 records.
struct CurveRecords {
    std::string line7_label;
    std::vector<double> line7; // depth, number of points, (pass)
    std::vector<std::string> line8_labels;
    std::vector<double> y, p;
};

inline std::vector<double> Record_Values(const std::string& line) {
    std::istringstream in(line.substr(0, std::min<std::size_t>(line.size(), 104)));
    std::vector<double> values;
    for (double v; in >> v;) values.push_back(v);
    return values;
}

inline std::string Record_Label(const std::string& line) {
    return line.size() > 104 ? line.substr(104) : std::string();
}

/// The curves of a plot file written by the listing: Line 6, then per curve Line 7 and its
/// Line 8 records.
inline std::vector<CurveRecords> Plot_Curves(const std::vector<std::string>& plot) {
    std::vector<CurveRecords> curves;
    for (const std::string& line : plot) {
        const std::string label = Record_Label(line);
        if (label.rfind("Line 7", 0) == 0) {
            curves.push_back({label, Record_Values(line), {}, {}, {}});
        } else if (label.rfind("Line 8", 0) == 0 && !curves.empty()) {
            const auto v = Record_Values(line);
            curves.back().line8_labels.push_back(label);
            curves.back().y.push_back(v.size() > 0 ? v[0] : NAN);
            curves.back().p.push_back(v.size() > 1 ? v[1] : NAN);
        }
    }
    return curves;
}

/// A labelled value read back from a fixed-point field of `decimals` decimals.
inline void Expect_Value(const ListedCurve& c, const std::string& label, double expected,
                         int decimals) {
    SCOPED_TRACE(label);
    Expect_Near_Listed(c.value(label), expected, 0.51 * std::pow(10.0, -decimals));
}

/// A labelled value read back from an exponent form of `digits` digits.
inline void Expect_Exponent(const ListedCurve& c, const std::string& label, double expected,
                            int digits) {
    SCOPED_TRACE(label);
    EXPECT_NEAR(c.value(label), expected, 0.51 * std::pow(10.0, -digits) * std::fabs(expected));
}

/// The table rows and the Line 8 records of a curve are (ym y_k, pm p(y_k)) for the points y_k
/// of the criterion; the records carry `name` in their labels.
inline void Expect_Points(const ListedCurve& c, const CurveRecords& r, const std::vector<double>& y,
                          const std::function<double(double)>& p, double pm, double ym,
                          const std::string& line8_tail) {
    ASSERT_EQ(c.y.size(), y.size());
    ASSERT_EQ(r.y.size(), y.size());
    for (std::size_t k = 0; k < y.size(); ++k) {
        SCOPED_TRACE("point " + std::to_string(k + 1));
        const double yy = ym * y[k], pp = pm * p(y[k]);
        // Table: 5 decimals, 8 below 0.001, exponent form below 1e-5, none beyond 99999.99999.
        Expect_Near_Listed(c.y[k], yy, 6e-6);
        Expect_Near_Listed(c.p[k], pp, std::fabs(pp) > 99999.99999 ? 0.51 : 6e-6);
        EXPECT_NEAR(r.y[k], yy, 1e-7 * std::fabs(yy) + 1e-30);
        EXPECT_NEAR(r.p[k], pp, 1e-7 * std::fabs(pp) + 1e-30);
        EXPECT_EQ(r.line8_labels[k], "Line 8(" + std::to_string(k + 1) + "): " + line8_tail);
    }
}

class RockTest : public SoilTest {
  protected:
    /// Units; a pile of 24 in and 600 in (0.6 m and 15 m) with nodes 6 in (0.15 m) apart;
    /// `above` from the ground at the head to 120 in (3 m), with the columns of a soft clay of
    /// constant strength, and `code` below it to the tip; unit weights g_above and g_below.
    void Two_Layers(bool si, int32_t above, int32_t code, double g_above, double g_below) {
        Units(si ? IUNITS_SI : IUNITS_USCS);
        b_ = si ? 0.6 : 24.0;
        L_ = si ? 15.0 : 600.0;
        top_ = si ? 3.0 : 120.0;
        Pile(b_, L_);
        Profile({{above, 0.0, top_}, {code, top_, L_}});
        auto& SP = SoilProfile;
        Column(SP.CohesionOrQu, 1, si ? 30.0 : 5.0, si ? 30.0 : 5.0);
        Column(SP.Epsilon50, 1, 0.01, 0.01);
        Column(SP.UnitWeight, 1, g_above, g_above);
        Column(SP.UnitWeight, 2, g_below, g_below);
        Nodes_Of_Pile(100);
    }
    double b_ = 0, L_ = 0, top_ = 0;

    /// Lists the curves at `depths` through the driver and reads them back, one per depth: the
    /// report blocks into curves_, their plot records into records_.
    void List_And_Read(const std::vector<double>& depths) {
        List_Curves(depths);
        ASSERT_EQ(tarvo::Run.i_Error_Code, 0);
        curves_ = Parse_Curves(report_lines());
        records_ = Plot_Curves(plot_lines());
        ASSERT_EQ(curves_.size(), depths.size());
        ASSERT_EQ(records_.size(), depths.size());
    }
    std::vector<ListedCurve> curves_;
    std::vector<CurveRecords> records_;

    /// The nodes of the layer handed to its routine, as the pass does.
    static void Range_Of_Layer(int32_t L) {
        PYState.i_First_Node = SoilProfile.i_TopNodeInLayer(L);
        PYState.i_Last_Node = SoilProfile.i_BottomNodeInLayer(L);
    }

    /// The node nearest to vertical depth x.
    static int32_t Node_At(double x) {
        int32_t best = 1;
        for (int32_t i = 1; i <= Nodes.Num_Nodes; ++i)
            if (std::fabs(Nodes.Vert_Depth_at_Node(i) - x) <
                std::fabs(Nodes.Vert_Depth_at_Node(best) - x))
                best = i;
        return best;
    }

    static int32_t Warnings(int32_t code) { return tarvo::Run.i_Warning_Count(-code); }

    /// The curve of one routine at vertical depth d, listed without the driver (index 1 of
    /// the output depths), so that the layers above need no routine of their own.
    static void List_With_Routine(void (*routine)(int32_t), int32_t L, double d) {
        PYOutput.Num_PY_Output_Depths = 1;
        PYOutput.PYOutputRequest(1).rd_PYOutput_Depth = d;
        Nodes.Depth_at_Node(1) = Nodes.Vert_Depth_at_Node(1) = PYState.XPYOutputDepth(1) = d;
        PYState.i_First_Node = PYState.i_Last_Node = 1;
        Options.i_PrintPYCurves = 1;
        routine(L);
        Options.i_PrintPYCurves = 0;
    }
};

} // namespace tarvo::soiltest
