// Axial forces and bending moments of a section's components for a trial strain state: the
// slices' stresses times their areas, summed over the slices.
#pragma once

namespace tarvo {

/// Slice strains at the curvature of the point in hand (`MC_Curvature`(`i_CurvePoint`,
/// `i_Thrust`)) and the neutral-axis depth `NA_Depth`, the stresses of the kind's components,
/// their forces and the total `rd_AxialForce` (compression positive). Allocates nothing.
void Compute_Axial_Thrust_Force(double NA_Depth);

/// Three evaluations of `Compute_Axial_Thrust_Force`, at NA_Depth[0], [1], [2] in this order,
/// their totals in `Force`: the state afterwards is that of the third; `b_Cracked_Any` is true
/// when any of them left the concrete cracked. Sections of concrete and reinforcing bars run
/// the three in one pass over the slices, with identical results.
void Compute_Axial_Thrust_Forces(const double (&NA_Depth)[3], double (&Force)[3],
                                 bool& b_Cracked_Any);

/// An evaluation of `Compute_Axial_Thrust_Force` whose forces are not used: it leaves the
/// flags as that evaluation would (`b_ConcreteCracked`, `b_SteelStressLimit`,
/// `b_SteelYielded`); the slice arrays, forces and trial state may be left as they were, for
/// the next evaluation to overwrite.
void Compute_Axial_Thrust_Flags(double NA_Depth);

void Compute_Concrete_Force();             // rd_ConcreteForce (cover + core when confined)
void Compute_Rebar_Force();                // RebarSliceForce, rd_RebarForce
void Compute_Casing_Force();               // CasingSliceForce, rd_CasingForce
void Compute_Core_Force();                 // SteelSliceForce of the core, rd_CoreForce
void Compute_Concrete_Force_Inside_Core(); // rd_InnerConcreteForce
void Compute_HPile_Force();                // SteelSliceForce of the H-pile, rd_HPileForce

// Component moments about mid-depth, from the stresses and slice forces of the last force
// evaluation.
void Compute_Concrete_Moment();      // rd_ConcreteMoment
void Compute_Concrete_Moment_2();    // rd_ConcreteMoment of a confined section
void Compute_Concrete_Core_Moment(); // rd_InnerConcreteMoment
void Compute_Rebar_Moment();         // rd_RebarMoment
void Compute_Core_Moment();          // rd_CoreMoment
void Compute_Casing_Moment();        // rd_CasingMoment
void Compute_Steel_Pipe_Moment();    // rd_CasingMoment of a steel pipe
void Compute_HPile_Moment();         // rd_HPileMoment

} // namespace tarvo
