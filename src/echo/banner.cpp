// The report banner and the list of the run's four files, on the output report file and, as
// a copy, on the runtime message file. Reads Run (version text, file names) and
// Options.b_PrintNarrowReport; writes nothing back.
#include <array>
#include <string>

#include "common/options.h"
#include "common/run_state.h"
#include "common/text.h"
#include "echo/echo.h"
#include "echo/platform.h"
#include "output/report.h"
#include "output/text_file.h"

namespace tarvo {

namespace {

// Labels of the four files and the width each is padded to, per layout and file.
struct FileLabel {
    const char* wide;
    const char* narrow;
    int wide_report, wide_runtime, narrow_report, narrow_runtime;
};

constexpr std::array<FileLabel, 4> kFileLabels = {{
    {"Name of input data file:", "Name of the input data file:", 30, 30, 34, 34},
    {"Name of output report file:", "Name of the output report file:", 30, 29, 34, 33},
    {"Name of plot output file:", "Name of the plot output file:", 30, 30, 34, 34},
    {"Name of runtime message file:", "Name of the runtime message file:", 30, 30, 34, 34},
}};

void Write_Centred_From(int start_column, std::string_view text) {
    ReportFile.tab_to(start_column);
    ReportFile.line(text);
}

// Unit-8 listing of both layouts: path label, drive and folder, then the four files.
void Write_Runtime_File_List(bool narrow, const std::array<PathParts, 4>& parts) {
    RuntimeFile.line();
    RuntimeFile.line(narrow ? pad("Path to file locations on this computer:", 47)
                            : pad("Path to file locations:", 30));
    RuntimeFile.line(std::string(trim_right(parts[0].drive)) +
                     std::string(trim_right(parts[0].folder)));
    for (std::size_t f = 0; f < 4; ++f) {
        const FileLabel& l = kFileLabels[f];
        RuntimeFile.line();
        RuntimeFile.line(narrow ? pad(l.narrow, l.narrow_runtime) : pad(l.wide, l.wide_runtime));
        RuntimeFile.line(std::string(trim_right(parts[f].name)) +
                         std::string(trim_right(parts[f].extension)));
    }
    RuntimeFile.line();
    RuntimeFile.line();
}

} // namespace

void Write_Wrapped_Path(std::string_view text) {
    const std::string buffer = pad(trim_right(text), 256);
    ReportFile.line(buffer.substr(0, 80));
    for (std::size_t start : {80u, 160u}) {
        const std::string piece = buffer.substr(start, 80);
        if (!is_blank(piece)) ReportFile.line(piece);
    }
    const std::string last = buffer.substr(240, 16);
    if (!is_blank(last)) ReportFile.line(trim_right(last));
}

void Write_Report_Banner() {
    const std::string rule(80, '=');
    ReportFile.line(rule);
    ReportFile.line();
    const std::string version = std::string(trim_right(Run.Version_Text));
    const int length = static_cast<int>(version.size()) + 27;
    Write_Centred_From(41 - length / 2, "Tarvo for Windows, Version " + version);
    ReportFile.line();
    Write_Centred_From(18, "Analysis of Individual Piles and Drilled Shafts");
    Write_Centred_From(17, "Subjected to Lateral Loading Using the p-y Method");
    ReportFile.line();
    ReportFile.line(rule);
    ReportFile.line();

    const std::array<PathParts, 4> parts = {
        Split_File_Path(Run.Input_Data_File_Name), Split_File_Path(Run.Output_Report_File_Name),
        Split_File_Path(Run.Plot_Output_File_Name), Split_File_Path(Run.Run_Message_File_Name)};
    const bool narrow = Options.b_PrintNarrowReport;

    // The runtime message file names its list before the report's list in the narrow layout
    // and after it in the wide one.
    const std::string_view runtime_title = "File Path and Names Used for Analysis:";
    if (narrow) RuntimeFile.line(runtime_title);
    Write_Report_Heading("Files Used for Analysis");
    if (!narrow) {
        ReportFile.line("Path to file locations:");
        ReportFile.line(trim_right(parts[0].folder));
        for (std::size_t f = 0; f < 4; ++f) {
            ReportFile.line();
            ReportFile.line(pad(kFileLabels[f].wide, kFileLabels[f].wide_report));
            ReportFile.line(std::string(trim_right(parts[f].name)) +
                            std::string(trim_right(parts[f].extension)));
        }
        ReportFile.line();
        ReportFile.line();
        RuntimeFile.line(runtime_title);
    } else {
        ReportFile.line("Path to file locations on this computer:");
        Write_Wrapped_Path(parts[0].folder);
        ReportFile.line();
        for (std::size_t f = 0; f < 4; ++f) {
            ReportFile.line(pad(kFileLabels[f].narrow, kFileLabels[f].narrow_report));
            Write_Wrapped_Path(std::string(trim_right(parts[f].name)) + parts[f].extension);
            if (f < 3) ReportFile.line();
        }
    }
    Write_Runtime_File_List(narrow, parts);
}

} // namespace tarvo
