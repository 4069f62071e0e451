// Moment-curvature report pieces: the headings of a steel pipe's table in SI, the narrow
// layout of every kind, the column lists by kind and bar law, the concrete properties in psi
// (rupture of prestressed concrete by 4 sqrt(f'c)), the run-message definitions, and nothing
// when only the summary is printed.
#include <string>
#include <vector>

#include "section/mphi_report.h"
#include "section_fixture.h"

namespace tarvo::test {
namespace {

class MPhiReport : public SectionFiles {
  protected:
    void SetUp() override {
        SectionFiles::SetUp();
        auto& w = SectionWork;
        w.i_Thrust = 2;
        w.Section_Thrust(2) = 150.0;
        w.UnitLabel_SecForce = "kN      ";
        w.i_SecUnits = IUNITS_SI;
    }
    static std::vector<int32_t> codes() {
        std::vector<int32_t> c;
        for (int32_t j = 1; j <= 14; ++j)
            if (SectionWork.MC_Column_Codes(j) != 0) c.push_back(SectionWork.MC_Column_Codes(j));
        return c;
    }
};

// Steel pipe, SI: six columns 13 wide with a gap of 1; the words centred with the odd blank
// on the left; three blanks under "Run".
TEST_F(MPhiReport, SteelPipeHeadingsSi) {
    SectionWork.i_SectionKind = 9;
    SectionWork.i_BarLaw = 1;
    Set_Moment_Curvature_Columns(1);
    EXPECT_EQ(codes(), (std::vector<int32_t>{1, 2, 3, 4, 12, 9}));
    EXPECT_EQ(report(),
              (std::vector<std::string>{
                  "", "", "Axial Thrust Force =    150.000 kN", "",
                  "    Bending       Bending       Bending      Depth to      Max Total  Run",
                  "   Curvature      Moment       Stiffness      N Axis        Stress    Msg",
                  "     rad/m         kN-m          kN-m2          m             kPa        ",
                  "------------- ------------- ------------- ------------- ------------- ---"}));
}

TEST_F(MPhiReport, ColumnListsByKindAndNarrowLayout) {
    struct Case {
        int32_t kind, bar_law;
        std::vector<int32_t> columns;
    };
    const std::vector<int32_t> nine{1, 2, 3, 4, 5, 6, 7, 8, 9};
    for (const Case& c :
         {Case{1, 2, nine}, Case{3, 5, nine}, Case{2, 4, nine}, Case{2, 2, {}}, Case{11, 6, nine},
          Case{6, 2, {1, 2, 3, 4, 5, 6, 7, 8, 10, 9}}, Case{6, 5, {}},
          Case{7, 2, {1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 9}},
          Case{15, 2, {1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 9}}, Case{16, 1, {1, 2, 3, 4, 12, 9}},
          Case{13, 2, {1, 2, 3, 4, 5, 6, 13, 14, 8, 9}}}) {
        SectionWork.i_SectionKind = c.kind;
        SectionWork.i_BarLaw = c.bar_law;
        Options.b_PrintNarrowReport = false;
        Set_Moment_Curvature_Columns(1);
        EXPECT_EQ(codes(), c.columns) << c.kind << " " << c.bar_law;
        EXPECT_EQ(SectionWork.MC_Column_Width, 13);
        Options.b_PrintNarrowReport = true;
        Set_Moment_Curvature_Columns(1);
        EXPECT_EQ(codes(), (std::vector<int32_t>{1, 2, 3, 4, 9})) << c.kind;
        EXPECT_EQ(SectionWork.MC_Column_Width, 16);
        EXPECT_EQ(SectionWork.MC_Column_Gap, 3);
    }
}

TEST_F(MPhiReport, SummaryOnlyWritesNoDefinitionsOrHeadings) {
    Options.b_PrintSummaryOnly = true;
    SectionWork.i_ShellKind = 2;
    SectionWork.i_SectionKind = 3;
    SectionWork.i_BarLaw = 2;
    Report_Run_Message_Definitions(1);
    Set_Moment_Curvature_Columns(1);
    EXPECT_TRUE(report().empty());
}

// US square prestressed pile, f'c 6 ksi: printed in psi, rupture -4 sqrt(6000) = -309.839 psi.
TEST_F(MPhiReport, ConcretePropertiesOfAPrestressedPile) {
    auto& w = SectionWork;
    w.i_SecUnits = IUNITS_USCS;
    UnitLabels.UnitLabel_Stress = "psi ";
    w.UnitLabel_SecLength = "in      ";
    w.i_SectionKind = 1;
    w.i_ConcreteLaw = 2;
    w.i_BarLaw = 5;
    w.rd_fc = 6.0;
    w.rd_Ec = 4415.2010147;
    w.rd_ft = -0.30983867;
    w.rd_eps0 = 0.0023101;
    w.rd_eps_cr = -0.0000604;
    w.rd_AggregateSize = 0.75;
    Report_Concrete_Properties();
    const auto r = report();
    ASSERT_EQ(r.size(), 10u);
    EXPECT_EQ(r[1], "Concrete Properties:");
    EXPECT_EQ(r[4].substr(0, 32), "Compressive Strength of Concrete");
    EXPECT_EQ(r[4].substr(55), "=        6000. psi");
    EXPECT_EQ(r[6].substr(0, 42), "Modulus of Rupture of Prestressed Concrete");
    EXPECT_EQ(r[6].substr(55), "=  -309.838670 psi");
    EXPECT_EQ(r[9].substr(55), "=     0.750000 in");

    // Steel sections have no concrete block.
    SetUp();
    SectionWork.i_SectionKind = 17;
    Report_Concrete_Properties();
    EXPECT_TRUE(report().empty());
}

TEST_F(MPhiReport, RunMessageDefinitions) {
    SectionWork.i_ShellKind = 1;
    Report_Run_Message_Definitions(1);
    EXPECT_EQ(report(), (std::vector<std::string>{"", "Definition of Run Messages:", "",
                                                  "   Y = part of pipe section has yielded."}));
    SetUp();
    SectionWork.i_ShellKind = 2;
    Report_Run_Message_Definitions(1);
    const auto r = report();
    ASSERT_EQ(r.size(), 17u);
    EXPECT_EQ(r[2], "Definitions of Run Messages and Notes:");
    EXPECT_EQ(r[3], std::string(38, '-'));
    EXPECT_EQ(r[10], "  Z = depth of tensile zone in concrete section is less than 10 percent of ");
    EXPECT_EQ(r[16], "Tensile stresses and strains are negative in sign.");
}

} // namespace
} // namespace tarvo::test
