// Sections whose arithmetic leaves the range of numbers (see overflow_checks.h). Reads the
// section records and the unit system; on failure writes Input Data Error 93.
#include "section/overflow_checks.h"

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <limits>
#include <string>
#include <utility>

#include "common/constants.h"
#include "common/farthest_from_one.h"
#include "common/loading.h"
#include "common/options.h"
#include "common/section_tables.h"
#include "common/units.h"
#include "output/errors.h"
#include "output/number_fields.h"

namespace tarvo {

namespace {

// Finds which input of a section lies farthest from 1 in magnitude and reports it when a computed
// value is infinite or no number. The finiteness tests stop at the first bad value, gather the
// inputs that count for the section type through the Add_ functions, and pass the winner to the
// error writer. That writer consults the floating-point overflow flag, so the flag has to be
// cleared before the computations being judged. Separate checks cover the stresses that the load
// cases bring and the points of a moment-curvature table, where the caller gets an index and no
// error is written.
constexpr double kMm = 1000.0;  // a length read in millimetres
constexpr double kMm2 = 1.0e6;  // an area in square millimetres
constexpr double kMm3 = 1.0e9;  // a section modulus in cubic millimetres
constexpr double kMm4 = 1.0e12; // a moment of inertia in millimetres to the fourth
constexpr double kAsRead = 1.0; // stresses, moduli, forces and moments

// Keeps the input farthest from 1 of those offered, the first of equals.
class MostRemote {
  public:
    // Values compete in internal units, not as read: a 500 mm length in an SI run enters as 0.5.
    // The divisor travels with the value so that the message can turn it back. With 1e-200 and
    // 1e150 on offer the first wins, being 200 orders of magnitude from 1 against 150.
    void add(std::string_view name, double value, double si_divisor) {
        farthest_.offer(value, {std::string(name), value, si_divisor});
    }
    // Returns a reference, while the two functions that call it return by value and so take their
    // copy before the local MostRemote is destroyed.
    const SectionInput& best() const { return farthest_.best(); }

