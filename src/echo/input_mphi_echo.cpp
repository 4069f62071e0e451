// Lines of a section given by input nonlinear bending properties (type 13) within the pile
// structure echo: one table per axial thrust, and the completion of the third quantity of
// every point, stored in the section record for the section analysis:
// curvature = M / EI for moment-versus-EI input, EI = M / curvature for moment-versus-
// curvature input. A zero divisor stores 0 (the first point of a curve from the origin; a
// stiffness of 0 is refused later by the section analysis).
#include <algorithm>
#include <string>

#include "common/options.h"
#include "common/pile_sections.h"
#include "common/text.h"
#include "common/units.h"
#include "echo/echo.h"
#include "echo/echo_lines.h"
#include "output/report.h"

namespace tarvo {

namespace {

double Quotient_Or_Zero(double numerator, double denominator) {
    return denominator == 0.0 ? 0.0 : numerator / denominator;
}

void Curve_Table(const PileSection& s, int32_t j, int32_t n, bool vs_ei) {
    const bool us = Options.IUNITS == IUNITS_USCS;
    const bool si = Options.IUNITS == IUNITS_SI;
    Write_Label((vs_ei ? "   Number of Moment-vs.-EI Points on Curve "
                       : "   Number of Moment-vs.-Curvature Points on Curve ") +
                Int_Text(j));
    int32_t width = 15;
    Write_Integer_Field(s.Num_MEI_Points(j), width);
    End_Report_Line();
    ReportFile.line();
    if (vs_ei) {
        ReportFile.line(
            "   Point         Bending Moment         Bending Stiffness        Computed Curvature ");
        if (us)
            ReportFile.line("    No.              in-lbs                  lb-in2                  "
                            "radians/inch   ");
        if (si)
            ReportFile.line("    No.            kN-meters                 kN-m2                  "
                            "radians/meter   ");
    } else {
        ReportFile.line(
            "   Point         Bending Moment            Computed EI            Bending Curvature ");
        if (us)
            ReportFile.line("    No.              in-lbs                   lb-in2                 "
                            "radians/inch   ");
        if (si)
            ReportFile.line("    No.            kN-meters                  kN-m2                 "
                            "radians/meter   ");
    }
    ReportFile.line(
        "   -----      --------------------     --------------------     --------------------");
    for (int32_t k = 1; k <= n; ++k) {
        ReportFile.write(std::string(3, ' '));
        int32_t w4 = 4;
        Write_Integer_Field(k, w4);
        Write_Blanks(7);
        Write_Real_Field(s.MEI_Moment(k, j), 20);
        Write_Blanks(5);
        Write_Real_Field(s.MEI_EI(k, j), 20);
        Write_Blanks(5);
        Write_Real_Field(s.MEI_Curvature(k, j), 20);
        End_Report_Line();
    }
}

} // namespace

void Echo_Input_MPhi_Section(int32_t n) {
    PileSection& s = Sections.PileSections(n);
    Echo_Real_Line("   Length of section", s.rd_Length, UnitLabels.UnitLabel_Depth);
    Echo_Real_Line("   Section diameter", s.rd_Diameter, UnitLabels.UnitLabel_Deflection);
    Echo_Real_Line("   Shear capacity of section",
                   s.rd_ShearCapacity > 0.0 ? s.rd_ShearCapacity : 0.0, UnitLabels.UnitLabel_Force);
    Echo_Integer_Line("   Number of axial thrust force values", s.Num_MEI_Thrusts);

    const int32_t num_curves = std::clamp(s.Num_MEI_Thrusts, 0, kMaxMEICurves);
    for (int32_t j = 1; j <= num_curves; ++j) {
        const int32_t points = std::clamp(s.Num_MEI_Points(j), 0, kMaxMEIPoints);
        ReportFile.line();
        Echo_Real_Line("   Axial Thrust Force No. (" + Int_Text(j) + ")", s.MEI_Thrust(j),
                       UnitLabels.UnitLabel_Force);
        if (s.b_MomentVsEI) {
            for (int32_t k = 1; k <= points; ++k)
                s.MEI_Curvature(k, j) = Quotient_Or_Zero(s.MEI_Moment(k, j), s.MEI_EI(k, j));
            Curve_Table(s, j, points, /*vs_ei=*/true);
        }
        if (s.b_MomentVsCurvature) {
            for (int32_t k = 1; k <= points; ++k)
                s.MEI_EI(k, j) = Quotient_Or_Zero(s.MEI_Moment(k, j), s.MEI_Curvature(k, j));
            Curve_Table(s, j, points, /*vs_ei=*/false);
        }
    }
    ReportFile.line();
    ReportFile.line();
}

} // namespace tarvo
