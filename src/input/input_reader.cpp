// Read_Input_Data: reads the input data file from the line after its tag to "END", dispatching
// each keyword line to the reader of its block, then builds the list of axial thrust levels.
// Writes the program-wide input data areas through the block readers; writes progress lines to
// the runtime message file and error blocks to the report and runtime message files.
#include <algorithm>
#include <array>

#include "common/constants.h"
#include "common/loading.h"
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

// The unit system each part of the input that a unit system converts as it is read was read
// under, and its place among the parts noted (from 1; 0 when not read): SI section dimensions;
// the depths of each US customary distributed-load profile and each SI soil-movement profile
// (0 that of "ONE", k that of load case k).
struct ReadUnder {
    int32_t at = 0;
    int32_t iunits = 0; // IUNITS_USCS, IUNITS_SI, or 0 when read before any Units line
};
struct ReadByUnitsMarks {
    int32_t noted = 0;
    ReadUnder sections;
    std::array<ReadUnder, kMaxLoadCases + 1> distributed{};
    std::array<ReadUnder, kMaxLoadCases + 1> movements{};
};
ReadByUnitsMarks g_read_by_units;

bool Units_Named() {
    // Every call starts without one (the options are reset), so only a Units line sets it.
    return Options.IUNITS == IUNITS_USCS || Options.IUNITS == IUNITS_SI;
}

std::string_view Units_Line(int32_t iunits) {
    return iunits == IUNITS_SI ? "Units SI" : "Units USCS";
}

// The profiles of load cases that the run can use: one per load case, or per LRFD combination.
int32_t Case_Profiles_In_Use() {
    const int32_t cases =
        std::max(Loading.Num_Loads, Options.b_UseLRFD ? Loading.Num_LRFD_Combinations : 0);
    return std::clamp(cases, 0, kMaxLoadCases);
}

// The first part that the run still uses and that holds values other than `iunits` would
// have read: one read under the other unit system, or before any Units line when `iunits`
// converts it (`converts`). A part read again, or that the run no longer uses, is no reason to
// refuse.
struct Misread {
    int32_t at = 0;
    std::string_view block; // empty when there is none
    int32_t read_under = 0;
};
Misread First_Part_Read_Otherwise(int32_t iunits) {
    Misread first;
    const auto consider = [&](const ReadUnder& part, int32_t converts, std::string_view block) {
        const bool otherwise = part.iunits != 0 ? part.iunits != iunits : converts == iunits;
        if (part.at > 0 && otherwise && (first.at == 0 || part.at < first.at))
            first = {part.at, block, part.iunits};
    };
    const ReadByUnitsMarks& g = g_read_by_units;
    if (Sections.Num_Sections >= 1) consider(g.sections, IUNITS_SI, "SECTIONS");
    if (Options.b_UseDistributedLoading_ONE) consider(g.distributed[0], IUNITS_USCS, "LOADING");
    if (Options.b_UseSoilMovement_ONE) consider(g.movements[0], IUNITS_SI, "SOIL MOVEMENTS");
    for (int32_t k = 1; k <= Case_Profiles_In_Use(); ++k) {
        const auto at = static_cast<std::size_t>(k);
        if (Options.b_UseDistributedLoading_ALL)
            consider(g.distributed[at], IUNITS_USCS, "LOADING");
        if (Options.b_UseSoilMovement_ALL) consider(g.movements[at], IUNITS_SI, "SOIL MOVEMENTS");
    }
    return first;
}

// After "END": every value of the run is read, reported and analysed in the unit system then
// in force, which the parts converted as they were read must have been read under. A file
// that names none is refused too; its message names the first part a US customary run would
// have converted, else the first an SI run would have.
void Check_Parts_Read_By_Units() {
    if (!Units_Named()) {
        const Misread us = First_Part_Read_Otherwise(IUNITS_USCS);
        Input_Error_No_Unit_System(us.at > 0 ? us.block
                                             : First_Part_Read_Otherwise(IUNITS_SI).block);
        return;
    }
    const Misread misread = First_Part_Read_Otherwise(Options.IUNITS);
    if (misread.at == 0) return;
    if (misread.read_under == 0) {
        Input_Error_No_Unit_System(misread.block);
    } else {
        Input_Error_Unit_System_Changed(misread.block, Units_Line(misread.read_under),
                                        Units_Line(Options.IUNITS));
    }
}

} // namespace

void Note_Read_By_Units(ReadByUnits what, int32_t profile) {
    if (profile < 0 || profile > kMaxLoadCases) return;
    ReadByUnitsMarks& g = g_read_by_units;
    const auto at = static_cast<std::size_t>(profile);
    ReadUnder& mark = what == ReadByUnits::Sections                 ? g.sections
                      : what == ReadByUnits::DistributedLoadProfile ? g.distributed[at]
                                                                    : g.movements[at];
    mark = {++g.noted, Units_Named() ? Options.IUNITS : 0};
}

void Read_Input_Data() {
    Write_Lines(RuntimeFile, {"Input of data begun", ""});
    Options.b_UseOpppositeDirectionLoadforBatterandSoilMovement = true;
    Clear_Option_Lines_Seen();
    g_read_by_units = {};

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
    Check_Parts_Read_By_Units();
    if (error_set()) return;
    Check_Load_Types_After_End();
    if (error_set()) return;
    Check_Movement_Profiles_After_End();
    if (error_set()) return;
    // LRFD runs take the list that the echo of the LRFD loads builds; a run for bending
    // stiffness only writes no such echo and takes its AXIAL THRUST LOADING list, LRFD or not.
    // A run with input interaction thrusts gets the conventional list too, so that no run
    // works through an empty or stale list.
    const bool ei_only = Options.i_Analysis_Type == Constants.i_Analysis_Type_EIOnly;
    if (Sections.Num_Sections > 0 && (!Options.b_UseLRFD || ei_only)) Build_Axial_Thrust_List();
}

} // namespace tarvo
