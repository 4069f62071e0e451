// Pieces shared by the stiff clay criteria (see stiff_clay.h).
#include "soil/stiff_clay.h"

#include <cmath>
#include <string>

#include "common/nodes.h"
#include "common/options.h"
#include "common/py_state.h"
#include "common/soil_profile.h"
#include "common/units.h"
#include "output/errors.h"
#include "output/number_fields.h"
#include "pile/pile_properties.h"
#include "soil/py_contract.h"
#include "soil/strength_lookups.h"

namespace tarvo {

namespace {

// 1000, 2000 and 4000 psf in psi.
constexpr double kUSLimits[3] = {6.944444444444445, 13.88888888888889, 27.77777777777778};
// Indexed by the row that Stiff_Clay_Class returns, so the four entries must stay in order of
// rising cohesion.
constexpr double kEpsilon50[4] = {0.011, 0.007, 0.005, 0.004};
constexpr double kStaticUS[4] = {250.0, 500.0, 1000.0, 2000.0};
// Each cyclic value is 0.4 of the static one in the same row, such as 200 against 500.
constexpr double kCyclicUS[4] = {100.0, 200.0, 400.0, 800.0};

} // namespace

bool Stiff_Clay_Lookups(int32_t i, double xv, StiffClayLookups& out) {
    out.pm = fn_pMult_at_Depth_X(xv);
    if (error_set()) return false;
    out.ym = fn_yMult_at_Depth_X(xv);
    if (error_set()) return false;
    // Leaves the width in Nodes.rd_Pile_Width, so it has to run before that field is copied below.
    Get_Pile_Properties_At_Depth(PY_Depth_Along_Pile(i));
    if (error_set()) return false;
    out.b = Nodes.rd_Pile_Width;
    out.c = fn_c(xv);
    // Describes the strength lookup just made, so it is copied before another lookup can
    // intervene.
    out.at_interface = PYState.b_AtNode;
    return !error_set();
}

int Stiff_Clay_Class(double c, const StiffClayDefaults& d) {
    const double* limits = Options.IUNITS == IUNITS_SI ? d.si_limits : kUSLimits;
    // The comparison is strict, so a cohesion equal to a threshold takes the stiffer row. In US
    // units 10 psi is not below 6.94 but is below 13.89, giving row 1: epsilon-50 of 0.007 and a
    // static k of 500.
    for (int r = 0; r < 3; ++r)
        if (c < limits[r]) return r;
    return 3;
}

bool Stiff_Clay_Default_Available(int32_t i_Layer, std::string_view item, double value,
                                  PYProbe* probe) {
    // Callers ask this before taking a default, because Stiff_Clay_Class would compare a cohesion
    // in any other unit with the psi limits.
    if (Options.IUNITS == IUNITS_USCS || Options.IUNITS == IUNITS_SI) return true;
    if (probe != nullptr) {
        probe->Stop();
        return false;
    }
    Input_Error_Unusable("SOIL LAYERS",
                         std::string(item) + " of layer " + Format_Integer_Minimal(i_Layer) +
                             " (its default needs US customary or SI units)",
                         value);
    return false;
}

double Stiff_Clay_Default_Epsilon_50(double c, const StiffClayDefaults& d) {
    return kEpsilon50[Stiff_Clay_Class(c, d)];
}

double Stiff_Clay_Default_k(double c, bool cyclic, const StiffClayDefaults& d) {
    const int r = Stiff_Clay_Class(c, d);
    if (Options.IUNITS == IUNITS_SI) return cyclic ? d.k_si_cyclic[r] : d.k_si_static[r];
    return cyclic ? kCyclicUS[r] : kStaticUS[r];
}

double Stiff_Clay_Layer_k(int32_t i_Layer, double xv, bool write_back) {
    auto& SP = SoilProfile;
    if (write_back && SP.SubgradeK_Bottom(i_Layer) <= 0.0)
        SP.SubgradeK_Bottom(i_Layer) = SP.SubgradeK_Top(i_Layer);
    const double top = SP.SubgradeK_Top(i_Layer);
    // Repeats the substitution locally, so a probe gets the same k while the soil table stays
    // unchanged.
    const double bottom = SP.SubgradeK_Bottom(i_Layer) <= 0.0 ? top : SP.SubgradeK_Bottom(i_Layer);
    const double thickness = SP.XLayerBottom(i_Layer) - SP.XLayerTop(i_Layer);
    // Also keeps a layer of zero thickness out of the division below.
    if (top == bottom || thickness == 0.0) return top;
    // With 500 at a top depth of 100 and 1000 at a bottom depth of 300, xv = 150 gives 500 + 500 *
    // 50 / 200 = 625.
    return top + (bottom - top) * (xv - SP.XLayerTop(i_Layer)) / thickness;
}

double Stiff_Clay_Slope_Factor(double d, double theta, double sqrt_half) {
    const double t = std::fabs(theta);
    // A zero d counts as negative. For a slope of 10 degrees, matching signs give 1 / 1.176 =
    // 0.850 and opposite signs about 1.214; level ground gives 1 either way, to rounding.
    if ((d > 1e-20) == (theta > 1e-20)) return 1.0 / (1.0 + std::tan(t));
    return std::cos(t) * sqrt_half / std::cos(t + 0.7853981633974483);
}

void Stiff_Clay_Strength_Warnings(double c, const int32_t (&codes)[4], double si_low,
                                  double si_high) {
    if (Options.IUNITS == IUNITS_USCS) {
        // The limits are in psi: 500 / 144 = 3.472 and 8000 / 144 = 55.556.
        if (c < 3.4722222222222223) Record_Warning(codes[0]);
        if (c > 55.55555555555556) Record_Warning(codes[1]);
    } else if (Options.IUNITS == IUNITS_SI) {
        if (c < si_low) Record_Warning(codes[2]);
        if (c > si_high) Record_Warning(codes[3]);
    }
}

} // namespace tarvo
