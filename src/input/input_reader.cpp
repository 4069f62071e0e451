// Read_Input_Data: reads the input data file from the line after its tag to "END", dispatching
// each keyword line to the reader of its block, then builds the list of axial thrust levels.
// Writes the program-wide input data areas through the block readers; writes progress lines to
// the runtime message file and error blocks to the report and runtime message files.
#include "common/constants.h"
#include "common/options.h"
#include "common/pile_sections.h"
#include "common/text.h"
#include "common/units.h"
#include "input/block_readers.h"
#include "input/line_source.h"
#include "input/reader_blocks.h"
#include "output/errors.h"
#include "output/report.h"

namespace tarvo {

namespace {

/// The keyword lines in the order they are tested, each with the block it starts.
struct Keyword {
    std::string_view line;
    void (*read_block)();
};

const Keyword kKeywords[] = {
    {"TITLE", Read_Title},
    {"OPTIONS", Read_Options},
    {"SECTIONS", Read_Sections},
    {"AXIAL THRUST LOADS", [] { Read_Axial_Thrust_Loads(false); }},
    {"AXIAL THRUST LOADING", [] { Read_Axial_Thrust_Loads(true); }},
    {"SOIL LAYERS", Read_Soil_Layers},
    {"TIP SHEAR", Read_Tip_Shear},
    {"PILE BATTER AND SLOPE", Read_Batter_And_Slope},
    {"GROUPEFF", Read_PY_Modifiers},
    {"LRFD LOADS", Read_LRFD_Loads},
    {"LRFD FACTORS AND CASES", Read_LRFD_Factors},
    {"LOADING", Read_Pile_Head_Loading},
    {"SOIL MOVEMENTS", Read_Soil_Movements},
    {"GROUP EFFECT FACTORS", Read_PY_Modifiers},
    {"DEPTHS OF PRINTED P-Y CURVES", Read_PY_Output_Depths},
    {"FOUNDATION STIFFNESS", Read_Foundation_Stiffness},
    {"PILE PUSHOVER ANALYSIS DATA", Read_Pushover_Control},
    {"PILE BUCKLING ANALYSIS DATA", Read_Buckling_Control},
};

} // namespace

void Report_Unrecognized_Line(const std::string& buffer) {
    const std::string line = pad(buffer, kLineBufferLength);
    Write_Message_Both({"", "", "***** Input Error No. 99 *****", "",
                        "The following line is unrecognized or is out-of-order", "", line, "", ""},
                       /*report_first=*/true);
    Set_Error_Code("INP00099", 199);
}

namespace {

// The first block of the file read before a Units line whose values are converted in US
// customary units, and the first whose values are converted in SI units (empty when none was):
// such a block was read as if no conversion were due.
std::string_view g_read_before_units_US;
std::string_view g_read_before_units_SI;

bool Units_Named() {
    // Every call starts without one (the options are reset), so only a Units line sets it.
    return Options.IUNITS == IUNITS_USCS || Options.IUNITS == IUNITS_SI;
}

// The block read before the Units line that the unit system finally named would have read
// otherwise (empty when none): a block that this unit system does not convert was read right.
std::string_view Block_Read_Wrong_Before_Units() {
    if (Options.IUNITS == IUNITS_USCS) return g_read_before_units_US;
    if (Options.IUNITS == IUNITS_SI) return g_read_before_units_SI;
    return g_read_before_units_US.empty() ? g_read_before_units_SI : g_read_before_units_US;
}

} // namespace

void Note_Block_Read_By_Units(std::string_view block, int32_t converted_in) {
    if (Units_Named()) return;
    std::string_view& first =
        converted_in == IUNITS_USCS ? g_read_before_units_US : g_read_before_units_SI;
    if (first.empty()) first = block;
}

void Read_Input_Data() {
    Write_Lines(RuntimeFile, {"Input of data begun", ""});
    Options.b_UseOpppositeDirectionLoadforBatterandSoilMovement = true;
    Clear_Option_Lines_Seen();
    g_read_before_units_US = {};
    g_read_before_units_SI = {};

    std::string buffer;
    for (;;) {
        if (!Read_Text_Line(buffer)) return; // the file ends before "END"
        if (Line_Is(buffer, "END")) break;
        const Keyword* match = nullptr;
        for (const Keyword& keyword : kKeywords) {
            if (Line_Is(buffer, keyword.line)) {
                match = &keyword;
                break;
            }
        }
        if (match == nullptr) {
            Report_Unrecognized_Line(buffer);
            return;
        }
        match->read_block();
        if (error_set()) return;
    }

    Check_Option_Limits_After_End();
    if (error_set()) return;
    // Every value of the run is read, reported and analysed in its unit system, which a block
    // read by it must follow.
    const std::string_view read_wrong = Block_Read_Wrong_Before_Units();
    if (!Units_Named() || !read_wrong.empty()) {
        Input_Error_No_Unit_System(read_wrong);
        return;
    }
    Check_Load_Types_After_End();
    if (error_set()) return;
    // LRFD runs take the list that the echo of the LRFD loads builds; a run for bending
    // stiffness only writes no such echo and takes its AXIAL THRUST LOADING list, LRFD or not.
    // A run with input interaction thrusts gets the conventional list too, so that no run
    // works through an empty or stale list.
    const bool ei_only = Options.i_Analysis_Type == Constants.i_Analysis_Type_EIOnly;
    if (Sections.Num_Sections > 0 && (!Options.b_UseLRFD || ei_only)) Build_Axial_Thrust_List();
}

} // namespace tarvo
