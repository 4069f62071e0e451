// Moment-curvature analysis and capacities through the section driver: a symmetric
// rectangular section against the rectangular stress block (US and SI), steel pipe and H pile
// capacities and first yield, a round shaft's capacities with Runtime Errors 24 to 27, the
// thrust filter of runs for bending stiffness only, the increments and warning -305, the
// capacity cases, run-message marks, the prestress preset per thrust, and plot records.
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "section/moment_capacity.h"
#include "section/moment_curvature.h"
#include "section/section_driver.h"
#include "section_records.h"

namespace tarvo::test {
namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kM = 0.0254;                 // metres per inch
constexpr double kKpaPerPsi = 6.894757293168; // kPa per psi
constexpr double kKnmPerInKip = 0.1129848290276167;

class MomentCurvature : public SectionRecords {
  protected:
    void SetUp() override {
        SectionRecords::SetUp();
        Options.i_Analysis_Type = 3;
    }
    static SectionWorkArea& W() { return SectionWork; }
    static void run() { Compute_Section_Properties(); }
    static int32_t warnings(int32_t code) {
        return tarvo::Run.i_Warning_Count(code);
    } // entry k counts code -k

    // Symmetric rectangular section b = 16 in, h = 24 in (depth in the loading direction),
    // f'c 4000 psi, three bars of 0.6 in^2 at 2.5 in from each face (d = 21.5 in), Grade 60:
    // total steel 3.6 in^2, 0.94 percent. In SI the same section in m, m^2 and kPa.
    static void stress_block_section(bool si) {
        const double L = si ? kM : 1.0, S = si ? kKpaPerPsi : 1.0;
        PileSection& s = sec();
        s.i_SectionType = 0;
        s.rd_Length = 240.0 * L;
        s.rd_SectionDepth = s.rd_Diameter = 24.0 * L;
        s.rd_SectionWidth = 16.0 * L;
        s.rd_ConcreteFc = 4000.0 * S;
        s.rd_MaxAggregateSize = 0.75 * L;
        s.rd_RebarFy = 60000.0 * S;
        s.rd_RebarModulus = 29.0e6 * S;
        s.Num_SectionBars = 6;
        for (int32_t i = 1; i <= 6; ++i) {
            s.Sec_BarDiameter(i) = 0.875 * L;
            s.Sec_BarArea(i) = 0.6 * L * L;
            s.Sec_BarX(i) = (-5.0 + 5.0 * ((i - 1) % 3)) * L;
            s.Sec_BarY(i) = (i <= 3 ? 9.5 : -9.5) * L;
        }
    }
    // Round shaft 36 in, f'c 4000 psi, 12 bars of 1 in^2 (1.128 in) on a circle, cover 3 in:
    // Pc = 0.85(4)(pi/4 36^2 - 12) + 60(12) = 4139.978 kips, Pt = -60(12) = -720 kips.
    static void round_shaft() { shaft(1, 12, 1, 1.128, 1.0); }
    // Circular prestressed pile 24 in, f'c 6000 psi, 12 strands of 0.153 in^2 (PCI 270) on a
    // radius of 9 in, 300 kips initial prestress with 20 percent loss.
    static void prestressed_pile() {
        PileSection& s = sec();
        s.i_SectionType = 5;
        s.rd_Length = 480.0;
        s.rd_Diameter = 24.0;
        s.rd_ConcreteFc = 6000.0;
        s.rd_MaxAggregateSize = 0.75;
        s.i_StrandGrade = 1;
        s.rd_StrandFpu = 270000.0;
        s.rd_RebarModulus = 28000.0;
        s.Num_Strands = 12;
        s.rd_StrandArea = 0.153;
        s.rd_StrandCover = 2.0;
        s.b_AutopositionStrands = false;
        s.rd_InitialPrestressForce = 300000.0;
        s.rd_PrestressLossFraction = 0.2;
        for (int32_t i = 1; i <= 12; ++i) {
            const double a = 2.0 * kPi * (i - 1) / 12.0;
            s.Sec_BarDiameter(i) = 0.5;
            s.Sec_BarArea(i) = 0.153;
            s.Sec_BarX(i) = 9.0 * std::cos(a);
            s.Sec_BarY(i) = 9.0 * std::sin(a);
        }
    }
    // First point of curve r whose mark `m` (0 cracking, 1 yield, 2 tension control) is `c`.
    static int32_t first_mark(int32_t r, int m, char c) {
        const auto& w = SectionWork;
        for (int32_t k = 1; k <= w.MC_NumPoints(r); ++k) {
            const char v = m == 0   ? w.MC_CrackMark(k, r)
                           : m == 1 ? w.MC_YieldMark(k, r)
                                    : w.MC_TensionMark(k, r);
            if (v == c) return k;
        }
        return 0;
    }
    static std::vector<std::string> lines_with(const std::vector<std::string>& r,
                                               const std::string& text) {
        std::vector<std::string> out;
        for (const auto& l : r)
            if (l.find(text) != std::string::npos) out.push_back(l);
        return out;
    }
};

// The stress-block value: a = As fy/(0.85 f'c b) = 1.8(60)/(0.85(4)16) = 1.985 in,
// Mn = As fy (d - a/2) = 1.8(60)(21.5 - 0.993) = 2214.79 in-kip (250.24 kN-m). The curve's
// capacity at 0.003 lies within 2 percent of it in both unit systems. The concrete cracks
// where the extreme fibre reaches eps_cr = -1.15370e-4: phi = 2|eps_cr|/h = 9.614e-6 rad/in,
// between points 7 and 8 of phi_1 = 1.25e-6 rad/in.
TEST_F(MomentCurvature, RectangularSectionAgainstTheStressBlock) {
    double us_capacity = 0.0;
    for (bool si : {false, true}) {
        SetUp();
        units(si ? IUNITS_SI : IUNITS_USCS);
        stress_block_section(si);
        set_thrusts({0.0});
        run();
        ASSERT_EQ(tarvo::Run.i_Error_Code, 0) << si;
        const auto& w = W();
        const double hand = si ? 2214.794 * kKnmPerInKip : 2214.794;
        const double capacity = w.MC_MomentCapacity(1);
        EXPECT_NEAR(capacity / hand, 1.0, 0.02) << si;
        EXPECT_DOUBLE_EQ(w.MC_CapacityStrain(1), 0.003);
        EXPECT_NEAR(SectionTables.NomMomentCapacity(1, 1), capacity * (si ? 1.0 : 1000.0), 1e-6);
        EXPECT_DOUBLE_EQ(w.MC_Curvature(1, 1), si ? 1.25e-6 / kM : 1.25e-6);
        EXPECT_EQ(first_mark(1, 0, 'C'), 8) << si;
        if (si) {
            EXPECT_NEAR(capacity / (us_capacity * kKnmPerInKip), 1.0, 1e-4);
        }
        us_capacity = capacity;

        // Factored rows: phi Mn and phi T for 0.65, 0.70, 0.75 in turn.
        const auto r = report();
        std::vector<std::string> rows;
        for (const auto& l : r)
            if (l.size() > 15 && l.substr(0, 4) == "   1" && l.substr(10, 3) == " 0.")
                rows.push_back(l); // the factor from column 11
        ASSERT_EQ(rows.size(), 3u) << si;
        const double factors[] = {0.65, 0.70, 0.75};
        for (int g = 0; g < 3; ++g) {
            std::istringstream in(rows[static_cast<std::size_t>(g)]);
            int n = 0;
            double phi = 0, Mn = 0, PuT = 0, Mu = 0, ei = 0;
            in >> n >> phi >> Mn >> PuT >> Mu >> ei;
            EXPECT_DOUBLE_EQ(phi, factors[g]);
            EXPECT_NEAR(Mu, factors[g] * capacity, si ? 0.01 : 0.5);
            EXPECT_EQ(PuT, 0.0);
            // The stiffness at Mu is read off the curve, below the initial stiffness.
            EXPECT_LT(ei, w.MC_EI(1, 1));
            EXPECT_GT(ei, 0.0);
        }
    }
}

// Steel pipe 24 x 0.5 in and H pile 14.7 x 13.83 in (strong axis) at zero thrust: the
// capacity (last point's moment) lies between Fy I/c and Fy Z; the first "Y" comes at the
// first point whose outer slice strain passes yield. phi_1 = 1.7 eps_y/c/80 with c = D/2 for
// the pipe and c = bf/2 for the H (the half flange width); the outer slice centre lies 0.99
// times the half depth from the axis; increments double from point 40, so
// phi_k = (2k - 39) phi_1 from there: the pipe yields at (80/1.7)/0.99 = 47.5 phi_1, point 44;
// the H at 80(7.35)/(1.7(0.99)(6.915)) = 50.5 phi_1, point 45.
TEST_F(MomentCurvature, SteelPipeAndHPile) {
    struct Case {
        bool pipe;
        double fy, I, c, Z;
        int32_t first_yield;
    };
    const double Di = 23.0;
    const double h = 13.83 - 1.23;
    for (const Case& c :
         {Case{true, 36.0, kPi / 64.0 * (std::pow(24.0, 4) - std::pow(Di, 4)), 12.0,
               (std::pow(24.0, 3) - std::pow(Di, 3)) / 6.0, 44},
          Case{false, 50.0, 13.83 * 13.83 * 13.83 * 14.7 / 12.0 - h * h * h * (14.7 - 0.615) / 12.0,
               13.83 / 2.0, 14.7 * 0.615 * (13.83 - 0.615) + 0.615 * h * h / 4.0, 45}}) {
        SetUp();
        if (c.pipe)
            steel_pipe(24.0, 0.5);
        else
            h_pile(15);
        set_thrusts({0.0});
        run();
        ASSERT_EQ(tarvo::Run.i_Error_Code, 0);
        const auto& w = W();
        const int32_t n = w.MC_NumPoints(1);
        const double capacity = w.MC_MomentCapacity(1);
        EXPECT_DOUBLE_EQ(capacity, w.MC_Moment(n, 1));
        EXPECT_GT(capacity, c.fy * c.I / c.c) << c.pipe;
        EXPECT_LT(capacity, c.fy * c.Z) << c.pipe;
        EXPECT_EQ(first_mark(1, 1, 'Y'), c.first_yield) << c.pipe;
        EXPECT_NEAR(w.MC_EI(1, 1) / (29000.0 * c.I), 1.0, 0.005) << c.pipe;
        // The curve ends when the extreme strain reaches 5 eps_y.
        const double limit = 5.0 * c.fy / 29000.0;
        EXPECT_GE(std::max(std::fabs(w.MC_CompStrain(n, 1)), std::fabs(w.MC_TensStrain(n, 1))),
                  limit);
        EXPECT_LT(std::fabs(w.MC_CompStrain(n - 1, 1)), limit);
        // The steel summary: no strain column, the LRFD note.
        const auto r = report();
        EXPECT_EQ(lines_with(r, "reduction factor for LRFD.").size(), 1u);
        EXPECT_TRUE(lines_with(r, "Max. Comp.").empty());
    }
}

// Round shaft: a thrust just outside (Pt, Pc) stops a full analysis before any curve,
// Runtime Error 24 or 25 (conventional) and 26 or 27 (LRFD); a thrust equal to a capacity
// passes the check.
TEST_F(MomentCurvature, RoundShaftCapacitiesAndRuntimeErrors24To27) {
    const double Pc = 4139.978467, Pt = -720.0;
    struct Case {
        bool lrfd;
        double T;
        int32_t code;
    };
    for (const Case& c :
         {Case{false, Pc + 0.01, 224}, Case{false, Pt - 0.01, 225}, Case{true, Pc + 0.01, 226},
          Case{true, Pt - 0.01, 227}, Case{false, Pt, 0}, Case{true, Pt, 0}}) {
        SetUp();
        round_shaft();
        Options.b_UseLRFD = c.lrfd;
        if (c.lrfd) {
            Loading.Num_LRFD_Thrusts = 2;
            Loading.LRFD_Thrust_List(1) = c.T;
            Loading.LRFD_Thrust_List(2) = 100.0;
            set_thrusts({5.0}); // the conventional list is not read in an LRFD run
        } else {
            set_thrusts({c.T, 100.0});
        }
        run();
        EXPECT_EQ(tarvo::Run.i_Error_Code, c.code) << c.T;
        EXPECT_NEAR(W().rd_AxialCompCapacity, Pc, 1e-6);
        EXPECT_DOUBLE_EQ(W().rd_AxialTensCapacity, Pt);
        if (c.code != 0) {
            EXPECT_EQ(SectionTables.Num_MPhiPoints(1, 2), 0);
            continue;
        }
        EXPECT_GT(SectionTables.Num_MPhiPoints(1, 2), 10);
        const auto r = report();
        EXPECT_EQ(lines_with(r, c.lrfd ? "Determined from LRFD Pile-head Loadings = 2"
                                       : "Determined from Pile-head Loadings = 2")
                      .size(),
                  1u);
    }
}

TEST_F(MomentCurvature, RuntimeError24Block) {
    round_shaft();
    set_thrusts({100.0, 4500.0});
    run();
    ASSERT_EQ(tarvo::Run.i_Error_Code, 224);
    const auto r = report();
    std::size_t at = 0;
    while (at < r.size() && r[at] != "**** Runtime Error No. 24 ****") ++at;
    ASSERT_LT(at + 7, r.size());
    EXPECT_EQ(std::vector<std::string>(r.begin() + static_cast<long>(at),
                                       r.begin() + static_cast<long>(at) + 8),
              (std::vector<std::string>{
                  "**** Runtime Error No. 24 ****", "",
                  "Problem:  The axial thrust load for load case no. 2 exceeds the axial "
                  "structural capacity in compression.",
                  "          Axial thrust load                  =        4500.000 kips",
                  "          Nominal axial compressive capacity =        4139.978 kips", "",
                  "Solution: Change the properties of the section to increase the axial "
                  "structural capacity.",
                  ""}));
    EXPECT_TRUE(lines_with(r, "Axial Thrust Force =").empty()); // no curve
}

// Runs for bending stiffness only: modes 0 and 1 give ratios of the capacities; only thrusts
// strictly inside (Pt, Pc) are kept; AxialThrust is left as read.
TEST_F(MomentCurvature, ThrustFilterOfBendingStiffnessOnlyRuns) {
    const double Pc = 4139.978467, Pt = -720.0;
    struct Case {
        int32_t mode;
        std::vector<double> input, kept;
    };
    for (const Case& c :
         {Case{1, {-0.5, 0.0, 0.5, 1.0}, {-360.0, 0.0, 0.5 * Pc}},
          Case{0, {-1.0, 0.25}, {0.25 * Pc}}, Case{2, {-720.0, -100.0, 300.0}, {-100.0, 300.0}},
          Case{2, {-100.0, 300.0}, {-100.0, 300.0}}, Case{2, {5000.0}, {}}}) {
        SetUp();
        Options.i_Analysis_Type = 2;
        Loading.i_AxialThrust_Mode = c.mode;
        round_shaft();
        SectionTables.Num_AxialThrusts = static_cast<int32_t>(c.input.size());
        for (std::size_t i = 0; i < c.input.size(); ++i)
            SectionTables.AxialThrust(static_cast<int32_t>(i + 1)) = c.input[i];
        run();
        ASSERT_EQ(tarvo::Run.i_Error_Code, 0);
        const auto& w = W();
        ASSERT_EQ(w.Num_Section_Thrusts, static_cast<int32_t>(c.kept.size())) << c.mode;
        for (std::size_t i = 0; i < c.kept.size(); ++i)
            EXPECT_NEAR(w.Section_Thrust(static_cast<int32_t>(i + 1)), c.kept[i], 1e-6);
        EXPECT_EQ(SectionTables.Num_AxialThrusts_of_Section(1),
                  static_cast<int32_t>(c.kept.size()));
        EXPECT_EQ(SectionTables.AxialThrust(1), c.input[0]); // as read
        const auto r = report();
        const bool dropped = c.kept.size() < c.input.size();
        EXPECT_EQ(
            lines_with(r, "performed only for the axial thrust values in the valid range.").size(),
            dropped ? 1u : 0u);
        EXPECT_EQ(
            lines_with(r, "Determined from Input Data = " + std::to_string(c.kept.size())).size(),
            1u);
        const auto p = plot();
        ASSERT_FALSE(p.empty());
        EXPECT_EQ(p[0].substr(0, 5), "    " + std::to_string(c.kept.size()));
        EXPECT_EQ(p[0].substr(104), "Line 3d : Number of axial thrusts for EI-only computations");
        (void)Pt;
    }
}

TEST_F(MomentCurvature, IncrementFactors) {
    // Curvature increment before point k relative to phi_1: the running product.
    struct Case {
        int32_t k;
        double confined, other;
    };
    double confined = 1.0, other = 1.0;
    std::vector<Case> seen;
    for (int32_t k = 2; k <= 150; ++k) {
        confined *= fn_Curvature_Increment_Factor(k, true);
        other *= fn_Curvature_Increment_Factor(k, false);
        if (k == 14 || k == 15 || k == 30 || k == 40 || k == 80 || k == 120 || k == 150)
            seen.push_back({k, confined, other});
    }
    const Case expected[] = {{14, 1, 1},  {15, 2, 1},     {30, 4, 1},    {40, 8, 2},
                             {80, 32, 8}, {120, 192, 48}, {150, 192, 48}};
    ASSERT_EQ(seen.size(), 7u);
    for (std::size_t i = 0; i < 7; ++i) {
        EXPECT_EQ(seen[i].confined, expected[i].confined) << expected[i].k;
        EXPECT_EQ(seen[i].other, expected[i].other) << expected[i].k;
    }
}

// A lightly reinforced 12 in square pile (one bar of 0.11 in^2) never crushes: its curves run
// to 150 points with the increments of unconfined sections, and warning -305 is given for the
// zero and the compression thrust, not for the tension thrust.
TEST_F(MomentCurvature, UnderReinforcedCurvesRunTo150PointsWithWarning305) {
    Options.i_Analysis_Type = 2;
    Loading.i_AxialThrust_Mode = 2;
    rectangular(12.0, 12.0);
    PileSection& s = sec();
    s.Num_SectionBars = 1;
    s.Sec_BarDiameter(1) = 0.375;
    s.Sec_BarArea(1) = 0.11;
    s.Sec_BarY(1) = -4.0;
    set_thrusts({-1.0, 0.0, 5.0});
    run();
    ASSERT_EQ(tarvo::Run.i_Error_Code, 0);
    const auto& w = W();
    const double phi1 = 1.25e-6; // 1.25e-6 / max(1, ANINT(12/24)): ANINT(0.5) = 1
    for (int32_t r = 2; r <= 3; ++r) {
        ASSERT_EQ(w.MC_NumPoints(r), 150) << r;
        for (auto [k, f] : {std::pair{2, 1.0}, std::pair{15, 1.0}, std::pair{40, 2.0},
                            std::pair{80, 8.0}, std::pair{120, 48.0}, std::pair{150, 48.0}})
            EXPECT_NEAR((w.MC_Curvature(k, r) - w.MC_Curvature(k - 1, r)) / phi1, f, 1e-9) << k;
    }
    EXPECT_EQ(warnings(305), 2);
    const auto r = report();
    EXPECT_EQ(lines_with(r, "Warning: 150 values were calculated for moment-curvature for axial "
                            "thrust 2.")
                  .size(),
              1u);
    EXPECT_EQ(lines_with(r, "thrust 1.").size(), 0u);
}

// Capacity of one curve from its strains and moments (filled by hand): interpolation at
// 0.003, exactly 0.003 at the bracketing point, a curve that never reaches 0.003, a falling
// moment, one point, and a steel section's last point.
TEST_F(MomentCurvature, CapacityCases) {
    struct Case {
        std::vector<double> eps, M;
        double T;
        int32_t kind;
        double capacity, strain;
        int32_t warning;
    };
    for (const Case& c :
         {Case{{0.001, 0.002, 0.004}, {100, 200, 300}, 10, 3, 250, 0.003, 0},
          Case{{0.001, 0.002, 0.003, 0.004}, {100, 200, 300, 400}, 10, 3, 200, 0.002, 1},
          Case{{0.001, 0.002, 0.0025}, {100, 200, 220}, 10, 3, 200, 0.002, 1},
          Case{{0.001, 0.002, 0.0025}, {100, 200, 220}, 0, 3, 200, 0.002, 0},
          Case{{0.001, 0.002, 0.0025}, {100, 200, 220}, -10, 3, 200, 0.002, 0},
          Case{{0.002, 0.004}, {100, -5}, 10, 3, 100, 0.002, 1},
          Case{{0.002}, {100}, 10, 3, 100, 0.002, 1},
          Case{{0.001, 0.002, 0.004}, {100, 200, 150}, 10, 9, 150, 0.004, 0}}) {
        SetUp();
        auto& w = W();
        w.i_SectionKind = c.kind;
        w.Section_Thrust(1) = c.T;
        w.MC_NumPoints(1) = static_cast<int32_t>(c.eps.size());
        for (std::size_t k = 0; k < c.eps.size(); ++k) {
            w.MC_CompStrain(static_cast<int32_t>(k + 1), 1) = c.eps[k];
            w.MC_Moment(static_cast<int32_t>(k + 1), 1) = c.M[k];
        }
        Compute_Curve_Capacity(1);
        EXPECT_DOUBLE_EQ(w.MC_MomentCapacity(1), c.capacity) << c.eps.size() << " " << c.T;
        EXPECT_DOUBLE_EQ(w.MC_CapacityStrain(1), c.strain) << c.eps.size();
        EXPECT_EQ(warnings(355), c.warning) << c.eps.size() << " " << c.T;
    }
}

// Round shaft at zero thrust: the first "T" is where the lowest bar's strain
// phi (x - (D/2 - y)) with y = -14.436 in passes -0.005 while the compression edge is at
// 0.003 or more.
TEST_F(MomentCurvature, TensionControlMarkFromTheBarStrain) {
    round_shaft();
    set_thrusts({0.0});
    run();
    ASSERT_EQ(tarvo::Run.i_Error_Code, 0);
    const auto& w = W();
    const int32_t k = first_mark(1, 2, 'T');
    ASSERT_GT(k, 1);
    const double y = -(18.0 - 3.0 - 1.128 / 2.0); // bar 10 at 270 degrees
    const auto bar_strain = [&](int32_t p) {
        return w.MC_Curvature(p, 1) * (w.MC_NeutralAxis(p, 1) - (18.0 - y));
    };
    EXPECT_NEAR(w.MC_MinBarStrain(k, 1), bar_strain(k), 1e-12);
    EXPECT_LT(bar_strain(k), -0.005);
    EXPECT_GE(w.MC_CompStrain(k, 1), 0.003);
    EXPECT_FALSE(bar_strain(k - 1) < -0.005 && w.MC_CompStrain(k - 1, 1) >= 0.003);
}

// Marks come from the curve latches, reset per thrust: a curve under axial tension is cracked
// from its first point (the tension preset), the next curve at zero thrust starts uncracked.
// A prestressed pile's strand prestrain is replaced for the tension curve only: the curve at
// zero thrust is the same whether or not a tension curve came before it.
TEST_F(MomentCurvature, TensionPresetPerThrust) {
    Options.i_Analysis_Type = 2;
    Loading.i_AxialThrust_Mode = 2;
    round_shaft();
    set_thrusts({-100.0, 0.0});
    run();
    ASSERT_EQ(tarvo::Run.i_Error_Code, 0);
    EXPECT_EQ(W().MC_CrackMark(1, 1), 'C');
    EXPECT_EQ(W().MC_CrackMark(1, 2), ' ');

    std::vector<double> alone;
    for (bool with_tension : {false, true}) {
        SetUp();
        Options.i_Analysis_Type = 2;
        Loading.i_AxialThrust_Mode = 2;
        prestressed_pile();
        if (with_tension)
            set_thrusts({-400.0, 0.0});
        else
            set_thrusts({0.0});
        run();
        ASSERT_EQ(tarvo::Run.i_Error_Code, 0) << with_tension;
        const auto& w = W();
        const int32_t r = with_tension ? 2 : 1;
        EXPECT_LT(w.rd_AxialTensCapacity, -400.0); // inside (Pt, Pc): kept
        if (with_tension) {
            EXPECT_LT(-400.0, w.rd_CrackingLoad); // below the cracking thrust: the preset
            EXPECT_EQ(w.MC_CrackMark(1, 1), 'C');
            EXPECT_NEAR(w.rd_StrandPrestrain, -0.0046685, 1e-7); // restored after the curves
            ASSERT_EQ(static_cast<std::size_t>(w.MC_NumPoints(r)), alone.size());
            for (int32_t k = 1; k <= w.MC_NumPoints(r); ++k)
                EXPECT_DOUBLE_EQ(w.MC_Moment(k, r), alone[static_cast<std::size_t>(k - 1)]) << k;
        } else {
            for (int32_t k = 1; k <= w.MC_NumPoints(r); ++k) alone.push_back(w.MC_Moment(k, r));
        }
    }
}

// Plot records parsed back: Line 3a with the count, per thrust Line 4acd (points, thrust,
// capacity in in-kips) and a Line 5acd per point equal to the section tables.
TEST_F(MomentCurvature, PlotRecordsParsedBack) {
    round_shaft();
    set_thrusts({100.0, 300.0});
    run();
    ASSERT_EQ(tarvo::Run.i_Error_Code, 0);
    const auto p = plot();
    ASSERT_FALSE(p.empty());
    EXPECT_EQ(p[0], record("    2", "Line 3a : Number of axial thrusts for conventional analysis"));
    std::size_t at = 1;
    for (int32_t r = 1; r <= 2; ++r) {
        const int32_t n = SectionTables.Num_MPhiPoints(1, r);
        ASSERT_LT(at, p.size());
        std::istringstream head(p[at].substr(0, 104));
        int32_t points = 0;
        double thrust = 0, capacity = 0;
        head >> points >> thrust >> capacity;
        EXPECT_EQ(points, n);
        EXPECT_DOUBLE_EQ(thrust, r == 1 ? 100.0 : 300.0);
        EXPECT_NEAR(capacity, SectionTables.NomMomentCapacity(1, r) / 1000.0, 1e-6 * capacity);
        EXPECT_EQ(p[at].substr(104),
                  "Line 4acd : Num. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap. "
                  "(in-kips), Section 1, Thrust " +
                      std::to_string(r));
        for (int32_t k = 1; k <= n; ++k) {
            const std::string& l = p[at + static_cast<std::size_t>(k)];
            std::istringstream in(l.substr(0, 104));
            double M = 0, EI = 0, phi = 0;
            in >> M >> EI >> phi;
            EXPECT_NEAR(M, SectionTables.MPhi_Moment(1, r, k), 1e-7 * std::fabs(M));
            EXPECT_NEAR(EI, SectionTables.MPhi_EI(1, r, k), 1e-7 * std::fabs(EI));
            EXPECT_NEAR(phi, SectionTables.MPhi_Curvature(1, r, k), 1e-7 * phi);
            if (k == n) {
                EXPECT_EQ(l.substr(104), "Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature "
                                         "(rad/in) for Sect#=1, AxLd#=" +
                                             std::to_string(r) + ", CurvPnt#=" + std::to_string(n));
            }
        }
        at += 1 + static_cast<std::size_t>(n);
    }
    EXPECT_EQ(at, p.size());
    // A full analysis leaves AxialThrust equal to the section's list.
    EXPECT_EQ(SectionTables.AxialThrust(2), 300.0);
}

} // namespace
} // namespace tarvo::test
