// The plot output file read back by a reader that steps through it by its counts, as a
// plotting program does: every record in catalogue order, every count record present even
// at zero, each label from column 105 (Line 15 two blanks after its 120 columns of fields).
#include <cmath>
#include <filesystem>
#include <limits>

#include "engine/e2e_support.h"
#include "output/plot_catalogue.h"
#include "results_fixture.h"

namespace tarvo::test {
namespace {

// Adds nothing to the base; it only gives these tests their own suite name.
class PlotCatalogue : public ResultsFiles {};

/// Reads the records in order, checking fields and label placement, and returns counts.
class Reader {
  public:
    // Takes the lines by value and moves them in, so the reader owns its copy and a temporary such
    // as plot() can be passed directly.
    explicit Reader(std::vector<std::string> lines) : lines_(std::move(lines)) {}

    /// The next record: `ints` integer fields, then `reals` real fields, its label (which must
    /// start with `label_start`) at column 105; returns the integers.
    std::vector<long> next(int ints, int reals, const std::string& label_start,
                           int blanks_after_ints = 0) {
        EXPECT_LT(at_, lines_.size()) << "missing record " << label_start;
        // An EXPECT does not stop the test, so a file that ends early must be handled here.
        // Returning as many zeros as integers were asked for keeps a caller's [0] valid, and a
        // zero count ends its loops.
        if (at_ >= lines_.size()) return std::vector<long>(static_cast<std::size_t>(ints), 0);
        const std::string& l = lines_[at_++];
        std::vector<long> out;
        std::size_t pos = 0;
        // Integers are five columns wide and right-aligned. A field without a number makes
        // std::stol throw, which fails the test at the record that is out of step.
        for (int i = 0; i < ints; ++i, pos += 5) out.push_back(std::stol(l.substr(pos, 5)));
        EXPECT_EQ(l.substr(pos, blanks_after_ints), std::string(blanks_after_ints, ' '));
        pos += blanks_after_ints;
        // A real is 15 columns wide, for instance " -1.0000000E+02". The first column may hold
        // only a blank or a minus sign, and the E sits at index 11. NaN or Inf would fail the
        // second check.
        for (int i = 0; i < reals; ++i, pos += 15) {
            const std::string f = l.substr(pos, 15);
            EXPECT_TRUE(f[0] == ' ' || f[0] == '-') << f;
            EXPECT_EQ(f.substr(11, 1), "E") << f;
        }
        std::size_t label_col = 104;
        if (pos > 104) label_col = pos + 2; // Line 15: after its fields and two blanks
        // The stretch between the last field and the label must be blank, so a record with more
        // fields than the caller asked for fails here.
        EXPECT_EQ(l.substr(pos, label_col - pos), std::string(label_col - pos, ' ')) << l;
        // Compares only the start of the label, which lets a caller leave out a tail that changes,
        // such as a thrust or point number.
        EXPECT_EQ(l.substr(label_col, label_start.size()), label_start) << l;
        return out;
    }
    /// Line 7: a real, the count of points and, in the signed form, the direction.
    long next_curve(bool is_signed, const std::string& label) {
        EXPECT_LT(at_, lines_.size());
        if (at_ >= lines_.size()) return 0;
        const std::string& l = lines_[at_++];
        // Here the real comes first, in columns 1 to 15, and the count follows in 16 to 20, the
        // reverse of what next reads. Hence the separate method.
        const long points = std::stol(l.substr(15, 5));
        if (is_signed) {
            // The signed curves in these tests are written with direction 2, so the value is fixed
            // here.
            EXPECT_EQ(l.substr(20, 5), "    2");
        }
        // The whole rest of the line must match, not just its start as in next.
        EXPECT_EQ(l.substr(104), label);
        return points;
    }
    // Checked at the end of a walk: a surplus record that no count announced leaves the position
    // short of the size.
    bool done() const { return at_ == lines_.size(); }

