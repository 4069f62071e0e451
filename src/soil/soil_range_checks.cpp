// Soil layers whose p-y curves leave the range of numbers (see soil_range_checks.h).
#include "soil/soil_range_checks.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "common/batter_slope.h"
#include "common/farthest_from_one.h"
#include "common/fixed_array.h"
#include "common/further_results.h"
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
#include "output/errors.h"
#include "output/number_fields.h"
#include "pile/pile_properties.h"
#include "soil/layer_integral.h"
#include "soil/py_contract.h"
#include "soil/py_pass.h"
#include "soil/py_probe.h"

namespace tarvo {

namespace {

using namespace layer_code;
using Column = Array1<double, kMaxPropertyPoints>;

// ---- The state the probes borrow ----

/// What the probes change to place their depths and deflections: kept before and put back
/// after, so that the run goes on from the state it had.
struct Borrowed {
    int32_t Num_Nodes = 0;
    double rd_Increment_Length = 0.0, rd_PileLength = 0.0;
    double rd_Pile_Width = 0.0, rd_Pile_Inertia = 0.0, rd_Pile_Area = 0.0, rd_Pile_EI = 0.0,
           rd_Pile_Dim2 = 0.0;
    Array1<double, kMaxNodes> Depth_at_Node, Vert_Depth_at_Node, Deflection_at_Node,
        SoilMovement_at_Node;
    Array1<int32_t, kMaxLayers> i_TopNodeInLayer, i_BottomNodeInLayer;
    PYStateArea py_state;
    int32_t i_PrintPYCurves = 0;
    int32_t i_Error_Code = 0;

    void keep() {
        const auto& N = Nodes;
        Num_Nodes = N.Num_Nodes;
        rd_Increment_Length = N.rd_Increment_Length;
        rd_PileLength = Sections.rd_PileLength;
        rd_Pile_Width = N.rd_Pile_Width;
        rd_Pile_Inertia = N.rd_Pile_Inertia;
        rd_Pile_Area = N.rd_Pile_Area;
        rd_Pile_EI = N.rd_Pile_EI;
        rd_Pile_Dim2 = N.rd_Pile_Dim2;
        Depth_at_Node = N.Depth_at_Node;
        Vert_Depth_at_Node = N.Vert_Depth_at_Node;
        Deflection_at_Node = N.Deflection_at_Node;
        SoilMovement_at_Node = N.SoilMovement_at_Node;
        i_TopNodeInLayer = SoilProfile.i_TopNodeInLayer;
        i_BottomNodeInLayer = SoilProfile.i_BottomNodeInLayer;
        py_state = PYState;
        i_PrintPYCurves = Options.i_PrintPYCurves;
        i_Error_Code = Run.i_Error_Code;
    }

