// The finite-difference beam-column solver: one linear solution of the pile for the current
// soil moduli, bending stiffnesses, nodal loads, axial thrust and pile-head condition.
// Reads the node arrays, the solver scalars and the tip shear curve; writes
// Deflection_at_Node(1..n+1), rd_Y_Node0, rd_Y_NodeM1, rd_Tip_Shear, EI_at_Node(2), the
// convergence measure (dYmax, i_dYmax_Node, Delta_dYmax, rd_dYmax_Prev) and the head system.
#pragma once

#include <cstdint>

#include "common/fixed_array.h"

namespace tarvo {

/// Set the pile-head condition of type 1 to 5 (1 shear and moment, 2 shear and slope, 3 shear
/// and rotational stiffness, 4 deflection and moment, 5 deflection and slope) from its two
/// values, condition 1 first. Another type sets no head value.
void Set_Head_Condition(int32_t type, double condition1, double condition2);

/// The deflections a case or step starts from: every node, the node below the tip and the two
/// fictitious nodes above the head at zero, so that nothing of an earlier solution reaches the
/// bending stiffness or the moments computed before the first solution.
void Clear_Deflections();

/// One solution; i_Iteration is 1 for the first solution of a case. A singular head system
/// records Runtime Error 11 and leaves the deflections of the previous solution.
void Solve_Beam_Column(int32_t i_Iteration);

/// Solve the leading n x n block (n is 4 or 5) of A for x by elimination without row
/// exchange. A and b are overwritten. A small pivot records Runtime Error 11 with a dump of
/// the system and leaves x unchanged.
void Solve_Gauss(Array2<double, 5, 5>& A, Array1<double, 5>& b, Array1<double, 5>& x, int32_t n);

} // namespace tarvo
