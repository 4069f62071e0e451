// Hostile input data files through the shared library: each ends in order with its numbered
// message and status, and leaves nothing behind that changes the next run. After every hostile
// file a complete reference input runs again and must give the files it gave at first (its date
// and time lines aside), so no count, option, line number, error or open file survives a
// hostile run.
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/e2e_support.h"

namespace {

using namespace tarvo::testing;

// An elastic pile in elastic subgrade whose input names every option a run uses.
std::string Reference() {
    RunOptions options;
    options.increments = 40;
    return "TARVOP10\n" + title_block("Reference run of the hostile-file test") +
           options_block(options) +
           "SECTIONS\n1\n1\n11\n50.0\n2\n1.0E7\n24.0\n24.0\n452.389\n452.389\n1000.0\n1000.0\n"
           "SOIL LAYERS\n1\n16 0.0 60.0\n62.4 100.0\n62.4 100.0\n"
           "LOADING\n1\n1 1 10000.0 0.0 0.0 1\n"
           "END\n";
}

// The reference with `from` (its first occurrence) replaced by `to`.
std::string Reference_With(const std::string& from, const std::string& to) {
    std::string text = Reference();
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

// The reference with `block` inserted before its "END".
std::string Reference_Plus(const std::string& block) {
    return Reference_With("\nEND\n", "\n" + block + "END\n");
}

struct Outputs {
    int32_t status = 0;
    std::string report, plot, runtime;
};

Outputs Run_Input(const std::string& input) {
    Outputs o;
    o.status = run_input(input);
    o.report = read_file("out.txt");
    o.plot = read_file("plot.txt");
    o.runtime = read_file("run.txt");
    return o;
}

struct Hostile {
    std::string name;
    std::string input;
    int32_t status;
    std::vector<std::string> message; // pieces of the report (all of them present)
};

std::string Count_Name(const std::string& count) {
    return " count " + count;
}

// Every counted block with a count of -1, of -2^31 and of 2^31 - 1, each with the message the
// block gives: below 0 Input Data Error 93 (or the block's own error or rule), above the capacity
// 90 (or the block's own error).
std::vector<Hostile> Counted_Blocks() {
    const std::string e90 = "**** Input Data Error No. 90 ****";
    const std::string e93 = "**** Input Data Error No. 93 ****";
    const std::string concrete = "4000\n0.75\nUse default concrete tensile strength\n";
    const std::string shaft = "SECTIONS\n1\n1\n1\n50.0\n0\n36\n" + concrete;
    std::vector<Hostile> cases;
    for (const std::string n : {"-1", "2147483647", "-2147483648"}) {
        const bool low = n[0] == '-';
        const std::string name = Count_Name(n);
        const int32_t capacity_or_unusable = low ? 193 : 190;
        auto add = [&](const std::string& what, const std::string& input, int32_t status,
                       std::vector<std::string> message) {
            cases.push_back({what + name, input, status, std::move(message)});
        };
        auto counted = [&](const std::string& what, const std::string& input,
                           const std::string& item) {
            add(what, input, capacity_or_unusable, {low ? e93 : e90, low ? item : n});
        };
        // A thrust count below 1 is one row that keeps its earlier value: the row given then
        // is no keyword line.
        for (const std::string block : {"AXIAL THRUST LOADS\n", "AXIAL THRUST LOADING\n1\n"}) {
            const std::string input = Reference_Plus(block + n + "\n1 100.0\n");
            if (low)
                add(block.substr(0, block.find('\n')), input, 199,
                    {"***** Input Error No. 99 *****", "1 100.0"});
            else
                counted(block.substr(0, block.find('\n')), input, "");
        }
        counted("SECTIONS", Reference_With("SECTIONS\n1\n", "SECTIONS\n" + n + "\n"),
                "the number of sections in SECTIONS");
        counted("SOIL LAYERS", Reference_With("SOIL LAYERS\n1\n", "SOIL LAYERS\n" + n + "\n"),
                "the number of layers in SOIL LAYERS");
        counted("LOADING", Reference_With("LOADING\n1\n", "LOADING\n" + n + "\n"),
                "the number of load cases in LOADING");
        counted("TIP SHEAR", Reference_Plus("TIP SHEAR\n" + n + "\n1 0.0 0.0\n"),
                "the number of points in TIP SHEAR");
        counted("GROUPEFF", Reference_Plus("GROUPEFF\n" + n + "\n"),
                "the number of rows in GROUP EFFECT FACTORS");
        counted("DEPTHS OF PRINTED P-Y CURVES",
                Reference_Plus("OPTIONS\nPrintPYCurves YES\nEND OPTIONS\n"
                               "DEPTHS OF PRINTED P-Y CURVES\n" +
                               n + "\n"),
                "the number of depths in DEPTHS OF PRINTED P-Y CURVES");
        add("LRFD LOADS", Reference_Plus("LRFD LOADS\n" + n + "\n"), 198,
            {"***** Input Data Error No. 98 *****", "Number of LRFD loads specified is " + n});
        add("LRFD FACTORS AND CASES", Reference_Plus("LRFD FACTORS AND CASES\n" + n + "\n"), 194,
            {"***** Input Data Error No. 94 *****",
             "Number of LRFD load combinations input is " + n});
        add("LRFD distributed-load points", Reference_Plus("LRFD LOADS\n1\n1 1 0 0 0 " + n + "\n"),
            195,
            {"***** Input Data Error No. 95 *****",
             "The input number of distributed load points is " + n});
        add("SOIL MOVEMENTS",
            Reference_Plus("OPTIONS\nUseSoilMovement ONE\nEND OPTIONS\nSOIL MOVEMENTS\n" + n +
                           "\n"),
            153,
            {"**** Input Data Error No. 53 ****",
             "Number of lines specified for soil movement data = " + n});
        // A distributed-load count below 1 clears the profiles and reads no point: the point
        // given then is no keyword line.
        const std::string distributed =
            Reference_With("LOADING\n1\n1 1 10000.0 0.0 0.0 1\n",
                           "OPTIONS\nUseDistributedLoading ONE\nEND OPTIONS\n"
                           "LOADING\n1\n1 1 10000.0 0.0 0.0 1\n" +
                               n + "\n1 0.0 0.0\n");
        if (low)
            add("distributed-load points", distributed, 199, {"***** Input Error No. 99 *****"});
        else
            counted("distributed-load points", distributed, "");
        // The step counts of the further analyses get only the limit message, which the
        // restart of the report drops when reading ends well: the run is the reference's.
        add("FOUNDATION STIFFNESS", Reference_Plus("FOUNDATION STIFFNESS\n0\n" + n + "\n1\n"), 0,
            {"The analysis ended normally."});
        // Counts inside a section.
        counted("moment-curvature curves",
                Reference_With("SECTIONS\n1\n1\n11\n", "SECTIONS\n1\n1\n13\n50.0\n0\n24.0\n" + n +
                                                           "\nSECTIONS\n1\n1\n11\n"),
                "the number of moment-curvature curves of section 1 in SECTIONS");
        counted("moment-curvature points",
                Reference_With("SECTIONS\n1\n1\n11\n", "SECTIONS\n1\n1\n13\n50.0\n0\n24.0\n1\n0\n" +
                                                           n + "\nSECTIONS\n1\n1\n11\n"),
                "the number of points of moment-curvature curve 1 of section 1 in SECTIONS");
        counted("concrete curve points",
                Reference_Plus(shaft + "Input stress-strain curve for concrete\n" + n + "\n"),
                "the number of concrete stress-strain points of section 1 in SECTIONS");
        counted("manual bars",
                Reference_Plus(shaft +
                               "Use internal stress-strain curve for concrete\n"
                               "Rebar Arrangement Not Same As Section Above\n"
                               "Rebar in manual layout\n60000\n29000000\n" +
                               n + "\n"),
                "the number of bars of section 1 in SECTIONS");
        counted("strands",
                Reference_Plus("SECTIONS\n1\n1\n7\n50.0\n0\n14\n1\n" + concrete +
                               "Use internal stress-strain curve for concrete\n"
                               "Autoposition strands\n1\n3\n" +
                               n + "\n1000\n0.2\n2\n1\n"),
                "the number of strands of section 1 in SECTIONS");
    }
    return cases;
}

std::vector<Hostile> Hostile_Files() {
    const std::string ended = "Problem:  The input data file ended before the line \"END\".";
    const std::string e91 = "**** Input Data Error No. 91 ****";
    std::vector<Hostile> cases = {
        {"0 bytes", "", 125, {"**** Input Data Error No. 25 ****"}},
        {"the tag alone", "TARVOP10", 191, {e91, ended}},
        {"the tag line alone", "TARVOP10\n", 191, {e91, ended}},
        {"binary bytes",
         "TARVOP10\n\x89PNG\r\n\x1a\n\xff\xd8\xff\xe0",
         199,
         {"***** Input Error No. 99 *****", "\x89PNG"}},
        {"binary bytes with NULs",
         std::string("TARVOP10\n\x7f"
                     "ELF\x02\x01\x01\0\0\0\n",
                     19),
         191,
         {e91, "Line 2 of the input data file cannot be read:", "          ?ELF???"}},
        {"a NUL in a keyword line",
         Reference_With("SOIL LAYERS\n", std::string("SOIL\0LAYERS\n", 12)),
         191,
         {e91, "          SOIL?LAYERS"}},
        {"a 1 MB line",
         Reference_With("Reference run", std::string(1 << 20, 'x')),
         191,
         {e91, "characters. It begins:", "          " + std::string(60, 'x') + " ..."}},
        {"1e999",
         Reference_With("MaxDeflectionLimit\n100.0\n", "MaxDeflectionLimit\n1e999\n"),
         191,
         {e91, "          1e999"}},
        {"NaN",
         Reference_With("ConvergenceTolerance\n1.0E-5\n", "ConvergenceTolerance\nNaN\n"),
         191,
         {e91, "          NaN"}},
        {"Inf",
         Reference_With("62.4 100.0\n62.4 100.0", "62.4 Inf\n62.4 100.0"),
         191,
         {e91, "          62.4 Inf"}},
    };
    for (Hostile& c : Counted_Blocks()) cases.push_back(std::move(c));
    // "END" missing after each block: the file cut before each keyword line after the tag.
    const std::string reference = Reference();
    for (const std::string next :
         {"TITLE", "OPTIONS", "SECTIONS", "SOIL LAYERS", "LOADING", "END"}) {
        const auto at = reference.find("\n" + next + "\n");
        cases.push_back({"cut before " + next, reference.substr(0, at + 1), 191, {e91, ended}});
    }
    return cases;
}

TEST(HostileFiles, EachEndsWithItsMessageAndLeavesNothingForTheNextRun) {
    RunFolder folder;
    const Outputs first = Run_Input(Reference());
    ASSERT_EQ(first.status, 0) << first.report;
    for (const Hostile& h : Hostile_Files()) {
        SCOPED_TRACE(h.name);
        const Outputs o = Run_Input(h.input);
        EXPECT_EQ(o.status, h.status);
        for (const std::string& piece : h.message) EXPECT_TRUE(contains(o.report, piece)) << piece;
        EXPECT_TRUE(contains(o.runtime, "Total runtime for analysis"));

        const Outputs again = Run_Input(Reference());
        EXPECT_EQ(again.status, 0);
        EXPECT_EQ(without_clock(again.report), without_clock(first.report));
        EXPECT_EQ(again.plot, first.plot);
        EXPECT_EQ(without_clock(again.runtime), without_clock(first.runtime));
    }
}

TEST(HostileFiles, EveryLineEndAndAByteOrderMarkReadTheSame) {
    RunFolder folder;
    const std::string reference = Reference();
    const Outputs lf = Run_Input(reference);
    ASSERT_EQ(lf.status, 0);
    // A UTF-8 byte order mark is no part of the text.
    for (const std::string start : {"", "\xEF\xBB\xBF"}) {
        for (const std::string end : {"\n", "\r", "\r\n"}) {
            if (start.empty() && end == "\n") continue;
            SCOPED_TRACE(::testing::PrintToString(start + end));
            std::string text = start;
            for (char c : reference) text += c == '\n' ? end : std::string(1, c);
            const Outputs o = Run_Input(text);
            EXPECT_EQ(o.status, 0);
            EXPECT_EQ(without_clock(o.report), without_clock(lf.report));
            EXPECT_EQ(o.plot, lf.plot);
            EXPECT_EQ(without_clock(o.runtime), without_clock(lf.runtime));
        }
    }
}

} // namespace