    void put_back() const {
        auto& N = Nodes;
        N.Num_Nodes = Num_Nodes;
        N.rd_Increment_Length = rd_Increment_Length;
        Sections.rd_PileLength = rd_PileLength;
        N.rd_Pile_Width = rd_Pile_Width;
        N.rd_Pile_Inertia = rd_Pile_Inertia;
        N.rd_Pile_Area = rd_Pile_Area;
        N.rd_Pile_EI = rd_Pile_EI;
        N.rd_Pile_Dim2 = rd_Pile_Dim2;
        N.Depth_at_Node = Depth_at_Node;
        N.Vert_Depth_at_Node = Vert_Depth_at_Node;
        N.Deflection_at_Node = Deflection_at_Node;
        N.SoilMovement_at_Node = SoilMovement_at_Node;
        SoilProfile.i_TopNodeInLayer = i_TopNodeInLayer;
        SoilProfile.i_BottomNodeInLayer = i_BottomNodeInLayer;
        PYState = py_state;
        Options.i_PrintPYCurves = i_PrintPYCurves;
        Run.i_Error_Code = i_Error_Code;
    }
};

constinit Borrowed borrowed;

// ---- Probing the routines ----

/// A curve found not finite: its layer, the depths of the index and whether it was listed.
struct Finding {
    bool found = false;
    int32_t layer = 0;
    double vertical = 0.0, along = 0.0; // depths below the pile head
    double value = 0.0;                 // the quantity that is not a number
};

/// The routine of layer L over indices first..last in the mode set; false when the probing
/// ends: a curve not finite (kept in f), or what ends a run there (an input error of the
/// criterion or of a lookup), after which the run computes nothing more.
bool probe_layer(int32_t L, int32_t first, int32_t last, Finding& f) {
    PYState.i_First_Node = first;
    PYState.i_Last_Node = last;
    PYProbe probe;
    Probe_PY_Routine(L, probe);
    if (Run.i_Error_Code != 0) {
        Run.i_Error_Code = 0;
        return false;
    }
    if (probe.found()) {
        f.found = true;
        f.layer = L;
        f.vertical = PY_Vertical_Depth(probe.index());
        f.along = PY_Depth_Along_Pile(probe.index());
        f.value = probe.value();
        return false;
    }
    return !probe.stopped();
}

/// The curves listed at the requested depths, as the listing computes them: false when the
/// probing ends. A depth above the ground surface ends the listing, and the run, first.
bool probe_listing(Finding& f) {
    const int32_t count = PYOutput.Num_PY_Output_Depths;
    if (Options.i_PrintPYCurves == 0 || count < 1 || count > kMaxPYOutputRequests) return true;
    const auto& SP = SoilProfile;
    if (Place_PY_Output_Depths() != 0) return false;
    for (int32_t L = 1; L <= Layer_Count(); ++L) {
        PYState.Num_Rock_Layers = SP.b_LayerBelowRock(L) ? 1 : 0;
        if (SP.i_TopNodeInLayer(L) == 0) continue;
        if (!probe_layer(L, SP.i_TopNodeInLayer(L), SP.i_BottomNodeInLayer(L), f)) return false;
    }
    return true;
}

/// The p-y passes over the nodes as placed, as a pass of a load case computes them: at no
/// deflection and, on sloping ground, deflected either way (the direction sets the slope
/// factors). False when the probing ends.
bool probe_nodes(Finding& f) {
    const auto& SP = SoilProfile;
    auto& N = Nodes;
    Options.i_PrintPYCurves = 0;
    Assign_Nodes_To_Layers(N.Num_Nodes);
    PYState.i_Movement_Direction = 0;
    PYState.Num_Movement_Directions = 1;
    N.SoilMovement_at_Node.fill(0.0);
    const bool sloping = BatterSlope.EffectiveSlopeAngle != 0.0;
    for (const double deflection : {0.0, 1.0, -1.0}) {
        if (deflection != 0.0 && !sloping) break;
        N.Deflection_at_Node.fill(deflection);
        PYState.Num_Rock_Layers = 0;
        for (int32_t L = 1; L <= Layer_Count(); ++L) {
            if (SP.i_TopNodeInLayer(L) == 0) continue;
            if (!probe_layer(L, SP.i_TopNodeInLayer(L), SP.i_BottomNodeInLayer(L), f)) return false;
            if (PY_Counts_As_Rock(SP.i_SoilTypeInLayer(L))) ++PYState.Num_Rock_Layers;
        }
    }
    return true;
}

/// The nodes of the shorter piles of the deflection-against-length study, when a load case
/// asks for it: its trials after the first, at the full length, as long as they are run.
bool probe_length_study(Finding& f) {
    if (Options.b_UseLRFD) return true;
    bool asked = false;
    for (int32_t k = 1; k <= std::min(Loading.Num_Load_Cases, kMaxLoadCases); ++k)
        asked = asked || Loading.PileHeadLoading(k).b_ComputeTopYvsLength;
    if (!asked) return true;
    const double full_length = Sections.rd_PileLength;
    for (int32_t c = 2; c <= kMaxStudyPoints; ++c) {
        const double length = Study_Trial_Length(c, full_length);
        if (Study_Trial_Too_Short(length, full_length, SoilProfile.rd_Ground_Depth)) break;
        Sections.rd_PileLength = length;
        Place_Nodes_Along_Pile(Options.Num_Pile_Increments);
        if (!probe_nodes(f)) return false;
    }
    return true;
}

// ---- The value to correct ----

/// A value the failing curve starts from, as the input gave it.
struct Candidate {
    std::string block, item;
    double value = 0.0;
};

std::string I0(int64_t n) {
    return Format_Integer_Minimal(n);
}

bool us() {
    return Options.IUNITS == IUNITS_USCS;
}

/// A depth below the pile head as a report writes it: feet or metres.
std::string depth_text(double depth) {
    return us() ? Format_Fixed_Trimmed(depth / 12.0, 3) + " ft"
                : Format_Fixed_Trimmed(depth, 3) + " m";
}

/// The candidates in the order they are offered, the one farthest from 1 kept (the first of
/// equals).
class Candidates {
  public:
    void add(std::string block, std::string item, double value) {
        farthest_.offer(value, {std::move(block), std::move(item), value});
    }
    /// Column `column` at point k (the top or bottom of layer L), in its input unit.
    void soil(const Column& column, int32_t k, std::string_view name, double us_factor = 1.0) {
        const int32_t L = (k + 1) / 2;
        add("SOIL LAYERS",
            std::string(name) + (k % 2 == 1 ? " at the top" : " at the bottom") + " of layer " +
                I0(L),
            column(k) * (us() ? us_factor : 1.0));
    }
    bool any() const { return farthest_.any(); }
    const Candidate& best() const { return farthest_.best(); }

