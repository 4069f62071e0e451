// Stiff clays, sand and API sand: their input and runtime errors, warnings and the decisions
// on faults, each from a small input, with the message block in each file it belongs to; the
// write-backs into the soil table and the run's number of cycles; sloping ground.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "soil/py_pass.h"
#include "soil/soil_fixture.h"

namespace tarvo::soiltest {
namespace {

// Degrees to radians: the slope table holds radians, while friction angles are stored in degrees.
constexpr double kDeg = 3.141592653589793 / 180.0;
// The layer codes written to the soil profile. The enum is unscoped so that its values convert to
// int32_t when they are passed to One_Layer.
enum Code : int32_t { kFreeWater = 3, kNoWater = 4, kNoWaterK = 5, kSand = 6, kAPISand = 7 };

// Each case of a test starts with SetUp and One_Layer, then makes its own changes, then calls
// Analyse or List_Curves. The helpers are static, so the setup functions in the case tables can
// call them without an object.
class Messages : public SoilTest {
  protected:
    /// A 600 in pile of 24 in in one layer of the code from the head (the ground) down, US
    /// customary: clay of 10 to 20 psi, epsilon-50 0.005 and k 500 to 1000 pci; sand of 30 to
    /// 40 degrees and k 100 to 200 pci; 0.04 pci; every node deflected 0.5 in.
    static void One_Layer(int32_t code) {
        Pile(24.0, 600.0);
        Profile({{code, 0.0, 600.0}});
        auto& SP = SoilProfile;
        Column(SP.UnitWeight, 1, 0.04, 0.04);
        Column(SP.CohesionOrQu, 1, 10.0, 20.0);
        Column(SP.Epsilon50, 1, 0.005, 0.005);
        Column(SP.FrictionAngle, 1, 30.0, 40.0);
        const bool sand = code == kSand || code == kAPISand;
        // With linear variation over 600 in, node 3 at 12 in has k = 510 for the clays and 102 for
        // the sands; the write-back test expects these values.
        SP.SubgradeK_Top(1) = sand ? 100.0 : 500.0;
        SP.SubgradeK_Bottom(1) = sand ? 200.0 : 1000.0;
        Nodes_Of_Pile(100);
        // A nonzero deflection makes the routines evaluate a secant modulus; tests that want the
        // initial modulus set a node back to 0 afterwards.
        for (int i = 1; i <= Nodes.Num_Nodes; ++i) Nodes.Deflection_at_Node(i) = 0.5;
    }
    /// Analysis mode over nodes 1 to 3 (the first at the ground surface).
    static void Analyse() {
        // Nodes 1 to 3 lie at 0, 6 and 12 in. The range takes in both the first node, where some
        // zero inputs are tolerated, and nodes below it, where they are errors.
        PYState.i_First_Node = 1;
        PYState.i_Last_Node = 3;
        Call_PY_Routine(1);
    }
    // Looks for the block as consecutive lines equal to the last character, trailing blanks
    // included. An empty block counts as found, so a case expecting no text has to be checked for
    // absence separately.
    static bool Has_Block(const std::vector<std::string>& lines,
                          const std::vector<std::string>& block) {
        if (block.empty()) return true;
        // Adding on the left avoids the unsigned wrap that lines.size() - block.size() would give
        // when the file is shorter than the block.
        for (std::size_t at = 0; at + block.size() <= lines.size(); ++at)
            if (std::equal(block.begin(), block.end(), lines.begin() + static_cast<long>(at)))
                return true;
        return false;
    }
    static bool Has_Line(const std::vector<std::string>& lines, const std::string& line) {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
};

struct MessageCase {
    const char* what;
    int32_t code;
    // Runs after One_Layer, so what it writes replaces the standard layer's values.
    std::function<void()> setup; // changes to the layer of Messages::Layer
    int32_t error;
    std::vector<std::string> runtime; // the block in the runtime message file (none: empty)
    std::vector<std::string> report;  // the block in the report (none: empty)
    std::string absent = {};          // a line in neither file
};

// Compared line by line and character by character, so the trailing blanks in these strings are
// part of the expected output.
const std::vector<std::string> kError14 = {
    "**** Input Data Error No. 14 ****",
    "",
    "An error was detected in the input data used to compute p-y curves in ",
    "stiff clay with free water.",
    "",
    "Problem:  A zero was input for the cohesion of a stiff clay. ",
    "",
    "Solution:  Check and compare the values of shear strength and revise the ",
    "input so that the strength values are correct for the soil type specified.",
    ""};
const std::vector<std::string> kError13NoWater = {
    "**** Input Data Error No. 13 ****",
    "",
    "An error was detected in the input data.",
    "Problem:  Zero was input for cohesion of stiff clay without free water.",
    "",
    "Solution: Please check the values of soil shear strength and revise the input data.",
    ""};
// Shares its number and cause with the block above but not its layout: it has extra blank lines
// and the solution is split over two lines. The two are therefore not interchangeable.
const std::vector<std::string> kError13WithK = {
    "**** Input Data Error No. 13 ****",
    "",
    "",
    "An error was detected in the input data.",
    "Problem:  Zero was input for cohesion of stiff clay without free water.",
    "",
    "",
    "Solution:  Please check the values of soil shear strength and revise ",
    "the input data.",
    ""};
const std::vector<std::string> kError9 = {
    "**** Input Data Error No. 9 ****",
    "",
    "An error was found in the input data when computing a p-y curve using the ",
    "Reese sand criteria for layer 1.",
    "",
    "Problem:  The angle of the ground slope can not be greater than the ",
    "          friction angle of the sand because the slope would be unstable.",
    "",
    "Solution: Set the value for slope angle to be less than the angle of friction.",
    ""};
// Kept apart from kError9 because these lines appear when the ground slope itself exceeds the
// friction angle, and not when the batter alone makes the effective slope too steep.
const std::vector<std::string> kError9Slope = {
    "In this case, the ground slope angle for layer 1 is 40.00 degrees ",
    "and is greater than the sand's friction angle of 35.00 degrees. ", "",
    "The friction angle of this sand must be higher than the ground slope angle."};
const std::vector<std::string> kError2 = {
    "**** Input Data Error No. 2 ****",
    "",
    "An error was detected in the input data when computing a p-y curve using the ",
    "API criteria for sand for layer 1.",
    "",
    "Problem:  The combined angles of pile batter and ground slope can not be ",
    "          greater than the internal friction angle of the sand.",
    "",
    "Solution: Set the combined values for pile batter and ground slope angle to ",
    "          be less than the angle of friction.",
    "",
    "In this case, for layer 1 the ground slope angle is 40.00 degrees ",
    "and is greater than the friction angle of 35.00 degrees. ",
    "",
    "The friction angle of this soil must be higher than the ground slope angle in order to run."};
const std::vector<std::string> kError93Multiplier = {
    "Problem:  The value 0.00000000 of the y-multiplier in GROUP EFFECT FACTORS"};
const std::vector<std::string> kError1 = {
    "**** Input Data Error No. 1 ****",
    "",
    "An error was detected in the input data when computing a p-y.",
    "curve using the API sand criteria for layer 1.",
    "",
    "Problem:  A zero was input for the friction angle for sand.",
    "",
    "Solution:  Check the friction angle values and revise the ",
    "data to correct this problem.",
    ""};
const std::vector<std::string> kError8 = {
    "**** Input Data Error No. 8 ****",
    "",
    "An error was detected in the input data for friction angle.",
    "Problem:  Zero was input for the friction angle for a sand when computing ",
    "          a p-y curve using the Reese et al. criteria.",
    "",
    "Solution: Check values of soil strength values and revise the input data.",
    ""};
// The error number and the node line vary: No. 31 is expected for the secant modulus and No. 32
// for the initial one, and their node lines are worded differently.
std::vector<std::string> Runtime_Error(int number, const std::string& node_line) {
    return {"**** Runtime Error No. " + std::to_string(number) + " ****",
            "",
            "The computed value of soil modulus computed in Reese Sand is not-a-number for ",
            node_line,
            "",
            "This problem is usually due to a required soil property being left equal to zero ",
            "or the combined effect of pile batter and ground slope exceeding the friction ",
            "angle of one of the sand layers.",
            ""};
}
// The reported value is fixed at 0, so this fits just the cases where the missing input is zero;
// item is the text between "of" and "in SOIL LAYERS".
std::vector<std::string> Error_93(const std::string& item) {
    return {"Problem:  The value 0.00000000 of " + item + " in SOIL LAYERS",
            "          cannot be used by the analysis."};
}

// Points 1 and 2 are the top and bottom of layer 1, so these setters suit one-layer profiles.
void Cohesion(double top, double bottom) {
    SoilProfile.CohesionOrQu(1) = top;
    SoilProfile.CohesionOrQu(2) = bottom;
}
void Cohesion(double c) {
    Cohesion(c, c);
}
void Friction(double top, double bottom) {
    SoilProfile.FrictionAngle(1) = top;
    SoilProfile.FrictionAngle(2) = bottom;
}
void Friction(double degrees) {
    Friction(degrees, degrees);
}
void Unit_Weight(double gamma) {
    SoilProfile.UnitWeight(1) = SoilProfile.UnitWeight(2) = gamma;
}
void Epsilon_50(double eps50) {
    SoilProfile.Epsilon50(1) = SoilProfile.Epsilon50(2) = eps50;
}
// Takes degrees. The batter is the difference, so Slope(10, 40) is ground at 10 degrees with a
// batter of 30, and equal arguments mean a vertical pile.
void Slope(double ground, double effective) {
    BatterSlope.GroundSlopeAngle = ground * kDeg;
    BatterSlope.EffectiveSlopeAngle = effective * kDeg;
    BatterSlope.PileBatterAngle = (effective - ground) * kDeg;
}
// 0 selects neither US customary nor SI units, so a criterion has no default table to choose from.
void No_Units() {
    Options.IUNITS = 0;
}

// Runs each case in analysis mode and checks the error code together with the text in both files:
// present where a block is given, and absent from the other file when just one has it.
TEST_F(Messages, ErrorsOfTheStiffClaysAndSands) {
    const std::vector<MessageCase> cases = {
        {"stiff clay with free water, zero cohesion below the first node", kFreeWater,
         [] { Cohesion(0.0); }, 114, kError14, kError14},
        {"stiff clay with free water, zero cohesion at the first node only",
         kFreeWater,
         [] { Cohesion(0.0, 20.0); },
         0,
         {},
         {},
         "**** Input Data Error No. 14 ****"},
        {"stiff clay without free water, zero cohesion", kNoWater, [] { Cohesion(0.0); }, 113,
         kError13NoWater, kError13NoWater},
        {"stiff clay with k, zero cohesion", kNoWaterK, [] { Cohesion(0.0); }, 113, kError13WithK,
         kError13WithK},
        {"sand, zero friction angle at the first node: runtime file only",
         kSand,
         [] { Friction(0.0); },
         108,
         kError8,
         {}},
        {"sand, ground steeper than the friction angle", kSand,
         [] {
             Friction(35.0);
             Slope(40.0, 40.0);
         },
         109, kError9, kError9},
        {"sand, ground steeper than the friction angle: the closing lines", kSand,
         [] {
             Friction(35.0);
             Slope(40.0, 40.0);
         },
         109, kError9Slope, kError9Slope},
        {"sand, effective slope steeper, ground slope not", kSand,
         [] {
             // The ground's 10 degrees are below the friction angle of 35, but the effective 40
             // are not: the error is still raised, without the closing lines about the ground
             // slope.
             Friction(35.0);
             Slope(10.0, 40.0);
         },
         109, kError9, kError9,
         "The friction angle of this sand must be higher than the ground slope angle."},
        {"sand without unit weight: a secant modulus that is not a number",
         kSand,
         [] {
             // Without unit weight the sand has no resistance at any depth. Node 1 at the surface
             // passes, and the failure is reported for node 2 at 6 in.
             Unit_Weight(0.0);
             for (int i = 1; i <= 3; ++i) Nodes.Deflection_at_Node(i) = 0.1;
         },
         231,
         {},
         Runtime_Error(31, "node number 2. Depth of node below pile head = 0.500 ft")},
        {"sand with an infinite k at the ground: an initial modulus that is not a number",
         kSand,
         [] {
             // Infinity times the zero depth of node 1 is not a number. The zero deflection on the
             // next line is needed to reach the initial modulus instead of the secant one.
             SoilProfile.SubgradeK_Top(1) = SoilProfile.SubgradeK_Bottom(1) = HUGE_VAL;
             Nodes.Deflection_at_Node(1) = 0.0;
         },
         232,
         {},
         Runtime_Error(32, "node number 1. Nodal depth below pile head = 0.000 ft")},
        {"API sand, zero friction angle below the first node", kAPISand, [] { Friction(0.0); }, 101,
         kError1, kError1},
        {"API sand, zero friction angle at the first node only",
         kAPISand,
         [] { Friction(0.0, 40.0); },
         0,
         {},
         {},
         "**** Input Data Error No. 1 ****"},
        {"API sand, ground steeper than the friction angle", kAPISand,
         [] {
             Friction(35.0);
             Slope(40.0, 40.0);
         },
         102, kError2, kError2},
        // A zero y-multiplier: the stiff clays and API sand divide by it.
        {"stiff clay with free water, y-multiplier 0", kFreeWater, [] { Multipliers(1.0, 0.0); },
         193, kError93Multiplier, kError93Multiplier},
        {"stiff clay without free water, y-multiplier 0", kNoWater, [] { Multipliers(1.0, 0.0); },
         193, kError93Multiplier, kError93Multiplier},
        {"stiff clay with k, y-multiplier 0", kNoWaterK, [] { Multipliers(1.0, 0.0); }, 193,
         kError93Multiplier, kError93Multiplier},
        {"API sand, y-multiplier 0", kAPISand, [] { Multipliers(1.0, 0.0); }, 193,
         kError93Multiplier, kError93Multiplier},
        {"sand, y-multiplier 0: its own runtime error",
         kSand,
         [] { Multipliers(1.0, 0.0); },
         231,
         {},
         Runtime_Error(31, "node number 1. Depth of node below pile head = 0.000 ft")},
        // No unit system named: no default modulus or epsilon-50.
        {"stiff clay with free water, default k without units", kFreeWater,
         [] {
             No_Units();
             SoilProfile.SubgradeK_Top(1) = 0.0;
         },
         193,
         Error_93("the subgrade modulus k of layer 1 (its default needs US customary or SI units)"),
         Error_93(
             "the subgrade modulus k of layer 1 (its default needs US customary or SI units)")},
        {"stiff clay with free water, default epsilon-50 in generic units", kFreeWater,
         [] {
             // Generic units are a set unit system, yet they have no default epsilon-50 either, so
             // the outcome is the same as with no units at all.
             Options.IUNITS = 3;
             Epsilon_50(0.0);
         },
         193, Error_93("epsilon-50 of layer 1 (its default needs US customary or SI units)"),
         Error_93("epsilon-50 of layer 1 (its default needs US customary or SI units)")},
        {"stiff clay without free water, default epsilon-50 without units", kNoWater,
         [] {
             No_Units();
             Epsilon_50(0.0);
         },
         193, Error_93("epsilon-50 of layer 1 (its default needs US customary or SI units)"),
         Error_93("epsilon-50 of layer 1 (its default needs US customary or SI units)")},
        {"stiff clay with k, default k without units", kNoWaterK,
         [] {
             No_Units();
             SoilProfile.SubgradeK_Top(1) = 0.0;
         },
         193,
         Error_93("the subgrade modulus k of layer 1 (its default needs US customary or SI units)"),
         Error_93(
             "the subgrade modulus k of layer 1 (its default needs US customary or SI units)")},
        {"sand, default k without units",
         kSand,
         [] {
             // With the top k at 0 a default is needed, and the sands stop with runtime error 13
             // where the stiff clays raise input error 93.
             No_Units();
             SoilProfile.SubgradeK_Top(1) = 0.0;
         },
         213,
         {"**** Runtime Error No. 13 ****"},
         {"**** Runtime Error No. 13 ****"}},
        {"API sand, default k without units",
         kAPISand,
         [] {
             No_Units();
             SoilProfile.SubgradeK_Top(1) = 0.0;
         },
         213,
         {"**** Runtime Error No. 13 ****"},
         {"**** Runtime Error No. 13 ****"}},
    };
    for (const MessageCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Called again for each case: it resets the tables, the error code and the run's files, so
        // that no message of an earlier case can satisfy or spoil this one.
        SetUp();
        One_Layer(c.code);
        c.setup();
        Analyse();
        EXPECT_EQ(tarvo::Run.i_Error_Code, c.error);
        const auto runtime_lines = lines_of(RuntimeFile, "runtime.log");
        const auto report = report_lines();
        EXPECT_TRUE(Has_Block(runtime_lines, c.runtime)) << "runtime file";
        EXPECT_TRUE(Has_Block(report, c.report)) << "report";
        // A block written to one file only is not in the other.
        const auto& block = c.runtime.empty() ? c.report : c.runtime;
        // Applies when exactly one of the two blocks is given. The title line stands for the whole
        // block, so even a part of the message in the wrong file is caught.
        if (!block.empty() && (c.runtime.empty() || c.report.empty())) {
            EXPECT_FALSE(Has_Line(c.runtime.empty() ? runtime_lines : report, block[0]));
        }
        // For messages that must appear nowhere, such as an error title when the zero strength is
        // at the first node and is tolerated.
        if (!c.absent.empty()) {
            EXPECT_FALSE(Has_Line(runtime_lines, c.absent));
            EXPECT_FALSE(Has_Line(report, c.absent));
        }
    }
}

struct WarningCase {
    const char* what;
    int32_t code;
    bool si;
    std::function<void()> setup;
    // Written with the sign the criterion uses; the counter is indexed by the positive number.
    int32_t warning; // 0: none of the criterion's warnings
};

// Each limit is tried from both sides. 400 psf is 2.78 psi, while the case running from 500 to
// 8000 psf must raise nothing.
TEST_F(Messages, WarningsCountEveryEvaluationInsideALayer) {
    const std::vector<WarningCase> cases = {
        {"free water, 400 psf", kFreeWater, false, [] { Cohesion(400.0 / 144); }, -3051},
        {"free water, 9000 psf", kFreeWater, false, [] { Cohesion(9000.0 / 144); }, -3052},
        {"free water, 20 kPa", kFreeWater, true, [] { Cohesion(20.0); }, -3053},
        {"free water, 400 kPa", kFreeWater, true, [] { Cohesion(400.0); }, -3054},
        {"without free water, 400 psf", kNoWater, false, [] { Cohesion(400.0 / 144); }, -3061},
        {"without free water, 9000 psf", kNoWater, false, [] { Cohesion(9000.0 / 144); }, -3062},
        {"without free water, 20 kPa", kNoWater, true, [] { Cohesion(20.0); }, -3063},
        {"without free water, 400 kPa", kNoWater, true, [] { Cohesion(400.0); }, -3064},
        {"with k, 400 psf", kNoWaterK, false, [] { Cohesion(400.0 / 144); }, -3261},
        {"with k, 9000 psf", kNoWaterK, false, [] { Cohesion(9000.0 / 144); }, -3262},
        {"with k, 20 kPa", kNoWaterK, true, [] { Cohesion(20.0); }, -3263},
        {"with k, 400 kPa", kNoWaterK, true, [] { Cohesion(400.0); }, -3264},
        {"free water, 500 and 8000 psf are reasonable", kFreeWater, false,
         [] { Cohesion(500.0 / 144, 8000.0 / 144); }, 0},
        {"sand, 50 degrees", kSand, false, [] { Friction(50.0); }, -302},
        {"sand, 19 degrees", kSand, false, [] { Friction(19.0); }, -302},
        {"sand, 20 and 48 degrees are reasonable", kSand, false, [] { Friction(20.0, 48.0); }, 0},
        {"API sand, 50 degrees", kAPISand, false, [] { Friction(50.0); }, -303},
    };
    const auto sand_warning = std::vector<std::string>{
        "",
        "**** Warning ****",
        "",
        "An unreasonable value for friction angle was input for a Reese sand layer. ",
        "The input value is either smaller than 20 degrees or higher than 48 degrees.",
        "The input data should be checked for correctness.",
        "",
        "The input value for friction angle was used in computations.",
        ""};
    for (const WarningCase& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        One_Layer(c.code);
        // Must follow One_Layer and precede Analyse. Nothing is converted, so the depth of 600
        // becomes 600 m and the cohesion is read in kPa.
        if (c.si) Units(IUNITS_SI); // the same numbers read as SI values
        c.setup();
        Analyse();
        ASSERT_EQ(tarvo::Run.i_Error_Code, 0);
        // Sums the counters of all the criteria tested here. A total of 3 together with 3 for the
        // expected code shows that no other code was counted.
        int32_t counted = 0;
        for (int32_t w :
             {3051, 3052, 3053, 3054, 3061, 3062, 3063, 3064, 3261, 3262, 3263, 3264, 302, 303})
            counted += tarvo::Run.i_Warning_Count(w);
        // Three evaluations, none at a layer interface: three counts of the one warning.
        EXPECT_EQ(counted, c.warning == 0 ? 0 : 3);
        if (c.warning != 0) {
            EXPECT_EQ(tarvo::Run.i_Warning_Count(-c.warning), 3);
        }
        const std::string runtime = contents(RuntimeFile, "runtime.log");
        const bool texted = runtime.find("**** Warning ****") != std::string::npos;
        // Of these warnings just the Reese sand one is written out in the runtime file; the clay
        // and API sand warnings are counted without text.
        EXPECT_EQ(texted, c.warning == -302);
        if (c.warning == -302) {
            std::string block;
            for (const auto& l : sand_warning) block += l + "\n";
            EXPECT_NE(runtime.find(block), std::string::npos);
        }
    }
}

// The strength of 400 psf lies below the limit and would be warned about inside a layer, so a
// count of zero can only come from the node's position on the interface.
TEST_F(Messages, NoStrengthWarningAtALayerInterface) {
    // Two stiff clay layers of 400 psf meeting at 120 in, where node 21 lies.
    for (int32_t code : {kFreeWater, kNoWater, kNoWaterK}) {
        SCOPED_TRACE(code);
        SetUp();
        Pile(24.0, 600.0);
        Profile({{code, 0.0, 120.0}, {code, 120.0, 600.0}});
        for (int32_t a = 1; a <= 2; ++a) {
            Column(SoilProfile.CohesionOrQu, a, 400.0 / 144, 400.0 / 144);
            Column(SoilProfile.UnitWeight, a, 0.04, 0.04);
            Column(SoilProfile.Epsilon50, a, 0.005, 0.005);
            SoilProfile.SubgradeK_Top(a) = SoilProfile.SubgradeK_Bottom(a) = 500.0;
        }
        Nodes_Of_Pile(100);
        // 20 increments of 6 in put this node exactly on the boundary. It is evaluated alone
        // because its neighbours lie inside the layers.
        PYState.i_First_Node = PYState.i_Last_Node = 21;
        Call_PY_Routine(1);
        ASSERT_EQ(tarvo::Run.i_Error_Code, 0);
        EXPECT_EQ(tarvo::Run.Num_Warnings, 0);
    }
}

// The default tables of the stiff clays by the class of the cohesion (below 1000 psf, to 2000,
// to 4000, above; 47.88, 95.76 and 191.52 kPa in SI), each criterion with its own SI values:
// k from the initial modulus k x at a node without deflection, 12 in down; epsilon-50 listed.
TEST_F(Messages, StiffClayDefaultsByTheClassOfTheCohesion) {
    // One strength inside each class, 800, 1500, 3000 and 5000 psf, given in psi.
    const double us_c[4] = {800.0 / 144, 1500.0 / 144, 3000.0 / 144, 5000.0 / 144};
    // In kPa, again one per class: 40 is below 47.88, 70 below 95.76, 150 below 191.52, and 250 is
    // above them.
    const double si_c[4] = {40.0, 70.0, 150.0, 250.0};
    const double eps50[4] = {0.011, 0.007, 0.005, 0.004};
    const double us_static[4] = {250, 500, 1000, 2000}, us_cyclic[4] = {100, 200, 400, 800};
    // Row 0 is static and row 1 cyclic. The SI values of the two criteria differ in the last
    // digits, 67861.775 against 67861.8.
    const double free_water_si[2][4] = {{67861.775, 135723.55, 271447.1, 542894.2},
                                        {27144.71, 54289.42, 108578.84, 217157.68}};
    const double with_k_si[2][4] = {{67861.8, 135723.6, 271447.2, 542894.4},
                                    {27144.71, 54289.4, 108578.9, 217157.7}};
    for (int32_t code : {kFreeWater, kNoWater, kNoWaterK})
        for (bool si : {false, true})
            for (bool cyclic : {false, true})
                for (int r = 0; r < 4; ++r) {
                    SCOPED_TRACE(::testing::Message()
                                 << "code " << code << (si ? " SI" : " US")
                                 << (cyclic ? " cyclic" : " static") << " class " << r);
                    SetUp();
                    One_Layer(code);
                    if (si) Units(IUNITS_SI);
                    Cohesion(si ? si_c[r] : us_c[r]);
                    Epsilon_50(0.0);
                    // Top and bottom are both cleared, so that the default k is used and is
                    // constant over the depth.
                    SoilProfile.SubgradeK_Top(1) = SoilProfile.SubgradeK_Bottom(1) = 0.0;
                    Options.b_Loading_CYCLIC = cyclic;
                    Options.rd_Number_of_Cycles = cyclic ? 100.0 : 0.0;
                    // At zero deflection node 3 returns the initial modulus k x, from which k can
                    // be recovered. The other nodes keep their 0.5 in.
                    Nodes.Deflection_at_Node(3) = 0.0;
                    Analyse();
                    // The initial modulus does not involve epsilon-50, so that default is read
                    // from a listed curve.
                    List_Curves({120.0});
                    ASSERT_EQ(tarvo::Run.i_Error_Code, 0);
                    const auto curves = Parse_Curves(report_lines());
                    ASSERT_EQ(curves.size(), 1u);
                    // The label is spelled differently per criterion, and for stiff clay with k
                    // also between static and cyclic loading; value() needs the exact text.
                    const char* eps_label = code == kFreeWater ? "Epsilon50"
                                            : code == kNoWater ? "Epsilon-50"
                                            : cyclic           ? "Epsilon-50"
                                                               : "Epsilon_50";
                    EXPECT_EQ(curves[0].value(eps_label), eps50[r]);
                    // Stiff clay without free water uses no k, so its check ends with epsilon-50.
                    if (code == kNoWater) continue;
                    // The flag cyclic picks the row as 0 or 1. US static loading in class 1 gives
                    // 500 pci, hence a modulus of 12 x 500 = 6000 at node 3.
                    const double k =
                        !si ? (cyclic ? us_cyclic[r] : us_static[r])
                            : (code == kFreeWater ? free_water_si : with_k_si)[cyclic][r];
                    // The tolerance is tight enough to tell the two SI tables apart: for 67861.775
                    // and 67861.8 the moduli differ by 0.3, against an allowance of about 7e-5.
                    EXPECT_NEAR(Nodes.Es_at_Node(3), 12.0 * k, 1e-9 * k);
                }
}

struct WriteBackCase {
    const char* what;
    int32_t code;
    // What the input holds before the analysis; the after_ fields are what the tables must hold
    // once it has run.
    double k_top, k_bottom, cycles;
    double after_top, after_bottom, after_cycles;
    double k_used; // the initial modulus at node 3 (NaN: the criterion has none)
};

// The default sand modulus below the water table at the 30.2 degrees of node 3.
double Default_Sand_k() {
    // The friction angle runs from 30 to 40 degrees over 600 in, so at 12 in it is 30 + 10 x 12 /
    // 600 = 30.2.
    const double f = 30.2;
    // A cubic in the friction angle, evaluated from the highest power inwards; it gives about
    // 36.56 pci.
    return ((0.0166 * f - 1.55262) * f + 58.42955) * f - 769.18353;
}

// Separates what a routine stores from what it uses. Stiff clay with no k computes with the
// default of 500 while the table keeps its 0, whereas the sands also overwrite the bottom value
// with 0.
TEST_F(Messages, WriteBacksIntoTheSoilTableAndTheNumberOfCycles) {
    // Node 3, 12 in down: 10.2 psi (1469 psf, the second class of the stiff clay defaults).
    const WriteBackCase cases[] = {
        {"free water: a missing bottom k takes the top", kFreeWater, 500, 0, 0, 500, 500, 0, 500},
        {"free water: a bottom below 0 takes the top", kFreeWater, 500, -3, 0, 500, 500, 0, 500},
        {"free water: no k, the default", kFreeWater, 0, 0, 0, 0, 0, 0, 500},
        {"free water: input k kept", kFreeWater, 500, 1000, 0, 500, 1000, 0, 510},
        {"without free water: no cycles read count as 1", kNoWater, 0, 0, 0, 0, 0, 1, NAN},
        {"without free water: at least one cycle", kNoWater, 0, 0, 0.5, 0, 0, 1, NAN},
        {"without free water: cycles kept", kNoWater, 0, 0, 3, 0, 0, 3, NAN},
        {"with k: no cycles read count as 1", kNoWaterK, 500, 1000, 0, 500, 1000, 1, 510},
        {"with k: half a cycle kept", kNoWaterK, 500, 1000, 0.5, 500, 1000, 0.5, 510},
        {"with k: a top below 0 is the default", kNoWaterK, -5, 0, -1, -5, -5, -1, 500},
        {"with k: a top of 0 is the default", kNoWaterK, 0, 300, 1, 0, 300, 1, 500},
        {"sand: a top of 0 clears the bottom", kSand, 0, 300, 0, 0, 0, 0, Default_Sand_k()},
        {"sand: a top below 0 clears both", kSand, -1, 300, 0, 0, 0, 0, Default_Sand_k()},
        {"sand: input k kept", kSand, 100, 200, 0, 100, 200, 0, 102},
        {"API sand: a top of 0 clears the bottom", kAPISand, 0, 300, 0, 0, 0, 0, Default_Sand_k()},
        {"API sand: a top below 0 clears both", kAPISand, -1, 300, 0, 0, 0, 0, Default_Sand_k()},
    };
    for (const WriteBackCase& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        One_Layer(c.code);
        // Replaces the k values of One_Layer, which would otherwise hide the missing or negative
        // input.
        SoilProfile.SubgradeK_Top(1) = c.k_top;
        SoilProfile.SubgradeK_Bottom(1) = c.k_bottom;
        Options.rd_Number_of_Cycles = c.cycles;
        Nodes.Deflection_at_Node(3) = 0.0; // the initial modulus k x
        Analyse();
        ASSERT_EQ(tarvo::Run.i_Error_Code, 0);
        // Compared exactly, because a stored value is either the input itself, a copy of the top
        // value, or a plain 0 or 1.
        EXPECT_EQ(SoilProfile.SubgradeK_Top(1), c.after_top);
        EXPECT_EQ(SoilProfile.SubgradeK_Bottom(1), c.after_bottom);
        EXPECT_EQ(Options.rd_Number_of_Cycles, c.after_cycles);
        // NaN marks the criterion without an initial modulus from k; it never equals itself, so
        // the test has to use isnan.
        if (!std::isnan(c.k_used)) {
            // With the input k kept, node 3 has 500 + 500 x 12 / 600 = 510 pci and a modulus of
            // 6120.
            EXPECT_NEAR(Nodes.Es_at_Node(3), c.k_used * 12.0, 1e-9 * c.k_used);
        }
    }
}

// Stiff clay with k: a number of cycles at which 1 + 0.6 log10 N is not positive counts as one
// cycle for the curve (the listing ends at 20 y50 = 6 in); half a cycle is used as given.
TEST_F(Messages, StiffClayWithKCountsCyclesGivingNoPositiveY50AsOne) {
    // y50 = 0.3 in, so a curve for one cycle ends at 6 in.
    const double y50 = 2.5 * 0.005 * 24.0;
    // 0.0215 lies just under the number of cycles where the factor vanishes: 1 + 0.6 log10(0.0215)
    // = -0.0005. At 0.01 it is -0.2, and at 0.5 it is 0.819, which ends the curve at 4.92 in.
    const struct {
        double cycles, last_y;
    } cases[] = {{-1.0, 20 * y50},
                 {0.01, 20 * y50},
                 {0.0215, 20 * y50},
                 {0.5, 20 * y50 * (1 + 0.6 * std::log10(0.5))},
                 {0.0, 20 * y50}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cycles);
        SetUp();
        One_Layer(kNoWaterK);
        Options.rd_Number_of_Cycles = c.cycles;
        List_Curves({120.0});
        ASSERT_EQ(tarvo::Run.i_Error_Code, 0);
        // A zero is the one input replaced in the options. The other unusable numbers stay as
        // entered, although the curve is computed for one cycle.
        EXPECT_EQ(Options.rd_Number_of_Cycles, c.cycles == 0.0 ? 1.0 : c.cycles);
        const auto curves = Parse_Curves(report_lines());
        ASSERT_EQ(curves.size(), 1u);
        ASSERT_EQ(curves[0].y.size(), 17u);
        EXPECT_NEAR(curves[0].y[16], c.last_y, 1e-5);
        // The logarithm of -1 is not a number, and it must not reach the listed resistances.
        for (double p : curves[0].p) EXPECT_FALSE(std::isnan(p));
    }
}

// Below the first index the average strength is the mean of this strength and the one of the
// index before: two curves in a second layer of 12 to 24 psi over 120 to 600 in.
TEST_F(Messages, FreeWaterAverageCohesionBelowTheFirstDepthIsAMeanOfTwo) {
    Pile(24.0, 600.0);
    Profile({{kFreeWater, 0.0, 120.0}, {kFreeWater, 120.0, 600.0}});
    for (int32_t a = 1; a <= 2; ++a) {
        SoilProfile.UnitWeight(2 * a - 1) = SoilProfile.UnitWeight(2 * a) = 0.04;
        SoilProfile.Epsilon50(2 * a - 1) = SoilProfile.Epsilon50(2 * a) = 0.005;
        SoilProfile.SubgradeK_Top(a) = SoilProfile.SubgradeK_Bottom(a) = 500.0;
    }
    // The upper layer has a different strength on purpose: a true average from the ground down
    // would include these 10 psi and miss the expected values.
    Column(SoilProfile.CohesionOrQu, 1, 10.0, 10.0);
    Column(SoilProfile.CohesionOrQu, 2, 12.0, 24.0);
    Nodes_Of_Pile(100);
    // The strength gains 12 psi over 480 in, so 120 in into the layer it is 12 + 3 = 15 and 240 in
    // into it 12 + 6 = 18.
    List_Curves({240.0, 360.0}); // 15 and 18 psi
    ASSERT_EQ(tarvo::Run.i_Error_Code, 0);
    const auto curves = Parse_Curves(report_lines());
    ASSERT_EQ(curves.size(), 2u);
    const std::string label = "Average cohesion between ground surface and depth";
    // The first curve has no index before it and shows its own strength, 2160 psf.
    EXPECT_NEAR(curves[0].value(label), 15.0 * 144, 1e-5);
    // (15 + 18) / 2 = 16.5 psi, or 2376 psf: the second curve averages with the one before it,
    // whatever lies between.
    EXPECT_NEAR(curves[1].value(label), 16.5 * 144, 1e-5);
}

// API sand without an ultimate resistance (no unit weight, or a zero friction angle at the
// first index): the flat curve at 0 instead of tanh(0/0), in the analysis and in the listing.
TEST_F(Messages, APISandWithoutUltimateResistanceIsFlatAtZero) {
    for (bool no_weight : {true, false}) {
        SCOPED_TRACE(no_weight ? "no unit weight" : "zero friction angle at the first index");
        SetUp();
        One_Layer(kAPISand);
        if (no_weight)
            Unit_Weight(0.0);
        else
            Friction(0.0);
        PYState.i_First_Node = 3;
        // A zero friction angle is tolerated at the first index and is input error 1 below it, so
        // that case evaluates a single node. The missing unit weight can be run over three.
        PYState.i_Last_Node = no_weight ? 5 : 3;
        Compute_PY_API_Sand(1);
        ASSERT_EQ(tarvo::Run.i_Error_Code, 0);
        // A zero friction angle leaves C3 = Kp^3 - Kp at the rounding of tan(pi/4).
        for (int i = PYState.i_First_Node; i <= PYState.i_Last_Node; ++i)
            EXPECT_NEAR(Nodes.Es_at_Node(i), 0.0, 1e-12) << i;
        // A single depth is also the first index of the listing, so the zero friction angle is
        // accepted here too.
        List_Curves({12.0});
        ASSERT_EQ(tarvo::Run.i_Error_Code, 0);
        const auto curves = Parse_Curves(report_lines());
        ASSERT_EQ(curves.size(), 1u);
        // Exact here, unlike the modulus above, because the printed field rounds a tiny remainder
        // to 0.
        EXPECT_EQ(curves[0].value("Pu"), 0.0);
        ASSERT_EQ(curves[0].y.size(), 17u);
        for (int k = 1; k <= 17; ++k) EXPECT_EQ(curves[0].p[k - 1], 0.0);
    }
}

// API sand at the ground surface (no initial slope): points 0.05 in or 0.00127 m apart; A is 3
// there and 0.9 from x/b = 2.625 down.
TEST_F(Messages, APISandAtTheGroundSurface) {
    for (bool si : {false, true}) {
        SCOPED_TRACE(si ? "SI" : "US");
        SetUp();
        One_Layer(kAPISand);
        if (si) Units(IUNITS_SI);
        // The depths are 0, exactly 2.625 widths, and 3.33 widths, which show the start of A, the
        // point where it reaches its lower limit, and the limit being held.
        List_Curves({0.0, 63.0, 80.0});
        ASSERT_EQ(tarvo::Run.i_Error_Code, 0);
        const auto curves = Parse_Curves(report_lines());
        ASSERT_EQ(curves.size(), 3u);
        EXPECT_EQ(curves[0].value("A"), 3.0);
        EXPECT_EQ(curves[1].value("A"), 0.9); // 63 / 24 = 2.625
        EXPECT_EQ(curves[2].value("A"), 0.9);
        // Just the surface curve is checked. With no initial slope to scale the points they take a
        // fixed spacing, the last at 16 x 0.05 = 0.8 in.
        for (int k = 1; k <= 17; ++k) {
            EXPECT_NEAR(curves[0].y[k - 1], (si ? 0.00127 : 0.05) * (k - 1), 1e-9);
            EXPECT_EQ(curves[0].p[k - 1], 0.0);
        }
    }
}

// API sand on sloping ground: a deflection within 1e-14 of zero is the positive direction of
// movement, on either side of the slope, so that every evaluation has a slope factor.
TEST_F(Messages, APISandOnASlopeTakesANilDeflectionAsPositive) {
    // Both signs are run because the slope factor depends on the direction of movement relative to
    // the slope.
    for (double slope : {10.0, -10.0}) {
        SCOPED_TRACE(slope);
        SetUp();
        One_Layer(kAPISand);
        Friction(35.0);
        Slope(slope, slope);
        Options.b_UseSoilMovement_ONE = true;
        // Five nodes at 60 in, each 0.5 in from the moving soil: the direction is the
        // deflection itself (0, +1, -1e-15, 1e-14 and -1).
        const double deflection[] = {0.0, 1.0, -1e-15, 1e-14, -1.0};
        for (int i = 1; i <= 5; ++i) {
            // All five nodes share one depth, so the moduli can differ through the direction of
            // movement alone.
            Nodes.Depth_at_Node(i) = Nodes.Vert_Depth_at_Node(i) = 60.0;
            Nodes.Deflection_at_Node(i) = deflection[i - 1];
            // The relative deflection is +0.5 in for nodes 1 to 4 and -0.5 in for node 5, so its
            // size is the same throughout.
            Nodes.SoilMovement_at_Node(i) = deflection[i - 1] + (i == 5 ? 0.5 : -0.5);
        }
        PYState.i_First_Node = 1;
        PYState.i_Last_Node = 5;
        Compute_PY_API_Sand(1);
        ASSERT_EQ(tarvo::Run.i_Error_Code, 0);
        // Node 2 moves a full inch, clearly in the positive direction, and is the reference for
        // the near-zero deflections.
        const double positive = Nodes.Es_at_Node(2);
        ASSERT_TRUE(std::isfinite(positive));
        EXPECT_DOUBLE_EQ(Nodes.Es_at_Node(1), positive);
        EXPECT_DOUBLE_EQ(Nodes.Es_at_Node(3), positive);
        EXPECT_DOUBLE_EQ(Nodes.Es_at_Node(4), positive);
        EXPECT_NE(Nodes.Es_at_Node(5), positive); // the other side of the slope
    }
}

/// Shallow resistance of sand on a slope (Reese et al.), with the slope factor F and T.
double Sloping_Pst(double phi_deg, double gamma, double x, double b, double theta, double F,
                   double T) {
    // The wedge angles: alpha is half the friction angle and beta 45 degrees plus that half, 17.5
    // and 62.5 for 35 degrees.
    const double phi = phi_deg * kDeg, alpha = phi / 2, beta = 3.141592653589793 / 4 + phi / 2;
    // The sign of the slope is dropped here, as the direction enters through F and T alone.
    const double t = std::fabs(theta), ct = std::cos(t), cp = std::cos(phi);
    // The slope may not exceed the friction angle, or the root is not a number. For 10 and 35
    // degrees the active coefficient is 0.282.
    const double r = std::sqrt(ct * ct - cp * cp), Ka_s = ct * (ct - r) / (ct + r);
    double G, H;
    // F above 1 is the weaker direction: with T = 0.339 this branch gives G = 0.87 and H = 0.75,
    // the other one 2.15 and 2.02. On level ground T = 0 and F = 1 make G and H both 1.
    if (F > 1) {
        const double D = T / F;
        G = 4 * D * D * D - 3 * D * D + 1;
        H = 1 / F;
    } else {
        G = 3 * T / (F * (1 + T)) + 1;
        H = (1 + T) / F;
    }
    const double tp = std::tan(phi), tb = std::tan(beta), ta = std::tan(alpha);
    const double sb = std::sin(beta), tbp = std::tan(beta - phi);
    return gamma * x *
           (G * 0.4 * x * tp * sb / (tbp * std::cos(alpha)) + tb / tbp * (b + x * tb * ta * H) * H -
            Ka_s * b + G * 0.4 * x * tb * (tp * sb - ta));
}

// On a slope of 10 degrees each requested depth lists two curves: pass 1 moves the pile
// towards the positive direction, pass 2 towards the negative one, each with its factor.
TEST_F(Messages, SlopingGroundListsBothDirectionsWithTheirFactors) {
    const double t = 10.0 * kDeg;
    // 0.850 for the positive direction, below 1, and with F2 = 1.214 for the negative one.
    const double F1 = 1 / (1 + std::tan(t));
    const double F2 = std::cos(t) * std::sqrt(0.5) / std::cos(t + 3.141592653589793 / 4);
    struct Case {
        int32_t code;
        const char* name;     // of the Line 7 records
        const char* factor;   // the label of the factor or the resistance it scales
        // A 0 marks the sands, whose label names a resistance instead of a factor; the loop then
        // computes the expected values.
        double first, second; // its value in each pass, or 0 for a sand resistance
    };
    const Case cases[] = {
        {kFreeWater, "Stiff clay with free water", "Sloping Ground Factor", F1, F2},
        {kNoWater, "Stiff clay w/o free water", "Sloping Ground Factor", F1, F2},
        {kNoWaterK, "Stiff clay w/o free water with k", "Sloping Ground Factor", F1, F2},
        {kSand, "Reese sand", "Pst", 0, 0},
        {kAPISand, "API sand", "Pus", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        One_Layer(c.code);
        // The sands need a friction angle above the 10 degree slope, or they stop with an input
        // error.
        Friction(35.0);
        Slope(10.0, 10.0);
        List_Curves({12.0}); // shallow: the clays' pct and the sands' shallow resistance govern
        ASSERT_EQ(tarvo::Run.i_Error_Code, 0);
        const auto curves = Parse_Curves(report_lines());
        ASSERT_EQ(curves.size(), 2u);
        EXPECT_EQ(curves[0].text("Direction of movement"), "    Positive");
        EXPECT_EQ(curves[1].text("Direction of movement"), "    Negative");
        double first = c.first, second = c.second;
        if (first == 0) {
            const double beta = 3.141592653589793 / 4 + 35.0 * kDeg / 2;
            const double T = std::tan(t) * std::tan(beta);
            // The positive pass takes F = 1 + T and the negative pass F = 1 - T, that is 1.339 and
            // 0.661 for this slope.
            first = Sloping_Pst(35.0, 0.04, 12.0, 24.0, t, 1 + T, T);
            second = Sloping_Pst(35.0, 0.04, 12.0, 24.0, t, 1 - T, T);
        } else {
            // The label differs in its capital letter between the criteria, and the lookup is
            // exact.
            const char* pct = c.code == kFreeWater ? "pct" : "Pct";
            // Everything but the slope factor cancels in the ratio, 0.850 / 1.214 = 0.700, so this
            // shows that the factor reaches the resistance and is not merely printed.
            EXPECT_NEAR(curves[0].value(pct) / curves[1].value(pct), F1 / F2, 1e-5);
        }
        EXPECT_NEAR(curves[0].value(c.factor), first, 5e-4 + 1e-6 * first);
        EXPECT_NEAR(curves[1].value(c.factor), second, 5e-4 + 1e-6 * second);
        if (c.code == kSand) { // the level-ground active coefficient is printed
            // The listing shows tan^2(27.5 degrees) = 0.271, not the 0.282 of the slope that the
            // expected resistance uses.
            EXPECT_NEAR(curves[0].value("K active"),
                        std::pow(std::tan(3.141592653589793 / 4 - 17.5 * kDeg), 2), 5e-4);
        }
        const auto plot = plot_lines();
        ASSERT_EQ(plot.size(), 1u + 2u * 18u);
        EXPECT_EQ(plot[0].substr(0, 5), "    2");
        // The numeric fields take up the first 104 characters. Comparing all the rest also shows
        // that nothing follows the curve number.
        EXPECT_EQ(plot[1].substr(104), std::string("Line 7:  (+) ") + c.name +
                                           " p-y curve depth (in), no. p-y points on curve no. 1");
        EXPECT_EQ(plot[19].substr(104), std::string("Line 7:  (-) ") + c.name +
                                            " p-y curve depth (in), no. p-y points on curve no. 2");
    }
}

} // namespace
} // namespace tarvo::soiltest
