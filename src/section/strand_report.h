// Strands of a prestressed section: their data loaded into the section work area, the stress
// law chosen from the strand grade, and the strand details and geometry of the report.
#pragma once

namespace tarvo {

/// Loads the prestress and strand data of the section in hand into the work area (fpu in ksi
/// or kPa, the strand modulus as the strand table gives it), sets `i_BarLaw` from the grade
/// (a grade outside 0 to 5 leaves it) and writes "Prestressing Strand Details" and
/// "Prestressing Strand Geometry".
void Report_Prestressing_Strands();

} // namespace tarvo
