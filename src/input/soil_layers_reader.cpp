// Read_Soil_Layers: the SOIL LAYERS block. Per layer a line of soil-type code, top and bottom
// depth, then the top and bottom property lines whose items depend on the soil type (user p-y
// curves follow their line, each of two points at least, ascending strictly in y, or Input
// Data Error 93; so is a layer whose top lies above the bottom of the layer above, or below it
// where the layer's criterion cannot bridge the gap). Writes SoilProfile: the per-layer arrays, the
// property table (point 2a - 1 the top, 2a the bottom of layer a) and the user p-y curves. Reads
// Constants.SoilTypeCode.
#include <string>
#include <vector>

#include "common/constants.h"
#include "common/soil_profile.h"
#include "common/text.h"
#include "input/block_readers.h"
#include "input/line_source.h"
#include "input/usable_values.h"
#include "output/errors.h"
#include "output/number_fields.h"
#include "output/report.h"

namespace tarvo {

namespace {

auto& S = SoilProfile;

/// The items of a property line: columns of the property table at point k, the layer's
/// modulus k (top or bottom), and the point count of a user p-y curve.
enum class Item {
    UnitWeight,
    Cohesion,
    Friction,
    Epsilon50,
    J,
    K,
    RQD,
    Krm,
    SPT,
    Residual,
    FieldTest,
    ConeTip,
    Dilatometer,
    Pressuremeter,
    RockQu,
    RockType,
    Poisson,
    GSI,
    IntactModulus,
    MassModulus,
    ElasticSubgrade,
    UserPoints
};

struct SoilKind {
    std::string_view name; // the first 8 characters of the soil-type code
    std::vector<Item> items;
};

using enum Item;
const SoilKind kSoilKinds[] = {
    {"SoftClay", {UnitWeight, Cohesion, Epsilon50}},
    {"SoftClyJ", {UnitWeight, Cohesion, Epsilon50, J}},
    {"StfClyBW", {UnitWeight, Cohesion, Epsilon50, K}},
    {"StfClyAW", {UnitWeight, Cohesion, Epsilon50}},
    {"StfClyAK", {UnitWeight, Cohesion, Epsilon50, K}},
    {"Sand    ", {UnitWeight, Friction, K}},
    {"API Sand", {UnitWeight, Friction, K}},
    {"Liq Sand", {UnitWeight}},
    {"HyLiqSnd", {UnitWeight, SPT, Residual, Epsilon50}},
    {"WeakRock", {UnitWeight, Cohesion, K, RQD, Krm}},
    {"Vuggy LS", {UnitWeight, Cohesion}},
    {"Piedmont", {UnitWeight, FieldTest, SPT, ConeTip, Dilatometer, Pressuremeter}},
    {"MassRock", {UnitWeight, RockQu, RockType, Poisson, GSI, IntactModulus, MassModulus}},
    {"KS Loess", {UnitWeight, ConeTip}},
    {"Cem Silt", {UnitWeight, Cohesion, Friction, Epsilon50, K}},
    {"Elast SG", {UnitWeight, ElasticSubgrade}},
    {"User p-y", {UnitWeight, UserPoints}},
    {"Frz Soil", {}},
};

/// Where an item of point k (layer a) is stored; the point count of a user curve goes to
/// `points` first, so that it is checked before it is stored.
ValueTarget Target_Of(Item item, int32_t k, int32_t a, bool top, int32_t& points) {
    switch (item) {
    case UnitWeight:
        return S.UnitWeight(k);
    case Cohesion:
        return S.CohesionOrQu(k);
    case Friction:
        return S.FrictionAngle(k);
    case Epsilon50:
        return S.Epsilon50(k);
    case J:
        return S.J_Factor(k);
    case K:
        return top ? S.SubgradeK_Top(a) : S.SubgradeK_Bottom(a);
    case RQD:
        return S.RQD(k);
    case Krm:
        return S.k_rm(k);
    case SPT:
        return S.SPT_N(k);
    case Residual:
        return S.ResidualStrength(k);
    case FieldTest:
        return S.i_FieldTestType(k);
    case ConeTip:
        return S.ConeTipQc(k);
    case Dilatometer:
        return S.DilatometerModulus(k);
    case Pressuremeter:
        return S.PressuremeterModulus(k);
    case RockQu:
        return S.QuMassiveRock(k);
    case RockType:
        return S.i_RockType(k);
    case Poisson:
        return S.PoissonRatio(k);
    case GSI:
        return S.GSI(k);
    case IntactModulus:
        return S.IntactRockModulus(k);
    case MassModulus:
        return S.RockMassModulus(k);
    case ElasticSubgrade:
        return S.ElasticSubgradeModulus(k);
    case UserPoints:
        return points;
    }
    return S.UnitWeight(k);
}

/// Clear every property of point k, so that no value of an earlier layer or run at this point
/// survives into a lookup of a column the layer's type does not read.
void Clear_Point(int32_t k) {
    for (auto* column :
         {&S.UnitWeight, &S.CohesionOrQu, &S.FrictionAngle, &S.Epsilon50, &S.J_Factor, &S.RQD,
          &S.k_rm, &S.SPT_N, &S.ResidualStrength, &S.ConeTipQc, &S.DilatometerModulus,
          &S.PressuremeterModulus, &S.ElasticSubgradeModulus, &S.QuMassiveRock, &S.PoissonRatio,
          &S.GSI, &S.IntactRockModulus, &S.RockMassModulus})
        (*column)(k) = 0.0;
    S.i_RockType(k) = 0;
    S.i_FieldTestType(k) = 0;
    S.XUserPYCurve(k) = 0.0;
    S.Num_UserPY_Points(k) = 0;
}

/// One property line of layer a into point k; for a user p-y layer also the curve's points.
bool Read_Property_Line(const SoilKind& kind, int32_t a, int32_t k, bool top) {
    int32_t points = 0;
    std::vector<ValueTarget> targets;
    for (Item item : kind.items) targets.push_back(Target_Of(item, k, a, top, points));
    if (!Read_Values(targets)) return false;
    if (kind.name != "User p-y") return true;
    if (points > kMaxUserPYPoints) {
        Input_Error_Capacity("points of a user-input p-y curve in the SOIL LAYERS block", points,
                             kMaxUserPYPoints);
        return false;
    }
    // The segment search and the initial slope of the curve need two points at least, each
    // further to the right than the one before (the first need not be at y = 0).
    const std::string curve = std::string(top ? " of the top" : " of the bottom") +
                              " p-y curve of layer " + Format_Integer_Minimal(a);
    if (points < 2) {
        Input_Error_Unusable_Count("SOIL LAYERS", "the number of points (fewer than two)" + curve,
                                   points);
        return false;
    }
    S.Num_UserPY_Points(k) = points;
    for (int32_t j = 1; j <= points; ++j) {
        if (!Read_Values({S.y_UserPY(k, j), S.p_UserPY(k, j)})) return false;
        if (j > 1 && !(S.y_UserPY(k, j) > S.y_UserPY(k, j - 1))) {
            Input_Error_Unusable("SOIL LAYERS",
                                 "the deflection y (not above that of point " +
                                     Format_Integer_Minimal(j - 1) + ") of point " +
                                     Format_Integer_Minimal(j) + curve,
                                 S.y_UserPY(k, j));
            return false;
        }
    }
    return true;
}

/// The soil values of point k (the top or bottom line of layer a) that have no meaning below
/// 0 and that no criterion answers with a message, a warning or a rule of its own: an elastic
/// subgrade modulus (0 is a layer without resistance) and a loess cone tip resistance; and the
/// massive rock GSI, an index from 0 to 100.
bool Usable_Soil_Values(const SoilKind& kind, int32_t a, int32_t k, bool top) {
    const auto usable = [&](std::string_view item, double value) {
        return Usable_Not_Negative("SOIL LAYERS",
                                   std::string(item) + (top ? " at the top" : " at the bottom") +
                                       " of layer " + Format_Integer_Minimal(a),
                                   value);
    };
    if (kind.name == "Elast SG")
        return usable("the elastic subgrade modulus", S.ElasticSubgradeModulus(k));
    if (kind.name == "KS Loess") return usable("the cone tip resistance", S.ConeTipQc(k));
    if (kind.name == "MassRock" && top && !(S.GSI(k) >= 0.0 && S.GSI(k) <= 100.0)) {
        Input_Error_Unusable("SOIL LAYERS",
                             "the geological strength index of layer " + Format_Integer_Minimal(a),
                             S.GSI(k));
        return false;
    }
    return true;
}

/// True when the criterion of the kind looks up its strength (a cohesion or a rock strength) at
/// a depth: the lookup takes a depth on the written top of the layer for an interface with the
/// layer above, and finds none there when a gap separates the two.
bool Strength_Looked_Up(const SoilKind& kind) {
    for (Item item : kind.items)
        if (item == Cohesion || item == RockQu) return true;
    return false;
}

/// How far (feet or metres, as read) the top of a layer may lie from the bottom of the layer
/// above and still be that bottom.
constexpr double kLayerTolerance = 1e-6;

/// The top of layer a (a > 1) against the bottom of the layer above: an overlap, or a gap that
/// the criterion of the layer cannot bridge, is Input Data Error 93. A top within the tolerance
/// is the bottom above; a wider gap is bridged when the profile is made continuous.
bool Usable_Layer_Top(const SoilKind& kind, int32_t a, double& layer_top) {
    const double above = S.XLayerBottom(a - 1);
    const std::string item = "the top depth of layer " + Format_Integer_Minimal(a);
    const std::string upper = "the bottom of layer " + Format_Integer_Minimal(a - 1);
    if (layer_top < above - kLayerTolerance) {
        Input_Error_Unusable_Against("SOIL LAYERS", item, layer_top, "lies above " + upper, above,
                                     ": the layers overlap");
        return false;
    }
    if (layer_top > above + kLayerTolerance) {
        if (!Strength_Looked_Up(kind)) return true;
        Input_Error_Unusable_Against("SOIL LAYERS", item, layer_top, "lies below " + upper, above,
                                     ", a gap this soil cannot bridge");
        return false;
    }
    layer_top = above;
    return true;
}

} // namespace

void Read_Soil_Layers() {
    Write_Lines(RuntimeFile, {"Reading soil layering data"});
    int32_t layers = 0;
    if (!Read_Values({layers})) return;
    if (!Usable_Count("SOIL LAYERS", "the number of layers", layers)) return;
    if (layers > kMaxLayers) {
        Input_Error_Capacity("layers in the SOIL LAYERS block", layers, kMaxLayers);
        return;
    }

    for (int32_t a = 1; a <= layers; ++a) {
        int32_t code = 0;
        double layer_top = 0.0;
        double layer_bottom = 0.0;
        if (!Read_Values({code, layer_top, layer_bottom})) return;
        const SoilKind* kind = nullptr;
        if (code >= 1 && code <= kNumSoilTypeCodes) {
            for (const SoilKind& k : kSoilKinds)
                if (equal_n(Constants.SoilTypeCode(code), k.name, 8)) kind = &k;
        }
        if (kind == nullptr) {
            Input_Error_Type_Code("soil type code of layer " + Format_Integer_Minimal(a), code);
            return;
        }
        // Every layer has a thickness, also once its top is made the bottom of the layer above.
        if (!(layer_bottom > layer_top) || (a > 1 && !(layer_bottom > S.XLayerBottom(a - 1)))) {
            Input_Error_Unusable("SOIL LAYERS",
                                 "the bottom depth of layer " + Format_Integer_Minimal(a),
                                 layer_bottom);
            return;
        }
        if (a > 1 && !Usable_Layer_Top(*kind, a, layer_top)) return;
        S.XLayerTop(a) = layer_top;
        S.XLayerBottom(a) = layer_bottom;
        S.i_SoilTypeInLayer(a) = code;
        const int32_t top = 2 * a - 1, bottom = 2 * a;
        Clear_Point(top);
        Clear_Point(bottom);
        S.SubgradeK_Top(a) = 0.0;
        S.SubgradeK_Bottom(a) = 0.0;
        if (kind->name == "User p-y") {
            S.XUserPYCurve(top) = S.XLayerTop(a);
            S.XUserPYCurve(bottom) = S.XLayerBottom(a);
        }
        if (!kind->items.empty()) {
            if (!Read_Property_Line(*kind, a, top, true) ||
                !Usable_Soil_Values(*kind, a, top, true))
                return;
            if (!Read_Property_Line(*kind, a, bottom, false) ||
                !Usable_Soil_Values(*kind, a, bottom, false))
                return;
        }
        if (kind->name == "MassRock") {
            // The rock type and GSI hold for the whole layer: the top line's values.
            S.i_RockType(bottom) = S.i_RockType(top);
            S.GSI(bottom) = S.GSI(top);
        }
        S.XSoilPoint(top) = S.XUnitWeight(top) = S.XLayerTop(a);
        S.XSoilPoint(bottom) = S.XUnitWeight(bottom) = S.XLayerBottom(a);
    }
    S.i_Number_of_Layers = layers;
    S.Num_Soil_Points = S.Num_UnitWeight_Points = 2 * layers;
    if (layers > 0) S.rd_Ground_Depth = S.XLayerTop(1);
}

} // namespace tarvo
