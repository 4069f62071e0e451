// The entry of one analysis run: interface check, the resets every call starts from, the
// names file, the run's four files, the input tag, the reading of the input data, the phases,
// and the single place where a run ends and its status is chosen.
//
// Reads and writes the run state (Run), resets parts of the other areas (see Reset_Call_State)
// and owns the opening and closing of InputFile, ReportFile, PlotFile and RuntimeFile.
#include "engine/entry.h"

#include <sys/stat.h>

#include <chrono>
#include <string_view>
#include <vector>

#include "common/batter_slope.h"
#include "common/constants.h"
#include "common/file_identity.h"
#include "common/file_lines.h"
#include "common/further_results.h"
#include "common/loading.h"
#include "common/nodes.h"
#include "common/options.h"
#include "common/pile_sections.h"
#include "common/py_modifiers.h"
#include "common/py_output_request.h"
#include "common/py_state.h"
#include "common/run_state.h"
#include "common/section_tables.h"
#include "common/section_work.h"
#include "common/soil_profile.h"
#include "common/text.h"
#include "common/tip_shear.h"
#include "common/units.h"
#include "engine/run_phases.h"
#include "input/block_readers.h"
#include "input/line_source.h"
#include "output/errors.h"
#include "output/number_fields.h"
#include "output/report.h"
#include "output/text_file.h"

