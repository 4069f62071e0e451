// Confined concrete of a confined rectangular pile or drilled shaft (Mander, Priestley and
// Park, 1988): peak stress and strain, ultimate strain and curve exponent, with the
// strain-hardening data of the longitudinal bars copied for the stress laws.
#pragma once

#include "common/pile_sections.h"

namespace tarvo {

/// The parameters of one section's confinement, in ksi (US customary) or kPa. The model stops
/// (`complete` false, the rest 0) at a spacing, bar count or core size it cannot divide by,
/// or at rho_cc >= 1; `fn_Section_Data_Usable` refuses such sections, and a secant modulus
/// outside (0, Ec), before anything is printed.
struct ConfinementParameters {
    bool complete = false;
    bool rectangular = false; // rectangular confinement (bars not in a circle)
    double fyh = 0.0, fc = 0.0;
    double h = 0.0;            // half the clear spacing of the sets
    double ds = 0.0;           // circular: diameter of the confined core
    double bc = 0.0, dc = 0.0; // rectangular: core width and depth
    double rho_cc = 0.0, ke = 0.0, rho_s = 0.0;
    double fl = 0.0, fcc = 0.0, eps_cu = 0.0, eps_cc = 0.0, Ec = 0.0, Esec = 0.0, r = 0.0;
};

/// The confinement of `sec` with the total area `As` of its longitudinal bars.
ConfinementParameters fn_Confinement_Of(const PileSection& sec, double As);

/// The total area of the work bars of the section in hand, as the confinement takes it.
double fn_Work_Bar_Area();

/// Confinement of the section in hand (`i_CurrentSection`): `rd_fcc`, `rd_eps_cc`, `rd_r`,
/// `rd_eps_cu`, `rd_TotalBarArea` (the work bars' areas summed) and the strain-hardening
/// copies, with the result lines of the section's report.
void Compute_Confined_Concrete();

} // namespace tarvo
