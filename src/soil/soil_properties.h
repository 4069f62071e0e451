// Soil property lookups at a vertical depth below the pile head: friction angle, epsilon-50,
// the J factor of soft clay, and the average effective unit weight and average undrained
// shear strength from the ground surface down to the depth; and the scope of the memo of the
// lookups by depth, with the memo of the soil results that these lookups, the strength lookups
// and the group-action multipliers share.
// Reads the soil property table and unit-weight profile (SoilProfile), rd_PileLength and
// rd_Increment_Length; on failure writes the error message and the error code; writes the
// soil memo (DepthMemos.Soil).
#pragma once

#include <cstdint>

#include "common/depth_memo.h"
#include "common/run_state.h"

namespace tarvo {

/// While alive, the lookups by depth keep their results and give them again when the same
/// depth is asked (the pile properties, the soil property and strength lookups, the
/// group-action multipliers), after a check on construction that the data they read are still
/// those the kept results were computed from (common/depth_memo.h). For a span in which none of
/// that data changes: the p-y dispatch opens one around each p-y routine call.
class Depth_Memo_Scope {
  public:
    Depth_Memo_Scope();
    ~Depth_Memo_Scope();
    Depth_Memo_Scope(const Depth_Memo_Scope&) = delete;
    Depth_Memo_Scope& operator=(const Depth_Memo_Scope&) = delete;
};

/// The soil results kept per depth.
enum class SoilMemoValue : uint32_t {
    Cohesion,     // fn_c
    CohesionFlag, // b_AtNode after fn_c
    RockQu,       // fn_HB_qu_at_Depth_X
    RockQuFlag,   // b_AtNode after fn_HB_qu_at_Depth_X
    AvgGamma,
    AvgCu,
    Phi,
    E50,
    J,
    PMult,
    YMult,
};

/// The kept result q at depth x: false when there is none, when no scope is open or when an
/// error code is set.
inline bool Soil_Memo_Find(SoilMemoValue q, double x, double& value) {
    auto& M = DepthMemos.Soil;
    if (!M.armed || Run.i_Error_Code != 0) return false;
    const auto* s = M.find(x);
    const auto index = static_cast<uint32_t>(q);
    if (s == nullptr || (s->held & (1u << index)) == 0) return false;
    value = s->value[index];
    return true;
}

/// Keep result q at depth x, unless no scope is open or its computation recorded an error.
void Soil_Memo_Keep(SoilMemoValue q, double x, double value);

/// Friction angle (degrees); Input Data Error 4 and 0 below the deepest point.
double fn_Phi_at_Depth_X(double rd_X);

/// Epsilon-50 (0 where the input gave none); below the deepest point the deepest value.
double fn_E50_at_Depth_X(double rd_X);

/// J factor of soft clay; 0 below the deepest point.
double fn_J_at_Depth_X(double rd_X);

/// Average effective unit weight from the ground surface to rd_X; Input Data Error 15 below
/// the profile.
double fn_Avg_Gamma_to_Depth_X(double rd_X);

/// Average undrained shear strength from the ground surface to rd_X; Input Data Error 3 below
/// the profile.
double fn_Avg_Cu_to_Depth_X(double rd_X);

} // namespace tarvo
