// Sections whose arithmetic leaves the range of numbers. A section's areas, inertias, capacities
// and curves are products of its dimensions and materials; a dimension far enough from 1 makes
// one of them overflow (or underflow and then be divided by), and the result is infinite or no
// number at all. Such a section is refused before any of its non-finite values is written or
// kept: Input Data Error 93 names the section, the input value that lies farthest from 1 in
// order of magnitude (the one to correct) with its value as the input data gave it, and the
// computed quantity that left the range.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "common/pile_sections.h"

namespace tarvo {

/// A value of a section as the input data give it: its name in messages ("the diameter"), its
/// value in internal units and the divisor by which the reader turned it into internal units in
/// SI runs (1000 for a length read in millimetres, 1 for a stress or a force).
struct SectionInput {
    std::string name;
    double value = 0.0;
    double si_divisor = 1.0;
};

/// A computed value of the section in hand, with its name in messages ("the gross area").
struct ComputedValue {
    std::string_view quantity;
    double value;
};

/// Of the values of section record `sec` that its computations start from (dimensions, bars,
/// materials, tabulated and elastic properties), the one farthest from 1 in order of magnitude;
/// the first of equals. A value of 0 is never taken.
SectionInput fn_Most_Extreme_Input(const PileSection& sec);

/// Of `inputs`, the one farthest from 1 in order of magnitude; the first of equals.
SectionInput fn_Most_Extreme_Of(std::initializer_list<SectionInput> inputs);

/// Input Data Error 93 for section `q`: the value of `input` (in input units) "makes the
/// computation of <quantity> exceed the largest number" when the quantity came out `computed`
/// infinite or no number after an overflow since Start_Section_Overflow_Watch, or "fall below the
/// smallest number" when it came out no number otherwise, as a quotient of values that
/// underflowed does. Its problem lines are wrapped at 80 columns.
void Input_Error_Section_Overflow(int32_t q, const SectionInput& input, std::string_view quantity,
                                  double computed);

/// Forget the overflows of earlier computations: a quantity that comes out no number after this
/// is told to have passed the largest number when one of the computations since overflowed.
void Start_Section_Overflow_Watch();

/// True when every value is finite. Otherwise Input Data Error 93 for the section in hand
/// (`Sections.i_CurrentSection`), naming its most extreme input and the first quantity that is
/// not finite.
bool fn_Section_Values_Finite(std::initializer_list<ComputedValue> values);

/// The same for one value.
bool fn_Section_Value_Finite(std::string_view quantity, double value);

/// Before any analysis, in a full analysis whose load cases print the total stress of their
/// nodes (|P|/A + |M| c/I, the wide nodal table): at the top and bottom of every section with an
/// area and an inertia, the axial stress of the largest thrust of the load cases and the
/// bending stress per unit curvature E*c must be numbers. False, with Input Data Error 93
/// naming the section's most extreme input and the quantity, when one is not.
bool fn_Sections_Fit_Load_Cases();

/// The first point of the moment-curvature table of section q at thrust index r whose
/// curvature, moment or stiffness is not a finite number; 0 when every point holds numbers.
int32_t fn_First_Non_Finite_Table_Point(int32_t q, int32_t r);

} // namespace tarvo
