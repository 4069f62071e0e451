// The input echo driver: writes the echo sections in their fixed order, chosen by the options
// of the run, checks the number of cycles after the loading type (Input Data Error 28) and ends
// with the checks across input blocks (Input Data Errors 17 to 22, then 92 and 93 for the control
// data of the further analyses asked for), stopping at the first that fails. Reads Options,
// Sections, SoilProfile, PYModifierTable and the control data; sets SectionWork.PI.
#include <algorithm>
#include <string>
#include <utility>

#include "common/analysis_control.h"
#include "common/constants.h"
#include "common/options.h"
#include "common/pile_sections.h"
#include "common/py_modifiers.h"
#include "common/run_state.h"
#include "common/section_work.h"
#include "common/soil_profile.h"
#include "echo/echo.h"
#include "echo/echo_lines.h"
#include "output/errors.h"
#include "output/number_fields.h"
#include "output/report.h"

namespace tarvo {

namespace {

void Fail(const std::vector<std::string>& message, const char* tag, int32_t code) {
    Write_Message_Both(message);
    Set_Error_Code(tag, code);
}

std::string Exp12(double v) {
    return Format_Exponent(v, 12, 4, decimal_symbol());
}
std::string Fix12(double v) {
    return Format_Fixed(v, 12, 4, decimal_symbol());
}

// A number of cycles that is not a number fails the range checks like one below 2.
bool Cycles_Below_Two(double cycles) {
    return !(cycles >= 2.0);
}

void Check_Number_Of_Cycles() {
    const double cycles = Options.rd_Number_of_Cycles;
    if (!Cycles_Below_Two(cycles) && cycles <= 5000.0) return;
    Fail({"", "", "**** Input Data Error No. 28 ****", "",
          "Problem:  Cyclic loading type was specified and the number of cycles of loading",
          "are outside the valid range of 2 to 5,000.", "",
          "Solution:  Either correct the number of cycles of loading to be within 2 to 5,000.",
          "or specify static loading.",
          "Number of cycles of loading = " + Int_Text(Truncated_Count(cycles)), "", ""},
         "INP00028", 128);
}

// The control data of each further analysis asked for: a head condition, method or
// distribution that the analysis does not handle (Input Data Error 92), a largest pile-head
// deflection or rotation of 0, or whose step is 0, for the stiffness matrix (93), and fewer than
// two buckling trials, whose thrust step divides by their number less one (93). False after the
// first that fails.
bool Further_Analysis_Checks() {
    const auto& k = FoundationStiffnessControl;
    const auto& p = PushoverControl;
    const auto& b = BucklingControl;
    struct Code {
        bool asked;
        int32_t value, last; // the codes handled are 0 to last
        const char* what;
    };
    const Code codes[] = {
        {Options.b_ComputeKmatrix, k.i_Kmatrix_Method, 2,
         "computation method of FOUNDATION STIFFNESS"},
        {Options.b_ComputeKmatrix, k.i_Kmatrix_Distribution, 1,
         "point distribution method of FOUNDATION STIFFNESS"},
        {Options.b_ComputePushover, p.i_Pushover_HeadCondition, 2,
         "pile-head condition of PILE PUSHOVER ANALYSIS DATA"},
        {Options.b_ComputePushover, p.i_Pushover_Distribution, 2,
         "deflection distribution of PILE PUSHOVER ANALYSIS DATA"},
        {Options.b_ComputePileBuckling, b.i_Buckling_HeadCondition, 2,
         "pile-head condition of PILE BUCKLING ANALYSIS DATA"},
    };
    for (const Code& c : codes) {
        if (c.asked && (c.value < 0 || c.value > c.last)) {
            Input_Error_Type_Code(c.what, c.value);
            return false;
        }
    }
    // Method 2 raises the head deflection, and then the rotation, in N steps to the given
    // largest value, the first step and each arithmetic one the value over N (the deflection
    // and rotation are used as read, in inches or metres and radians, in both unit systems);
    // with a largest value of 0, or one so near 0 that its N-th part is 0, the first case of
    // the series imposes none, and each stiffness of its row would be 0 divided by 0.
    if (Options.b_ComputeKmatrix && k.i_Kmatrix_Method == 2) {
        const std::pair<const char*, double> largest[] = {
            {"the largest pile-head deflection", k.rd_Kmatrix_Max_Deflection},
            {"the largest pile-head rotation", k.rd_Kmatrix_Max_Rotation}};
        // The cases run at most kMaxAnalysisSteps points.
        const int32_t points = std::min(k.Num_Kmatrix_Points, kMaxAnalysisSteps);
        for (const auto& [item, value] : largest) {
            if (value == 0.0) {
                Input_Error_Unusable("FOUNDATION STIFFNESS", item, value);
                return false;
            }
            if (points >= 1 && value / points == 0.0) {
                Input_Error_Unusable_Against("FOUNDATION STIFFNESS", item, value,
                                             "divided into its " + Int_Text(points) +
                                                 " steps gives a step",
                                             0.0, " that imposes nothing");
                return false;
            }
        }
    }
    if (Options.b_ComputePileBuckling && b.Num_Buckling_Loads < 2) {
        Input_Error_Unusable("PILE BUCKLING ANALYSIS DATA", "the number of axial loads",
                             b.Num_Buckling_Loads);
        return false;
    }
    return true;
}

// The checks across blocks; false after the first that fails.
bool Final_Checks(bool ei_only) {
    const int32_t points = Sections.Num_SectionDepths;
    if (points < 2 || points > 2 * kMaxSections) {
        std::vector<std::string> message = {
            "",
            "",
            "**** Input Data Error No. 17 ****",
            "",
            "The number of points to define the pile properties is 2 to 40, not the input value "
            "of " +
                Int_Text(points),
            ""};
        if (points == 1)
            message.insert(message.end(),
                           {"The number of input values for pile diameter = 1 ",
                            "Please add the properties for the tip of the pile.", ""});
        Fail(message, "INP00017", 117);
        return false;
    }
    if (ei_only) return true;

    const auto& sp = SoilProfile;
    const int32_t layers = std::clamp(sp.i_Number_of_Layers, 0, kMaxLayers);
    // Without layers the profile ends at the ground surface.
    const double bottom = layers > 0 ? sp.XLayerBottom(layers) : sp.rd_Ground_Depth;
    if (Sections.rd_PileLength > bottom) {
        Fail({"**** Input Data Error No. 18 ****", "",
              "Problem: The depth at the bottom of the lowermost soil layer is " + Exp12(bottom),
              "         This depth is higher than the tip of the pile at " +
                  Exp12(Sections.rd_PileLength) + ".",
              "Solution: Increase the depth of the soil profile or shorten the pile length.", ""},
             "INP00018", 118);
        return false;
    }

    const double first = sp.XUnitWeight(1);
    const double ground = sp.rd_Ground_Depth;
    if (first > ground) {
        Fail({"**** Input Data Error No. 19 ****", "",
              "The depth of the first point of the data for effective unit",
              "is located at " + Fix12(first) + " below the top of the pile.",
              "The ground surface is located at " + Fix12(ground) + ".",
              "The first point for the effective unit weight should be located",
              "at the same elevation as the ground surface.", ""},
             "INP00019", 119);
        return false;
    }
    if (!(first == ground)) {
        Fail({"**** Input Data Error No. 20 ****", "",
              "Problem:  The first depth of the soil profile is located at " + Fixed_Text(first, 4),
              "          below the top of the pile.",
              "          The ground surface is elevation is located at " + Fixed_Text(ground, 4) +
                  ".",
              "Solution: Correct the input data so that the first depth of the soil profile ",
              "          data is be located at the same elevation as the ground surface.", ""},
             "INP00020", 120);
        return false;
    }

    if (Options.b_UsePYModifiers && ground > PYModifierTable.XPYModifier(1)) {
        Fail({"**** Input Data Error No. 21 ****", "",
              "Problem:  The depth for the first data for p-multipliers is ",
              "          located at " + Exp12(PYModifierTable.XPYModifier(1)) +
                  " below the top of the pile.",
              "          The ground surface is located at " + Exp12(ground) + ".",
              "Solution: Correct the input data so that the first depth for ",
              "          the p-multiplier data is the same as the elevation as the ",
              "          ground surface.", ""},
             "INP00021", 121);
        return false;
    }

    if (Options.b_Loading_CYCLIC && Cycles_Below_Two(Options.rd_Number_of_Cycles)) {
        Fail({"**** Input Data Error No. 22 ****", "",
              "Loading was specified as cyclic, but the number of cycles of ",
              "loading was specified as " +
                  Format_Integer(Truncated_Count(Options.rd_Number_of_Cycles), 12) +
                  " (must range from 2 to 5000).",
              ""},
             "INP00022", 122);
        return false;
    }
    return Further_Analysis_Checks();
}

} // namespace

void Echo_Input_Data() {
    SectionWork.PI = 3.141592653589793;
    const bool ei_only = Options.i_Analysis_Type == Constants.i_Analysis_Type_EIOnly;

    RuntimeFile.line("Output of input data begun");
    RuntimeFile.line();

    Write_Report_Banner();
    Echo_Date_And_Time();
    Echo_Problem_Title();
    Echo_Program_Options();
    Echo_Pile_Properties();

    // Errors raised inside the section writers leave their code set and the echo goes on;
    // run control ends the run after the echo.
    if (!ei_only) {
        if (Options.b_ComputeKmatrix) Echo_Kmatrix_Control_Data();
        if (Options.b_ComputePushover) Echo_Pushover_Control_Data();
        if (Options.b_ComputePileBuckling) Echo_Buckling_Control_Data();
        Echo_Slope_And_Batter();
        Echo_Soil_Layers();
        if (Options.b_UsePYModifiers) Echo_PY_Modifiers();
        if (Options.b_UseSoilMovement_ONE) Echo_Soil_Movements_One();
        if (Options.b_UseSoilMovement_ALL) Echo_Soil_Movements_All();
        Echo_Loading_Type();
        if (Options.b_Loading_CYCLIC) Check_Number_Of_Cycles();
        if (Options.b_UseDistributedLoading_ONE) Echo_Distributed_Loads_One();
        if (Options.b_UseDistributedLoading_ALL) Echo_Distributed_Loads_All();
        if (Options.b_UseLRFD)
            Echo_LRFD_Loads();
        else
            Echo_Pile_Head_Loading();
        if (Options.b_UseTipShear) Echo_Tip_Shear_Curve();
        if (Options.i_PrintPYCurves == 1) Echo_PY_Output_Depths();
    }

    if (!Final_Checks(ei_only)) return;
    RuntimeFile.line("Output of input data completed");
    RuntimeFile.line();
}

} // namespace tarvo
