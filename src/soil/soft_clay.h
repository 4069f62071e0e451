// The soft clay family shared by the soft clay and the API soft clay (with J) criteria: the
// quantities of one index and pass, the curve, the default epsilon-50, the sloping-ground
// factors and the per-index driver under the p-y contract; each criterion supplies its J, its
// cyclic listing points, its printed block and its messages.
#pragma once

#include <cstdint>
#include <string_view>

#include "soil/py_probe.h"

namespace tarvo {

/// Everything the family computes for one index and pass.
struct SoftClayPoint {
    int32_t i_Layer = 0;
    int32_t i = 0;
    double xv = 0, z = 0; // vertical depth below the head, equivalent depth
    double b = 0, c = 0, gamma = 0, J = 0, eps50 = 0, pm = 1, ym = 1;
    double Xr = 0;                      // transition depth
    double pu_flat = 0;                 // c b Np before the slope factor and the cap
    double pu_cap = 0;                  // 9 c b
    double F_pos = 1, F_neg = 1, F = 1; // sloping-ground factors
    double pu = 0, pc = 0, pc_x = 0, y50 = 0, Es_lim = 0;
    bool cyclic = false;
};

/// The curve p_c(y) of the family at y >= 0 (without the multipliers).
double Soft_Clay_p(const SoftClayPoint& s, double y);

/// Default epsilon-50 by the cohesion and unit system; false when no row applies.
bool Soft_Clay_Default_Epsilon_50(double c, double& eps50);

/// Ultimate resistance, cyclic values, y50 and the limiting modulus from b, c, gamma, J, eps50,
/// z, the slope factor and the loading type already in s.
void Soft_Clay_Resistance(SoftClayPoint& s);

/// What differs between the two criteria.
struct SoftClayCriterion {
    bool api;                                  // J from the property table, API messages
    double (*cyclic_y)(int32_t k, double y50); // listed y of point k of a cyclic curve
    void (*write_block)(const SoftClayPoint&); // the printed block up to the table
    std::string_view line8_name;               // the curve's name in its Line 8 records
};

/// The per-index driver of the family for one layer; with a probe (py_probe.h) it computes and
/// writes nothing.
void Compute_Soft_Clay_Family(int32_t i_Layer, const SoftClayCriterion& criterion, PYProbe* probe);

} // namespace tarvo
