// Conversion of US customary input to internal units (inches and pounds), once per run.
// Reads `Options.IUNITS` and `b_Units_Converted`; converts in place the soil profile depths,
// unit weights and strengths, the soil-movement depths, the p-y modifier and output depths,
// the user p-y curve depths, and the section lengths, depths and the pile length.
#include "input/us_conversion.h"

#include "common/loading.h"
#include "common/options.h"
#include "common/pile_sections.h"
#include "common/py_modifiers.h"
#include "common/py_output_request.h"
#include "common/soil_profile.h"
#include "common/units.h"
#include "input/block_readers.h"

namespace tarvo {

namespace {

constexpr double kFeetToInches = 12.0;
constexpr double kPerCubicFootToPerCubicInch = 1.0 / 1728.0;
constexpr double kPsfToPsi = 144.0;
// Soil-type codes whose strength is read in psi already.
constexpr int32_t kWeakRock = 10;
constexpr int32_t kVuggyLimestone = 11;

template <typename Table> void Scale_All(Table& table, double factor) {
    for (double& value : table) value *= factor;
}

/// True when property point k belongs to a weak-rock or vuggy-limestone layer.
bool Strength_In_Psi(long k) {
    const long layer = (k + 1) / 2;
    if (layer > SoilProfile.i_Number_of_Layers || layer > kMaxLayers) return false;
    const int32_t type = SoilProfile.i_SoilTypeInLayer(layer);
    return type == kWeakRock || type == kVuggyLimestone;
}

void Convert_Soil_Profile() {
    SoilProfileArea& soil = SoilProfile;
    soil.rd_Ground_Depth *= kFeetToInches;
    Scale_All(soil.XSoilPoint, kFeetToInches);
    Scale_All(soil.XUnitWeight, kFeetToInches);
    Scale_All(soil.XLayerTop, kFeetToInches);
    Scale_All(soil.XLayerBottom, kFeetToInches);
    Scale_All(soil.UnitWeight, kPerCubicFootToPerCubicInch);
    Scale_All(soil.ResidualStrength, 1.0 / kPsfToPsi);
    // Rock strengths keep their input values: the division is skipped for them rather than
    // undone by a multiplication that could change the last digit.
    for (long k = 1; k <= kMaxPropertyPoints; ++k) {
        if (!Strength_In_Psi(k)) soil.CohesionOrQu(k) /= kPsfToPsi;
    }
    Scale_All(soil.XUserPYCurve, kFeetToInches);
}

void Convert_Pile_Sections() {
    PileSectionsArea& area = Sections;
    area.rd_PileLength *= kFeetToInches;
    Scale_All(area.SectionDepth.data, kFeetToInches);
    // Records above the mark were never written and hold zeros.
    for (long s = 1; s <= area.PileSections.written_extent(); ++s) {
        PileSection& sec = area.PileSections(s);
        sec.rd_Length *= kFeetToInches;
        sec.rd_TopDepth *= kFeetToInches;
        sec.rd_BottomDepth *= kFeetToInches;
    }
    area.Num_SectionDepths = 2 * area.Num_Sections;
}

} // namespace

void Convert_Units_USCS() {
    if (Options.b_Units_Converted) return;
    if (Options.IUNITS == IUNITS_USCS) {
        Convert_Soil_Profile();
        Scale_All(Loading.XSoilMovement.values.data, kFeetToInches);
        const int32_t depths = PYOutput.Num_PY_Output_Depths;
        for (long c = 1; c <= depths && c <= kMaxPYOutputRequests; ++c) {
            PYOutput.PYOutputRequest(c).rd_PYOutput_Depth *= kFeetToInches;
        }
        Scale_All(PYModifierTable.XPYModifier, kFeetToInches);
        Convert_Pile_Sections();
    }
    Options.b_Units_Converted = true;
}

void Convert_Units_SI() {
    Options.b_Units_Converted = true;
}

void Convert_US_Customary_Input() {
    if (Options.IUNITS == IUNITS_USCS) {
        Convert_Units_USCS();
    } else {
        Convert_Units_SI();
    }
}

} // namespace tarvo
