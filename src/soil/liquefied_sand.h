// The empirical p-y relation of liquefied sand, p = A (B y)^C for the reference pile with y in
// millimetres and p in kN/m, whose coefficients grow with the normalized depth below the
// ground surface and whose resistance is capped at 15 kN/m. The liquefied-sand criterion
// scales it by its diameter factor; the hybrid criterion takes it as its dilative curve.
// Also the unit-system check of both criteria, whose relations are converted from US
// customary or SI units only.
#pragma once

#include <cstdint>
#include <string_view>

#include "soil/py_probe.h"

namespace tarvo {

/// The relation at one normalized depth.
struct LiquefiedSandRelation {
    double A = 0.0, B = 0.0, C = 0.0;
    double f = 0.0;      // resistance at 150 mm, at most 15 kN/m
    bool capped = false; // the resistance at 150 mm is 15 kN/m or more
    double yu_mm = 0.0;  // deflection at which the relation reaches f, mm

    /// Resistance of the reference pile at y_mm millimetres, kN/m, without the cap.
    double p(double y_mm) const;
};

/// The relation at normalized depth zn (metres below the ground surface, or the effective
/// stress divided by 10 kN/m3).
LiquefiedSandRelation Liquefied_Sand_Relation(double zn);

/// False, with Input Data Error 93 naming layer i_Layer and its soil type, in a run whose
/// unit system is neither US customary nor SI; with a probe, the probe stopped instead.
bool Liquefied_Sand_Units_Usable(int32_t i_Layer, std::string_view soil_type, PYProbe* probe);

} // namespace tarvo
