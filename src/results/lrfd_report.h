// The LRFD capacity checks: for every load combination and pile section the factored moment
// and shear capacities, the developed moment and shear and their fractions of the capacities,
// with a Pass or FAIL verdict per check, and the combination and section of greatest demand.
#pragma once

namespace tarvo {

/// After the section analysis of an LRFD run and before its load cases: every factored moment
/// capacity that a check can take (the resistance factor for moment times a nominal capacity of
/// the section: at the combination's thrust, or at any node of an elastic-plastic section) must
/// be a number. Otherwise Input Data Error 93 names the resistance factor of the first such
/// combination, with the capacity and the section, and the result is false. True at once in a
/// run without LRFD.
bool fn_LRFD_Moment_Capacities_In_Range();

/// Compute every check from scratch and print one LRFD performance table in the layout of
/// Results.LRFD_Column_Kind, LRFD_Column_Width and LRFD_Column_Gap, ended by its closing line.
/// Each FAIL cell printed records warning -400. Reads Results, Loading (factored loads,
/// factors, thrust list), Sections, SectionTables, Nodes, Options.
void Report_LRFD_Results();

/// The greatest-demand block from the values left by the last Report_LRFD_Results call (the
/// shear block only when the shear checks are shown).
void Report_LRFD_Greatest_Demand();

/// True when the shear checks are shown: some pile section has an input shear capacity. A
/// section without one prints "N/A" in its shear cells, so no section's shear failure is
/// hidden by the layout of another.
bool LRFD_Shear_Checked();

} // namespace tarvo
