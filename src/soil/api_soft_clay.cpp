// API soft clay p-y curves: the soft clay curve with J taken from the soil property table,
// with its own cyclic listing points and printed block.
// Reads and writes as the soft clay criterion (soft_clay.h).
#include <algorithm>
#include <cmath>

#include "common/options.h"
#include "common/units.h"
#include "output/plot_catalogue.h"
#include "output/report.h"
#include "output/text_file.h"
#include "soil/py_contract.h"
#include "soil/py_pass.h"
#include "soil/soft_clay.h"

namespace tarvo {

namespace {

constexpr int32_t kPoints = 17;

double api_cyclic_y(int32_t k, double y50) {
    static constexpr double kRatio[kPoints] = {0.0, 0.05, 0.1, 0.2, 0.3, 0.4, 0.5,  0.6, 0.8,
                                               1.0, 1.5,  2.0, 2.5, 3.0, 9.0, 15.0, 16.0};
    return kRatio[k - 1] * y50;
}

void write_api_block(const SoftClayPoint& s) {
    const bool si = Options.IUNITS == IUNITS_SI;
    const bool cycles = Options.rd_Number_of_Cycles >= 2.0;
    const char* load = si ? "kN/m" : "lb/in";
    Write_Lines(ReportFile,
                {"", "",
                 cycles
                     ? "p-y Curve Computed Using the Soft Clay Criteria with J for Cyclic Loading"
                     : "p-y Curve Computed Using the Soft Clay Criteria with J for Static Loading",
                 ""});
    Write_PY_Depth_Lines(s.i_Layer, s.xv, 12);
    Write_PY_Slope_Lines(s.z);
    if (si) {
        Write_PY_Value("Pile diameter", s.b * 1000.0, 3, "mm");
        Write_PY_Value("Average effective unit weight", s.gamma, 5, "kN/m3");
        Write_PY_Value("Undrained cohesion", s.c, 3, "kPa");
    } else {
        Write_PY_Value("Pile diameter", s.b, 3, "in");
        Write_PY_Value("Average effective unit weight", s.gamma * 1728.0, 5, "pcf");
        Write_PY_Value("Undrained cohesion", s.c * 144.0, 3, "psf");
    }
    Write_PY_Value("Epsilon_50", s.eps50, 3);
    Write_PY_Value("J parameter", s.J, 3);
    Write_PY_Value("pu_s", s.pu_flat, 3, load);
    Write_PY_Value("pu_d", s.pu_cap, 3, load);
    Write_PY_Value("y_50", s.y50, 5, si ? "m" : "in");
    Write_PY_Value("p-multiplier", s.pm, 3);
    Write_PY_Value("y-multiplier", s.ym, 3);
    // The number of cycles may be left by an earlier run, so it may lie beyond any count: it is
    // shown at the largest one rather than converted out of range.
    if (cycles)
        Write_PY_Integer(
            "Number of cycles of loading",
            static_cast<int32_t>(std::min(std::trunc(Options.rd_Number_of_Cycles), 2147483647.0)),
            12);
    // One pass has a wording of its own; the two-pass labels follow the common pattern.
    Write_PY_Line7(s.i, kPoints, kLine7_Name_API_Soft_Clay, /*two_way=*/true,
                   kLine7_API_Soft_Clay_US, kLine7_API_Soft_Clay_SI);
    Write_PY_Value("Positive-y Sloping Ground Factor", s.F_pos, 3);
    Write_PY_Value("Negative-y Sloping Ground Factor", s.F_neg, 3);
    Write_PY_Value("Sloping Ground Factor", s.F, 3);
    Write_PY_Value("pu_static", s.pu, 3, load);
    if (cycles) Write_PY_Value("pu_cyclic", s.pc, 3, load);
}

} // namespace

void Compute_PY_API_Soft_Clay(int32_t i_Layer) {
    static const SoftClayCriterion criterion = {true, api_cyclic_y, write_api_block,
                                                kLine8_Name_API_Soft_Clay};
    Compute_Soft_Clay_Family(i_Layer, criterion, Active_PY_Probe());
}

} // namespace tarvo
