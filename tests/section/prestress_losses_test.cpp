// Prestress losses: a circular prestressed pile's loss block worked by hand, all prestress
// lost, Runtime Errors 14 and 15, and the block printed once per section.
#include <cmath>
#include <string>
#include <vector>

#include "section/prestress_losses.h"
#include "section_fixture.h"

namespace tarvo::test {
namespace {

class PrestressLosses : public SectionFiles {
  protected:
    // A 24 in circular pile (type 5) with 12 strands of 0.153 in2 (As 1.836 in2) and
    // f'c 6 ksi: Ac = pi/4 24^2 - As. Only the totals of the slice areas are read.
    void SetUp() override {
        SectionFiles::SetUp();
        us_section_words();
        auto& w = SectionWork;
        Sections.i_CurrentSection = 1;
        Sections.PileSections(1).i_SectionType = 5;
        slices(3.141592653589793 / 4.0 * 576.0 - 1.836, 1.836);
        // The concrete constants of the station set-up for strands (rupture 4 sqrt(f'c)).
        w.rd_fc = 6.0;
        w.rd_Ec = 57.0 * std::sqrt(6000.0);
        w.rd_ft = -0.004 * std::sqrt(6000.0);
        w.rd_eps0 = 1.7 * 6.0 / w.rd_Ec;
        w.rd_eps_cr = -w.rd_eps0 * (1.0 - std::sqrt(1.0 + w.rd_ft / w.rd_fc));
        w.rd_Es = 28000.0;
        w.rd_fy = 270.0;
        w.rd_Depth = 24.0;
        w.rd_PrestressForce = 300000.0; // lb
        w.rd_PrestressLoss = 0.2;
    }
    static void slices(double Ac, double As) {
        for (int32_t i = 1; i <= 100; ++i) {
            SectionWork.ConcreteSliceArea(i) = Ac / 100.0;
            SectionWork.RebarSliceArea(i) = As / 100.0;
            SectionWork.SliceStrain(i) = 1.0;
        }
    }
    static std::string at56(const std::string& label, const std::string& rest) {
        return label + std::string(55 - label.size(), ' ') + rest;
    }
};

// Peff = 0.8 (300) = 240 kips; eps_s = -240/(1.836 x 28000) = -0.0046685;
// eps_c = 240/(450.553 x 4415.201) = 0.0001206; f_pc = 240/450.553 = 0.533 ksi;
// Pn = (0.85 x 6 - 0.6 x 0.53268) 452.389 = 2162.599; N = 452.389 (1.98 - 0.27 x 0.53268)
// = 830.667; Nt = -1.836 x 270; Tcr = Ac Ec eps_cr + As Es (eps_cr + eps_s) = -363.339;
// Mn = 0.32 x 24 x 1.836 x 270 = 3807.130 in-kip.
TEST_F(PrestressLosses, CircularPileLossBlockByHand) {
    Calc_Bending_Strains_Due_To_Prestressing();
    ASSERT_EQ(tarvo::Run.i_Error_Code, 0);
    const auto& w = SectionWork;
    EXPECT_NEAR(w.rd_StrandSteelArea, 1.836, 1e-12);
    EXPECT_NEAR(w.rd_StrandPrestrain, -0.00466853, 1e-8);
    EXPECT_NEAR(w.rd_ConcretePrestrain, 1.206464e-4, 1e-10);
    EXPECT_NEAR(w.rd_AxialCompCapacity, 2162.5988, 1e-3);
    EXPECT_NEAR(w.rd_AxialTensCapacity, -495.72, 1e-9);
    EXPECT_NEAR(w.rd_CrackingLoad, -363.3389, 1e-3);
    EXPECT_EQ(w.MnEstimate_Label, "Mn = 0.32 D As fpu ");
    EXPECT_EQ(w.SliceStrain(50), 0.0);
    EXPECT_EQ(w.i_CurvePoint, 1);
    EXPECT_TRUE(w.b_PrestressReportPrinted);
    EXPECT_EQ(
        report(),
        (std::vector<std::string>{
            "",
            "Computation of Loss of Prestress:",
            std::string(33, '-'),
            "",
            at56("Initial Prestressing Force", "=      300.000 kips"),
            at56("Fraction of Loss of Prestress", "=        0.200"),
            at56("Effective Prestressing Force After Losses", "=      240.000 kips"),
            at56("Area of Concrete, Ac      ", "=      450.553 sq. in"),
            at56("Area of Steel, As         ", "=        1.836 sq. in"),
            at56("Stress in Concrete After Losses, f_pc", "=        0.533 ksi"),
            at56("Stress in Steel After Losses", "=     -130.719 ksi"),
            at56("Compressive Strain in Concrete After Losses", "=    0.0001206"),
            at56("Tensile Strain in Steel After Losses", "=   -0.0046685"),
            at56("Axial Tension Load for Cracking of Concrete", "=     -363.339 kips"),
            "",
            "Estimated Structural Capacities Computed Using PCI Equations:",
            std::string(61, '-'),
            "",
            at56("Nom. Axial Cap., Pn = (0.85 f'c - 0.60 f_pc) Ag", "=     2162.599 kips"),
            at56("Unfac. Axial Load Cap. N  = (0.33 f'c - 0.27 f_pc) Ag", "=      830.667 kips"),
            at56("Axial Capacity in Tension, Nt = As fpu", "=     -495.720 kips"),
            at56("Nom. Moment Capacity, Mn = 0.32 D As fpu", "=     3807.130 in-kip"),
            "",
            "Note:  The estimate of nominal moment capacity is based on equations that    ",
            "assume compressive strength of concrete is 6,000 psi (41.4 MPa), the value   ",
            "of prestress after losses is 700 psi (4.83 MPa), and axial thrust force is   ",
            "zero. When input values for these factors are different, the estimated value ",
            "of nominal moment capacity will differ from the capacity computed by Tarvo   ",
            "and should be considered only as an approximate check.",
            ""}));
}

// All prestress lost: no prestrain, f_pc = 0 and Pn = 0.85 f'c (Ac + As). A second station
// set-up of the section recomputes silently.
TEST_F(PrestressLosses, AllPrestressLostAndPrintedOnce) {
    Calc_Bending_Strains_Due_To_Prestressing();
    const std::size_t lines = report().size();
    SetUp();
    SectionWork.b_PrestressReportPrinted = true; // printed for this section already
    SectionWork.rd_PrestressLoss = 1.0;
    Calc_Bending_Strains_Due_To_Prestressing();
    const auto& w = SectionWork;
    EXPECT_EQ(w.rd_StrandPrestrain, 0.0);
    EXPECT_EQ(w.rd_ConcretePrestrain, 0.0);
    EXPECT_NEAR(w.rd_AxialCompCapacity, 0.85 * 6.0 * 3.141592653589793 / 4.0 * 576.0, 1e-9);
    EXPECT_TRUE(report().empty());
    EXPECT_EQ(lines, 30u);
}

// No concrete area: Runtime Error 14; concrete but no strand area: 15; the earlier prestress
// state stays.
TEST_F(PrestressLosses, NoConcreteOrNoStrandArea) {
    struct Case {
        double Ac, As;
        int32_t code;
        std::vector<std::string> block;
    };
    for (const Case& c :
         {Case{0.0,
               1.0,
               214,
               {"**** Runtime Error No. 14 ****",
                "An error occurred in the computation of stresses due to prestressing.",
                "The computed area of concrete in the section is less than 0.0.",
                "The computed value is 0.0000000"}},
          Case{400.0,
               0.0,
               215,
               {"**** Runtime Error No. 15 ****",
                "An error occurred in the computation of stresses due to prestressing.",
                "The computed area of steel in the section is less than 0.0.",
                "The computed value is 0.0000000"}}}) {
        SetUp();
        slices(c.Ac, c.As);
        SectionWork.rd_StrandPrestrain = -0.004;
        Calc_Bending_Strains_Due_To_Prestressing();
        EXPECT_EQ(tarvo::Run.i_Error_Code, c.code);
        EXPECT_EQ(SectionWork.rd_StrandPrestrain, -0.004);
        EXPECT_FALSE(SectionWork.b_PrestressReportPrinted);
        EXPECT_EQ(report(), c.block);
    }
}

} // namespace
} // namespace tarvo::test
