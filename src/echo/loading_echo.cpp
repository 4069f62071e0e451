// Echo of the pile-head load cases, of the shear resistance curve at the pile tip (Input Data
// Error 50) and of the depths of printed p-y curves (Input Data Errors 29 and 30).
// Reads Loading, TipShear, PYOutput, SoilProfile.rd_Ground_Depth, Sections.rd_PileLength,
// BatterSlope.PileBatterAngle, Options, UnitLabels. Writes back the accepted p-y output
// depths (moved up in order), their count and Options.i_PrintPYCurves (1 when any depth is
// accepted, else 0).
#include <algorithm>
#include <cmath>
#include <string>

#include "common/batter_slope.h"
#include "common/loading.h"
#include "common/options.h"
#include "common/pile_sections.h"
#include "common/py_output_request.h"
#include "common/run_state.h"
#include "common/soil_profile.h"
#include "common/text.h"
#include "common/tip_shear.h"
#include "common/units.h"
#include "echo/echo.h"
#include "echo/echo_lines.h"
#include "output/errors.h"
#include "output/number_fields.h"
#include "output/report.h"

namespace tarvo {

namespace {

// Trims a unit label so that it can be joined to other text, as in the compound units below,
// without padding in the middle.
std::string Unit(const std::string& label) {
    return std::string(trim(label));
}

} // namespace

// Writes one table row per load case, with the meaning of the two conditions decided by the load
// type. Type 1 is shear and moment, 2 shear and slope, 3 shear and rotational stiffness, 4
// displacement and moment, 5 displacement and slope.
void Echo_Pile_Head_Loading() {
    const bool narrow = Options.b_PrintNarrowReport;
    const std::string force = Unit(UnitLabels.UnitLabel_Force);
    const std::string deflection = Unit(UnitLabels.UnitLabel_Deflection);
    // Built from the run's own labels: "in", "-" and "lbs" would give "in-lbs".
    const std::string moment_unit = deflection + Unit(UnitLabels.UnitLabel_Dash) + force;
    const std::string slope_unit = deflection + Unit(UnitLabels.UnitLabel_Slash) + deflection;

    Write_Report_Heading("Pile-head Loading and Pile-head Fixity Conditions");
    // Prints the count as entered. The number of rows can be smaller, since the loop below limits
    // the count and skips unknown types.
    ReportFile.line("Number of loads specified = " + Int_Text(Loading.Num_Loads));
    ReportFile.line();
    // The narrow layout leaves out the last column. The same flag is tested again in the row loop,
    // and the two have to change together.
    if (!narrow) {
        ReportFile.line("Load    Load         Condition               Condition            Axial "
                        "Thrust      Compute Top y ");
        if (Options.IUNITS == IUNITS_USCS)
            ReportFile.line(" No.    Type             1                       2                 "
                            "Force, lbs      vs. Pile Length");
        if (Options.IUNITS == IUNITS_SI)
            ReportFile.line(" No.    Type             1                       2                 "
                            "Force, kN       vs. Pile Length");
        ReportFile.line("-----   ----   --------------------   -----------------------   "
                        "----------------   ---------------");
    } else {
        ReportFile.line("Load    Load         Condition               Condition            Axial "
                        "Thrust  ");
        if (Options.IUNITS == IUNITS_USCS)
            ReportFile.line(" No.    Type             1                       2                 "
                            "Force, lbs   ");
        if (Options.IUNITS == IUNITS_SI)
            ReportFile.line(" No.    Type             1                       2                 "
                            "Force, kN    ");
        ReportFile.line("-----   ----   --------------------   -----------------------   "
                        "----------------");
    }

    // Keeps k inside the table of load rows; a negative count gives an empty table.
    const int32_t rows = std::clamp(Loading.Num_Loads, 0, kMaxLoadRows);
    for (int32_t k = 1; k <= rows; ++k) {
        const PileHeadLoadingRow& r = Loading.PileHeadLoading(k);
        const int32_t type = r.i_LoadType;
        // A type outside 1 to 5 gets no row. The numbers shown are still the input positions, so a
        // skipped case leaves a gap in the numbering.
        if (type < 1 || type > 5) continue;
        // Types 1 to 3 prescribe the shear, types 4 and 5 the displacement. This choice sets the
        // symbol, the unit and the last column of the row.
        const bool shear_given = type <= 3;
        ReportFile.write(Format_Integer(k, 4) + std::string(5, ' ') + Int_Text(type) +
                         std::string(5, ' ') + (shear_given ? "V = " : "y = "));
        Write_Real_Field(r.rd_LoadCondition1, 12);
        // Padding to a fixed width keeps the second condition aligned whether the unit is a force
        // or a deflection.
        ReportFile.write(" " + pad(shear_given ? force : deflection, 6));
        const bool slope = type == 2 || type == 5;
        ReportFile.write(type == 3 ? "R = " : (slope ? "S = " : "M = "));
        Write_Real_Field(r.rd_LoadCondition2, 12);
        // Rotational stiffness of type 3 shares the moment unit; only slopes have a unit of their
        // own.
        ReportFile.write(" " + pad(slope ? slope_unit : moment_unit, 8) + " ");
        Write_Real_Field(r.rd_AxialThrustForce, 15);
        if (!narrow) {
            Write_Blanks(9);
            // The study of top deflection against pile length needs a given shear, so for types 4
            // and 5 the stored flag is not consulted.
            ReportFile.write(!shear_given ? " N.A." : (r.b_ComputeTopYvsLength ? " Yes" : " No"));
        }
        End_Report_Line();
    }
    Write_Lines(
        ReportFile,
        {"", "V = shear force applied normal to pile axis",
         "M = bending moment applied to pile head", "y = lateral deflection normal to pile axis",
         "S = pile slope relative to original pile batter angle",
         "R = rotational stiffness applied to pile head",
         "Values of top y vs. pile lengths can be computed only for load types with",
         "specified shear loading (Load Types 1, 2, and 3).",
         "Thrust force is assumed to be acting axially for all pile batter angles.", "", ""});
}

// Prints the curve first and checks it afterwards, so that when the check fails the rejected
// values already stand in the report above the message.
void Echo_Tip_Shear_Curve() {
    const auto& t = TipShear;
    const char sym = decimal_symbol();
    Write_Report_Heading("Shear Resistance Curve at Pile Tip");
    ReportFile.line("Point     Displacement     Tip Shear Force");
    ReportFile.write(" No.");
    ReportFile.tab_to(16);
    ReportFile.write(Unit(UnitLabels.UnitLabel_Deflection));
    ReportFile.tab_to(36);
    ReportFile.write(Unit(UnitLabels.UnitLabel_Force));
    End_Report_Line();
    ReportFile.line("-----     ------------     ---------------");
    // With no points the table stays empty and the check below finds nothing to refuse.
    const int32_t n = std::clamp(t.Num_Tip_Shear_Points, 0, kMaxTipShearPoints);
    for (int32_t i = 1; i <= n; ++i)
        ReportFile.line(Format_Integer(i, 4) + std::string(5, ' ') +
                        Format_Fixed(t.Tip_Shear_Deflection(i), 10, 3, sym) + std::string(10, ' ') +
                        Format_Fixed(t.Tip_Shear_Force(i), 10, 3, sym));

    // The curve must start at zero displacement and increase; a value that is not a number
    // fails like a wrong one.
    int32_t bad_point = 0;
    if (n >= 1 && t.Tip_Shear_Deflection(1) != 0.0) bad_point = 1;
    // Stops at the first offending point, the one named in the message. Deflections 0, 0.1, 0.1
    // give point 3, because equal values do not count as increasing.
    for (int32_t i = 2; i <= n && bad_point == 0; ++i)
        if (!(t.Tip_Shear_Deflection(i) > t.Tip_Shear_Deflection(i - 1))) bad_point = i;
    if (bad_point > 0) {
        Write_Message_Both(
            {"**** Input Data Error No. 50 ****", "",
             "Problem:   The input data for shear resistance at the pile tip appears to be in ",
             "           error at point " + Int_Text(bad_point) + ".", "",
             "Solution:  Check that the first point is (0,0) and that the x-values sucessively ",
             "           increase in deflection and magnitude."});
        // The error code is what tells the rest of the run about the failure, since the function
        // returns nothing.
        Set_Error_Code("INP00050", 150);
        return;
    }
    ReportFile.line();
    ReportFile.line();
    ReportFile.line();
}

// Checks the requested depths one by one and prints the table only when all have passed. The first
// bad depth sets an error code and ends the function, so no table is written for a partly valid
// list.
void Echo_PY_Output_Depths() {
    auto& out = PYOutput;
    const std::string depth_word = Unit(UnitLabels.UnitLabel_Depth);
    // Requested depths are measured from the pile head, and the ground surface is given on the
    // same scale: with the surface at 2, a request of 5 lies 3 below ground.
    const double ground = SoilProfile.rd_Ground_Depth;
    // Vertical depth of the tip, which for a battered pile is less than its length. The angle is
    // in radians: a length of 20 at 0.2 gives about 19.60. The sign of the batter does not matter,
    // as the cosine is even.
    const double tip = Sections.rd_PileLength * std::cos(BatterSlope.PileBatterAngle);

    Write_Report_Heading("Specified Depths for Output of p-y Curves");
    // Cleared first, so that a value from the input or an earlier run does not survive when no
    // depth is accepted.
    Options.i_PrintPYCurves = 0;
    int32_t accepted = 0;
    const int32_t requested = std::clamp(out.Num_PY_Output_Depths, 0, kMaxPYOutputRequests);
    for (int32_t i = 1; i <= requested; ++i) {
        const double d = out.PYOutputRequest(i).rd_PYOutput_Depth;
        // A depth exactly at the tip passes. One that is not a number also passes this comparison
        // and is caught by the next check.
        if (d > tip) {
            Write_Message_Both({"**** Input Data Error No. 30 ****", "", "",
                                "Problem:  Printing of a p-y curve was specified below the pile "
                                "tip.",
                                "", "",
                                "Solution:  Specify printing depths only for depths above the pile "
                                "tip.",
                                "", "",
                                "Input Point " + Int_Text(i) + " at " + Fixed_Text(d, 2) + " " +
                                    depth_word +
                                    " was not printed because it is below the pile tip, at " +
                                    Fixed_Text(tip, 2) + " " + depth_word});
            Set_Error_Code("INP00030", 130);
            return;
        }
        // Accepted only between the ground surface and the tip; a depth that is not a number
        // is refused with the depths above the ground surface.
        if (!(d >= ground && d >= 0.0)) {
            // The message is written separately to each file because the spacing of its lines
            // differs between the two.
            Write_Lines(RuntimeFile,
                        {"**** Input Data Error No. 29 ****", "",
                         "Problem:  A depth above the ground surface was specified for the "
                         "printing",
                         "of a p-y curve.", "",
                         "Solution:  Specify a depth between the ground surface and pile tip.",
                         ""});
            Write_Lines(ReportFile,
                        {"**** Input Data Error No. 29 ****", "",
                         "Problem:  A depth above the ground surface was specified for the "
                         "printing ",
                         "          of a p-y curve.", "",
                         "Solution: Specify a depth between the ground surface and pile tip.", ""});
            Set_Error_Code("INP00029", 129);
            return;
        }
        ++accepted;
        // A refused depth ends the function, so accepted equals i here and each depth goes back to
        // its own slot. The index can never run ahead of the entries still to be read.
        out.PYOutputRequest(accepted).rd_PYOutput_Depth = d;
        Options.i_PrintPYCurves = 1;
    }
    // Reached only when every requested depth was accepted; the error returns above leave the
    // count as it was. With no requests it stores 0, and the table below has headings but no rows.
    out.Num_PY_Output_Depths = accepted;

    const char sym = decimal_symbol();
    ReportFile.line("Lateral load-transfer (p-y) curves are computed and output at " +
                    Int_Text(accepted) + " depths.");
    ReportFile.line("(Note that load-transfer values are computeded at the specified depths and ");
    ReportFile.line("may differ from values computed at nodal points )");
    ReportFile.line();
    ReportFile.line();
    ReportFile.line("Depth      Depth Below Pile Head      Depth Below Ground Surface");
    ReportFile.write(" No.");
    ReportFile.tab_to(22);
    ReportFile.write(depth_word);
    ReportFile.tab_to(49);
    ReportFile.write(depth_word);
    End_Report_Line();
    ReportFile.line("-----      ---------------------      --------------------------");
    for (int32_t i = 1; i <= accepted; ++i) {
        const double d = out.PYOutputRequest(i).rd_PYOutput_Depth;
        // The second figure is the depth below ground. It cannot be negative, since depths above
        // the surface were refused in the loop above.
        ReportFile.line(Format_Integer(i, 3) + Format_Fixed(d, 22, 3, sym) +
                        Format_Fixed(d - ground, 27, 3, sym));
    }
    ReportFile.line();
    // Gives the offset between the two depth columns, so that a reader can convert one into the
    // other.
    ReportFile.line("Depth of ground surface below top of pile = " +
                    Format_Fixed_Trimmed(ground, 4) + " " + depth_word);
    ReportFile.line();
    ReportFile.line();
    ReportFile.line();
}

} // namespace tarvo
