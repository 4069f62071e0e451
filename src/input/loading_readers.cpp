// Readers of the loading blocks: LOADING (pile-head load cases and distributed-load
// profiles), LRFD LOADS (unfactored loads by load type with their distributed loads) and
// SOIL MOVEMENTS (lateral soil-movement profiles).
// Reads the options of the distributed loads and soil movements and IUNITS (a profile read before
// the unit system is named, or under another than the one in force at "END", is refused after
// "END" while the run uses it); writes the load table, the profiles and the LRFD load tables of
// `Loading`. After "END", the load types of a conventional run are checked, and a run under
// "UseSoilMovement ALL" needs a profile for each load case (or LRFD combination).
#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "common/constants.h"
#include "common/loading.h"
#include "common/options.h"
#include "common/units.h"
#include "input/block_readers.h"
#include "input/block_values.h"
#include "input/reader_blocks.h"
#include "input/usable_values.h"
#include "output/errors.h"
#include "output/number_fields.h"
#include "output/report.h"

namespace tarvo {

using block_values::Read_Values;

namespace {

std::string I0(long long value) {
    return Format_Integer_Minimal(value);
}

/// The form of the reader's numbered LRFD errors: two empty lines, the header, an empty
/// line, the text lines as given, two empty lines; report file only.
void LRFD_Error(int number, std::initializer_list<std::string> text) {
    std::vector<std::string> lines = {"", "", "***** Input Data Error No. " + I0(number) + " *****",
                                      ""};
    lines.insert(lines.end(), text.begin(), text.end());
    lines.insert(lines.end(), {"", ""});
    Write_Lines(ReportFile, lines);
    Set_Error_Code("INP000" + I0(number), 100 + number);
}

/// Read `count` points (point number, depth, value) into column `p` of two profile tables.
template <typename Table>
bool Read_Profile_Points(int32_t count, Table& depth, Table& value, long p) {
    for (int32_t i = 1; i <= count; ++i) {
        int32_t number = 0;
        double x = 0.0;
        double v = 0.0;
        if (!Read_Values(number, x, v)) return false;
        depth(i, p) = x;
        value(i, p) = v;
    }
    return true;
}

/// One distributed-load profile of LOADING: count line and points; depths to inches in a US
/// customary run. A count of 0 or less clears the points that `clear_profile` says.
bool Read_Distributed_Load_Profile(long p, bool clear_all_profiles) {
    int32_t count = 0;
    if (!Read_Values(count)) return false;
    if (count > kMaxDistLoadPoints) {
        Input_Error_Capacity("points of distributed-load profile " + I0(p) +
                                 " in the LOADING block",
                             count, kMaxDistLoadPoints);
        return false;
    }
    Loading.Num_DistLoadPoints(p) = count;
    // US customary depths are read in feet.
    Note_Read_By_Units(ReadByUnits::DistributedLoadProfile, static_cast<int32_t>(p));
    if (count >= 1) {
        if (!Read_Profile_Points(count, Loading.rd_DistLoadDepth, Loading.rd_DistLoad, p))
            return false;
        if (Options.IUNITS == IUNITS_USCS) {
            for (int32_t i = 1; i <= count; ++i) Loading.rd_DistLoadDepth(i, p) *= 12.0;
        }
    } else if (clear_all_profiles) {
        Loading.rd_DistLoadDepth.values.fill(0.0);
        Loading.rd_DistLoad.values.fill(0.0);
    } else {
        for (int32_t i = 1; i <= 2; ++i) {
            Loading.rd_DistLoadDepth(i, p) = 0.0;
            Loading.rd_DistLoad(i, p) = 0.0;
        }
    }
    return true;
}

} // namespace

void Read_Pile_Head_Loading() {
    RuntimeFile.line("Reading pile head loading data");
    int32_t count = 0;
    if (!Read_Values(count)) return;
    if (!Usable_Count("LOADING", "the number of load cases", count)) return;
    // The per-case result tables hold 100 cases.
    if (count > kMaxLoadCases) {
        Input_Error_Capacity("load cases in the LOADING block", count, kMaxLoadCases);
        return;
    }
    Loading.Num_Loads = count;
    for (int32_t k = 1; k <= count; ++k) {
        int32_t number = 0;
        int32_t type = 0;
        double condition1 = 0.0;
        double condition2 = 0.0;
        double thrust = 0.0;
        double length_study = 0.0;
        if (!Read_Values(number, type, condition1, condition2, thrust, length_study)) return;
        if (type < 1 || type > 5) {
            Input_Error_Type_Code("load type of load case " + I0(k), type);
            return;
        }
        PileHeadLoadingRow& row = Loading.PileHeadLoading(k);
        row.i_LoadType = type;
        row.rd_LoadCondition1 = condition1;
        row.rd_LoadCondition2 = condition2;
        row.rd_AxialThrustForce = thrust;
        row.b_ComputeTopYvsLength = length_study != 1.0;
    }
    if (Options.b_UseDistributedLoading_ONE) {
        if (!Read_Distributed_Load_Profile(0, true)) return;
    }
    if (Options.b_UseDistributedLoading_ALL) {
        for (int32_t k = 1; k <= Loading.Num_Loads; ++k) {
            if (!Read_Distributed_Load_Profile(k, false)) return;
        }
    }
}

void Check_Load_Types_After_End() {
    // A pile analysis solves the rows as load cases (with non-linear bending stiffness or, when
    // the file names no analysis type, without), unless it is an LRFD run, which solves its
    // combinations; a run for bending stiffness only takes the rows as thrusts alone.
    if (Options.b_UseLRFD || Options.i_Analysis_Type == Constants.i_Analysis_Type_EIOnly) return;
    const int32_t count = std::min(Loading.Num_Loads, kMaxLoadRows);
    for (int32_t k = 1; k <= count; ++k) {
        const int32_t type = Loading.PileHeadLoading(k).i_LoadType;
        if (type < 1 || type > 5) {
            Input_Error_Type_Code("load type of load case " + I0(k), type);
            return;
        }
    }
}

void Check_Movement_Profiles_After_End() {
    // Under "UseSoilMovement ALL" load case k (combination k of an LRFD run) takes profile k, and
    // SOIL MOVEMENTS reads one profile for each LOADING case read before it: a case beyond them
    // would run without the movement the options ask for. A profile has at least 2 points, so a
    // case without one is always a case whose profile was never read; a case meant to run
    // without movement is given a profile of zeros. A run for bending stiffness only runs no
    // case.
    if (!Options.b_UseSoilMovement_ALL ||
        Options.i_Analysis_Type == Constants.i_Analysis_Type_EIOnly)
        return;
    const bool lrfd = Options.b_UseLRFD;
    const int32_t cases = lrfd ? Loading.Num_LRFD_Combinations : Loading.Num_Loads;
    const int32_t needed = std::clamp(cases, 0, kMaxLoadCases);
    int32_t profiles = 0; // the profiles 1, 2, ... read by this run (each of 2 points or more)
    while (profiles < needed && Loading.Num_SoilMovement_Points(profiles + 1) >= 2) ++profiles;
    if (profiles >= needed) return;
    const std::string one = lrfd ? "load combination" : "load case";
    const std::string solution =
        "Solution: Give one profile for each " + one + ": SOIL MOVEMENTS reads one";
    Input_Error_Unusable_Count_Against(
        "SOIL MOVEMENTS", "the number of soil-movement profiles", profiles,
        lrfd ? "is less than the number of LRFD load combinations"
             : "is less than the number of load cases",
        cases, lrfd ? ": combination k takes profile k" : ": load case k takes profile k",
        {solution, "          for each load case of the LOADING block read before it."});
}

void Read_LRFD_Loads() {
    RuntimeFile.line("Reading LRFD unfactored load data");
    int32_t count = 0;
    if (!Read_Values(count)) return;
    if (count < 1 || count > kMaxLRFDLoads) {
        LRFD_Error(98, {"Number of LRFD loads specified is " + I0(count),
                        "This is outside of the valid range to 1 to 100"});
        return;
    }
    Loading.Num_LRFD_Loads = count;
    for (int32_t j = 1; j <= count; ++j) {
        int32_t number = 0;
        int32_t type = 0;
        double shear = 0.0;
        double moment = 0.0;
        double axial = 0.0;
        int32_t points = 0;
        if (!Read_Values(number, type, shear, moment, axial, points)) return;
        if (number != j) {
            LRFD_Error(97, {"Input appears to be out-of-order for LRFD loading", "",
                            "Input load number is " + I0(number) +
                                " and the expected load number is " + I0(j)});
            return;
        }
        if (type < 1 || type > kNumLRFDLoadTypes) {
            Input_Error_Type_Code("LRFD load type of LRFD load " + I0(j), type);
            return;
        }
        Loading.i_LRFD_Load_Type(j) = type;
        Loading.LRFD_Load_Shear(j) = shear;
        Loading.LRFD_Load_Moment(j) = moment;
        Loading.LRFD_Load_Axial(j) = axial;
        if (points != 0 && (points < 2 || points > kMaxLRFDDistPoints)) {
            LRFD_Error(95, {"Number of distributed load points for LRFD load number " + I0(j) +
                                " is outside of the valid range of 0 or 2 to 100.",
                            "", "The input number of distributed load points is " + I0(points)});
            return;
        }
        Loading.Num_LRFD_Dist_Points(j) = points;
        for (int32_t p = 1; p <= points; ++p) {
            int32_t point = 0;
            double depth = 0.0;
            double load = 0.0;
            if (!Read_Values(point, depth, load)) return;
            if (point != p) {
                LRFD_Error(96,
                           {"Input appears to be out-of-order for LRFD distributed load " + I0(j),
                            "", "Input distributed load point is " + I0(point),
                            " and the expected point number is " + I0(p)});
                return;
            }
            Loading.LRFD_Dist_Depth(p, j) = depth;
            Loading.LRFD_Dist_Load(p, j) = load;
        }
    }
}

namespace {

/// One soil-movement profile: count line (2 to 100, else Input Data Error 53) and points;
/// SI movements from millimetres to metres.
bool Read_Soil_Movement_Profile(long m) {
    int32_t count = 0;
    if (!Read_Values(count)) return false;
    if (count < 2 || count > kMaxSoilMovementPoints) {
        const std::string problem =
            "Number of lines specified for soil movement data = " + I0(count);
        Write_Message_Both({"**** Input Data Error No. 53 ****", "", problem,
                            "The number of lines of soil movement data cannot be less than 2 "
                            "or exceed 100.",
                            ""});
        Set_Error_Code("INP00053", 153);
        return false;
    }
    Loading.Num_SoilMovement_Points(m) = count;
    if (!Read_Profile_Points(count, Loading.XSoilMovement, Loading.SoilMovement, m)) return false;
    // SI movements are read in millimetres.
    Note_Read_By_Units(ReadByUnits::SoilMovementProfile, static_cast<int32_t>(m));
    if (Options.IUNITS == IUNITS_SI) {
        for (int32_t j = 1; j <= count; ++j) Loading.SoilMovement(j, m) /= 1000.0;
    }
    return true;
}

} // namespace

void Read_Soil_Movements() {
    if (Options.b_UseSoilMovement_ONE) {
        RuntimeFile.line("Reading soil movement data");
        if (!Read_Soil_Movement_Profile(0)) return;
    }
    if (Options.b_UseSoilMovement_ALL) {
        RuntimeFile.line("Reading multiple soil movement profile data");
        if (Loading.Num_Loads > kMaxLoadCases) {
            Input_Error_Capacity("load cases, each with a profile in the SOIL MOVEMENTS block,",
                                 Loading.Num_Loads, kMaxLoadCases);
            return;
        }
        for (int32_t m = 1; m <= Loading.Num_Loads; ++m) {
            if (!Read_Soil_Movement_Profile(m)) return;
        }
    }
}

} // namespace tarvo