  private:
    Farthest_From_One<Candidate> farthest_;
};

constexpr double kCubicFeetPerCubicInch = 1728.0; // a US unit weight read per cubic foot
constexpr double kPsfPerPsi = 144.0;              // a US strength read in psf

bool is_clay(int32_t code) {
    return code >= kSoftClay && code <= kStiffClayNoFreeWaterK;
}

/// The strength column's name and US factor for a layer of this code.
void add_strength(Candidates& c, int32_t code, int32_t k) {
    const auto& SP = SoilProfile;
    if (code == kWeakRock || code == kVuggyLimestone)
        c.soil(SP.CohesionOrQu, k, "the uniaxial compressive strength");
    else
        c.soil(SP.CohesionOrQu, k, "the undrained cohesion", kPsfPerPsi);
}

/// The values of layer L that its criterion reads, at both points.
void add_layer_values(Candidates& c, int32_t L) {
    const auto& SP = SoilProfile;
    const int32_t code = SP.i_SoilTypeInLayer(L);
    const std::string layer = I0(L);
    for (const int32_t k : {2 * L - 1, 2 * L}) {
        const bool top = k % 2 == 1;
        const auto modulus = [&](std::string_view name) {
            c.add("SOIL LAYERS",
                  std::string(name) + (top ? " at the top" : " at the bottom") + " of layer " +
                      layer,
                  top ? SP.SubgradeK_Top(L) : SP.SubgradeK_Bottom(L));
        };
        c.soil(SP.UnitWeight, k, "the unit weight", kCubicFeetPerCubicInch);
        if (is_clay(code) || code == kCementedSilt) {
            add_strength(c, code, k);
            c.soil(SP.Epsilon50, k, "epsilon-50");
        }
        if (code == kSoftClayJ) c.soil(SP.J_Factor, k, "the J factor");
        if (code == kSand || code == kAPISand || code == kCementedSilt)
            c.soil(SP.FrictionAngle, k, "the friction angle");
        if (code == kStiffClayFreeWater || code == kStiffClayNoFreeWaterK || code == kSand ||
            code == kAPISand || code == kCementedSilt)
            modulus("the subgrade modulus k");
        switch (code) {
        case kHybridLiquefiedSand:
            c.soil(SP.SPT_N, k, "the SPT blow count");
            c.soil(SP.ResidualStrength, k, "the residual shear strength", kPsfPerPsi);
            c.soil(SP.Epsilon50, k, "epsilon-50");
            break;
        case kWeakRock:
            add_strength(c, code, k);
            modulus("the initial rock modulus Eir");
            c.soil(SP.RQD, k, "the RQD");
            c.soil(SP.k_rm, k, "k_rm");
            break;
        case kVuggyLimestone:
            add_strength(c, code, k);
            break;
        case kPiedmont: {
            const Column* columns[4] = {&SP.SPT_N, &SP.ConeTipQc, &SP.DilatometerModulus,
                                        &SP.PressuremeterModulus};
            static constexpr std::string_view kNames[4] = {
                "the SPT blow count", "the cone tip resistance", "the dilatometer modulus",
                "the pressuremeter modulus"};
            const int32_t test = SP.i_FieldTestType(2 * L - 1);
            if (test >= 1 && test <= 4) c.soil(*columns[test - 1], k, kNames[test - 1]);
            break;
        }
        case kMassiveRock:
            c.soil(SP.QuMassiveRock, k, "the uniaxial compressive strength");
            c.soil(SP.PoissonRatio, k, "Poisson's ratio");
            if (top)
                c.add("SOIL LAYERS", "the geological strength index of layer " + layer, SP.GSI(k));
            c.soil(SP.IntactRockModulus, k, "the intact rock modulus");
            c.soil(SP.RockMassModulus, k, "the rock mass modulus");
            break;
        case kLoess:
            c.soil(SP.ConeTipQc, k, "the cone tip resistance");
            break;
        case kElasticSubgrade:
            c.soil(SP.ElasticSubgradeModulus, k, "the elastic subgrade modulus");
            break;
        case kUserCurves: {
            const int32_t n = std::clamp(SP.Num_UserPY_Points(k), 0, kMaxUserPYPoints);
            const std::string curve = std::string(top ? " of the top" : " of the bottom") +
                                      " p-y curve of layer " + layer;
            for (int32_t j = 1; j <= n; ++j) {
                c.add("SOIL LAYERS", "the deflection y of point " + I0(j) + curve,
                      SP.y_UserPY(k, j));
                c.add("SOIL LAYERS", "the resistance p of point " + I0(j) + curve,
                      SP.p_UserPY(k, j));
            }
            break;
        }
        default:
            break;
        }
    }
}

/// The values of the layers beside L that its lookups by depth read at the interfaces: the
/// strength (and a massive rock's qu), epsilon-50, the J factor, the friction angle, the RQD and
/// k_rm, where L's criterion reads them.
void add_interface_values(Candidates& c, int32_t L) {
    const auto& SP = SoilProfile;
    const int32_t code = SP.i_SoilTypeInLayer(L);
    const bool strength = is_clay(code) || code == kWeakRock || code == kVuggyLimestone ||
                          code == kCementedSilt || code == kMassiveRock;
    const bool e50 = is_clay(code) || code == kHybridLiquefiedSand || code == kCementedSilt;
    const bool phi = code == kSand || code == kAPISand || code == kCementedSilt;
    for (const int32_t other : {L - 1, L + 1}) {
        if (other < 1 || other > Layer_Count()) continue;
        const int32_t k = other < L ? 2 * other : 2 * other - 1; // the point on the interface
        const int32_t other_code = SP.i_SoilTypeInLayer(other);
        if (strength) add_strength(c, other_code, k);
        if (strength && code == kMassiveRock)
            c.soil(SP.QuMassiveRock, k, "the uniaxial compressive strength");
        if (e50) c.soil(SP.Epsilon50, k, "epsilon-50");
        if (code == kSoftClayJ) c.soil(SP.J_Factor, k, "the J factor");
        if (phi) c.soil(SP.FrictionAngle, k, "the friction angle");
        if (code == kWeakRock) {
            c.soil(SP.RQD, k, "the RQD");
            c.soil(SP.k_rm, k, "k_rm");
        }
    }
}

/// Input Data Error 93 for the curve found not finite: the value farthest from 1 among those it
/// starts from (the layer's own values; the unit weights above it, whose average it takes; the
/// values of its neighbours at the interfaces; the pile width and the multipliers it scales by).
void refuse(const Finding& f) {
    const auto& SP = SoilProfile;
    const int32_t L = f.layer;
    const int32_t code = SP.i_SoilTypeInLayer(L);
    Candidates c;
    add_layer_values(c, L);
    add_interface_values(c, L);
    const bool averages_unit_weight =
        code != kPiedmont && code != kLoess && code != kElasticSubgrade && code != kUserCurves;
    if (averages_unit_weight)
        for (int32_t k = 1; k <= 2 * (L - 1); ++k)
            c.soil(SP.UnitWeight, k, "the unit weight", kCubicFeetPerCubicInch);
    // The width at the depth lies between the widths of its section's ends, as the input gave
    // them (millimetres in SI runs).
    const int32_t s = Section_At_Depth(f.along);
    if (s >= 1) {
        for (const int32_t end : {1, 2})
            c.add("SECTIONS",
                  std::string("the pile width at the ") + (end == 1 ? "top" : "bottom") +
                      " of section " + I0(s),
                  Sections.SectionWidth(end, s) * (us() ? 1.0 : 1000.0));
    }
    if (Options.b_UsePYModifiers) {
        c.add("GROUP EFFECT FACTORS",
              "the p-multiplier at " + depth_text(f.vertical) + " below the pile head",
              fn_pMult_at_Depth_X(f.vertical));
        c.add("GROUP EFFECT FACTORS",
              "the y-multiplier at " + depth_text(f.vertical) + " below the pile head",
              fn_yMult_at_Depth_X(f.vertical));
    }
    const Candidate& best = c.best();
    // What the curve did: a quantity infinite, past the largest number, or no number at all.
    const std::string makes = "makes the p-y curves of layer " + I0(L);
    const std::string block = c.any() ? best.block : "SOIL LAYERS";
    const std::string item = c.any() ? best.item : "a value of layer " + I0(L);
    if (std::isinf(f.value))
        Input_Error_Unusable_Against_Wrapped(block, item, best.value,
                                             makes + " exceed the largest number",
                                             std::numeric_limits<double>::max(), "");
    else
        Input_Error_Unusable_Wrapped(block, item, best.value,
                                     makes + " leave the range of numbers.");
}

} // namespace

bool fn_Soil_Layers_In_Range() {
    if (Run.i_Error_Code != 0 || Layer_Count() < 1) return true;
    borrowed.keep();
    Finding f;
    {
        const Quiet_Soil_Lookups quiet;
        // The listing first, as in the run; then the nodes of the pile, placed as they were.
        bool go_on = probe_listing(f);
        borrowed.put_back();
        if (go_on) go_on = probe_nodes(f);
        if (go_on) probe_length_study(f);
    }
    borrowed.put_back();
    if (!f.found) return true;
    refuse(f);
    return false;
}

} // namespace tarvo
