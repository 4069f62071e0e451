// The further analyses of a run, each repeating the set-up and iteration of a load case
// (case_run.h) with its own cases, limits and stop rules: the pile-head stiffness-matrix cases
// (stiffness_cases.cpp), the push-over (pushover.cpp), the pile-head deflection against pile
// length study of a load case (length_study.cpp) and the buckling analysis (buckling.cpp).
// Each works on rows of the loading table with Num_Loads set to its own count; every way it
// ends puts Num_Loads, the pile length and the increment length back. An error recorded inside
// one ends it at once, with the code left set for the run to return.
#pragma once

#include <cstdint>

namespace tarvo {

/// The stiffness matrix after the load cases: row 1 of the loading table kept, the stiffness
/// cases run with b_Computing_Kmatrix set, the stiffness report written, row 1 put back.
void Run_Pile_Head_Stiffness_Matrix();

/// The 2N stiffness cases; their pile-head values go to K_Top*_of_Case with a converged flag
/// per case. Method 1 runs no case unless load case 1 converged in this run.
void Compute_Pile_Head_Stiffness_Matrix();

/// The push-over steps and their report; a stop writes the zero Line 16 instead.
void Compute_Pushover_Analysis();

/// The study of load case i_Load_Case (converged and reported): up to 20 shorter piles, their
/// report and plot records. Leaves the nodes and loads of the full-length pile.
void Compute_Ytop_Vs_Pile_Length(int32_t i_Load_Case);

/// The buckling trials, the hyperbolic fit, the capacity and their report; an error writes
/// the zero Line 18.
void Compute_Pile_Buckling();

/// The hyperbola through the recorded buckling trials and the capacity it gives, limited by the
/// maximum compression and the largest thrust reached (BucklingResults).
void Fit_Buckling_Hyperbola();

} // namespace tarvo
