// Storage of the program-wide data areas: fixed-length texts, tables that mark how far they
// were written, and the all-zero initial state of the large areas.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>
#include <string>

#include "common/fixed_array.h"
#include "common/fixed_text.h"
#include "common/loading.h"
#include "common/nodes.h"
#include "common/pile_sections.h"
#include "common/py_output_request.h"
#include "common/results_tables.h"
#include "common/section_tables.h"
#include "common/soil_profile.h"

namespace tarvo {
namespace {

TEST(FixedText, HoldsExactlyItsLengthAndStartsBlank) {
    FixedText<8> tag;
    EXPECT_EQ(tag, "        "); // never assigned: all zero bytes read as blanks
    EXPECT_EQ(std::strlen(tag.c_str()), 8u);
    tag = "TARVO";
    EXPECT_EQ(tag, "TARVO   ");
    tag = std::string("TARVOP10 and more");
    EXPECT_EQ(tag, "TARVOP10");
    EXPECT_EQ(tag.view().substr(5), "P10");
    EXPECT_EQ(std::strlen(tag.c_str()), 8u);

    // A shorter text widens (padded), so that a choice between two lengths is one type.
    const FixedText<2> depth = "ft";
    const FixedText<3> deflection = "in ";
    const bool si = false;
    EXPECT_EQ(si ? deflection : depth, "ft ");
    EXPECT_EQ(std::string("[") + depth + "]", "[ft]");
}

TEST(MarkedTables, ClearingZeroesEverythingWrittenAndOnlyReadsDoNotMark) {
    auto table = std::make_unique<MarkedArray2<double, 505, 100>>();
    table->operator()(7, 3) = 1.5;
    table->operator()(501, 1) = -2.0;
    table->operator()(2, 100) = 3.0;
    EXPECT_EQ(table->written_rows, 501u);
    EXPECT_EQ(table->written_columns, 100u);
    EXPECT_EQ(std::as_const(*table)(7, 3), 1.5); // entry (i, j) is the one written
    EXPECT_EQ(table->value(505, 100), 0.0);      // const reads leave the marks
    EXPECT_EQ(table->written_rows, 501u);
    table->clear_written();
    EXPECT_EQ(table->written_rows, 0u);
    EXPECT_TRUE(
        std::all_of(table->data.begin(), table->data.end(), [](double v) { return v == 0.0; }));

    table->fill(4.0); // a fill marks the whole table
    table->clear_written();
    EXPECT_TRUE(
        std::all_of(table->data.begin(), table->data.end(), [](double v) { return v == 0.0; }));

    MarkedArray1<int32_t, 10000> counts;
    ++counts(302);
    ++counts(5);
    EXPECT_EQ(counts.written_extent(), 302);
    counts.clear_written();
    EXPECT_EQ(counts.written_extent(), 0);
    EXPECT_EQ(counts.value(302), 0);
    EXPECT_EQ(counts.value(5), 0);
}

// The large areas start as all-zero bytes, so that they live in zero-filled storage that
// loading the library never writes.
template <typename Area> bool starts_all_zero() {
    auto area = std::make_unique<unsigned char[]>(sizeof(Area));
    std::memset(area.get(), 0xA5, sizeof(Area));
    const auto* built = new (area.get()) Area();
    const auto* bytes = reinterpret_cast<const unsigned char*>(built);
    return std::all_of(bytes, bytes + sizeof(Area), [](unsigned char b) { return b == 0; });
}

TEST(DataAreas, LargeAreasStartAllZero) {
    EXPECT_TRUE(starts_all_zero<PileSectionsArea>());
    EXPECT_TRUE(starts_all_zero<SectionTablesArea>());
    EXPECT_TRUE(starts_all_zero<ResultsArea>());
    EXPECT_TRUE(starts_all_zero<LoadingArea>());
    EXPECT_TRUE(starts_all_zero<NodeArea>());
    EXPECT_TRUE(starts_all_zero<SoilProfileArea>());
    EXPECT_TRUE(starts_all_zero<PYOutputArea>());
}

} // namespace
} // namespace tarvo
