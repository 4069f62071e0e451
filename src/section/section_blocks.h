// The set-up block of each analysed section type (0 to 10 and 15 to 18): the section work
// area from the section record, the conversion of US customary stresses to ksi, the bar
// positions, and the "Dimensions and Properties" block of the report with the confinement,
// axial capacities or strand data of the type.
#pragma once

namespace tarvo {

/// Runs the block of the section in hand (`i_CurrentSection`). False when the bars could not
/// be placed (Runtime Error 39 or 40 is set), a value the block would write or keep is not a
/// number (its arithmetic passed the largest number) or a bar or strand lies outside the
/// section (Input Data Error 93); nothing of the block is written then. Errors raised inside the
/// block leave the error code set and the block goes on.
bool Set_Up_Section_Block();

/// True when the dimensions of the section in hand that the analysis divides by are positive
/// (type 0: depth and width; types 1 to 10: diameter or width; steel shapes: modulus, yield
/// stress, steel area and half depth; a steel area that is no number is refused as past the
/// range of numbers). Otherwise Input Data Error 93 naming the section.
bool fn_Section_Dimensions_Usable();

} // namespace tarvo
