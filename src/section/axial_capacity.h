// Axial capacities of reinforced-concrete and steel sections (types 0 to 4 and 15 to 18): the
// nominal axial structural capacity in compression, the nominal tensile capacity, the tensile
// load that cracks the concrete, and the concrete constants of the stress laws.
#pragma once

namespace tarvo {

/// The capacities of the section in hand as the two routines below will compute them from the
/// work area (kips or kN), without writing or storing anything: `valid` false for a kind
/// without a formula; `Tcr` 0 for the steel kinds.
struct AxialCapacities {
    bool valid = false;
    bool steel = false;
    double Pn = 0.0, Tcr = 0.0, Tn = 0.0;
};
AxialCapacities fn_Axial_Capacities();

/// Nominal axial structural capacity Pn of the section in hand by its component kind, with the
/// heading of the capacity block and its line; stores `rd_AxialCompCapacity` (kips or kN).
/// Clears `rd_TotalBarArea`. A kind without a formula writes the heading only.
void Compute_Axial_Structural_Capacity();

/// Concrete constants (`rd_Ec`, `rd_ft`, `rd_eps0`, `rd_eps_cr`; 0 without a positive f'c), then
/// the cracking load Tcr and the nominal tensile capacity Tn (both negative) by kind, with
/// their lines; stores `rd_CrackingLoad`, `rd_AxialTensCapacity`, `rd_NetConcreteArea` and
/// `rd_TotalBarArea`.
void Compute_Axial_Tensile_Capacity();

} // namespace tarvo