namespace tarvo {

double Wall_Clock_Seconds() {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

NamesLineStatus Read_Names_Line(std::FILE* file, std::string& line) {
    // A line is read as its first 256 characters. Blanks past them change no name (a caller
    // that writes fixed-width records pads every name); anything else would be cut off a
    // longer name, and the cut name could be another file of the user's.
    FileLine found;
    if (!Read_File_Line(file, line, kFileNameLength, found))
        return std::ferror(file) ? NamesLineStatus::Unreadable : NamesLineStatus::EndOfFile;
    if (std::ferror(file) || found.has_nul || found.cut_not_blank)
        return NamesLineStatus::Unreadable;
    return NamesLineStatus::Ok;
}

namespace {

// A folder opens for reading like a file on this platform but holds no lines: it is a file
// that cannot be opened.
bool Is_Directory(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// A call's results depend on its own input alone. A value that a file does not set (a number of
// cycles after "Loading STATIC", a convergence tolerance, a batter angle, an option line left
// out) would otherwise keep what an earlier call in the same process left in it, and the same
// file would give other results than in a fresh process. The areas below start from their
// constant initialisation in a fresh process, so the first call has nothing to restore; later
// calls rebuild them (the section records only as far as they were written, of the section
// work area its unit system, of the section tables all but the curves, which are read only up
// to their point counts). The rest of the work area is set before it is read, the result tables
// are cleared by every call (Reset_Call_State), and the depth memos check their own data.
bool g_Called_Before = false;

void Restore_Initial_State() {
    if (!g_Called_Before) {
        g_Called_Before = true;
        return;
    }
    Run.reset();
    Options.reset();
    Loading.reset();
    Sections.restore_initial();
    SectionWork.restore_units();
    SectionTables.restore_initial();
    BatterSlope.reset();
    Nodes.reset();
    SoilProfile.reset();
    PYState.reset();
    PYModifierTable.reset();
    PYOutput.reset();
    TipShear.reset();
    UnitLabels.reset();
    Reset_Further_Analysis_Areas();
}

// What every call starts from beyond the initial state of the areas: the result tables, which
// are not restored but cleared as far as earlier calls wrote them, and the equivalent tops of
// the layers below the first, "not computed" until the layering correction gives them.
void Reset_Call_State() {
    Clear_Result_Tables();
    for (int32_t layer = 2; layer <= kMaxLayers; ++layer)
        SoilProfile.XLayerTopEquiv(layer) = -10000.0;
}

// The names file as it was read: one of the run's inputs, which no output may overwrite.
FileIdentity g_Names_File{};
bool g_Names_File_Known = false;

// A message block due before the runtime message file is open goes to standard error.
void Runtime_Error_Block(int number, std::string_view text) {
    const std::string header = "**** Runtime Error No. " + Format_Integer_Minimal(number) + " ****";
    Write_Lines(RuntimeFile, {"", "", header, "", text});
}

// Reads lines 1 to 4 of the names file. False (with the code set) when the run must end.
bool Read_Names_File() {
    g_Names_File_Known = false;
    std::FILE* names = Is_Directory(kNamesFile) ? nullptr : std::fopen(kNamesFile, "rb");
    if (names == nullptr) {
        Runtime_Error_Block(2, "Contents of file NAMES.DAT is corrupted.");
        Set_Error_Code("RUN00002", 202);
        return false;
    }
    g_Names_File_Known = Identity_Of_Descriptor(fileno(names), g_Names_File);
    Skip_Byte_Order_Mark(names);
    struct NameLine {
        FixedText<kFileNameLength>* name;
        int error_number;
        const char* text;
        const char* tag; // nullptr: the code is stored directly
    };
    const NameLine lines[4] = {
        {&Run.Input_Data_File_Name, 3, "The name of the input data file is corrupted.", "RUN00003"},
        {&Run.Output_Report_File_Name, 4, "The name of the output report file is corrupted.",
         nullptr},
        {&Run.Plot_Output_File_Name, 5, "The name of the plot output file is corrupted.",
         "RUN00005"},
        {&Run.Run_Message_File_Name, 6, "Name of runtime message file is corrupted", "RUN00006"},
    };
    std::string text;
    for (const NameLine& entry : lines) {
        const NamesLineStatus status = Names_Line_Reader(names, text);
        if (status == NamesLineStatus::EndOfFile) break;
        if (status == NamesLineStatus::Unreadable) {
            std::fclose(names);
            Runtime_Error_Block(entry.error_number, entry.text);
            if (entry.tag != nullptr)
                Set_Error_Code(entry.tag, 200 + entry.error_number);
            else
                Run.i_Error_Code = 200 + entry.error_number;
            return false;
        }
        *entry.name = pad(text, kFileNameLength);
    }
    std::fclose(names);

    const std::pair<const FixedText<kFileNameLength>*, const char*> blank_checks[4] = {
        {&Run.Input_Data_File_Name,
         "Input data filename information corrupted. No analysis was performed."},
        {&Run.Output_Report_File_Name,
         "Output filename information is corrupted. No analysis was performed."},
        {&Run.Plot_Output_File_Name,
         "Plot output filename information is corrupted. No analysis was performed."},
        {&Run.Run_Message_File_Name,
         "Run message filename information is corrupted. No analysis performed."},
    };
    for (const auto& [name, message] : blank_checks) {
        if (is_blank(*name)) {
            Write_Lines(RuntimeFile, {"**** Runtime Error No. 17 ****", "", message});
            Set_Error_Code("RUN00017", 217);
            return false;
        }
    }
    return true;
}

// Runtime Error 1 about the run's files, to the runtime message file (standard error while it
// is not open).
void Run_File_Error(const std::string& problem, std::string_view solution) {
    Write_Lines(RuntimeFile, {"", "", "**** Runtime Error No. 1 ****", "", problem, solution});
    Run.i_Error_Code = 201;
}

void Cannot_Open(const char* what, const std::string& path) {
    Run_File_Error(std::string("Problem:  The ") + what + " " + path + " could not be opened.",
                   "Solution: Check that the file exists, that its folder exists and that it "
                   "may be read or written.");
}

void Same_File(const char* what, const std::string& path, const char* other_what,
               const std::string& other_path) {
    Run_File_Error(std::string("Problem:  The ") + what + " " + path + " is the " + other_what +
                       " " + other_path + ".",
                   "Solution: Give each output file a name of its own; no file was written.");
}

// Opens the four run files: the input data file, then the three outputs. An output that is the
// input data file or the names file, two outputs that are one file, or an output in use by
// another run end the run with Runtime Error 1 before any output is emptied: all three are
// taken (reserved and locked) before the first is started, so a run that cannot have them all
// leaves every file as it was, and removes any file its own opening created. A file that
// cannot be opened ends the run with Runtime Error 1 naming it, the outputs before it opened
// as usual; what was opened is closed at the end of the run.
bool Open_Run_Files() {
    const std::string input_path(trim_right(Run.Input_Data_File_Name));
    if (Is_Directory(input_path) || !InputFile.open(input_path)) {
        Cannot_Open("input data file", input_path);
        return false;
    }

    struct RunOutput {
        OutputFile* file;
        const char* what;
        std::string path;
    };
    const RunOutput outputs[3] = {
        {&ReportFile, "output report file", std::string(trim_right(Run.Output_Report_File_Name))},
        {&PlotFile, "plot output file", std::string(trim_right(Run.Plot_Output_File_Name))},
        {&RuntimeFile, "runtime message file", std::string(trim_right(Run.Run_Message_File_Name))}};

    // The files as their names resolve now, links followed: a name that holds no file yet
    // cannot be an input.
    FileIdentity input{};
    const bool input_known = InputFile.identity(input);
    FileIdentity named[3]{};
    bool exists[3] = {};
    for (int i = 0; i < 3; ++i) {
        exists[i] = Identity_Of_Path(outputs[i].path, named[i]);
        if (exists[i] && input_known && Same_Regular_File(named[i], input)) {
            Same_File(outputs[i].what, outputs[i].path, "input data file", input_path);
            return false;
        }
        if (exists[i] && g_Names_File_Known && Same_Regular_File(named[i], g_Names_File)) {
            Same_File(outputs[i].what, outputs[i].path, "names file", kNamesFile);
            return false;
        }
        for (int j = 0; j < i; ++j) {
            if (exists[i] && exists[j] && Same_Regular_File(named[i], named[j])) {
                Same_File(outputs[i].what, outputs[i].path, outputs[j].what, outputs[j].path);
                return false;
            }
        }
    }

    // Take the outputs in a fixed order; each is compared again, as opened, with the input and
    // the outputs taken before it (names that held no file, a name changed meanwhile).
    std::vector<FileIdentity> taken;
    std::vector<std::pair<const char*, std::string>> taken_names;
    if (input_known) {
        taken.push_back(input);
        taken_names.emplace_back("input data file", input_path);
    }
    if (g_Names_File_Known) {
        taken.push_back(g_Names_File);
        taken_names.emplace_back("names file", kNamesFile);
    }
    auto abandon_all = [&] {
        for (const RunOutput& output : outputs) output.file->abandon();
    };
    int reserved = 0;
    for (; reserved < 3; ++reserved) {
        const RunOutput& output = outputs[reserved];
        std::size_t same_as = 0;
        const OutputFile::Reservation found = output.file->reserve(output.path, taken, same_as);
        if (found == OutputFile::Reservation::CannotOpen) break;
        if (found == OutputFile::Reservation::InUse) {
            abandon_all();
            Run_File_Error(std::string("Problem:  The ") + output.what + " " + output.path +
                               " is in use by another run.",
                           "Solution: Wait until the other run has ended, or name other output "
                           "files; no file was written.");
            return false;
        }
        if (found == OutputFile::Reservation::SameFile) {
            abandon_all();
            Same_File(output.what, output.path, taken_names[same_as].first,
                      taken_names[same_as].second);
            return false;
        }
        FileIdentity identity{};
        if (output.file->identity(identity)) {
            taken.push_back(identity);
            taken_names.emplace_back(output.what, output.path);
        }
    }
    for (int i = 0; i < reserved; ++i) {
        if (!outputs[i].file->start()) {
            abandon_all();
            Cannot_Open(outputs[i].what, outputs[i].path);
            return false;
        }
    }
    if (reserved < 3) {
        Cannot_Open(outputs[reserved].what, outputs[reserved].path);
        return false;
    }
    return true;
}

// Reads the first free-format item of the input data file into the tag (cut to 8 characters).
void Read_Input_Tag() {
    std::vector<std::string> items;
    if (InputFile.read_items(items, 1) && !items.empty())
        Run.Input_File_Tag = pad(items.front(), 8);
    else
        Run.Input_File_Tag = std::string(8, ' ');
}

// Writes (blank), text, (blank) to the runtime message file and then to the report.
void Write_End_Line(const std::string& text) {
    Write_Lines(RuntimeFile, {"", text, ""});
    if (ReportFile.is_open()) Write_Lines(ReportFile, {"", text, ""});
}

// The run's output files, each with the words that name it in a message.
struct OutputRunFile {
    OutputFile* file;
    const char* what;
};
const OutputRunFile kOutputFiles[3] = {{&ReportFile, "output report file"},
                                       {&PlotFile, "plot output file"},
                                       {&RuntimeFile, "runtime message file"}};

// Runtime Error 1 for an output file that could not be written whole: to the runtime message
// file, or to standard error when that file is the one that failed or is closed already.
void Report_Failed_Write(const OutputRunFile& output) {
    const std::vector<std::string> block = {
        "",
        "",
        "**** Runtime Error No. 1 ****",
        "",
        std::string("Problem:  The ") + output.what + " " + output.file->path() +
            " could not be written.",
        "Solution: Check that the device holding the file has free space and that the file may "
        "be written."};
    if (RuntimeFile.is_open() && !RuntimeFile.failed()) {
        Write_Lines(RuntimeFile, block);
        return;
    }
    for (const std::string& line : block) std::fprintf(stderr, "%s\n", line.c_str());
}

// True when a write to an output file of this run has failed.
bool Output_Write_Failed() {
    for (const OutputRunFile& output : kOutputFiles)
        if (output.file->is_open() && output.file->failed()) return true;
    return false;
}

} // namespace

void Close_Run_Files() {
    InputFile.close();
    ReportFile.close();
    PlotFile.close();
    RuntimeFile.close();
}

int32_t End_Of_Run() {
    // A write that failed ends the run with Runtime Error 1, whatever else ended it: the files
    // the host would read are not whole. Flushing first finds what the buffers hold back.
    bool opened[3] = {};
    bool failed[3] = {};
    for (int i = 0; i < 3; ++i) {
        OutputFile& file = *kOutputFiles[i].file;
        opened[i] = file.is_open();
        if (opened[i]) file.flush();
        failed[i] = opened[i] && file.failed();
    }
    for (int i = 0; i < 3; ++i) {
        if (!failed[i]) continue;
        Report_Failed_Write(kOutputFiles[i]);
        Run.i_Error_Code = 201;
    }

    const int32_t code = Run.i_Error_Code;
    if (code >= 100 && code <= 199)
        Write_End_Line("The analysis ended due to input error No. " +
                       Format_Integer_Minimal(code - 100) + ".");
    else if (code >= 200 && code <= 299)
        Write_End_Line("The analysis ended due to runtime error No. " +
                       Format_Integer_Minimal(code - 200) + ".");

    int32_t status = 0;
    bool warnings_counted = false;
    if (Run.Num_Warnings > 0) {
        Write_Lines(RuntimeFile, {"", "",
                                  "The analysis ended with one or more warning messages. See "
                                  "the output report file for more details.",
                                  "", ""});
        Report_Warning_Summary();
        warnings_counted = Run.Num_Warnings > 0;
    }
    if (code == 0) {
        if (Run.Num_Converged_Cases == Loading.Num_Load_Cases) {
            Write_End_Line("The analysis ended normally. ");
        } else {
            Write_End_Line("The analysis ended with one or more load cases with no solution. ");
            status = -500;
        }
    }

    // A section phase that did not run reports no time rather than minus the start time.
    const double mphi_seconds =
        Run.rd_MPhi_End_Time > 0.0 ? Run.rd_MPhi_End_Time - Run.rd_Start_Time : 0.0;
    const double total_seconds = Wall_Clock_Seconds() - Run.rd_Start_Time;
    Write_Lines(RuntimeFile, {"Runtime in moment-curvature computations = " +
                                  Format_Fixed_Trimmed(mphi_seconds, 3) + " seconds",
                              "Total runtime for analysis               = " +
                                  Format_Fixed_Trimmed(total_seconds, 3) + " seconds"});

    Close_Run_Files();
    // Closing writes out what the buffers still hold; a failure there is a failed write too,
    // reported where a message can still go.
    bool failed_on_close = false;
    for (int i = 0; i < 3; ++i) {
        if (!opened[i] || failed[i] || !kOutputFiles[i].file->failed()) continue;
        Report_Failed_Write(kOutputFiles[i]);
        failed_on_close = true;
    }
    if (failed_on_close) {
        Run.i_Error_Code = 201;
        return 201;
    }

    if (code > 0) return code;
    if (status != 0) return status;
    return warnings_counted ? Warning_Status() : 0;
}

int32_t Run_Analysis(int32_t interface_number, int32_t decimal_option) {
    Restore_Initial_State();
    Run.rd_Start_Time = Wall_Clock_Seconds();
    Run.Decimal_Mode = decimal_option == 2 ? "COMMA" : "POINT";
    Run.Version_Text = pad(kVersionText, 11);
    if (interface_number != kInterfaceNumber) return 99;

    Fill_Constant_Tables();
    Reset_Call_State();

    if (!Read_Names_File() || !Open_Run_Files()) return End_Of_Run();

    if (InputFile.size() <= 0) {
        Write_Lines(RuntimeFile,
                    {"", "", "**** Input Data Error No. 25 ****", "",
                     "Size of the input data file is 0 bytes. No analysis could be performed.",
                     ""});
        Set_Error_Code("INP00025", 125);
        return End_Of_Run();
    }

    Read_Input_Tag();
    if (Run.Input_File_Tag == kInputTag) {
        Read_Input_Data();
        if (error_set()) return End_Of_Run();
    }
    Write_Lines(RuntimeFile, {"Reading of input data completed", ""});
    if (Output_Write_Failed()) return End_Of_Run();

    Run_Phases();
    return End_Of_Run();
}

} // namespace tarvo