  private:
    std::vector<std::string> lines_;
    // Index of the next unread record; it only moves forward.
    std::size_t at_ = 0;
};

TEST_F(PlotCatalogue, WholeCatalogueInOrderUS) {
    set_units(IUNITS_USCS);
    Plot_Line_1(3, 1, true);
    Plot_Line_2(2);
    Plot_Line_3(MPhi_Plot_Family::Conventional, 2);
    Plot_Line_4(MPhi_Plot_Family::Conventional, 2, 0.0, 1500.0, 1, 1);
    Plot_Line_5(MPhi_Plot_Family::Conventional, 10.0, 2.0e6, 5.0e-6, 1, 1, 1);
    Plot_Line_5(MPhi_Plot_Family::Conventional, 20.0, 2.0e6, 1.0e-5, 1, 1, 2);
    Plot_Line_4(MPhi_Plot_Family::Conventional, 0, 100.0, 1600.0, 1, 2); // a level of no points
    Plot_Line_3(MPhi_Plot_Family::Elastic, 1);
    Plot_Line_4(MPhi_Plot_Family::Elastic, 1, 0.0, 900.0, 2, 1);
    Plot_Line_5(MPhi_Plot_Family::Elastic, 9.0, 1.0e6, 9.0e-6, 2, 1, 1);
    Plot_Line_6(2);
    Plot_Line_7(kLine7_Name_Soft_Clay, 24.0, 1, 1);
    Plot_Line_8(kLine8_Name_Soft_Clay, 1, 0.1, 50.0);
    Plot_Line_7_Signed(kLine7_Name_Sand, 2, 48.0, 1, 2);
    Plot_Line_8(kLine8_Name_Sand, 1, 0.2, 80.0);
    Plot_Line_9(2, 3, 1);
    // Case 1 is completed and so brings nodal and pile length records; case 2 below is not and
    // brings none.
    Plot_Line_9a(1, true);
    for (int i = 1; i <= 3; ++i) Plot_Line_10(i, 12.0 * (i - 1), 0.1, 1.0, 2.0, 3.0, 1.0e6);
    Plot_Line_11a(1, 1);
    Plot_Line_12(480.0, 0.1, 100.0, 10.0);
    Plot_Line_9a(2, false);
    // Written once after both cases, since only case 1 was completed.
    Plot_Line_13(10.0, 0.1, 100.0, 10.0, -0.001);
    Plot_Line_14(1);
    Plot_Line_15(1.0, 2.0, 3.0, 4.0, 5.0, 6.0, 7.0, 8.0);
    Plot_Line_16(1, 0, 0);
    Plot_Line_17(1, 0, 0.5, 0.0, 1000.0, 100.0, 120.0, 24.0);
    Plot_Line_17a(1, 5.0e5, 1.0, 2.0);
    Plot_Line_18(1.0e5, 0.2, 500.0, 50.0);

    Reader rd(plot());
    const auto l1 = rd.next(3, 0, "Line 1 : i_Analysis_Type, IUNITS, ib_ComputeKmatrix_1T0F");
    EXPECT_EQ(l1, (std::vector<long>{3, 1, 1}));
    const long sections = rd.next(1, 0, "Line 2 : Total number of sections")[0];
    // Indexed by section number less one: section 1 was written as the conventional family and
    // section 2 as the elastic one.
    const char* const line3[] = {"Line 3a : Number of axial thrusts for conventional analysis",
                                 "Line 3e : Number of axial thrusts for elastic section"};
    // The first label stops before the thrust number, so it serves both levels of section 1.
    const char* const line4[] = {
        "Line 4acd : Num. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kips), "
        "Section 1, Thrust ",
        "Line 4e : Num. Elas. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap. "
        "(in-kips) for linear EI pile at top of section"};
    const char* const line5[] = {
        "Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=",
        "Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, "
        "AxLd#=1, CurvPnt#=1"};
    for (long s = 1; s <= sections; ++s) {
        const long thrusts = rd.next(1, 0, line3[s - 1])[0];
        for (long t = 1; t <= thrusts; ++t) {
            const long points = rd.next(1, 2, line4[s - 1], 10)[0];
            for (long p = 1; p <= points; ++p) rd.next(0, 3, line5[s - 1]);
        }
    }
    const long curves = rd.next(1, 0, "Line 6 : number of output p-y curves")[0];
    EXPECT_EQ(curves, 2);
    // Line 7: the depth, then the count of points (and the direction in the signed form).
    const std::string line7[] = {
        "Line 7:  Soft clay p-y curve depth (in), no. p-y points on curve no. 1",
        "Line 7:  (-) Reese sand p-y curve depth (in), no. p-y points on curve no. 2"};
    const std::string line8[] = {"Line 8(1): y(in), p(lb/in), for soft clay",
                                 "Line 8(1): y(in), p(lb/in), for sand"};
    for (long c = 1; c <= curves; ++c) {
        // Curve 2 was written in the signed form, which carries the extra direction field.
        const long points = rd.next_curve(c == 2, line7[c - 1]);
        for (long j = 1; j <= points; ++j) rd.next(0, 2, line8[c - 1]);
    }
    const auto l9 = rd.next(3, 0, "Line 9:  No. loads, No. nodes, iunits: 1 = USCS, 2 = SI");
    long converged = 0;
    for (long k = 1; k <= l9[0]; ++k) {
        const auto l9a =
            rd.next(2, 0, "Line 9a:  Load Number, completion code: 0 = no solution, 1 = completed");
        EXPECT_EQ(l9a[0], k);
        if (l9a[1] == 0) continue;
        ++converged;
        for (long i = 1; i <= l9[1]; ++i)
            rd.next(0, 6,
                    "Line 10(  " + std::to_string(i) +
                        ") : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)");
        const long n12 =
            rd.next(1, 0, "Line 11a: Num. points on Ytop vs. pile length curve for load case 1")[0];
        for (long j = 1; j <= n12; ++j)
            rd.next(0, 4,
                    "Line 12: pile length (in), Ytop (in), Max Moment(in-lb), Max Shear(lbs)");
    }
    for (long k = 1; k <= converged; ++k)
        rd.next(0, 5,
                "Line 13: TopV(lbs), TopY(in), Max Moment(in-lbs), Max Shear(lbs), Rotation(rad)");
    ASSERT_EQ(l1[2], 1);
    const long nk = rd.next(1, 0, "Line 14: Number of stiffness matrix K-values computed")[0];
    for (long j = 1; j <= nk; ++j) rd.next(0, 8, "Line 15: V, M, K22, K23, K32, K33, ytop, theta");
    const auto l16 = rd.next(3, 0,
                             "Line 16: # pinned-head pushover steps computed, # fixed-head "
                             "pushover steps computed, pushover BC type");
    for (long j = 1; j <= l16[0] + l16[1]; ++j)
        rd.next(2, 6,
                "Line 17: point#, BC#, Top Y(in), Top M(in-lb), Mmax(in-lb), PO Shear(lb), "
                "X Mmax(ft), X MaxV(ft");
    const long nb = rd.next(
        1, 3, "Line 17a: Num. Buckling points, Buckling capacity (lbs), a slope, b intercept")[0];
    for (long j = 1; j <= nb; ++j)
        rd.next(0, 4, "Line 18: axial thrust (lbs), Ytop (in), Max Moment (in-lb), Max Shear(lbs)");
    // Each record was consumed and none is left over.
    EXPECT_TRUE(rd.done());
}

TEST_F(PlotCatalogue, ZeroCountsStillWriteTheirRecordsSI) {
    set_units(IUNITS_SI);
    Plot_Line_1(3, 2, false);
    Plot_Line_2(1);
    Plot_Line_3(MPhi_Plot_Family::Elastic_Plastic, 1);
    Plot_Line_4(MPhi_Plot_Family::Elastic_Plastic, 1, 0.0, 90.0, 1, 1);
    Plot_Line_5(MPhi_Plot_Family::Elastic_Plastic, 9.0, 1.0e4, 9.0e-4, 1, 1, 1);
    Plot_Line_6(0);
    Plot_Line_9(1, 2, 2);
    Plot_Line_9a(1, true);
    Plot_Line_10(1, 0.0, 0.01, 1.0, 2.0, 3.0, 1.0e4);
    Plot_Line_10(2, 1.0, 0.0, 0.0, 0.0, 0.0, 1.0e4);
    Plot_Line_11(1, false);
    Plot_Line_13(2.0, 0.01, 1.0, 2.0, -0.001);
    // The None forms write records with zero counts for a run without pushover or buckling
    // results, so a reader still finds the count it expects.
    Plot_Line_16_None();
    Plot_Line_18_None();

    const auto lines = plot();
    Reader rd(lines);
    // The flag is 0, so no stiffness matrix records are looked for below.
    EXPECT_EQ(rd.next(3, 0, "Line 1 : ")[2], 0);
    rd.next(1, 0, "Line 2 : ");
    rd.next(1, 0, "Line 3f : Number of axial thrusts for elastic-plastic section");
    rd.next(1, 2,
            "Line 4f : Num. Elas-Plas Points, Axial Thrust Load (kN), Nom. Moment Cap. (kN-m) at "
            "top of section",
            10);
    rd.next(0, 3,
            "Line 5f : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, "
            "AxLd#=1, Pnt#=1");
    // Zero is also what next returns for a missing record, but in that case the reader has already
    // reported a failure.
    EXPECT_EQ(rd.next(1, 0, "Line 6 : number of output p-y curves")[0], 0);
    const auto l9 = rd.next(3, 0, "Line 9:");
    EXPECT_EQ(l9, (std::vector<long>{1, 2, 2}));
    rd.next(2, 0, "Line 9a:");
    for (long i = 1; i <= l9[1]; ++i)
        rd.next(0, 6,
                "Line 10(  " + std::to_string(i) +
                    ") : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)");
    EXPECT_EQ(rd.next(1, 0, "Line 11: Num. points on Ytop vs. Length curve for load case 1")[0], 0);
    rd.next(0, 5,
            "Line 13: TopV(kN),  TopY(m),  Max Moment(kN-m),   Max Shear(kN),  Rotation(rad)");
    EXPECT_EQ(rd.next(3, 0, "Line 16: Number pushover steps computed, pushover BC type"),
              (std::vector<long>{0, 0, 0}));
    EXPECT_EQ(rd.next(1, 2, "Line 18: Number of buckling points computed, Vtop, Mtop")[0], 0);
    EXPECT_TRUE(rd.done());

    // Exact bytes of two records: integers in 5 columns, reals as ES15.7, label at 105.
    EXPECT_EQ(lines[0], "    3    2    0" + std::string(89, ' ') +
                            "Line 1 : i_Analysis_Type, IUNITS, ib_ComputeKmatrix_1T0F");
    // One integer and two reals take 5 + 15 + 15 = 35 columns.
    EXPECT_EQ(lines.back().substr(0, 35), "    0  0.0000000E+00  0.0000000E+00");
}

TEST_F(PlotCatalogue, LabelsOfTheOtherFamiliesAndNotFiniteValues) {
    set_units(IUNITS_SI);
    // The whole form takes a complete label text for each unit system, and the curve number 4 is
    // added at its end.
    Plot_Line_7_Whole(kLine7_Massive_Rock_US, kLine7_Massive_Rock_SI, 3.0, 20, 4);
    Plot_Line_8_Tail(kLine8_Tail_Massive_Rock_US, kLine8_Tail_Massive_Rock_SI, 12, 0.001, 5.0);
    Plot_Line_7_Above_Ground(-1.0);
    Plot_Line_11(3, true);
    Plot_Line_11b(2);
    Plot_Line_17b(1);
    // Values that are not finite must still fill their 15 columns, or the fields after them would
    // shift.
    Plot_Line_12(std::numeric_limits<double>::quiet_NaN(), -std::numeric_limits<double>::infinity(),
                 0.0, 0.0);
    const auto p = plot();
    ASSERT_EQ(p.size(), 7u);
    EXPECT_EQ(p[0].substr(104),
              "Line 7:  Massive rock p-y curve depth (m), no. p-y points on curve no. 4");
    EXPECT_EQ(p[1].substr(104), "Line 8(12): y (m),  p (kN/m),  for Massive Rock");
    EXPECT_EQ(p[2].substr(0, 20), " -1.0000000E+00    0");
    EXPECT_EQ(p[2].substr(104), "Line 7:  p-y curve depth, no. p-y points");
    // Five columns for the count and 99 blanks bring the label to index 104.
    EXPECT_EQ(p[3], "    0" + std::string(99, ' ') +
                        "Line 11: Num. points on Ytop vs. Length curve for LRFD load case 3");
    EXPECT_EQ(p[4].substr(104),
              "Line 11b: Num. points on Ytop vs. pile length curve for load case 2");
    EXPECT_EQ(p[5].substr(104), "Line 17b: Num. points on pile buckling curve for load case 1");
    // Both words are right-aligned in 15 columns: 12 blanks + 3 letters for NaN and 11 blanks + 4
    // characters for -Inf.
    EXPECT_EQ(p[6].substr(0, 30), std::string(12, ' ') + "NaN" + std::string(11, ' ') + "-Inf");
}

TEST_F(PlotCatalogue, TwoLabelRecordsOfARunWithNeitherUnitSystemKeepTheirFieldsWithBlankLabels) {
    // A reader stepping by the counts still finds every record; only the label is left out.
    Options.IUNITS = 0;
    Plot_Line_6(3);
    Plot_Line_7(kLine7_Name_Soft_Clay, 24.0, 17, 1);
    Plot_Line_7_Signed(kLine7_Name_Soft_Clay, 2, 24.0, 17, 2);
    Plot_Line_7_Whole(kLine7_Elastic_Subgrade_US, kLine7_Elastic_Subgrade_SI, 24.0, 17, 3);
    Plot_Line_8(kLine8_Name_Soft_Clay, 1, 0.5, -2.0);
    Plot_Line_4(MPhi_Plot_Family::Elastic, 150, 0.0, 0.0, 1, 1);
    // Pads to 104 characters, the width before the label column. The fields must not be longer
    // than that, because the unsigned subtraction would wrap to a huge length.
    const auto blank_to_105 = [](const std::string& fields) {
        return fields + std::string(104 - fields.size(), ' ');
    };
    const auto p = plot();
    ASSERT_EQ(p.size(), 6u);
    EXPECT_EQ(p[0], "    3" + std::string(99, ' ') + "Line 6 : number of output p-y curves");
    EXPECT_EQ(p[1], blank_to_105("  2.4000000E+01   17"));
    // The direction field of the signed form is kept too, in columns 21 to 25.
    EXPECT_EQ(p[2], blank_to_105("  2.4000000E+01   17    2"));
    EXPECT_EQ(p[3], blank_to_105("  2.4000000E+01   17"));
    EXPECT_EQ(p[4], blank_to_105("  5.0000000E-01 -2.0000000E+00"));
    // The count 150 in five columns, ten blanks, then the two reals, which begin with two blanks
    // of their own.
    EXPECT_EQ(p[5], blank_to_105("  150            0.0000000E+00  0.0000000E+00"));
}

// Whole runs through the engine library: the plot file that a run writes is read back record by
// record, stepping by the counts it carries, in US customary units with a failed middle case
// and in SI units with a failed last case.
namespace whole_run {

using namespace tarvo::testing;

// Soft clay around an elastic steel pipe; the cases follow. Units "USCS" or "SI", with the
// section, soil and deflection limit in the units of the run.
std::string soft_clay_run(bool si, const std::string& cases) {
    // The two texts give the section in the units of the run; nothing is converted here, so a
    // change to one must be made by hand in the other.
    const char* const section = si ? "12.0\n3\n200000000\n610.0\n610.0\n12.7\n12.7\n23831.0\n"
                                     "23831.0\n1.0632E9\n1.0632E9\n"
                                   : "40.0\n3\n29000000\n24.0\n24.0\n0.5\n0.5\n36.914\n36.914\n"
                                     "2549.4\n2549.4\n";
    const char* const soil = si ? "1 0.0 15.0\n8.0 15.0 0.02\n8.0 50.0 0.01\n"
                                : "1 0.0 50.0\n50.0 300.0 0.02\n50.0 1000.0 0.01\n";
    RunOptions options;
    options.units = si ? "SI" : "USCS";
    options.increments = 40;
    // The load cases that are meant to fail depend on this limit: they prescribe 2.0 against 1.0
    // in US units and 0.6 against 0.5 in SI.
    options.deflection_limit = si ? "0.5" : "1.0";
    options.tolerance = si ? "2.54E-7" : "1.0E-5";
    // The caller's text must begin with the number of cases and end with a newline, because it is
    // placed directly between the LOADING and END lines.
    return "TARVOP10\n" + title_block("Plot file of a whole run") + options_block(options) +
           "SECTIONS\n1\n1\n11\n" + section + "SOIL LAYERS\n1\n" + soil + "LOADING\n" + cases +
           "END\n";
}

// Holds only the labels that change with the units. line5 ends before the section number and
// line10 begins after the node number, and step_through fills in those numbers.
struct Labels {
    const char *line4, *line5, *line10, *line13;
};
constexpr Labels kUS = {
    "Line 4e : Num. Elas. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kips) "
    "for linear EI pile at top of section",
    "Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=",
    ") : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)",
    "Line 13: TopV(lbs), TopY(in), Max Moment(in-lbs), Max Shear(lbs), Rotation(rad)"};
constexpr Labels kSI = {
    "Line 4e : Num. Elas. M-EI-Crv Points, Axial Thrust Load (kN) , Nom. Moment Cap. (kN-m) for "
    "linear EI pile at top of section",
    "Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=",
    ") : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)",
    "Line 13: TopV(kN),  TopY(m),  Max Moment(kN-m),   Max Shear(kN),  Rotation(rad)"};

/// Steps through the whole plot file of a run by its counts, checking every label exactly;
/// returns the completion code of each load case.
std::vector<long> step_through(const std::vector<std::string>& lines, const Labels& u) {
    Reader rd(lines);
    const auto l1 = rd.next(3, 0, "Line 1 : i_Analysis_Type, IUNITS, ib_ComputeKmatrix_1T0F");
    const long sections = rd.next(1, 0, "Line 2 : Total number of sections")[0];
    for (long s = 1; s <= sections; ++s) {
        const long thrusts =
            rd.next(1, 0, "Line 3e : Number of axial thrusts for elastic section")[0];
        for (long t = 1; t <= thrusts; ++t) {
            const long points = rd.next(1, 2, u.line4, 10)[0];
            for (long p = 1; p <= points; ++p)
                rd.next(0, 3,
                        u.line5 + std::to_string(s) + ", AxLd#=" + std::to_string(t) +
                            ", CurvPnt#=" + std::to_string(p));
        }
    }
    EXPECT_EQ(rd.next(1, 0, "Line 6 : number of output p-y curves")[0], 0);
    const auto l9 = rd.next(3, 0, "Line 9:  No. loads, No. nodes, iunits: 1 = USCS, 2 = SI");
    EXPECT_EQ(l9[2], l1[1]);
    std::vector<long> completion;
    for (long k = 1; k <= l9[0]; ++k) {
        const auto l9a =
            rd.next(2, 0, "Line 9a:  Load Number, completion code: 0 = no solution, 1 = completed");
        EXPECT_EQ(l9a[0], k);
        completion.push_back(l9a[1]);
        // Same rule as above for a failed case. Its code is stored before the skip, so the
        // returned list has an entry for each case.
        if (l9a[1] == 0) continue;
        for (long i = 1; i <= l9[1]; ++i) {
            std::string node = std::to_string(i);
            node.insert(0, 3 - node.size(), ' ');
            rd.next(0, 6, "Line 10(" + node + u.line10);
        }
        EXPECT_EQ(rd.next(1, 0,
                          "Line 11: Num. points on Ytop vs. Length curve for load case " +
                              std::to_string(k))[0],
                  0);
    }
    for (long c : completion)
        if (c == 1) rd.next(0, 5, u.line13);
    EXPECT_EQ(rd.next(3, 0, "Line 16: Number pushover steps computed, pushover BC type"),
              (std::vector<long>{0, 0, 0}));
    EXPECT_EQ(rd.next(1, 2, "Line 18: Number of buckling points computed, Vtop, Mtop")[0], 0);
    EXPECT_TRUE(rd.done());
    return completion;
}

TEST(PlotCatalogueWholeRun, ReaderStepsThroughEveryRecordByTheCounts) {
    // Needs the built engine library, so without it the test is skipped and not failed.
    if (!std::filesystem::exists(TARVO_LIB_PATH)) GTEST_SKIP() << "engine library not built";
    ASSERT_NE(lib().tgo(), nullptr);
    {
        // Each run gets its own folder object, limited to its block, since both runs read a file
        // of the same name.
        RunFolder folder;
        // Case 2 prescribes a head deflection over the limit and fails.
        ASSERT_EQ(run_input(soft_clay_run(false, "3\n1 4 0.25 0.0 0.0 1\n2 4 2.0 0.0 0.0 1\n"
                                                 "3 1 10000.0 0.0 0.0 1\n")),
                  -500);
        // The return code was -500 although case 2 failed, so the failure of a case shows in the
        // completion codes and not in that code.
        const auto lines = read_lines("plot.txt");
        EXPECT_EQ(lines[0].substr(0, 15), "    3    1    0");
        EXPECT_EQ(step_through(lines, kUS), (std::vector<long>{1, 0, 1}));
    }
    {
        RunFolder folder;
        ASSERT_EQ(run_input(soft_clay_run(true, "2\n1 1 40.0 0.0 0.0 1\n2 4 0.6 0.0 0.0 1\n")),
                  -500);
        const auto lines = read_lines("plot.txt");
        EXPECT_EQ(lines[0].substr(0, 15), "    3    2    0");
        EXPECT_EQ(step_through(lines, kSI), (std::vector<long>{1, 0}));
    }
}

} // namespace whole_run

} // namespace
} // namespace tarvo::test
