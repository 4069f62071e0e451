// Non-linear bending stiffness at the nodes: the secant stiffness M/phi of each node's section
// moment-curvature curve at the node's curvature, between the two thrust levels that bracket
// the case's axial thrust; and the initial stiffness that rule gives a pile at a depth. Reads
// the section tables, the node arrays, the section records and the analysis type; writes
// EI_at_Node, EI_Initial_at_Node and (in a US customary run) rescales Pile_Moment_at_Node to
// kip-in.
#pragma once

#include <cstdint>

namespace tarvo {

/// True when the bending stiffness follows the sections' moment-curvature curves (a full
/// analysis); otherwise every node keeps its elastic stiffness.
bool Nonlinear_Bending_Stiffness();

/// Update EI_at_Node and EI_Initial_at_Node of every node. i_Thrust_Index is the caller's
/// thrust index into AxialThrust (kept for the call form; the bracketing index of each node is
/// chosen from its own section's thrust list) and rd_Thrust the case's axial thrust in the
/// units of the tables. Between two levels the stiffness and the initial stiffness are both
/// interpolated at the thrust; a thrust on a level takes that level's values.
void Update_Nonlinear_EI(int32_t i_Thrust_Index, double rd_Thrust);

/// The update for a case whose curves were computed at its own level i_Level of the run's
/// thrust list (an LRFD combination: its factored thrust over its moment resistance factor):
/// every section analysed at the run's list reads that level alone; a type-13 section, tabled
/// at its own curve thrusts, brackets rd_Thrust (the case's thrust) among them. i_Level 0
/// (a thrust that has no level) is the update of Update_Nonlinear_EI.
void Update_Nonlinear_EI_At_Level(int32_t i_Level, double rd_Thrust);

/// Stiffness of node k from the curve of section q at thrust index r; sets
/// EI_Initial_at_Node(k).
double fn_EI_at_Node(int32_t k, int32_t q, int32_t r);

/// The bending stiffness the update gives a pile at depth x (along the pile) at zero curvature
/// and the first thrust level of its section: the first point of that section's curve, as
/// EI_Initial_at_Node holds it at the start of a case whose thrust is at or below that level;
/// the elastic stiffness at x for an elastic or elastic-plastic section, for a section without
/// a curve and when the stiffness does not follow the curves. Needs no node, so it serves
/// before the first case; below the tip the last section stands. Sets the pile properties at x
/// (Get_Pile_Properties_At_Depth).
double fn_Initial_EI_at_Depth(double x);

} // namespace tarvo
