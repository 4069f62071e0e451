// One pile case, set up and iterated: shared by the load-case loop and the further analyses
// (stiffness-matrix cases, push-over steps, length-study trials, buckling trials), each of which
// sets its own head condition, limits and stop rules around these pieces.
//
// Reads the options, the loading table and profiles, the pile sections and the soil profile;
// writes the node arrays, the solver scalars and head condition (Nodes), the soil moduli and
// movements at the nodes, the bending stiffness, the running extremes of Results and PYState.
#pragma once

#include <cstdint>

#include "soil/rock_prepass.h"

namespace tarvo {

/// How the nodal loads of a case are set. Neither way includes a load from soil movement: that
/// load enters with the case's first p-y pass (before its first solution where the case has
/// a first pass, after it otherwise), from moduli of the case's own deflections, so that no
/// other case's soil moduli decide where a case starts.
enum class CaseLoads {
    Distributed, // from the case's distributed-load profile (zero in an LRFD run, whose
                 // factored loads the load-case loop sets itself)
    Kept,        // the distributed loads the last load case set (Keep_Case_Loads), the same
                 // for every case and step (a run without load cases: Distributed)
};

/// Keep the distributed loads the last load case set at the nodes (its profile, or the factored
/// loads of the last LRFD combination), for the cases set up with CaseLoads::Kept.
void Keep_Case_Loads();

/// The load case whose soil-movement profile the further analyses carry under
/// "UseSoilMovement ALL": the last one, whose movement the loop leaves at the nodes (0, none,
/// in a run without load cases).
int32_t Last_Movement_Case();

/// Nodes along the pile at its present length (rd_PileLength): depths with the tip at the
/// length exactly, elastic bending stiffness, sections and layers, loads, the LRFD load tables
/// in an LRFD run, and soil movements: cleared, then profile 0 under "UseSoilMovement ONE" and
/// profile `movement_case` under "ALL" (0: none), each only when it has more than one point.
void Set_Up_Case_Nodes(CaseLoads loads, int32_t movement_case);

/// The head condition, its two values and the axial thrust of row `row` of the loading table.
/// The tip shear restarts at 0.
void Set_Row_Head_Condition(int32_t row);

/// The head condition and axial load of load case k: LRFD combination k in an LRFD run, else
/// row k of the loading table. The tip shear restarts at 0.
void Set_Pile_Head_Condition(int32_t k);

/// The axial load of the solution in the units of the section tables (kips in US customary
/// runs).
double Axial_Load_For_Sections();

/// The level of the run's thrust list that LRFD combination k's curves were computed at (its
/// factored thrust over its moment resistance factor); 0 outside an LRFD run and for a thrust
/// that has no level.
int32_t Thrust_Level_Of_Combination(int32_t k);

/// The bending-stiffness update of a full analysis (analysis type 3 or more) at the case's
/// axial load, or at `thrust_level` of the run's thrust list when it is from 1 (an LRFD
/// combination, Thrust_Level_Of_Combination); nothing for other analysis types.
void Update_Bending_Stiffness(int32_t thrust_level = 0);

/// The start of a case's iteration once its nodes and head condition are set: zero
/// deflections (the two fictitious nodes above the head included), the moduli preset and rock
/// pre-pass, the bending stiffness at the case's thrust and, when `first_pass`, the first p-y pass
/// with its checks; the bending stiffness at `thrust_level` as for Update_Bending_Stiffness.
/// False when an error was recorded.
bool Start_Case_Iteration(RockPrePass which, bool first_pass, int32_t thrust_level = 0);

struct IterationRules {
    /// The excessive-deflection stop is tested after this many iterations.
    int32_t excessive_after = 10;
    /// The pass after solution `it` is numbered `it` (the load-case loop: its pass after the
    /// first solution repeats the first-pass checks); otherwise `it` + 1, so that the checks of
    /// a first pass never run after a solution.
    bool first_checks_after_solution = false;
    /// The load case whose iteration lines go to the runtime message file and, for the last
    /// five iterations allowed, to the report; 0 for none.
    int32_t logged_case = 0;
    /// The level of the run's thrust list the case's bending stiffness is read at
    /// (Update_Bending_Stiffness); 0 for the case's axial load.
    int32_t thrust_level = 0;
};

enum class CaseEnd { Converged, NotANumber, ExcessiveDeflection, IterationLimit, Error };

struct CaseOutcome {
    CaseEnd end = CaseEnd::Error;
    int32_t iteration = 0;  // the last iteration; i_IterationsLimit + 1 for the limit
    double dYmax_min = 0.0; // smallest change of deflection over the iterations
};

/// Iterate solution, checks, p-y pass and bending-stiffness update: converged when the change
/// of deflection is within the tolerance after more than 5 iterations; not a number when the
/// head deflection or the change is not a number; excessive deflection when the change is above
/// the tolerance after more than `excessive_after` iterations and the head deflection is at or
/// above the limit; the iteration limit when the last iteration allowed ends otherwise.
CaseOutcome Iterate_Case(const IterationRules& rules);

/// A trial of the length study or the buckling analysis, its nodes and head condition set:
/// started with a first p-y pass and iterated. Ended when the trials end (any outcome but
/// convergence, an error included); a converged trial is Recorded when its head deflection is
/// within the deflection limit and its change of deflection strictly within the tolerance,
/// otherwise Passed over (the next trial goes on).
enum class TrialResult { Ended, Recorded, Passed };
TrialResult Run_Trial_Case();

/// Extremes of the nodal results of a solution, every node evaluated from the head down.
struct NodalExtremes {
    double head_shear = 0.0;
    double max_moment = 0.0; // signed value of largest magnitude (the first node on a tie)
    double max_shear = 0.0;
    double abs_moment = 0.0; // largest magnitude and its depth (the deepest node on a tie)
    double depth_abs_moment = 0.0;
    double abs_shear = 0.0;
    double depth_abs_shear = 0.0;
};

/// Evaluate nodes 1..n (slope, moment, shear) and gather their extremes; the signed maxima
/// also go to Results.rd_Max_Moment and rd_Max_Shear with their depths.
NodalExtremes Sweep_Nodal_Results();

/// A point count of a further analysis above what its tables hold: writes "Note: " with the
/// count read to the report and the runtime message file and lowers the count to 101. A
/// count below 0 is taken as 0.
void Limit_Analysis_Count(int32_t& count);

} // namespace tarvo
