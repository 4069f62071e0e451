// Conversion of US customary input to internal units (inches and pounds), once per run.
// Reads `Options.IUNITS` and `b_Units_Converted`; converts in place the soil profile depths,
// unit weights and strengths, the soil-movement depths, the p-y modifier and output depths,
// the user p-y curve depths, and the section lengths, depths and the pile length. Before any
// analysis it refuses (Input Data Error 93) a pile too long for its load cases to be computed
// and sections whose load-case quantities would not be numbers.
#include "input/us_conversion.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "common/constants.h"
#include "common/loading.h"
#include "common/options.h"
#include "common/pile_sections.h"
#include "common/py_modifiers.h"
#include "common/py_output_request.h"
#include "common/soil_profile.h"
#include "common/units.h"
#include "input/block_readers.h"
#include "output/errors.h"
#include "output/number_fields.h"
#include "section/overflow_checks.h"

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

/// The longest pile whose load cases can be computed, in the unit the analysis computes in: the
/// solution raises the increment h = L/n to the fourth power and multiplies it by the soil moduli
/// and the loads at every node. A pile no longer than the fourth root of the largest number
/// keeps h^4 (n at least 40) at least 40^4 = 2,560,000 times below it, room for the moduli preset
/// at 50,000 and for the loads; a longer one leaves the solution no numbers to compute with.
double Longest_Computable_Pile() {
    return std::sqrt(std::sqrt(std::numeric_limits<double>::max()));
}

/// A run with load cases (any but one for bending stiffness only) needs a pile no longer than
/// that; the section that takes the pile past it is named, with its length as read. Checked
/// before the conversion, in the unit of the input.
bool Pile_Length_Computable() {
    if (Options.i_Analysis_Type == Constants.i_Analysis_Type_EIOnly) return true;
    const bool us = Options.IUNITS == IUNITS_USCS && !Options.b_Units_Converted;
    const double longest = Longest_Computable_Pile() / (us ? kFeetToInches : 1.0);
    const PileSectionsArea& P = Sections;
    const int32_t sections = std::clamp(P.Num_Sections, 0, kMaxSections);
    for (int32_t s = 1; s <= sections; ++s) {
        if (!(P.SectionDepth(2, s) > longest)) continue;
        Input_Error_Unusable_Against_Wrapped(
            "SECTIONS", "the length of section " + Format_Integer_Minimal(s),
            P.PileSections(s).rd_Length,
            std::string("makes the pile longer than the longest pile, in ") +
                (us ? "feet" : "metres") + ", whose load cases can be computed",
            longest, "");
        return false;
    }
    return true;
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
    if (!Pile_Length_Computable()) return;
    if (Options.IUNITS == IUNITS_USCS) {
        Convert_Units_USCS();
    } else {
        Convert_Units_SI();
    }
    fn_Sections_Fit_Load_Cases();
}

} // namespace tarvo
