// The probe of a layer's p-y curves and the quiet soil lookups (see py_probe.h).
#include "soil/py_probe.h"

#include <cmath>

#include "common/nodes.h"
#include "common/run_state.h"

namespace tarvo {

namespace {

constinit bool b_LookupsQuiet = false;
// One pointer, not a stack: when an inner Active_Probe ends, no probe is active, even if an outer
// one is still alive.
constinit PYProbe* p_ActiveProbe = nullptr;

} // namespace

// Multipliers need only be finite, so zero or negative ones pass, as does the default stiffness of
// 0. A failure counts as stopped, not as found.
bool PYProbe::Inputs(double width, double p_multiplier, double y_multiplier, double stiffness) {
    const bool usable = std::isfinite(width) && width > 0.0 && std::isfinite(p_multiplier) &&
                        std::isfinite(y_multiplier) && std::isfinite(stiffness) && stiffness >= 0.0;
    if (!usable) stopped_ = true;
    return usable;
}

// A later failing call would overwrite the stored index and value, so the first one survives only
// if the routine returns on false.
bool PYProbe::Finite(int32_t i, std::initializer_list<double> values) {
    for (double v : values)
        if (!std::isfinite(v)) {
            found_ = true;
            index_ = i;
            value_ = v;
            return false;
        }
    return true;
}

// Es may be finite while the product overflows: 1e308 times an increment of 12 is infinite, and
// that infinity is the value kept.
bool PYProbe::Modulus(int32_t i, double Es) {
    return Finite(i, {Es, Es * Nodes.rd_Increment_Length});
}

Active_Probe::Active_Probe(PYProbe& probe) {
    p_ActiveProbe = &probe;
}

Active_Probe::~Active_Probe() {
    p_ActiveProbe = nullptr;
}

PYProbe* Active_PY_Probe() {
    return p_ActiveProbe;
}

Quiet_Soil_Lookups::Quiet_Soil_Lookups() {
    b_LookupsQuiet = true;
}

Quiet_Soil_Lookups::~Quiet_Soil_Lookups() {
    b_LookupsQuiet = false;
}

bool Soil_Lookups_Quiet() {
    return b_LookupsQuiet;
}

void Record_Quiet_Error(int32_t code) {
    Run.i_Error_Code = code;
}

} // namespace tarvo
