// Fixture of the tests that run sections through the driver: section 1 of a one-section run in
// US customary units (or SI on request), with the builders of the usual section records.
#pragma once

#include <cstdint>

#include "output/report.h"
#include "section_fixture.h"
#include "support/section_record_builders.h"

namespace tarvo::test {

class SectionRecords : public SectionFiles, public tarvo::testing::SectionRecordBuilders {
  protected:
    void SetUp() override {
        SectionFiles::SetUp();
        units(IUNITS_USCS);
        Sections.Num_Sections = 1;
        Sections.i_CurrentSection = 1;
    }
    static void units(int32_t iunits) {
        Options.IUNITS = iunits;
        Set_Unit_Labels(iunits);
    }
};

} // namespace tarvo::test
