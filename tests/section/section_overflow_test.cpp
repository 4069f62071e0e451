// Sections whose arithmetic leaves the range of numbers: the input named (the one farthest from
// 1 in order of magnitude) and the message, the set-up blocks of every family refused before
// they are written, a curve that overflows after a finite set-up, the elastic, elastic-plastic
// and input-curve tables, the confinement, the prestress, and a section just below the range
// that runs with its closed-form values. No refusal writes a value that is not a number.
#include <cmath>
#include <functional>
#include <limits>
#include <regex>
#include <string>
#include <vector>

#include "section/overflow_checks.h"
#include "section/section_driver.h"
#include "section_records.h"

namespace tarvo::test {
namespace {

constexpr double kPi = 3.141592653589793;

class SectionOverflow : public SectionRecords {
  protected:
    void SetUp() override {
        SectionRecords::SetUp();
        Options.i_Analysis_Type = 3;
        set_thrusts({0.0});
    }
    // The three files of the run, one text.
    std::string all_files() {
        std::string text;
        for (const auto& l : report()) text += l + "\n";
        for (const auto& l : plot()) text += l + "\n";
        for (const auto& l : runtime()) text += l + "\n";
        return text;
    }
    static bool has_non_finite(const std::string& text) {
        static const std::regex bad("Not-a-N|NaN|(^|[^A-Za-z])-?Inf([^A-Za-z]|$)");
        return std::regex_search(text, bad);
    }
    // The files with the wrapped lines of a message (those that go on ten blanks in) joined to
    // the line before them.
    static std::string unwrapped(std::string text) {
        std::size_t at = 0;
        while ((at = text.find("\n          ", at)) != std::string::npos) text.replace(at, 11, " ");
        return text;
    }
    // Runs the section in hand and expects the refusal of `item` for `quantity`, with nothing
    // but numbers in the files. Returns the files.
    std::string expect_refused(const std::string& item, const std::string& quantity) {
        Compute_Section_Properties();
        EXPECT_EQ(tarvo::Run.i_Error_Code, 193);
        const std::string text = all_files();
        EXPECT_FALSE(has_non_finite(text)) << text;
        const std::string message = unwrapped(text);
        EXPECT_NE(message.find("of " + item + " of section 1 in SECTIONS "), std::string::npos)
            << text;
        EXPECT_NE(message.find("makes the computation of " + quantity), std::string::npos) << text;
        return text;
    }
};

TEST_F(SectionOverflow, NamesTheInputFarthestFromOneInOrderOfMagnitude) {
    struct Case {
        std::function<void()> build;
        const char* name;
        double value;
    };
    const Case cases[] = {
        {[] { steel_pipe(1e80, 1e78); }, "the diameter", 1e80},
        {[] { steel_pipe(24.0, 1e-200); }, "the wall thickness", 1e-200},
        {[] {
             h_pile(15);
             sec().rd_SteelModulus = 1e300;
         },
         "the steel modulus of elasticity", 1e300},
        // Equal remoteness: the first listed, the depth before the width.
        {[] { rectangular(1e100, 1e-100); }, "the section depth", 1e100},
        {[] {
             PileSection& s = sec();
             s.i_SectionType = 11;
             s.i_ElasticShape = 1;
             s.rd_ElasticModulus = 3.0e6;
             s.rd_WidthTop = s.rd_WidthBottom = s.rd_DepthTop = s.rd_DepthBottom = 12.0;
             s.rd_AreaTop = s.rd_AreaBottom = 144.0;
             s.rd_InertiaTop = 1728.0;
             s.rd_InertiaBottom = 1e300;
         },
         "the moment of inertia at the bottom", 1e300},
        {[] {
             PileSection& s = sec();
             s.i_SectionType = 13;
             s.b_MomentVsEI = true;
             s.Num_MEI_Thrusts = 1;
             s.Num_MEI_Points(1) = 2;
             s.MEI_Moment(1, 1) = 0.0;
             s.MEI_EI(1, 1) = 1e10;
             s.MEI_Moment(2, 1) = 1e300;
             s.MEI_EI(2, 1) = 1e10;
         },
         "the bending moment of curve 1, point 2", 1e300},
    };
    for (const Case& c : cases) {
        SetUp();
        sec() = PileSection{};
        c.build();
        const SectionInput input = fn_Most_Extreme_Input(sec());
        EXPECT_EQ(input.name, c.name);
        EXPECT_EQ(input.value, c.value) << c.name;
    }
}

// The value is given as the input data gave it (millimetres in SI runs), with the largest or
// the smallest number the computation passed.
TEST_F(SectionOverflow, MessageOfTheRefusal) {
    units(IUNITS_SI);
    const double inf = std::numeric_limits<double>::infinity();
    Input_Error_Section_Overflow(2, {"the diameter", 1e77, 1000.0}, "the moment of inertia", inf);
    Start_Section_Overflow_Watch(); // no overflow since: the NaN is an underflow's
    Input_Error_Section_Overflow(2, {"the wall thickness", 1e-203, 1000.0}, "the area ratio",
                                 std::nan(""));
    EXPECT_EQ(tarvo::Run.i_Error_Code, 193);
    const std::string text = all_files();
    EXPECT_NE(text.find("**** Input Data Error No. 93 ****\n\n"
                        "Problem:  The value 1.00000000E+80 of the diameter of section 2 in "
                        "SECTIONS\n"
                        "          makes the computation of the moment of inertia exceed the "
                        "largest\n"
                        "          number (1.79769313+308).\n"
                        "Solution: Correct this value in the input data.\n"),
              std::string::npos)
        << text;
    // Both would read as 0 in the report's form: they are written in full.
    EXPECT_NE(
        text.find("Problem:  The value 1e-200 of the wall thickness of section 2 in SECTIONS\n"
                  "          makes the computation of the area ratio fall below the "
                  "smallest number\n"
                  "          (2.2250738585072014e-308).\n"),
        std::string::npos)
        << text;
}

// Areas, inertias and capacities of the set-up blocks: the block is never written.
TEST_F(SectionOverflow, SetUpBlocksOfEveryFamilyAreRefusedBeforeTheyAreWritten) {
    struct Case {
        std::function<void()> build;
        const char* item;
        const char* quantity;
    };
    const Case cases[] = {
        // Rectangle 1e200 x 1e200: b D passes the largest number.
        {[] { rectangular(1e200, 1e200); }, "the section depth", "the gross area of the section"},
        {[] {
             shaft(1, 0, 1, 1.0, 0.79);
             sec().rd_Diameter = 1e200;
         },
         "the diameter", "the gross area of the section"},
        // Casing 1e80 x 1e78: D^4 passes it.
        {[] {
             shaft(2, 8, 1, 1.0, 0.79);
             sec().rd_Diameter = 1e80;
             sec().rd_WallThickness = 1e78;
             sec().rd_SteelFy = 36000.0;
             sec().rd_SteelModulus = 29.0e6;
         },
         "the diameter", "the moment of inertia of the steel casing"},
        {[] { steel_pipe(1e80, 1e78); }, "the diameter", "the moment of inertia"},
        {[] {
             h_pile(16);
             sec().rd_SectionWidth = 1e110;
         },
         "the flange width", "the moment of inertia"},
        // A rolled shape's tabulated inertia of 1e305 in^4 is finite; E I (29000 ksi) is not.
        {[] {
             h_pile(17);
             sec().i_AISCType = 1;
             sec().rd_AreaTop = 20.0;
             sec().rd_InertiaTop = 1e305;
             sec().rd_PlasticModulus = 85.3;
         },
         "the moment of inertia", "the elastic bending stiffness"},
        // A pipe of 1e155: D^2 passes it, and the driver's steel area is no number.
        {[] { steel_pipe(1e155, 1e153); }, "the diameter", "the steel area"},
    };
    for (const Case& c : cases) {
        SetUp();
        sec() = PileSection{};
        c.build();
        const std::string text = expect_refused(c.item, c.quantity);
        EXPECT_EQ(text.find("Dimensions and Properties"), std::string::npos) << c.quantity;
    }
}

// A cased shaft of 1e60 in: its block, capacities and curves are numbers, but the bending
// stiffness at the factored capacity, interpolated along the curve, passes the largest number.
// The curve rows were written; nothing after them.
TEST_F(SectionOverflow, ACurveThatLeavesTheRangeAfterAFiniteSetUp) {
    shaft(2, 8, 1, 1.128, 1.0);
    sec().rd_Diameter = 1e60;
    sec().rd_WallThickness = 1e60 / 96.0;
    sec().rd_SteelFy = 36000.0;
    sec().rd_SteelModulus = 29.0e6;
    const std::string text =
        expect_refused("the diameter", "the bending stiffness at the factored moment capacity");
    EXPECT_NE(text.find("Dimensions and Properties of Drilled Shaft"), std::string::npos);
    EXPECT_NE(text.find("Axial Thrust Force ="), std::string::npos);
    EXPECT_EQ(text.find("Summary of Results"), std::string::npos);
    EXPECT_EQ(text.find("Line 4"), std::string::npos); // no plot record of the curves
}

// Just below: a pipe of 1e70 in x 1e70/48 runs, with the closed-form area and inertia.
TEST_F(SectionOverflow, APipeJustBelowTheRangeRunsWithItsClosedFormValues) {
    const double D = 1e70, t = D / 48.0, Di = D - 2.0 * t;
    steel_pipe(D, t);
    Compute_Section_Properties();
    EXPECT_EQ(tarvo::Run.i_Error_Code, 0);
    const std::vector<std::string> r = report();
    std::string text;
    for (const auto& l : r) text += l + "\n";
    EXPECT_FALSE(has_non_finite(text));
    // The report's exponent form leaves out the E of a three-digit exponent: "7.8540+139".
    const auto value = [&r](const std::string& label) {
        for (const auto& l : r) {
            if (l.rfind(label, 0) != 0) continue;
            std::string field = l.substr(57, 12);
            const std::size_t sign = field.find_last_of("+-");
            if (sign != std::string::npos && sign > 0 && field[sign - 1] != 'E')
                field.insert(sign, "E");
            return std::stod(field);
        }
        return std::nan("");
    };
    EXPECT_NEAR(value("Cross-sectional Area") / (kPi / 4.0 * (D * D - Di * Di)), 1.0, 1e-4);
    EXPECT_NEAR(value("Moment of Inertia") / (kPi / 64.0 * (std::pow(D, 4) - std::pow(Di, 4))), 1.0,
                1e-4);
    EXPECT_GT(SectionTables.Num_MPhiPoints(1, 1), 1);
}

TEST_F(SectionOverflow, ElasticElasticPlasticAndInputCurveTables) {
    struct Case {
        std::function<void()> build;
        const char* item;
        const char* quantity;
    };
    const Case cases[] = {
        // E I = 2.9e307 lb-in^2 is a number; the line's last moment, 1500 E I, is not.
        {[] {
             PileSection& s = sec();
             s.i_SectionType = 11;
             s.i_ElasticShape = 4;
             s.rd_ElasticModulus = 29.0e6;
             s.rd_AreaTop = s.rd_AreaBottom = 20.0;
             s.rd_InertiaTop = s.rd_InertiaBottom = 1e300;
         },
         "the moment of inertia", "the bending moment of the moment-curvature line"},
        // A plastic moment of 1e300 over E I = 1e-10: the yield curvature passes it.
        {[] {
             PileSection& s = sec();
             s.i_SectionType = 12;
             s.i_ElasticShape = 4;
             s.rd_ElasticModulus = 1.0;
             s.rd_AreaTop = s.rd_AreaBottom = 20.0;
             s.rd_InertiaTop = s.rd_InertiaBottom = 1e-10;
             s.rd_MomentCapacityTop = s.rd_MomentCapacityBottom = 1e300;
         },
         "the plastic moment capacity at the top", "the bending curvature"},
        // SI moments of +1e308 and -1e308 kN-m: their difference, refined, passes it.
        {[] {
             units(IUNITS_SI);
             PileSection& s = sec();
             s.i_SectionType = 13;
             s.b_MomentVsEI = true;
             s.Num_MEI_Thrusts = 1;
             s.MEI_Thrust(1) = 0.0;
             s.Num_MEI_Points(1) = 2;
             s.MEI_Moment(1, 1) = 1e308;
             s.MEI_EI(1, 1) = 1e300;
             s.MEI_Moment(2, 1) = -1e308;
             s.MEI_EI(2, 1) = 1e300;
         },
         "the bending moment of curve 1, point 1", "the bending moment of the table of section 1"},
    };
    for (const Case& c : cases) {
        SetUp();
        sec() = PileSection{};
        c.build();
        const std::string text = expect_refused(c.item, c.quantity);
        EXPECT_EQ(text.find("Moment-curvature properties were derived"), std::string::npos);
        EXPECT_EQ(text.find("Line 3"), std::string::npos);
    }
}

// Values computed past the range by the confinement and the prestress name the input too.
TEST_F(SectionOverflow, ConfinementAndPrestress) {
    // Bars of 1e308 in^2 in a confined shaft: rho_cc is no number.
    shaft(1, 8, 1, 1.0, 1e308);
    PileSection& s = sec();
    s.b_Confined = true;
    s.i_ConfinementType = 1;
    s.Num_ConfinementBars = 1;
    s.rd_ConfinementFy = 60000.0;
    s.rd_ConfinementBarDiameter = 0.5;
    s.rd_ConfinementBarArea = 0.2;
    s.rd_ConfinementSpacing = 6.0;
    expect_refused("the bar area", "the ratio rho_cc of longitudinal steel to the confined core");

    // A circular prestressed pile of 1e160 in: its concrete area passes the largest number.
    SetUp();
    sec() = PileSection{};
    PileSection& p = sec();
    p.i_SectionType = 5;
    p.rd_Length = 480.0;
    p.rd_Diameter = 1e160;
    p.rd_ConcreteFc = 6000.0;
    p.i_StrandGrade = 1;
    p.rd_StrandFpu = 270000.0;
    p.rd_RebarModulus = 28000.0;
    p.rd_InitialPrestressForce = 200000.0;
    p.Num_Strands = 1;
    p.Sec_BarDiameter(1) = 0.5;
    p.Sec_BarArea(1) = 0.153;
    expect_refused("the diameter", "the area of concrete");
}

} // namespace
} // namespace tarvo::test
