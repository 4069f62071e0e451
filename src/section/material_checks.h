// Input Data Error 93 for concrete and confinement data that the section analysis cannot
// use, checked before a section's block is printed.
#pragma once

namespace tarvo {

/// True when the concrete and confinement data of the section in hand (`i_CurrentSection`)
/// can be used: f'c > 0 for every section with concrete; for a confined section a positive
/// spacing, bar counts nx and ny of at least 1 where the rectangular confinement applies (given
/// only with "Rebar in Rectangular Layout"), a positive core size, rho_cc < 1 and a secant
/// modulus between 0 and Ec. Otherwise writes Input Data Error 93 naming the section and the
/// value, and returns false.
bool fn_Section_Data_Usable();

/// True when `fc`, the work f'c of the section in hand, is positive; otherwise Input Data
/// Error 93 for it.
bool fn_Concrete_Strength_Usable(double fc);

} // namespace tarvo
