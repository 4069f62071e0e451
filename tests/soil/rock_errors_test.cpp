// The numbered errors of the rock criteria, one row each: the message block of each file and
// the order of the files, from the routine itself (with the run's files closed, every block
// goes to standard error in the order it is written); and, where an input data file can reach
// the error, the same blocks and the status from a whole run through the shared library.
// Rows without an input name why no input reaches them.
#include <functional>
#include <string>
#include <vector>

#include "engine/e2e_support.h"
#include "soil/rock_fixture.h"

namespace tarvo::soiltest {
namespace {

using Lines = std::vector<std::string>;

// Drives the p-y routines for weak rock, massive rock, vuggy limestone and residual soil into
// their refusals and checks the error code and the message text. A table row pairs a closure,
// which builds a bad pile and soil state and calls one routine, with the blocks that must appear.
// The fixture's builders fill the shared globals in a set order: pile, profile, property columns,
// nodes, then the node range of the layer. Every row starts from SetUp, because the routines leave
// their code and messages in global state. A second test covers values that end in code 193 and
// looks for a fragment of the message instead of a whole block.
struct ErrorRow {
    const char* name;
    // Input errors are numbered from 100 and runtime errors from 200: error 62 gives 162, Runtime
    // Error 22 gives 222.
    int32_t code;
    // Called twice per row, each time after a SetUp, so it must build its whole state itself and
    // keep nothing between calls.
    std::function<void()> routine; // state for the routine and the call
    // An empty runtime block is replaced by the report block in the loop over the rows, before any
    // check; left empty, it would match anything.
    Lines report, runtime;         // the blocks of both files (no runtime block: the same)
    bool report_first;
    // The text that follows the SOIL LAYERS heading, each line ended by a newline. An empty string
    // skips the whole run, and no_input must then hold a reason.
    std::string soil_layers; // the SOIL LAYERS block of an input reaching it, or empty
    const char* no_input;    // why no input reaches it
};

/// True when `block` appears as consecutive lines of `lines`.
bool Contains_Block(const Lines& lines, const Lines& block) {
    // The sum on the left avoids subtracting unsigned sizes, which would wrap when the block is
    // longer than the text. Such a block is never found, while an empty block is found at once.
    for (std::size_t at = 0; at + block.size() <= lines.size(); ++at) {
        std::size_t k = 0;
        while (k < block.size() && lines[at + k] == block[k]) ++k;
        // The comparison ran to the end of the block without a mismatch; otherwise the search
        // starts again one line further down.
        if (k == block.size()) return true;
    }
    return false;
}

// Blank lines inside the text stay as empty strings, which the blocks rely on; a newline at the
// very end adds no extra line.
Lines Split(const std::string& text) {
    Lines lines;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    return lines;
}

// Takes the first list by value, so the shared block constants passed in are not changed.
Lines Join(Lines a, const Lines& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

class RockErrors : public RockTest {
  protected:
    // A US customary pile of 24 in and 600 in, nodes 6 in apart.
    void Weak_Rock(double q0, double q1, double E, double krm, double b = 24.0) {
        // The layer reaches 720 in, 120 in below the tip, so the whole pile lies in rock.
        // Range_Of_Layer comes last because it copies the layer's node numbers, which the earlier
        // steps must have settled.
        Pile(b, 600.0);
        Profile({{kWeakRockCode, 0.0, 720.0}});
        Weak_Rock_Columns(1, q0, q1, E, krm);
        Nodes_Of_Pile(100);
        Range_Of_Layer(1);
    }
    // Writes only the property columns of layer L, so a profile of several layers, or one first
    // built for another criterion, can use it too.
    static void Weak_Rock_Columns(int32_t L, double q0, double q1, double E, double krm) {
        auto& SP = SoilProfile;
        // Pounds per cubic foot to pounds per cubic inch: 130 / 1728 is about 0.0752.
        Column(SP.UnitWeight, L, 130.0 / 1728.0, 130.0 / 1728.0);
        Column(SP.CohesionOrQu, L, q0, q1);
        SP.SubgradeK_Top(L) = SP.SubgradeK_Bottom(L) = E;
        Column(SP.RQD, L, 50.0, 50.0);
        Column(SP.k_rm, L, krm, krm);
    }
    // Ei and Erm are the two ways to give the stiffness; both at zero is the case of error 82, so
    // the other rows keep Ei above zero.
    static void Massive_Columns(int32_t L, double nu, double Ei, double Erm) {
        auto& SP = SoilProfile;
        Column(SP.UnitWeight, L, 140.0 / 1728.0, 140.0 / 1728.0);
        Column(SP.QuMassiveRock, L, 5000.0, 5000.0);
        Column(SP.PoissonRatio, L, nu, nu);
        Column(SP.GSI, L, 50.0, 50.0);
        Column(SP.Mi_HoekBrown, L, 32.0, 32.0);
        Column(SP.IntactRockModulus, L, Ei, Ei);
        Column(SP.RockMassModulus, L, Erm, Erm);
    }
    void Massive_Rock(double nu, double Ei, double Erm) {
        Pile(24.0, 600.0);
        Profile({{kMassiveCode, 0.0, 720.0}});
        Massive_Columns(1, nu, Ei, Erm);
        Nodes_Of_Pile(100);
        Range_Of_Layer(1);
    }
    // Soft clay to `top`, massive rock below whose property points start at `points_top`.
    void Clay_Over_Massive(double top, double points_top) {
        Pile(24.0, 600.0);
        // The clay is layer 1 and the rock is layer 2, so the messages of these rows name layer 2.
        Profile({{kSoftClayCode, 0.0, top}, {kMassiveCode, top, 720.0}});
        Column(SoilProfile.CohesionOrQu, 1, 5.0, 5.0);
        Column(SoilProfile.UnitWeight, 1, 0.04, 0.04);
        Massive_Columns(2, 0.25, 1.0e6, 0.0);
        // Each layer owns two property points, so 3 is the top point of layer 2 and 4 its bottom.
        // Moving point 3 away from `top` opens a gap between the layer's top and its properties.
        SoilProfile.XSoilPoint(3) = SoilProfile.XUnitWeight(3) = points_top;
        Nodes_Of_Pile(100);
        Range_Of_Layer(2);
    }

    /// Runs the routine of a row with the files open and with them closed: the blocks in each
    /// file, then their order on standard error.
    void Check_Routine(const ErrorRow& r) {
        r.routine();
        EXPECT_EQ(tarvo::Run.i_Error_Code, r.code);
        EXPECT_TRUE(Contains_Block(report_lines(), r.report)) << report();
        EXPECT_TRUE(Contains_Block(Split(runtime()), r.runtime)) << runtime();

        // The second pass needs fresh state, since the first left its error code behind; the files
        // are closed only after this, and the first pass has been checked by then.
        SetUp();
        ReportFile.close();
        RuntimeFile.close();
        ::testing::internal::CaptureStderr();
        r.routine();
        const Lines written = Split(::testing::internal::GetCapturedStderr());
        // Joining the blocks demands that they follow each other directly. For error 62 that means
        // the runtime block, then the report block with its closing line about the premature end.
        const Lines in_order =
            r.report_first ? Join(r.report, r.runtime) : Join(r.runtime, r.report);
        EXPECT_TRUE(Contains_Block(written, in_order))
            << (r.report_first ? "report first" : "runtime messages first");
    }
};

// String pieces without a comma between them form one line of the message, so the problem text
// here is a single long line.
const Lines kBlock62 = {"**** Input Data Error No. 62 ****", "",
                        "Problem:   The input value for compressive strength is less than or "
                        "equal to zero.",
                        "", "Solution:  Check the input values for layer 1"};
// Here a comma ends each piece, so the problem takes two lines. The trailing spaces and the last
// empty line belong to the match.
const Lines kBlock16 = {
    "**** Input Data Error No. 16 ****",
    "",
    "An error was detected when computing the p-y curve for weak rock.",
    "Problem:   The input value for the compressive strength of a weak rock was ",
    "           input as negative or zero (0).",
    "",
    "Solution:  Check the depth values for soil layering and soil shear strength ",
    "           values and correct the input data.",
    ""};
// The depth is 0.000 because the first node, at the ground, already fails the check.
const Lines kBlock63 = {
    "**** Input Data Error No. 63 ****", "",
    "Problem:  The input value for k_rm for weak rock is less than or equal to zero ",
    "          or greater than 0.01 at depth = 0.000 in"};
// Follows kBlock63 in the report only. It stops at the rule under the headings, so the values
// listed in the table are not compared.
const Lines kTable63 = {"Solution: Check the input values for layer 1",
                        "",
                        "The input data are:",
                        "",
                        "   Depth        k_rm   ",
                        "   in ",
                        "----------   ----------"};

// Puts two blank lines, the starred heading and one more blank line before the body, the frame
// shared by errors 83 to 89 in this table.
Lines Input_Error(int number, const Lines& body) {
    return Join({"", "", "***** Input Error No. " + std::to_string(number) + " *****", ""}, body);
}

// The 300 is the depth of the property point, not the layer's top at 240 in. The comma before the
// number is part of the expected text.
const std::string kTop83 = "Top depth of layer         = ,300.000 in ";
const std::string kBottom = "Bottom depth of layer      = ,720.000 in ";
const std::string kPlease = "Please revise the input data for this layer.";

// The two files differ by one comma, after "Intact Rock Modulus" in the runtime version, so one
// block cannot serve for both.
Lines Block_82(bool report) {
    return {"**** Input Data Error No. 82 ****",
            "",
            report ? "Problem:  The input values for Intact Rock Modulus and Rock Mass Modulus "
                   : "Problem:  The input values for Intact Rock Modulus, and Rock Mass Modulus ",
            "          for massive rock properties are both equal to zero.",
            "",
            "Solution: Correct the input data so that the input data for either Option ",
            "          1 or 2 input is valid."};
}

// Property lines of the inputs (US customary: ft, pcf, psi).
const std::string kWeakRockLine = "130.0 300.0 100000.0 50.0 0.0002\n";
// The ratio is the fourth value of the line and the two moduli are the last two; the rest is fixed
// and valid, so only the arguments can cause the error.
std::string Massive_Line(const std::string& nu, const std::string& Ei, const std::string& Erm) {
    return "140.0 5000.0 35 " + nu + " 50.0 " + Ei + " " + Erm + "\n";
}
/// One massive-rock layer from the ground to 60 ft, the same properties at top and bottom.
std::string Massive_Layer(const std::string& nu, const std::string& Ei, const std::string& Erm) {
    // One layer of code 13 down to 60 ft, the same 720 in that Massive_Rock uses; the property
    // line appears twice, for top and bottom.
    return "1\n13 0.0 60.0\n" + Massive_Line(nu, Ei, Erm) + Massive_Line(nu, Ei, Erm);
}

TEST_F(RockErrors, EachErrorWritesItsBlocksInFileOrder) {
    const std::vector<ErrorRow> rows = {
        {"62: weak rock of no strength inside the layer", 162,
         [this] {
             Weak_Rock(0.0, 0.0, 1.0e5, 0.0002);
             Compute_PY_Weak_Rock(1);
         },
         Join(kBlock62, {"", "", "Tarvo ended prematurely due to input error number INP00062"}),
         kBlock62, false,
         "1\n10 0.0 60.0\n130.0 0.0 100000.0 50.0 0.0002\n130.0 0.0 100000.0 50.0 0.0002\n", ""},
        {"16: weak rock of no strength at its bottom, the pile tip, on sand-like soil", 116,
         [this] {
             // The layer ends exactly at the tip and its strength falls from 300 to 0 there, so
             // the strength is gone only at the last depth. That gives error 16, where a layer
             // without strength from the ground down gives error 62.
             Pile(24.0, 600.0);
             Profile({{kWeakRockCode, 0.0, 600.0}, {kPiedmontCode, 600.0, 720.0}});
             Weak_Rock_Columns(1, 300.0, 0.0, 1.0e5, 0.0002);
             Nodes_Of_Pile(100);
             Range_Of_Layer(1);
             Compute_PY_Weak_Rock(1);
         },
         Join(kBlock16, {"", "", "Tarvo ended prematurely due to input error number INP00016"}),
         kBlock16, false,
         "2\n10 0.0 50.0\n130.0 300.0 100000.0 50.0 0.0002\n130.0 0.0 100000.0 50.0 0.0002\n"
         "12 50.0 60.0\n110.0 1 20.0 0.0 0.0 0.0\n110.0 1 20.0 0.0 0.0 0.0\n",
         ""},
        {"63: k_rm above 0.01", 163,
         [this] {
             // Just above the limit of 0.01, so the upper bound is what refuses it.
             Weak_Rock(300.0, 300.0, 1.0e5, 0.0101);
             Compute_PY_Weak_Rock(1);
         },
         Join(kBlock63, kTable63), kBlock63, false,
         "1\n10 0.0 60.0\n130.0 300.0 100000.0 50.0 0.0101\n130.0 300.0 100000.0 50.0 0.0101\n",
         ""},
        {"Runtime Error 22: y_rm of no length",
         222,
         [this] {
             // k_rm itself is valid, but y_rm = 0.0002 x 0 = 0.
             Weak_Rock(300.0, 300.0, 1.0e5, 0.0002, /*b=*/0.0);
             Compute_PY_Weak_Rock(1);
         },
         {"**** Runtime Error No. 22 ****", "",
          "An error was detected when computing the p-y curve for weak rock. ",
          "Problem:  The input value for k_rm is less than or equal to zero. ",
          "Solution: Check the input values for weak rock properties in soil layer 1", ""},
         {},
         true,
         "",
         "k_rm is checked above 0 first, so y_rm = k_rm b vanishes only with a pile of no width, "
         "which Input Data Error 27 refuses"},
        {"Runtime Error 20: weak rock layer of no thickness",
         220,
         [this] {
             Weak_Rock(300.0, 300.0, 1.0e5, 0.0002);
             // Done after Weak_Rock, so the node range still covers the pile while the layer has
             // lost its thickness; otherwise the routine would have no node to work on.
             SoilProfile.XLayerBottom(1) = SoilProfile.XLayerTop(1);
             Compute_PY_Weak_Rock(1);
         },
         {"**** Runtime Error No. 20 ****", "",
          "Problem:  The top and bottom elevations for weak rock layer are equal.",
          "Solution: Correct the input data for elevations defining weak rock layer.", ""},
         {},
         true,
         "",
         "a layer of no thickness never holds a node range that is not empty (the node at its "
         "depth belongs to the layer below, or the layers above end at the tip)"},
        {"82: neither rock modulus given", 182,
         [this] {
             Massive_Rock(0.25, 0.0, 0.0);
             Compute_PY_Massive_Rock(1);
         },
         Block_82(true), Block_82(false), true, Massive_Layer("0.25", "0.0", "0.0"), ""},
        {"83: node above the layer's property points",
         183,
         [this] {
             // The first node of the rock is at 240 in, 60 in above the first property point at
             // 300 in.
             Clay_Over_Massive(240.0, 300.0);
             Compute_PY_Massive_Rock(2);
         },
         Input_Error(83,
                     {"The nodal point depth is out-of-range for Poisson's ratio for layer 2.", "",
                      kTop83, kBottom, "Nodal point depth of layer = ,240.000 in ", kPlease, ""}),
         {},
         true,
         "",
         "a node lies above a layer's property points only below a gap between the layers, and a "
         "gap above a massive rock layer is refused as the layers are read (Input Data Error 93)"},
        {"84: property points of no depth range",
         184,
         [this] {
             Clay_Over_Massive(300.0, 720.0);
             // Both points go to the layer's top, replacing the 720 set by the builder, so the
             // depth range is 300 - 300 = 0.
             SoilProfile.XSoilPoint(3) = 300.0;
             SoilProfile.XSoilPoint(4) = 300.0;
             // Leaves one node, at 300 in, which lies on both points and so is not out of range;
             // deeper nodes would lie below them.
             PYState.i_Last_Node = PYState.i_First_Node;
             Compute_PY_Massive_Rock(2);
         },
         Input_Error(84, {"The depth range for Poisson's ratio is less than or equal to zero for "
                          "layer 2.",
                          "", "Top depth of layer         = ,300.000 in ",
                          "Bottom depth of layer      = ,300.000 in ", "", kPlease, ""}),
         {},
         true,
         "",
         "a node inside points of no depth range lies on both, in a layer of no thickness, "
         "which holds no node (or else Input Error 83 comes first)"},
        {"85: Poisson's ratio of zero",
         185,
         [this] {
             // Ei stays above zero so that error 82 does not come first.
             Massive_Rock(0.0, 1.0e6, 0.0);
             Compute_PY_Massive_Rock(1);
         },
         Input_Error(85, {"The interpolated value for Poisson's ratio is less than or equal to "
                          "zero for layer 1.",
                          "", "Interpolated value of Poisson's ratio =  0.000E+00", kPlease, ""}),
         {},
         true,
         Massive_Layer("0.0", "1000000.0", "0.0"),
         ""},
        {"86: Poisson's ratio of 0.5",
         186,
         [this] {
             // The bound itself is refused: 0.5 is already too large.
             Massive_Rock(0.5, 1.0e6, 0.0);
             Compute_PY_Massive_Rock(1);
         },
         Input_Error(86, {"The interpolated value for Poisson's ratio is greater than or equal to "
                          "0.5 for layer 1.",
                          "", "Interpolated value of Poisson's ratio =  5.000E-01", kPlease, ""}),
         {},
         true,
         Massive_Layer("0.5", "1000000.0", "0.0"),
         ""},
        {"89: negative rock mass modulus",
         189,
         [this] {
             // The moduli are not both zero, so the check for error 82 lets this pass and the sign
             // of Erm is what stops it.
             Massive_Rock(0.25, 1.0e6, -1000.0);
             Compute_PY_Massive_Rock(1);
         },
         Input_Error(89, {"The interpolated value for rock mass modulus is less than zero for "
                          "layer 1.",
                          "", "Interpolated value of rock mass modulus = -1.000E+03", kPlease, ""}),
         {},
         true,
         Massive_Layer("0.25", "1000000.0", "-1000.0"),
         ""},
    };

    // A copy, because the table is constant and the runtime block may be filled in below.
    for (ErrorRow r : rows) {
        SCOPED_TRACE(r.name);
        if (r.runtime.empty()) r.runtime = r.report;
        // The framework calls SetUp once per test, not once per row, so the loop must do it.
        SetUp();
        Check_Routine(r);
        if (r.soil_layers.empty()) {
            EXPECT_STRNE(r.no_input, "") << "a row without an input says why";
            continue;
        }
        // The same error from an input data file, through the whole run.
        testing::RunFolder folder;
        // The same pile as in the fixture, in input units: 50 ft is 600 in, and 452.389 is the
        // area of a 24 in circle, pi x 24 x 24 / 4. Only the soil block changes from row to row.
        const std::string input =
            "TARVOP10\n" + testing::title_block("Rock error") + testing::options_block({}) +
            "SECTIONS\n1\n1\n11\n50.0\n2\n1.0E7\n24.0\n24.0\n452.389\n452.389\n1000.0\n1000.0\n"
            "SOIL LAYERS\n" +
            r.soil_layers + "LOADING\n1\n1 1 10000.0 0.0 0.0 1\nEND\n";
        // The run must return the same code that the direct call left in Run. Both output files
        // are read while the folder object is still in scope.
        EXPECT_EQ(testing::run_input(input), r.code);
        const Lines report_file = testing::read_lines("out.txt");
        const Lines runtime_file = testing::read_lines("run.txt");
        // Only the presence of each block is checked here; their order was settled by the direct
        // call.
        EXPECT_TRUE(Contains_Block(report_file, r.report)) << testing::read_file("out.txt");
        EXPECT_TRUE(Contains_Block(runtime_file, r.runtime)) << testing::read_file("run.txt");
    }
}

TEST_F(RockErrors, ValuesTheAnalysisCannotUseAreInputError93) {
    struct Row {
        const char* name;
        std::function<void()> routine;
        // A part of the message, enough to tell which value of which layer was refused.
        std::string problem;
    };
    const std::vector<Row> rows = {
        {"weak rock without modulus inside the layer",
         [this] {
             // Strength and k_rm are valid, so the zero modulus is the only cause.
             Weak_Rock(300.0, 300.0, 0.0, 0.0002);
             Compute_PY_Weak_Rock(1);
         },
         "of the initial rock modulus Eir of weak-rock layer 1 in SOIL LAYERS"},
        {"vuggy limestone without strength inside the layer",
         [this] {
             Pile(24.0, 600.0);
             Profile({{kVuggyCode, 0.0, 720.0}});
             Nodes_Of_Pile(100);
             Range_Of_Layer(1);
             Compute_PY_Vuggy_Limestone(1);
         },
         "of the uniaxial compressive strength of vuggy-limestone layer 1 in SOIL LAYERS"},
        {"massive rock without strength inside the layer",
         [this] {
             Massive_Rock(0.25, 1.0e6, 0.0);
             // Must follow Massive_Rock, which writes a strength of 5000 into the same column.
             Column(SoilProfile.QuMassiveRock, 1, 0.0, 0.0);
             Compute_PY_Massive_Rock(1);
         },
         "of the uniaxial compressive strength of massive-rock layer 1 in SOIL LAYERS"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        SetUp();
        r.routine();
        // Input Data Error 93 in the numbering with 100 added.
        EXPECT_EQ(tarvo::Run.i_Error_Code, 193);
        // The node at the layer's top (the ground) kept a zero curve; the next one stopped.
        EXPECT_EQ(Nodes.Es_at_Node(1), 0.0);
        EXPECT_NE(report().find(r.problem), std::string::npos) << report();
    }

    // A y-multiplier of zero in analysis mode, for each of the four criteria.
    const std::pair<int32_t, void (*)(int32_t)> criteria[] = {
        {kWeakRockCode, Compute_PY_Weak_Rock},
        {kVuggyCode, Compute_PY_Vuggy_Limestone},
        {kMassiveCode, Compute_PY_Massive_Rock},
        {kPiedmontCode, Compute_PY_Piedmont_Residual}};
    for (const auto& [code, routine] : criteria) {
        SCOPED_TRACE(code);
        SetUp();
        // Builds one layer that all four criteria can use; the next line swaps in the code of the
        // criterion under test.
        Massive_Rock(0.25, 1.0e6, 0.0);
        SoilProfile.i_SoilTypeInLayer(1) = code;
        Weak_Rock_Columns(1, 300.0, 300.0, 1.0e5, 0.0002);
        // Replaces the 300 just written by Weak_Rock_Columns. With the field test values below,
        // each criterion has usable soil data, so only the multiplier can stop it.
        Column(SoilProfile.CohesionOrQu, 1, 1500.0, 1500.0);
        SoilProfile.i_FieldTestType(1) = 1;
        Column(SoilProfile.SPT_N, 1, 20.0, 20.0);
        // The p-multiplier stays at 1 and the y-multiplier is 0.
        Multipliers(1.0, 0.0);
        routine(1);
        EXPECT_EQ(tarvo::Run.i_Error_Code, 193);
        EXPECT_NE(report().find("of the y-multiplier in GROUP EFFECT FACTORS"), std::string::npos);
    }
}

} // namespace
} // namespace tarvo::soiltest
