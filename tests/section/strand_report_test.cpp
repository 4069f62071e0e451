// Prestressing strand report: grade 1 in a US and an SI run (fpu in ksi or kPa, the law code,
// the block line by line), automatically placed strands taking the single-strand area, plain
// bars without stress-strain lines, and no strands.
#include <string>
#include <vector>

#include "section/strand_report.h"
#include "section_fixture.h"

namespace tarvo::test {
namespace {

class StrandReport : public SectionFiles {
  protected:
    // Section 1 of grade `grade` with two strands; the record's own areas differ from the
    // single-strand area so that an automatic layout shows which one it takes.
    void section(int32_t iunits, int32_t grade, bool autoposition) {
        Options.IUNITS = iunits;
        auto& w = SectionWork;
        const bool us = iunits == IUNITS_USCS;
        w.i_SecUnits = iunits;
        w.UnitLabel_SecStress = us ? "ksi     " : "kPa     ";
        w.UnitLabel_SecArea = us ? "sq. in. " : "sq. m   ";
        w.UnitLabel_SecLength = us ? "in      " : "m       ";
        UnitLabels.UnitLabel_Deflection = us ? "in " : "m  ";
        w.i_BarLaw = 2; // left by an earlier section
        Sections.i_CurrentSection = 1;
        PileSection& s = Sections.PileSections(1);
        s.i_StrandGrade = grade;
        s.rd_StrandFpu = 270000.0;
        s.rd_RebarModulus = us ? 28000.0 : 193053204.0;
        s.Num_Strands = 2;
        s.rd_StrandArea = 0.153;
        s.rd_StrandCover = 3.0;
        s.rd_InitialPrestressForce = 200000.0;
        s.rd_PrestressLossFraction = 0.2;
        s.b_AutopositionStrands = autoposition;
        for (int32_t i = 1; i <= 2; ++i) {
            s.Sec_BarDiameter(i) = 0.5;
            s.Sec_BarArea(i) = 0.1 * i;
            s.Sec_BarX(i) = i == 1 ? 6.0 : -6.0;
            s.Sec_BarY(i) = 0.0;
        }
    }
};

TEST_F(StrandReport, Grade1UsBlock) {
    section(IUNITS_USCS, 1, true);
    Report_Prestressing_Strands();
    const auto& w = SectionWork;
    EXPECT_DOUBLE_EQ(w.rd_fy, 270.0);
    EXPECT_DOUBLE_EQ(w.rd_Es, 28000.0); // as the strand table gives it, not divided again
    EXPECT_EQ(w.i_BarLaw, 5);
    EXPECT_EQ(w.NumBars, 2);
    EXPECT_DOUBLE_EQ(w.rd_PrestressForce, 200000.0);
    EXPECT_DOUBLE_EQ(w.rd_PrestressLoss, 0.2);
    EXPECT_DOUBLE_EQ(w.rd_Cover, 3.0);
    EXPECT_DOUBLE_EQ(w.Bar_Area(2), 0.153);
    EXPECT_DOUBLE_EQ(w.Bar_X(2), -6.0);
    const std::string to56(55, ' ');
    const auto at56 = [&to56](const std::string& label, const std::string& rest) {
        return label + to56.substr(label.size()) + rest;
    };
    EXPECT_EQ(report(), (std::vector<std::string>{
                            "",
                            "Prestressing Strand Details:",
                            "----------------------------",
                            "",
                            at56("Strand Type", "=    PCI 270"),
                            at56("Yield Stress, fpu", "=       270. ksi"),
                            "Stress-strain curve defined using PCI 270 7-wire Lo-lax equation",
                            "If eps > 0.0086 fpu (ksi) = 270 - 0.04/(eps-0.007)",
                            at56("Number of Reinforcing Strands", "=          2"),
                            at56("Cross-sectional Area of Single Strand", "=      0.153 sq. in."),
                            at56("Concrete Cover Thickness Over Strands", "=      3.000 in"),
                            "",
                            "Prestressing Strand Geometry:",
                            "-----------------------------",
                            "",
                            "Strand     Diameter       Area            X             Y",
                            "  No.      in               sq. in        in            in",
                            "------    ---------    ----------    ----------    ----------",
                            "   1         0.500         0.153         6.000         0.000",
                            "   2         0.500         0.153        -6.000         0.000"}));
}

// SI: 270 ksi in kPa (x 6894.75729) with "kPa", six decimals in the strand rows.
TEST_F(StrandReport, Grade1SiAndManualAreas) {
    section(IUNITS_SI, 1, false);
    Report_Prestressing_Strands();
    EXPECT_NEAR(SectionWork.rd_fy, 270.0 * 6894.75729, 1e-6);
    EXPECT_DOUBLE_EQ(SectionWork.Bar_Area(2), 0.2); // manual strands keep their own areas
    const auto r = report();
    EXPECT_EQ(r[5].substr(55), "=   1861584. kPa");
    EXPECT_EQ(r[9].substr(55), "=  0.1530000 sq. m");
    EXPECT_EQ(r[10].substr(55), "=    3.00000 m");
    EXPECT_EQ(r[16], "  No.      m                sq. m         m             m");
    EXPECT_EQ(r[19], "   2      0.500000      0.200000     -6.000000      0.000000");
}

// Plain and deformed bars: their law code and no stress-strain lines; no strands, no rows.
TEST_F(StrandReport, PlainBarsAndNoStrands) {
    for (auto [grade, law] : {std::pair{3, 7}, std::pair{4, 8}, std::pair{5, 9}}) {
        SetUp();
        section(IUNITS_USCS, grade, true);
        Sections.PileSections(1).Num_Strands = 0;
        Report_Prestressing_Strands();
        EXPECT_EQ(SectionWork.i_BarLaw, law);
        const auto r = report();
        ASSERT_EQ(r.size(), 16u) << grade;
        EXPECT_EQ(r[6].substr(0, 29), "Number of Reinforcing Strands");
        EXPECT_EQ(r[15], "------    ---------    ----------    ----------    ----------");
    }
}

} // namespace
} // namespace tarvo::test
