// Helpers of the end-to-end tests: a complete OPTIONS block (every option a run uses is set, so
// that nothing carries over from an earlier run in the same process), one run of an input text
// in the current folder, and readers of labelled numbers in the report and the plot file.
#pragma once

#include <cstdint>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "support/run_folder.h"
#include "support/tgo_library.h"

namespace tarvo::testing {

struct RunOptions {
    const char* units = "USCS";
    int increments = 100;
    int iterations = 100;
    const char* deflection_limit = "100.0";
    const char* tolerance = "1.0E-5";
};

/// An OPTIONS block for a conventional full analysis with no further analyses and full nodal
/// tables (print increment 1).
inline std::string options_block(const RunOptions& o) {
    std::string s = "OPTIONS\nUnits " + std::string(o.units) + "\n";
    for (const char* line :
         {"UseLRFD NO", "UseLayeringCorrection NO", "ComputeEIOnly NO", "Loading STATIC",
          "UsePYModifiers NO", "UseTipShear NO", "UseDistributedLoading NO", "UseSoilMovement NO",
          "ComputeKmatrix NO", "ComputePushover NO", "ComputePileBuckling NO", "PrintPYCurves NO",
          "PrintNarrowReport NO", "ComputeInteraction NO"})
        s += std::string(line) + "\n";
    s += "NumberPileIncrements\n" + std::to_string(o.increments) + "\n";
    s += "IterationsLimit\n" + std::to_string(o.iterations) + "\n";
    s += "MaxDeflectionLimit\n" + std::string(o.deflection_limit) + "\n";
    s += "ConvergenceTolerance\n" + std::string(o.tolerance) + "\n";
    s += "PrintSummaryOnly NO\n1\nEND OPTIONS\n";
    return s;
}

/// The five title lines: the text and four empty lines.
inline std::string title_block(const std::string& text) {
    return "TITLE\n" + text + "\n\n\n\n\n";
}

/// Writes in.dat and NAMES.DAT in the current folder and runs the engine on them.
inline int32_t run_input(const std::string& input, int32_t decimal = 1) {
    write_file("in.dat", input);
    write_names({"in.dat", "out.txt", "plot.txt", "run.txt"});
    return tgo(10003, decimal);
}

/// The number that follows "=" on the first line holding `label`; a decimal comma is read as
/// a point. Empty when the label is missing.
inline std::optional<double> number_after(const std::string& text, const std::string& label) {
    const std::size_t at = text.find(label);
    if (at == std::string::npos) return std::nullopt;
    const std::size_t eq = text.find('=', at);
    const std::size_t end = text.find('\n', at);
    if (eq == std::string::npos || eq > end) return std::nullopt;
    std::string value = text.substr(eq + 1, end - eq - 1);
    for (char& c : value)
        if (c == ',') c = '.';
    std::istringstream in(value);
    double x = 0.0;
    if (!(in >> x)) return std::nullopt;
    return x;
}

/// The values of the first plot record whose label (from column 105) begins with `label`.
inline std::vector<double> plot_values(const std::string& plot_path, const std::string& label) {
    for (const std::string& line : read_lines(plot_path)) {
        if (line.size() < 104 || line.compare(104, label.size(), label) != 0) continue;
        std::istringstream in(line.substr(0, 104));
        std::vector<double> values;
        double x = 0.0;
        while (in >> x) values.push_back(x);
        return values;
    }
    return {};
}

/// The values of every plot record whose label (from column 105) begins with `label`; a
/// record whose fields run past column 104 (Line 15) is matched by its label anywhere.
inline std::vector<std::vector<double>> plot_records(const std::string& plot_path,
                                                     const std::string& label) {
    std::vector<std::vector<double>> records;
    for (const std::string& line : read_lines(plot_path)) {
        const std::size_t at = line.find(label);
        if (at == std::string::npos || at < 104) continue;
        std::istringstream in(line.substr(0, at));
        std::vector<double> values;
        double x = 0.0;
        while (in >> x) values.push_back(x);
        records.push_back(values);
    }
    return records;
}

/// `text` with every `from` replaced by `to`.
inline std::string replaced(std::string text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

inline bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

} // namespace tarvo::testing