  private:
    Farthest_From_One<SectionInput> farthest_;
};

std::string I0(long long n) {
    return Format_Integer_Minimal(n);
}

void Add_Concrete(MostRemote& m, const PileSection& s) {
    m.add("the concrete compressive strength", s.rd_ConcreteFc, kAsRead);
    m.add("the maximum aggregate size", s.rd_MaxAggregateSize, kMm);
}

void Add_Bars(MostRemote& m, const PileSection& s) {
    // The count is clamped so that a bad number of bars in the record cannot index past the bar
    // columns.
    const int32_t n = std::clamp(s.Num_SectionBars, 0, kMaxBars);
    // Without bars the cover, cage offset and steel properties are left out as well, so the
    // message cannot blame an input that has no part in the section.
    if (n < 1) return;
    // These layouts give one diameter and one area for the whole cage. The rectangular flag counts
    // for type 0 alone; in other types that are not circular the bars are offered one by one, with
    // their number in the name.
    if (s.b_CircularRebar || (s.i_SectionType == 0 && s.b_RectangularRebar)) {
        m.add("the bar diameter", s.rd_RebarDiameter, kMm);
        m.add("the bar area", s.rd_RebarArea, kMm2);
    } else {
        for (int32_t k = 1; k <= n; ++k) {
            m.add("the diameter of bar " + I0(k), s.Sec_BarDiameter(k), kMm);
            m.add("the area of bar " + I0(k), s.Sec_BarArea(k), kMm2);
        }
    }
    m.add("the concrete cover", s.rd_ConcreteCover, kMm);
    m.add("the offset of the rebar cage", s.rd_CageOffset, kMm);
    m.add("the rebar yield stress", s.rd_RebarFy, kAsRead);
    m.add("the rebar modulus of elasticity", s.rd_RebarModulus, kAsRead);
}

void Add_Confinement(MostRemote& m, const PileSection& s) {
    // The confinement inputs may still hold numbers when the section is unconfined, so the flag
    // decides whether they compete.
    if (!s.b_Confined) return;
    m.add("the confinement bar diameter", s.rd_ConfinementBarDiameter, kMm);
    m.add("the confinement bar area", s.rd_ConfinementBarArea, kMm2);
    m.add("the confinement spacing", s.rd_ConfinementSpacing, kMm);
    m.add("the confinement yield stress", s.rd_ConfinementFy, kAsRead);
    if (!s.b_StrainHardening) return;
    // The bars' stress law and the confined concrete's ultimate strain take these as read.
    m.add("the strain-hardening ratio fsu/fy of the bars", s.StrainHardeningParam(1), kAsRead);
    m.add("the strain at the onset of strain hardening of the bars", s.StrainHardeningParam(2),
          kAsRead);
    m.add("the ultimate strain of the bars", s.StrainHardeningParam(3), kAsRead);
}

void Add_Steel(MostRemote& m, const PileSection& s) {
    m.add("the steel yield stress", s.rd_SteelFy, kAsRead);
    m.add("the steel modulus of elasticity", s.rd_SteelModulus, kAsRead);
}

// Serves both a plain H section and an H-shaped core, which use the same four fields. The prefix
// must end in a blank: "the core " gives "the core flange width".
void Add_H_Shape(MostRemote& m, const PileSection& s, std::string_view prefix) {
    const std::string p(prefix);
    m.add(p + "flange width", s.rd_SectionWidth, kMm);
    m.add(p + "section depth", s.rd_SectionDepth, kMm);
    m.add(p + "flange thickness", s.rd_FlangeThickness, kMm);
    m.add(p + "web thickness", s.rd_WebThickness, kMm);
}

void Add_Core(MostRemote& m, const PileSection& s) {
    // A core with this flag is described by a diameter and wall thickness; otherwise its
    // dimensions are taken from the H-shape fields of the section record.
    if (s.b_HasCore) {
        m.add("the core diameter", s.rd_CoreDiameter, kMm);
        m.add("the core wall thickness", s.rd_CoreWallThickness, kMm);
    } else {
        Add_H_Shape(m, s, "the core ");
    }
    // For these two core types the area and inertia are also offered as inputs in their own right,
    // beside the dimensions.
    if (s.i_CoreType == 3 || s.i_CoreType == 4) {
        m.add("the core area", s.rd_CoreAISCArea, kMm2);
        m.add("the core moment of inertia", s.rd_CoreAISCInertia, kMm4);
    }
    m.add("the core yield stress", s.rd_CoreFy, kAsRead);
    m.add("the core modulus of elasticity", s.rd_CoreModulus, kAsRead);
}

void Add_Elastic(MostRemote& m, const PileSection& s) {
    const int32_t shape = s.i_ElasticShape;
    // Shapes with a single set of dimensions keep it in the top fields. Their names therefore
    // carry no "at the top", and their bottom fields are not offered.
    const bool top_only = shape == 4 || shape == 5 || shape == 7 || shape == 8;
    m.add("the modulus of elasticity", s.rd_ElasticModulus, kAsRead);
    if (shape == 1) {
        m.add("the width at the top", s.rd_WidthTop, kMm);
        m.add("the width at the bottom", s.rd_WidthBottom, kMm);
        m.add("the depth at the top", s.rd_DepthTop, kMm);
        m.add("the depth at the bottom", s.rd_DepthBottom, kMm);
    } else if (shape == 2 || shape == 3 || shape == 6) {
        m.add("the diameter at the top", s.rd_WidthTop, kMm);
        m.add("the diameter at the bottom", s.rd_WidthBottom, kMm);
        if (shape == 3) {
            m.add("the wall thickness at the top", s.rd_DepthTop, kMm);
            m.add("the wall thickness at the bottom", s.rd_DepthBottom, kMm);
        }
        if (shape == 6) m.add("the drilled-hole diameter", s.rd_Diameter, kMm);
    } else if (shape >= 7 && s.i_AISCType == 12) {
        m.add("the diameter", s.rd_WidthTop, kMm);
        m.add("the wall thickness", s.rd_DepthTop, kMm);
    } else if (top_only) {
        m.add("the flange width", s.rd_WidthTop, kMm);
        m.add("the section depth", s.rd_DepthTop, kMm);
        m.add("the flange thickness", s.rd_FlangeThickness, kMm);
        m.add("the web thickness", s.rd_WebThickness, kMm);
    }
    if (top_only) {
        m.add("the area", s.rd_AreaTop, kMm2);
        m.add("the moment of inertia", s.rd_InertiaTop, kMm4);
    } else {
        m.add("the area at the top", s.rd_AreaTop, kMm2);
        m.add("the area at the bottom", s.rd_AreaBottom, kMm2);
        m.add("the moment of inertia at the top", s.rd_InertiaTop, kMm4);
        m.add("the moment of inertia at the bottom", s.rd_InertiaBottom, kMm4);
    }
    // Type 11 shares everything above but has no plastic moment capacities to offer.
    if (s.i_SectionType == 12) {
        m.add("the plastic moment capacity at the top", s.rd_MomentCapacityTop, kAsRead);
        m.add("the plastic moment capacity at the bottom", s.rd_MomentCapacityBottom, kAsRead);
    }
}

// The points of the input curves of a type-13 section: the moment and the quantity given with
// it (stiffness or curvature).
void Add_Input_Curves(MostRemote& m, const PileSection& s) {
    const int32_t curves = std::clamp(s.Num_MEI_Thrusts, 0, kMaxMEICurves);
    // The tables are indexed by point first and curve second, the reverse of the order in the
    // message: MEI_Moment(3, 2) is reported as "of curve 2, point 3".
    for (int32_t j = 1; j <= curves; ++j) {
        const int32_t points = std::clamp(s.Num_MEI_Points(j), 0, kMaxMEIPoints);
        for (int32_t k = 1; k <= points; ++k) {
            const std::string point = " of curve " + I0(j) + ", point " + I0(k);
            m.add("the bending moment" + point, s.MEI_Moment(k, j), kAsRead);
            if (s.b_MomentVsCurvature)
                m.add("the curvature" + point, s.MEI_Curvature(k, j), kAsRead);
            else
                m.add("the bending stiffness" + point, s.MEI_EI(k, j), kAsRead);
        }
    }
}

} // namespace

SectionInput fn_Most_Extreme_Input(const PileSection& s) {
    // The order of the calls matters, since the first of equally remote inputs is kept: dimensions
    // are offered before materials and so win a tie.
    MostRemote m;
    const int32_t type = s.i_SectionType;
    switch (type) {
    case 0:
        m.add("the section depth", s.rd_SectionDepth, kMm);
        m.add("the section width", s.rd_SectionWidth, kMm);
        break;
    case 1:
    case 5:
        m.add("the diameter", s.rd_Diameter, kMm);
        break;
    // The input curves are all that type 13 offers; none of the material groups after the switch
    // takes this type.
    case 13:
        Add_Input_Curves(m, s);
        break;
    case 2:
    case 3:
    case 4:
        m.add("the diameter", s.rd_Diameter, kMm);
        m.add("the wall thickness", s.rd_WallThickness, kMm);
        break;
    case 6:
        m.add("the diameter", s.rd_Diameter, kMm);
        m.add("the void diameter", s.rd_VoidDiameter, kMm);
        break;
    case 7:
    case 8:
    case 9:
    case 10:
        // Types 7 to 10 keep their width in rd_Diameter. Types 8 and 10 add a void and types 7 and
        // 8 a chamfer, so type 8 offers all three and type 9 the width alone.
        m.add("the width", s.rd_Diameter, kMm);
        if (type == 8 || type == 10) m.add("the void diameter", s.rd_VoidDiameter, kMm);
        if (type == 7 || type == 8) m.add("the corner chamfer", s.rd_CornerChamfer, kMm);
        break;
    case 11:
    case 12:
        Add_Elastic(m, s);
        break;
    case 15:
    case 16:
        Add_H_Shape(m, s, "the ");
        break;
    case 17:
    case 18:
        if (s.i_AISCType == 12) {
            m.add("the diameter", s.rd_Diameter, kMm);
            m.add("the wall thickness", s.rd_WallThickness, kMm);
        } else {
            Add_H_Shape(m, s, "the ");
        }
        m.add("the area", s.rd_AreaTop, kMm2);
        m.add("the moment of inertia", s.rd_InertiaTop, kMm4);
        m.add("the plastic modulus", s.rd_PlasticModulus, kMm3);
        break;
    default:
        break;
    }
    // The material groups overlap by type. Type 2, for example, takes concrete, bars and steel,
    // type 4 takes steel alone, and types 11 to 13 take none. A new section type has to be entered
    // in each condition that applies to it.
    if (type == 3) Add_Core(m, s);
    if ((type >= 0 && type <= 3) || (type >= 5 && type <= 10)) Add_Concrete(m, s);
    if (type >= 0 && type <= 3) Add_Bars(m, s);
    if (type == 0 || type == 1) Add_Confinement(m, s);
    if ((type >= 2 && type <= 4) || (type >= 15 && type <= 18)) Add_Steel(m, s);
    if (type >= 5 && type <= 10) {
        m.add("the concrete cover over the strands", s.rd_StrandCover, kMm);
        m.add("the initial prestressing force", s.rd_InitialPrestressForce, kAsRead);
    }
    return m.best();
}

SectionInput fn_Most_Extreme_Of(std::initializer_list<SectionInput> inputs) {
    MostRemote m;
    for (const SectionInput& i : inputs) m.add(i.name, i.value, i.si_divisor);
    return m.best();
}

void Input_Error_Section_Overflow(int32_t q, const SectionInput& input, std::string_view quantity,
                                  double computed) {
    // Undoes the reader's conversion so that the user sees the number that was typed: 0.5 m with
    // divisor 1000 is shown as 500. In other unit systems the value is shown unchanged.
    const double shown = Options.IUNITS == IUNITS_SI ? input.value * input.si_divisor : input.value;
    // Told by what the quantity did: an infinity passed the largest number, and so did no
    // number at all that an overflow left behind (infinity less infinity); one that only an
    // underflow can have left (0 over 0) fell below the smallest.
    const bool large =
        std::isinf(computed) || (std::isnan(computed) && std::fetestexcept(FE_OVERFLOW) != 0);
    // The text and the bound below both follow from `large`, so the limit printed agrees with the
    // direction named: about 1.8e308 for the largest number, about 2.2e-308 for the smallest
    // normal one.
    const std::string what =
        "makes the computation of " + std::string(quantity) +
        (large ? " exceed the largest number" : " fall below the smallest number");
    const double bound =
        large ? std::numeric_limits<double>::max() : std::numeric_limits<double>::min();
    // The name is empty when no input was found, as happens when the section number is outside 1
    // to kMaxSections.
    const std::string name = input.name.empty() ? "a value" : input.name;
    Input_Error_Unusable_Against_Wrapped("SECTIONS", name + " of section " + I0(q), shown, what,
                                         bound, "");
}

void Start_Section_Overflow_Watch() {
    // The flag is sticky: once raised it stays up until cleared. Left from an earlier section, it
    // would make a later 0/0 be reported as too large.
    std::feclearexcept(FE_OVERFLOW);
}

bool fn_Section_Values_Finite(std::initializer_list<ComputedValue> values) {
    for (const ComputedValue& v : values) {
        // The caller's order decides which quantity is named, so causes belong before the values
        // derived from them.
        if (std::isfinite(v.value)) continue;
        // The section number is tested before the record is read. If it is out of range, an empty
        // input is reported and the function still returns false.
        const int32_t q = Sections.i_CurrentSection;
        const SectionInput input = q >= 1 && q <= kMaxSections
                                       ? fn_Most_Extreme_Input(Sections.PileSections(q))
                                       : SectionInput{};
        Input_Error_Section_Overflow(q, input, v.quantity, v.value);
        return false;
    }
    return true;
}

bool fn_Section_Value_Finite(std::string_view quantity, double value) {
    return fn_Section_Values_Finite({{quantity, value}});
}

namespace {

/// The largest axial thrust of a load case of the run (lb or kN): each case's own, or each LRFD
/// combination's factored thrust.
double Largest_Case_Thrust() {
    // Absolute values are compared, since a tensile thrust stresses the section as much as a
    // compressive one of equal size. The result stays 0 when there are no cases.
    double largest = 0.0;
    if (Options.b_UseLRFD) {
        const int32_t n = std::clamp(Loading.Num_LRFD_Combinations, 0, kMaxLRFDCombinations);
        for (int32_t k = 1; k <= n; ++k)
            largest = std::fmax(largest, std::fabs(Loading.LRFD_Factored_Axial(k)));
    } else {
        const int32_t n = std::clamp(Loading.Num_Loads, 0, kMaxLoadRows);
        for (int32_t k = 1; k <= n; ++k)
            largest = std::fmax(largest, std::fabs(Loading.PileHeadLoading(k).rd_AxialThrustForce));
    }
    return largest;
}

bool Has_Load_Cases() {
    return Options.b_UseLRFD ? Loading.Num_LRFD_Combinations >= 1 : Loading.Num_Loads >= 1;
}

} // namespace

bool fn_Sections_Fit_Load_Cases() {
    // Only the wide nodal table of a full analysis prints the total stress.
    if (Options.i_Analysis_Type != Constants.i_Analysis_Type_Full || Options.b_PrintSummaryOnly ||
        Options.b_PrintNarrowReport || !Has_Load_Cases())
        return true;
    // One thrust is enough for all sections: P/A grows with |P|, so if the largest gives a finite
    // stress, the smaller ones do too.
    const double thrust = Largest_Case_Thrust();
    const PileSectionsArea& P = Sections;
    const int32_t sections = std::clamp(P.Num_Sections, 0, kMaxSections);
    for (int32_t s = 1; s <= sections; ++s) {
        const PileSection& sec = P.PileSections(s);
        // An embedded pole bends about its pole width, the second width of its entries.
        const bool pole =
            (sec.i_SectionType == 11 || sec.i_SectionType == 12) && sec.i_ElasticShape == 6;
        for (int32_t end = 1; end <= 2; ++end) {
            // End 1 is the top and end 2 the bottom, and the end comes before the section number
            // in these tables.
            const double area = P.SectionArea(end, s);
            // A node's stress is computed only where the pile has an area and an inertia.
            if (area == 0.0 || P.SectionInertia(end, s) == 0.0) continue;
            const double c = (pole ? P.SectionDim2(end, s) : P.SectionWidth(end, s)) / 2.0;
            const std::string at =
                end == 1 ? " at the top of the section" : " at the bottom of the section";
            // The total stress is |P|/A + |M| c/I, and M c/I = (E I kappa) c/I = E c kappa: the
            // stress grows with the case's curvature kappa by E c.
            const double axial = thrust / std::fabs(area);
            const double per_curvature = P.SectionModulus(end, s) * c;
            const std::pair<std::string, double> values[] = {
                {"the axial stress P/A of the largest axial thrust of the load cases" + at, axial},
                {"the bending stress per unit curvature E*c" + at, per_curvature}};
            // The axial stress is tested first and the function stops at the first failure, so one
            // error is written even when both values or several sections fail.
            for (const auto& [quantity, value] : values) {
                if (std::isfinite(value)) continue;
                Input_Error_Section_Overflow(s, fn_Most_Extreme_Input(sec), quantity, value);
                return false;
            }
        }
    }
    return true;
}

int32_t fn_First_Non_Finite_Table_Point(int32_t q, int32_t r) {
    const auto& t = SectionTables;
    // Points are numbered from 1, which leaves 0 free to mean that none was bad; an empty table
    // gives 0 too.
    for (int32_t k = 1; k <= t.Num_MPhiPoints(q, r); ++k)
        if (!std::isfinite(t.MPhi_Curvature(q, r, k)) || !std::isfinite(t.MPhi_Moment(q, r, k)) ||
            !std::isfinite(t.MPhi_EI(q, r, k)))
            return k;
    return 0;
}

} // namespace tarvo
