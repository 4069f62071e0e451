// Axial forces and bending moments of a section's components for a trial strain state: the
// slices' stresses times their areas, summed over the slices.
#pragma once

namespace tarvo {

/// Slice strains at the curvature of the point in hand (`MC_Curvature`(`i_CurvePoint`,
/// `i_Thrust`)) and the neutral-axis depth `NA_Depth`, the stresses of the kind's components,
/// their forces and the total `rd_AxialForce` (compression positive). Allocates nothing.
void Compute_Axial_Thrust_Force(double NA_Depth);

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
