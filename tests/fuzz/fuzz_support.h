// Support of the fuzz targets and of the test that replays their findings: a private working
// folder for the run's files; the cap on the two option values that make a run long (pile
// increments and the iteration limit), applied to the input bytes so that every input runs well
// under a second; and one input as each target runs it, with the checks it makes besides the
// sanitizers and the bounds checks. The engine itself knows nothing of fuzzing.
#pragma once

#include <unistd.h>

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "common/constants.h"
#include "common/loading.h"
#include "common/pile_sections.h"
#include "common/py_modifiers.h"
#include "common/py_output_request.h"
#include "common/run_state.h"
#include "common/section_tables.h"
#include "common/soil_profile.h"
#include "common/tip_shear.h"
#include "engine/entry.h"
#include "input/block_readers.h"
#include "input/line_source.h"
#include "output/text_file.h"

namespace tarvo::fuzz {

/// The largest pile increments and iteration limit an input may ask for; larger values are
/// lowered to these (both stay within the accepted ranges, 40 to 500 and 30 to 1000).
inline constexpr int32_t kMaxIncrements = 50;
inline constexpr int32_t kMaxIterations = 40;

/// Makes a fresh folder under the temporary folder current for the rest of the process and
/// removes it at exit.
inline void Enter_Private_Folder(const char* stem) {
    static std::string folder;
    std::string pattern = (std::filesystem::temp_directory_path() / stem).string() + "-XXXXXX";
    if (::mkdtemp(pattern.data()) == nullptr || ::chdir(pattern.c_str()) != 0) {
        std::perror("tarvo fuzz: private folder");
        std::abort();
    }
    folder = pattern;
    std::atexit([] {
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    });
}

inline void Write_File(const char* name, std::string_view bytes) {
    std::FILE* f = std::fopen(name, "wb");
    if (f == nullptr) std::abort();
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
}

namespace detail {

/// One line of the input: [begin, end) without its line end, as the reader splits them (a line
/// ends at LF, CR LF or a lone CR).
struct Line {
    std::size_t begin;
    std::size_t end;
};

inline bool Next_Line(std::string_view text, std::size_t& at, Line& line) {
    if (at >= text.size()) return false;
    line.begin = at;
    while (at < text.size() && text[at] != '\n' && text[at] != '\r') ++at;
    line.end = at;
    if (at < text.size()) {
        if (text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n') ++at;
        ++at;
    }
    return true;
}

inline bool Is_Separator(char c) {
    return c == ' ' || c == '\t' || c == ',';
}

/// The keyword comparison of the reader: the first 256 characters, trailing blanks ignored.
inline bool Line_Is(std::string_view line, std::string_view keyword) {
    line = line.substr(0, 256);
    while (!line.empty() && line.back() == ' ') line.remove_suffix(1);
    return line == keyword;
}

} // namespace detail

/// The input with the values of "NumberPileIncrements" and "IterationsLimit" lowered to the
/// caps: the value is the first item of the next line that holds one, as the reader's value
/// read takes it. Values that are not integers or already within the cap stay as they are.
inline std::string Cap_Run_Length(std::string_view input) {
    std::string text(input);
    std::size_t at = 0;
    detail::Line line{};
    while (detail::Next_Line(text, at, line)) {
        const std::string_view body(text.data() + line.begin, line.end - line.begin);
        int32_t cap = 0;
        if (detail::Line_Is(body, "NumberPileIncrements")) cap = kMaxIncrements;
        if (detail::Line_Is(body, "IterationsLimit")) cap = kMaxIterations;
        if (cap == 0) continue;
        std::size_t look = at;
        detail::Line value{};
        while (detail::Next_Line(text, look, value)) {
            std::size_t b = value.begin;
            while (b < value.end && detail::Is_Separator(text[b])) ++b;
            if (b == value.end) continue; // no item: the read goes on to the next line
            std::size_t e = b;
            while (e < value.end && !detail::Is_Separator(text[e])) ++e;
            std::size_t digits = b;
            if (text[digits] == '+') ++digits;
            int32_t n = 0;
            const auto [end, ec] = std::from_chars(text.data() + digits, text.data() + e, n);
            if (ec == std::errc() && end == text.data() + e && n > cap) {
                const std::string capped = std::to_string(cap);
                text.replace(b, e - b, capped);
            }
            break;
        }
    }
    return text;
}

namespace detail {

inline bool Within(long long count, long long least, long long capacity) {
    return count >= least && count <= capacity;
}

} // namespace detail

/// What the reader promises whether or not it recorded an error: every count that sizes a
/// table is within the table when it returns.
inline bool Reader_Counts_Within_Tables() {
    using detail::Within;
    if (!Within(Sections.Num_Sections, 0, kMaxSections)) return false;
    for (int32_t s = 1; s <= Sections.Num_Sections; ++s) {
        const PileSection& sec = Sections.PileSections(s);
        if (!Within(sec.Num_SectionBars, 0, kMaxBars) || !Within(sec.Num_Strands, 0, kMaxBars) ||
            !Within(sec.Num_ConcreteCurvePoints, 0, kMaxConcreteCurvePoints) ||
            !Within(sec.Num_MEI_Thrusts, 0, kMaxMEICurves))
            return false;
        for (int32_t j = 1; j <= sec.Num_MEI_Thrusts; ++j)
            if (!Within(sec.Num_MEI_Points(j), 0, kMaxMEIPoints)) return false;
    }
    if (!Within(SoilProfile.i_Number_of_Layers, 0, kMaxLayers)) return false;
    for (int32_t k = 1; k <= 2 * SoilProfile.i_Number_of_Layers; ++k)
        if (!Within(SoilProfile.Num_UserPY_Points(k), 0, kMaxUserPYPoints)) return false;
    return Within(Loading.Num_Loads, 0, kMaxLoadRows) &&
           Within(Loading.Num_LRFD_Loads, 0, kMaxLRFDLoads) &&
           Within(Loading.Num_LRFD_Combinations, 0, kMaxLRFDCombinations) &&
           Within(TipShear.Num_Tip_Shear_Points, 0, kMaxTipShearPoints) &&
           Within(PYModifierTable.Num_PYModifier_Points, 0, kMaxPYModifierPoints) &&
           Within(PYOutput.Num_PY_Output_Depths, 0, kMaxPYOutputRequests) &&
           Within(SectionTables.Num_AxialThrusts, 0, kMaxThrusts);
}

/// One input as the reader target runs it: the bytes are the input data file of the current
/// folder; its first item is read as the tag and the rest by the keyword loop and the block
/// readers whatever the tag says, so that the fuzzer need not learn it. True when the reader's
/// promises hold afterwards.
inline bool Read_Input_Alone(std::string_view bytes) {
    Write_File("in.dat", bytes);
    Fill_Constant_Tables();
    Run.i_Error_Code = 0;
    if (!ReportFile.open("out.txt") || !RuntimeFile.open("run.txt") || !InputFile.open("in.dat"))
        std::abort();
    std::vector<std::string> tag;
    InputFile.read_items(tag, 1);
    Read_Input_Data();
    const bool kept = Reader_Counts_Within_Tables();
    InputFile.close();
    ReportFile.close();
    RuntimeFile.close();
    return kept;
}

/// A status a run can return: 0, 99, 100 + N, 200 + N, 999, -500, a warning code or -300.
inline bool Known_Status(int32_t status) {
    return status == 0 || status == 99 || status == 999 || (status >= 101 && status <= 299) ||
           (status >= -10000 && status <= -1);
}

/// One input as the whole-run target runs it: the bytes, with the run length capped, are the
/// input data file that the NAMES.DAT of the current folder names. True when the run ended in
/// order: a known status and every file closed.
inline bool Run_Input(std::string_view bytes) {
    Write_File("NAMES.DAT", "in.dat\nout.txt\nplot.txt\nrun.txt\n");
    Write_File("in.dat", Cap_Run_Length(bytes));
    // Decimal commas for inputs of odd length, so both decimal modes are exercised.
    const int32_t status = Run_Analysis(10003, bytes.size() % 2 == 1 ? 2 : 1);
    return Known_Status(status) && !InputFile.is_open() && !ReportFile.is_open() &&
           !PlotFile.is_open() && !RuntimeFile.is_open();
}

} // namespace tarvo::fuzz
