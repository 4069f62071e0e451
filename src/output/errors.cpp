// The error code and the warning register of the run (Run.i_Error_Code, Run.i_Warning_Count,
// Run.i_Warning_Count_Cleared, Run.Num_Warnings): recording errors and warnings, the catalogue
// of warning texts, the end-of-run summary of warnings and the warning part of the status, and
// the message blocks of the input data errors that every reader raises alike (count over
// capacity, unreadable or missing line, unknown type code, unusable value) and of a feature this
// build does not provide.
// Writes to ReportFile and RuntimeFile.
#include "output/errors.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "common/text.h"
#include "output/number_fields.h"
#include "output/report.h"

namespace tarvo {

namespace {

// One entry of the catalogue. `code` is the negative number that Record_Warning receives, such as
// -302, and `lines` are views of string literals, which live as long as the program, so an entry
// owns no text. An empty view stands for an empty line of the report. A line added here must also
// be a literal, or something that lives as long.
struct WarningText {
    int32_t code;
    std::vector<std::string_view> lines;
};

// The summary text of each warning code that has one, as written under its count line.
const std::vector<WarningText>& warning_catalogue() {
    // Built at the first call and kept until the program ends, so the pointers that
    // find_warning_text hands out stay valid. A code may be recorded without an entry here: the
    // summary then prints its count line without any text below it.
    static const std::vector<WarningText> catalogue{
        {-302,
         {"", "**** Warning ****", "",
          "An unreasonable value was input for friction angle has been specified",
          "for a soil layer defined uisng the sand criteria. The input value is",
          "either smaller than 20 degrees or higher than 48 degrees. The input",
          "data should be checked for correctness.", ""}},
        {-303,
         {"**** Warning ****", "",
          "An unreasonable value was input for friction angle has been specified for a",
          "soil layer defined uisng the API sand criteria. The input value is either",
          "smaller than 20 degrees or higher than 48 degrees. The input data should",
          "be checked for correctness.", ""}},
        {-305,
         {"***** Warning *****", "", "Too many values were calculated for moment-curvature.",
          "This may indicate that the pile is too weak or is under-reinforced, ",
          "where all reinforcing steel has yielded. Please examine your input ",
          "data and increase the amount of steel reinforcement if necessary."}},
        {-306,
         {"",
          "Warning - Negative values of bending moment were computed in nonlinear EI computations.",
          "This may indicate that the pile is too weak or is under-reinforced and that all "
          "reinforcing steel ",
          "has yielded.",
          "Please examine your input data and increase the amount of steel reinforcement if "
          "necessary.",
          ""}},
        {-307,
         {"", "", "**** Warning - POSSIBLE INPUT ERROR ****", "",
          "The input data for nonlinear bending appears to be have been input incorrectly.",
          "The program assumes that only positive values and increasing values of",
          "bending moment are input to the program. All interpolation for nonlinear",
          "bending stiffness is based on the absolute value of computed bending ",
          "moment. Thus, negative values of bending moment should not be input. ", "", ""}},
        {-308,
         {"", "**** Warning ****", "",
          "This warning is for an input value for uniaxial compressive strength that ",
          "has been specified for a soil defined using the vuggy limestone criteria.",
          "The input value is outside of the range of 1,000 to 2,500 psi ",
          "(6,895 to 17,237 kPa) which were used in actual field tests",
          "on which this theory is based. Higher or lower values may be applicable",
          "but the user is warned about the theoretical and testing limitations.", ""}},
        {-309,
         {"", "**** Warning ****", "",
          "An unreasonable input value for uniaxial compressive strength has been ",
          "specified for a soil defined using the vuggy limestone criteria. The input ",
          "value is less than 1,000 psi. Please check your input data for ", "correctness.", ""}},
        {-310,
         {"", "**** Warning ****", "",
          "An unreasonable input value for uniaxial compressive strength has been ",
          "specified for a soil defined using the vuggy limestone criteria. The input ",
          "value is greater than 2,000 psi. Please check your input data for ", "correctness.",
          ""}},
        {-311,
         {"", "**** Warning ****", "",
          "An unreasonable input value for uniaxial compressive strength has been ",
          "specified for a soil defined using the vuggy limestone criteria. The input ",
          "value is less than 3,447 kPa. Please check your input data for ", "correctness.", ""}},
        {-312,
         {"", "**** Warning ****", "",
          "An unreasonable input value for uniaxial compressive strength has been ",
          "specified for a soil defined using the vuggy limestone criteria. The input ",
          "value is greater than 6,894 kPa. Please check your input data for ", "correctness.",
          ""}},
        {-315,
         {"", "***** Warning *****", "",
          "Computed pile deflection has exceeded the failure deflection for the ",
          "vuggy limestone criteria for one or more of the loading cases analyzed. ",
          "Please check the computed output for both deflection and bending ", "moment.", ""}},
        {-316,
         {"***** Warning *****", "",
          "The input value for k_rm used by the weak rock criteria is smaller than ",
          "0.00005. This value is outside the recommended range of 0.00005 to 0.0005.",
          "Please check your input data for accuracy.", ""}},
        {-317,
         {"**** Warning - Possible Input Data Error ****", "",
          "The input value for k_rm used by the weak rock criteria is greater than ",
          "0.0005. This value is outside the recommended range of 0.00005 to 0.0005.",
          "Please check your input data for accuracy.", ""}},
        {-318,
         {"", "**** Warning ****", "",
          "The pile deflection is less than 1.0E-14. Tarvo used the limiting value ",
          "of soil modulus when computing the p-y curve for soft clay.", ""}},
        {-330,
         {"WARNING:  The ratio of rock mass modulus to uniaxial compressive strength ",
          "          for massive rock appears to be outside the usual range of values. ", ""}},
        {-331,
         {"WARNING:  The ratio of intact rock modulus to uniaxial compressive strength ",
          "          for massive rock appears to be outside the usual range of values. ", ""}},
        {-351,
         {"", "**** Warning - Possible Input Data Error ****", "",
          "Values entered for effective unit weights of soil were outside",
          "the limits of 20 pcf to 140 pcf",
          "The input data for effective unit weight may be erroneous. Please check your data.",
          ""}},
        {-352,
         {"", "**** Warning - Possible Input Data Error ****", "",
          "Values entered for effective unit weights of soil were outside",
          "the limits of 3.15 kN/m3 to 22 kN/m3.",
          "The input data for effective unit weight may be erroneous. Please check your data.",
          ""}},
        {-353,
         {"", "**** Warning ****", "", "Values of effective unit weight cannot be checked because ",
          "generic units have been selected.", ""}},
        {-354,
         {"**** Warning - Possible Modelling Error ****", "",
          "The depth of this liquefied sand layer is deeper than the recommended depth ",
          "limit of 6 meters for using the p-y criteria for liquefied sand.",
          "Please consult the Tarvo Technical Manual for additional background ",
          "information regarding limitations on the use of the liquefied sand criteria.", ""}},
        {-355,
         {"", "**** Warning - Possible Design Error ****", "",
          "Maximum moment capacity was reached at maximum compressive strains that are",
          "smaller than 0.003. This usually indicates that the pile section is under-",
          "reinforced. The user should carefully examine the moment-curve results to",
          "determine if additional reinforcement or higher prestressing force is needed",
          "to achieve the necessary moment capacity.", ""}},
        {-356,
         {"WARNING:  The maximum compression loading specified for the pile buckling ",
          "          analysis exceeds the structural capacity of the pile. The maximum ",
          "          compression loading has been reduced to the axial compression ",
          "          capacity of the pile.", ""}},
        {-357,
         {"", "**** Warning ****", "",
          "The pile-head stiffness matrix was not computed because the pile-head deflection",
          "of a stiffness matrix case passed the maximum deflection limit. The cases after",
          "it were not run, and the stiffness matrix tables are empty.",
          "Please specify a smaller largest pile-head deflection or load for the stiffness",
          "matrix, or a larger maximum deflection limit, and repeat the analysis.", ""}},
        {-358,
         {"", "**** Warning ****", "",
          "The pile-head stiffness matrix was not computed because load case 1 (load",
          "combination 1 of an LRFD analysis) has no pile-head deflection or no pile-head",
          "rotation, the largest values of the stiffness matrix cases: their stiffnesses",
          "would be zero divided by zero. The stiffness matrix tables are empty.",
          "Please give load case 1 a load that both deflects and rotates the pile head, or",
          "specify the largest pile-head deflection and rotation in FOUNDATION STIFFNESS",
          "(method 2), and repeat the analysis.", ""}},
        {-359,
         {"", "**** Warning ****", "",
          "The pile-head stiffness matrix cases were stopped at a case whose pile-head",
          "values or stiffnesses would not all be numbers: one would pass the largest",
          "number, or a reaction would be divided by a pile-head deflection or rotation",
          "of 0. That case and the cases after it are left out, and the stiffness matrix",
          "tables hold only the pairs of cases computed before it (none when it is a case",
          "of the first series).",
          "Please specify a largest pile-head deflection and rotation for the stiffness",
          "matrix (with method 0 or 1, a load of load case 1) of a size the pile can take,",
          "neither near the largest number nor next to 0, and repeat the analysis.", ""}},
        {-400,
         {"", "**** Warning - Failure for One or More LRFD Load Cases ****", "",
          "This warning message is provided to alert the user that one or more of ",
          "LRFD load cases has overloaded the moment capacity of the pile."}},
        {-3041,
         {"", "**** Warning ****", "",
          "An unreasonable input value for shear strength has been specified for a soil",
          "defined using the soft clay criteria. The input value is greater than 1250 psf. ",
          "Please check your input data for correctness.", ""}},
        {-3042,
         {"", "**** Warning ****", "",
          "An unreasonable input value for shear strength has been specified for a soil",
          "defined using the soft clay criteria. The input value is greater than 59.85 kPa. ",
          "Please check your input data for correctness.", ""}},
        {-3051,
         {"", "**** Warning ****", "",
          "An unreasonable input value for shear strength has been specified for a layer.",
          "defined using the stiff clay with free water criteria. The input value is ",
          "less than 500 psf. Please check your input data for correctness.", ""}},
        {-3052,
         {"", "**** Warning ****", "",
          "An unreasonable input value for shear strength has been specified for a layer.",
          "defined using the stiff clay with free water criteria. The input value is ",
          "greater than 8000 psf. Please check your input data for", "correctness.", ""}},
        {-3053,
         {"", "**** Warning ****", "",
          "An unreasonable input value for shear strength has been specified for a layer.",
          "defined using the stiff clay with free water criteria. The input value is ",
          "less than 23.94kPa. Please check your input data for correctness.", ""}},
        {-3054,
         {"", "**** Warning ****", "",
          "An unreasonable input value for shear strength has been specified for a layer. ",
          "defined using the stiff clay with free water criteria. The input value is ",
          "greater than 383.04 kPa. Please check your input data for correctness.", ""}},
        {-3061,
         {"", "**** Warning ****", "",
          "An unreasonable input value for shear strength has been specified for a layer. ",
          "defined using the stiff clay without free water criteria. The input value is ",
          "less than 500 psf. Please check your input data for correctness.", ""}},
        {-3062,
         {"", "**** Warning ****", "",
          "An unreasonable input value for shear strength has been specified for a layer.",
          "defined using the stiff clay without free water criteria. The input value is ",
          "greater than 8000 psf. Please check your input data for correctness.", ""}},
        {-3063,
         {"", "**** Warning ****", "",
          "An unreasonable input value for shear strength has been specified for a layer.",
          "defined using the stiff clay without free water criteria. The input value is ",
          "less than 23.94 kPa. Please check your input data for correctness.", ""}},
        {-3064,
         {"", "**** Warning ****", "",
          "An unreasonable input value for shear strength has been specified for a layer.",
          "defined using the stiff clay without free water criteria. The input value is ",
          "greater than 383.04 kPa. Please check your input data for correctness.", ""}},
        {-3071,
         {"", "**** Warning ****", "",
          "An unreasonable input value for compressive strength has been specified",
          "for a soil defined using the weak rock criteria. The input value is less ",
          "than 100 psi. Please check your input data for correctness.", ""}},
        {-3072,
         {"", "**** Warning ****", "",
          "An unreasonable input value for unconfined compressive strength has been ",
          "specified for a soil defined using the weak rock criteria. The input value",
          "is greater than 500 psi. Please check your input data for correctness.", ""}},
        {-3073,
         {"", "**** Warning ****", "",
          "An unreasonable input value for unconfined compressive strength has been ",
          "specified for a soil defined using the weak rock criteria. The input value",
          "is less than 689.5 kPa. Please check your input data for correctness.", ""}},
        {-3074,
         {"", "**** Warning ****", "",
          "An unreasonable input value for unconfined compressive strength has been",
          "specified for a soil defined using the weak rock criteria. The input value",
          "is greater than 3447.5 kPa. Please check your input data for correctness.", ""}},
        {-3091,
         {"**** Warning ****", "",
          "An unreasonable input value for compressive strength of concrete has been",
          "specified. The input value is either smaller than 2,000 psi or larger than",
          "8,000 psi. Please check your input for correctness.", ""}},
        {-3092,
         {"**** Warning ****", "",
          "An unreasonable input value for compressive strength of concrete has been",
          "specified. The input value is either smaller than 13,790 kPa or larger ",
          "than 55,160 kPa. Please check your input for correctness.", ""}},
        {-3101,
         {"**** Warning ****", "",
          "An unreasonable input value for modulus of elasticity  has been specified",
          "for the reinforcing steel. The input value is either smaller than ",
          "27,500,000 psi or larger than 30,500,000 psi. Please check your input",
          "for correctness.", ""}},
        {-3102,
         {"**** Warning ****", "",
          "An unreasonable input value for modulus of elasticity  has been specified",
          "for the reinforcing steel. The input value is either smaller than ",
          "189,600,000 kPa or larger than 210,300,000 kPa. Please check your ",
          "input for correctness.", ""}},
        {-3111,
         {"**** Warning ****", "",
          "An unreasonable input value for yield strength of reinforcing steel has been",
          "specified. The input value is either smaller than 38,000 psi or larger than",
          "80,000 psi. Please check your input for correctness.", ""}},
        {-3112,
         {"**** Warning ****", "",
          "An unreasonable input value for yield strength of reinforcing steel has been",
          "specified. The input value is either smaller than 262,000 kPa or larger ",
          "than 551,600 kPa. Please check you input for correctness.", ""}},
        {-3121,
         {"**** Warning ****", "",
          "An unreasonable input value for concrete cover thickness has been specified.",
          "The input value is either smaller than 0.8 inches or larger than 6 inches.",
          "Please check your input for correctness.", ""}},
        {-3122,
         {"**** Warning ****", "",
          "An unreasonable input value for concrete cover thickness has been specified.",
          "The input value is either smaller than 0.02 meters or larger than 0.16 meters.",
          "Please check your input for correctness.", ""}},
        {-3261,
         {"", "**** Warning ****", "",
          "An unreasonable input value for shear strength has been specified for a layer.",
          "defined using the stiff clay without free water criteria using k.",
          "The input value is less than 500 psf.", "Please check your input data for correctness.",
          ""}},
        {-3262,
         {"", "**** Warning ****", "",
          "An unreasonable input value for shear strength has been specified for a layer.",
          "defined using the stiff clay without free water criteria using k.",
          "The input value is greater than 8,000 psf.",
          "Please check your input data for correctness.", ""}},
        {-3263,
         {"", "**** Warning ****", "",
          "An unreasonable input value for shear strength has been specified for a layer.",
          "defined using the stiff clay without free water criteria using k.",
          "The input value is less than 23.94 kPa.",
          "Please check your input data for correctness.", ""}},
        {-3264,
         {"", "**** Warning ****", "",
          "An unreasonable input value for shear strength has been specified for a layer.",
          "defined using the stiff clay without free water criteria using k.",
          "The input value is greater than 383.04 kPa.",
          "Please check your input data for correctness.", ""}},
    };
    return catalogue;
}

// Takes the negative code, not the positive register index. Returns null for a code without an
// entry, which the caller has to test. The search runs through the catalogue from its start, so
// the entries need no particular order, and of two entries with the same code the first would be
// used.
const WarningText* find_warning_text(int32_t code) {
    for (const WarningText& w : warning_catalogue())
        if (w.code == code) return &w;
    return nullptr;
}

/// The count the summary lists for code -k: the count since the last restart at a load case
/// when the code was recorded after it, as the summary has always printed; otherwise the
/// counts the restarts cleared of it, so that a warning of an earlier case, of the input echo
/// or of the section analysis is not lost.
int32_t listed_count(int32_t k) {
    // The registers are indexed by the code without its sign, so -318 is found at 318. The two
    // counts are not added: a code recorded 3 times before the last clearing and 2 times after it
    // is listed with 2, while one recorded 3 times before and not since is listed with 3.
    const int32_t count = Run.i_Warning_Count.value(k);
    return count > 0 ? count : Run.i_Warning_Count_Cleared.value(k);
}

/// Codes above this were never recorded: both their counts are 0.
int32_t listed_extent() {
    // Both registers have to be considered, because a code may stand in just one of them:
    // Clear_Warning_Counts moves counts out of the current register, and a new warning enters that
    // one alone. Loops that ended at the smaller extent would miss codes.
    return static_cast<int32_t>(std::max(Run.i_Warning_Count.written_extent(),
                                         Run.i_Warning_Count_Cleared.written_extent()));
}

// The number shown is the one of the message, not the code stored for the run, which is higher by
// 100: error 93 is stored as 193.
std::string header_line(int number) {
    return "**** Input Data Error No. " + Format_Integer_Minimal(number) + " ****";
}

/// The eight-character tag of input data error `number` ("INP00090").
std::string tag_of(int number) {
    // Pads the number to five digits: 90 has two, so three zeros go before it. The number must not
    // have more than five characters, because the count of zeros is computed in an unsigned type
    // and would wrap round to a huge length.
    const std::string digits = Format_Integer_Minimal(number);
    return "INP" + std::string(5 - digits.size(), '0') + digits;
}

/// Write an input data error block in the reader's form (an empty line, the header, an empty
/// line, the Problem and Solution lines, an empty line), to the output report file and then to
/// the runtime message file, and record the code 100 + number.
void input_error_block(int number, const std::vector<std::string>& text) {
    // The caller passes just the Problem and Solution lines. The empty lines and the header that
    // frame them are added here, so that the blocks of errors 90 to 93 look alike.
    std::vector<std::string> block = {"", header_line(number), ""};
    block.insert(block.end(), text.begin(), text.end());
    block.emplace_back();
    Write_Message_Both(block, /*report_first=*/true);
    // Comes after the block is written, because Set_Error_Code itself adds the line about the
    // premature end to the report: the reader sees the cause first and the end of the run after
    // it. The numbers used here, 90 to 93, give the codes 190 to 193, inside the range for which
    // that line is written.
    Set_Error_Code(tag_of(number), 100 + number);
}

// The form for texts given as a braced list. `more` is a second list put behind the first, which
// lets a caller hand on solution lines it received from its own caller.
void input_error_block(int number, std::initializer_list<std::string_view> text,
                       std::initializer_list<std::string_view> more = {}) {
    // The views are copied into strings of their own, since the other form of this function takes
    // a vector of strings. Passing that vector at the end selects the other form, so the call is
    // not a recursion.
    std::vector<std::string> lines(text.begin(), text.end());
    lines.insert(lines.end(), more.begin(), more.end());
    input_error_block(number, lines);
}

/// How much of a line too long a message quotes.
constexpr std::size_t kQuotedCharacters = 60;

/// A line of the input quoted in a message, indented by ten blanks: control characters, which
/// no text line holds, are shown as '?' so that the message stays a line of text.
std::string quoted_line(std::string_view text) {
    // Ten blanks set the quotation under the text of the Problem line. Blanks at the end of the
    // quoted line are dropped, those at its start are kept, so the user can recognise the line as
    // it stands in the file.
    std::string quoted = "          ";
    for (char c : trim_right(text)) {
        // The cast is needed because plain char may be signed: a byte from 0x80 up, as in accented
        // letters, would then be negative, count as less than 0x20 and be shown as '?'.
        const auto u = static_cast<unsigned char>(c);
        // A tab is kept although it lies below 0x20; the other characters below 0x20, and 0x7F,
        // become '?'. One character replaces one character, so the length of the quotation does
        // not change.
        quoted.push_back((u < 0x20 && c != '\t') || u == 0x7F ? '?' : c);
    }
    return quoted;
}

/// A real value for a message line: the report's magnitude-chosen form, always with a point.
std::string value_text(double value) {
    // The blanks around the field are removed for two reasons: the text stands in the middle of a
    // sentence, and read_as_number, which reads it back, would get no number from a text that
    // begins with blanks.
    return std::string(trim(Format_Real_Field(value, 16, '.')));
}

/// The number a message text reads as: the report's forms, its three-digit exponent without
/// the letter E ("1.50000000+308") included. NaN for a text that is no number.
double read_as_number(std::string_view text) {
    // Worked on a copy, because an E may have to be inserted before the text can be parsed.
    std::string number(text);
    // The search starts at the second character, so that the minus of a negative value is not
    // taken for the sign of an exponent. In "1.50000000+308" it finds the plus at index 10, and
    // the text becomes "1.50000000E+308".
    const std::size_t sign = number.find_first_of("+-", 1);
    if (sign != std::string::npos && number[sign - 1] != 'E') number.insert(sign, "E");
    // Starts as NaN because from_chars leaves the value untouched when it fails, whether the text
    // is no number or its number is out of range. NaN equals nothing, not even another NaN, so two
    // unreadable texts do not count as alike in against_texts.
    double value = std::nan("");
    std::from_chars(number.data(), number.data() + number.size(), value);
    return value;
}

/// The most decimals a message writes a value with in fixed form; values that differ further
/// down, or too large for the fixed form to stay short, are written in their shortest form
/// that reads back exactly.
constexpr int kMaxDistinctDecimals = 20;
// The fixed form is tried when both values of a message are smaller than this in magnitude, which
// keeps them to at most 15 digits before the point.
constexpr double kLargestFixedValue = 1e15;

/// A finite value in fixed form with `decimals` decimals (at most kMaxDistinctDecimals).
std::string fixed_text(double value, int decimals) {
    // Large enough for the worst case: a sign, 309 digits, the point and 20 decimals make 331
    // characters. The result of to_chars is therefore not tested for failure; raising the limit on
    // decimals means checking this size again.
    char text[400]; // the largest double has 309 digits before the point
    const auto end =
        std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals).ptr;
    // to_chars writes no terminating zero, so the string is built from the two pointers and not
    // from the array alone.
    return std::string(text, end);
}

/// The shortest text that reads back as `value`.
std::string shortest_text(double value) {
    // The shortest form of a double has at most 24 characters, as in "-2.2250738585072014e-308",
    // so 32 are enough and the result is not tested for failure.
    char text[32];
    return std::string(text, std::to_chars(text, text + sizeof text, value).ptr);
}

} // namespace

// Stores the code of the run and, for 1 to 199, tells the user in the report that the run has
// ended early. It does not stop anything itself: it returns normally, and callers have to leave
// their own work. Codes outside that range are stored without any text. A later call replaces the
// code of an earlier one.
void Set_Error_Code(std::string_view error_tag, int32_t code) {
    if (code >= 1 && code <= 199) {
        Write_Lines(
            ReportFile,
            {"", "", "Tarvo ended prematurely due to input error number " + pad(error_tag, 8)});
        // Code 125 is input error 25 in the same numbering, 100 + number. Its block is written
        // here, so it follows the line about the premature end, whereas the blocks of errors 90 to
        // 93 are written before this function is called.
        if (code == 125)
            Write_Lines(ReportFile,
                        {"", "**** Input Data Error No. 25 ****", "",
                         "Length of input file is 0 bytes. No analysis can be performed."});
    }
    Run.i_Error_Code = code;
}

// Counts one more occurrence of a warning. It writes no message: the text appears in the report
// when Report_Warning_Summary looks the code up. Codes are negative, so -302 raises the count at
// index 302.
void Record_Warning(int32_t warning_code) {
    // Widened to 64 bits before the sign is changed, because the smallest 32-bit integer has no
    // positive counterpart in 32 bits and negating it there would overflow.
    const int64_t k = -static_cast<int64_t>(warning_code);
    if (k < 1 || k > kMaxWarningCodes) return; // not a warning code: the register ignores it
    int32_t& count = Run.i_Warning_Count(static_cast<long>(k));
    // The count stops at the limit instead of growing on, so a warning raised at node after node
    // cannot overflow it. A listed count equal to the limit therefore means that many or more.
    if (count < kMaxWarningCodes) ++count;
    // At this point the field holds the count of the code just recorded. Report_Warning_Summary
    // replaces it with the number of different codes, which is the meaning Warning_Status relies
    // on, so the order of these calls matters.
    Run.Num_Warnings = count;
}

// Goes over the register twice: first to count the codes that have something to list, because the
// choice between the heading and the sentence for a run without warnings depends on it, then to
// print them. Both passes use listed_count, so the number stored and the entries printed agree.
void Report_Warning_Summary() {
    const int32_t last = listed_extent();
    int32_t counted = 0;
    for (int32_t k = 1; k <= last; ++k)
        if (listed_count(k) > 0) ++counted;
    // Counts different codes, not occurrences: -302 recorded five times and -318 once give 2, not
    // 6. Warning_Status needs this figure to tell a single kind of warning from several.
    Run.Num_Warnings = counted;
    if (counted == 0) {
        Write_Lines(ReportFile,
                    {"", "", "No error or warning messages were generated by this analysis.", ""});
        return;
    }
    Write_Report_Heading("Summary of Warning Messages");
    // Entries come out in rising order of the index, so -302 stands before -318 whichever was
    // recorded first.
    for (int32_t k = 1; k <= last; ++k) {
        const int32_t count = listed_count(k);
        if (count <= 0) continue;
        Write_Lines(
            ReportFile,
            {"The following warning was reported " + Format_Integer_Minimal(count) + " times", ""});
        // The index is turned back into the negative code that the catalogue uses. Without a text,
        // the count line above is all that is printed for the code.
        if (const WarningText* text = find_warning_text(-k))
            for (std::string_view l : text->lines) ReportFile.line(l);
    }
}

// Condenses the warnings into one status number: 0 for none, the code itself when there is one
// kind, and -300 when there are several. With only -355 listed it returns -355; with -355 and -318
// it returns -300. It is meant to follow Report_Warning_Summary, which sets Num_Warnings to the
// number of different codes.
int32_t Warning_Status() {
    if (Run.Num_Warnings >= 2) return -300;
    // Searches the registers again, because Num_Warnings tells how many codes there are but not
    // which. The first listed index is returned with its sign restored.
    const int32_t last = listed_extent();
    for (int32_t k = 1; k <= last; ++k)
        if (listed_count(k) > 0) return -k;
    return 0;
}

// Moves the current counts into the cleared register and then empties the current one, so that
// counting starts afresh without losing what came before. After it, listed_count falls back on the
// cleared counts for a code until that code is recorded again.
void Clear_Warning_Counts() {
    auto& counts = Run.i_Warning_Count;
    const auto last = static_cast<int32_t>(counts.written_extent());
    for (int32_t k = 1; k <= last; ++k) {
        const int32_t count = counts.value(k);
        if (count <= 0) continue;
        // Each count is at most 10000, so the sum cannot overflow; a count that stopped at
        // 10000 stands for 10000 or more, and so does the sum.
        int32_t& cleared = Run.i_Warning_Count_Cleared(k);
        // Stops at the same limit as Record_Warning: 9,998 cleared earlier and 5 now give 10,000,
        // not 10,003. Repeated restarts therefore cannot make the sum grow without bound.
        cleared = std::min(cleared + count, kMaxWarningCodes);
    }
    // Must stay behind the loop, which still reads these counts; emptied earlier, they would be
    // lost to the summary.
    counts.clear_written();
}

// Raises error 90, stored as 190, for a count that does not fit its table. `block` is a plural
// phrase, because it is set into two sentences: "axial thrust levels of the load cases" follows
// "The number of" in the problem and "Reduce the number of" in the solution. It returns normally,
// so the caller must itself stop before filling the table, as Build_Axial_Thrust_List does.
void Input_Error_Capacity(std::string_view block, long long count, long long capacity) {
    const std::string problem = "Problem:  The number of " + std::string(block) + " is " +
                                Format_Integer_Minimal(count) + ".";
    const std::string limit =
        "          The most that Tarvo can hold is " + Format_Integer_Minimal(capacity) + ".";
    const std::string solution = "Solution: Reduce the number of " + std::string(block) + " to " +
                                 Format_Integer_Minimal(capacity) + " or less.";
    // The three strings are local and passed as views, which is sound because input_error_block
    // copies them before it returns.
    input_error_block(90, {problem, limit, solution});
}

// Raises error 91, stored as 191, in one of two forms. A line number of 0 or less means that the
// file ended before its END line; there is no line to quote then, and `line_text` is ignored. A
// positive number names the line and quotes it in full.
void Input_Error_Unreadable(long line_number, std::string_view line_text) {
    if (line_number <= 0) {
        input_error_block(91, {"Problem:  The input data file ended before the line \"END\".",
                               "Solution: Complete the input data and end the file with the line "
                               "\"END\"."});
        return;
    }
    const std::string problem = "Problem:  Line " + Format_Integer_Minimal(line_number) +
                                " of the input data file cannot be read:";
    // quoted_line returns a temporary string of which the list holds a view. It lives until the
    // end of this statement, and so through the whole call; a view kept in a variable beforehand
    // would dangle.
    input_error_block(91, {problem, quoted_line(line_text),
                           "Solution: Correct the values on this line of the input data file."});
}

// Shares error 91 with the unreadable line but quotes just the beginning, since the line is too
// long to show.
void Input_Error_Line_Too_Long(long line_number, std::string_view line_text, std::size_t limit) {
    const std::string problem = "Problem:  Line " + Format_Integer_Minimal(line_number) +
                                " of the input data file is longer than " +
                                Format_Integer_Minimal(static_cast<long long>(limit)) +
                                " characters. It begins:";
    // Ten blanks, up to 60 quoted characters and the four of " ..." make at most 74 columns,
    // within the 80 of the report. A text shorter than 60 characters is taken as it is, since
    // substr stops at its end.
    input_error_block(91, {problem, quoted_line(line_text.substr(0, kQuotedCharacters)) + " ...",
                           "Solution: Correct this line of the input data file."});
}

// Raises error 92, stored as 192. `what` is a noun phrase that fits between "The" and "is", and
// the code is shown as the number read, so that the user can find it in the input.
void Input_Error_Type_Code(std::string_view what, long long code) {
    const std::string problem =
        "Problem:  The " + std::string(what) + " is " + Format_Integer_Minimal(code) + ".";
    input_error_block(92, {problem, "          No part of the analysis handles this code.",
                           "Solution: Correct the code in the input data."});
}

// Shares error 92 with the unknown type codes but has a text of its own: the section type is
// recognised, and the user is told to describe the section in another way, not to correct a
// mistyped code.
void Input_Error_Micropile(long long section) {
    const std::string problem = "Problem:  Section " + Format_Integer_Minimal(section) +
                                " is a micropile section (section type 14).";
    input_error_block(92, {problem, "          Tarvo does not support micropile sections.",
                           "Solution: Describe the section by another section type."});
}

// An empty `block` means that the unit system is missing from the OPTIONS block itself; otherwise
// `block` names the block that needed it. Both cases share the first problem line, which has no
// full stop because `where` finishes its sentence.
void Input_Error_No_Unit_System(std::string_view block) {
    const std::string where = block.empty()
                                  ? "          in the OPTIONS block."
                                  : "          before the " + std::string(block) +
                                        " block, whose values are read by the unit system.";
    input_error_block(92, {"Problem:  The unit system is missing: no line \"Units USCS\" or "
                           "\"Units SI\" was read",
                           where,
                           "Solution: Name the unit system in the OPTIONS block, ahead of the "
                           "other blocks."});
}

// Raised when a block was read under one unit system and another is in force now, so that its
// values would be taken in the wrong units. `read_under` and `in_force` are set between quotation
// marks as they are passed, so they should be the texts of the unit lines.
void Input_Error_Unit_System_Changed(std::string_view block, std::string_view read_under,
                                     std::string_view in_force) {
    const std::string problem = "Problem:  The " + std::string(block) + " block was read under \"" +
                                std::string(read_under) + "\", which the line";
    // Completes the sentence begun in `problem`, which ends with "the line"; the two strings have
    // to be changed together.
    const std::string replaced = "          \"" + std::string(in_force) +
                                 "\" replaced: its values are read by the unit system in force.";
    input_error_block(92, {problem, replaced,
                           "Solution: Name one unit system in the OPTIONS block, ahead of the "
                           "other blocks."});
}

namespace {

// Takes the value as finished text, so that reals, counts and values written with extra decimals
// share one wording. There is no full stop, because the sentence goes on in the next line with the
// reason.
std::string unusable_problem(std::string_view block, std::string_view item,
                             const std::string& value) {
    return "Problem:  The value " + value + " of " + std::string(item) + " in " +
           std::string(block);
}

// The common form of error 93, stored as 193. `why` is the second half of the problem sentence: it
// must begin with a verb whose subject is the value and bring its own full stop, as the default
// does. The lines are not broken here, so long texts belong in the wrapped form.
void unusable_block(std::string_view block, std::string_view item, const std::string& value,
                    const std::string& why = "cannot be used by the analysis.") {
    input_error_block(93, {unusable_problem(block, item, value), "          " + why,
                           "Solution: Correct this value in the input data."});
}

} // namespace

// The form without a reason, used by the checks for positive and non-negative values. The default
// ending says that the analysis cannot use the value.
void Input_Error_Unusable(std::string_view block, std::string_view item, double value) {
    unusable_block(block, item, value_text(value));
}

// Counts have a function of their own so that they appear as plain integers, without the point
// that value_text puts into a real number.
void Input_Error_Unusable_Count(std::string_view block, std::string_view item, long long count) {
    unusable_block(block, item, Format_Integer_Minimal(count));
}

namespace {

/// An Input_Error_Unusable_Against message as written: its value, and its second problem line,
/// the relation with the other value in brackets and what follows.
struct AgainstTexts {
    // Held together because the two values of a message are written with regard to each other: the
    // form of `value` depends on the number inside `why`.
    std::string value, why;
};

// Writes two values so that the reader can see that they differ. It starts with the report's form,
// then tries fixed form with a growing number of decimals, and at last the shortest exact form.
// For 1346.26 and 1346.34 the report's form gives "1346." twice, one decimal gives 1346.3 twice,
// and two decimals tell them apart.
AgainstTexts against_texts(double value, std::string_view relation, double other,
                           std::string_view after) {
    std::string value_shown = value_text(value), other_shown = value_text(other);
    // The report's form keeps no decimal above 1000 and ten below it: two values it writes alike
    // ("1346." for 1346.3 and 1346.2), or as one number in its two forms ("1000." for 1000.4
    // beside "1000.0000000000"), are written in one form for both, with as many decimals as
    // tell them apart.
    const auto read_alike = [&] {
        // Compares the numbers the texts stand for, not their characters, so "1000." and
        // "1000.0000000000" count as alike. The strings are captured by reference, so a later call
        // sees the texts as they have been rewritten by then.
        return read_as_number(value_shown) == read_as_number(other_shown);
    };
    // Equal values are left alone, since no number of decimals would separate them; infinities and
    // NaN are left alone because fixed form cannot help them. If the report's form already shows a
    // difference, it is kept.
    if (value != other && std::isfinite(value) && std::isfinite(other) && read_alike()) {
        // Both values must be below the limit, because both are written in the same form. When one
        // is not, the loop is skipped and the shortest form is used.
        const bool fixed =
            std::fabs(value) < kLargestFixedValue && std::fabs(other) < kLargestFixedValue;
        for (int decimals = 1; fixed && decimals <= kMaxDistinctDecimals; ++decimals) {
            value_shown = fixed_text(value, decimals);
            other_shown = fixed_text(other, decimals);
            // Stops at the first number of decimals that separates the texts, which keeps the
            // message as short as it can be.
            if (!read_alike()) break;
        }
        // Still alike when fixed form was ruled out or 20 decimals were not enough: 1e-25 and
        // 2e-25 are both written as zeros to that depth. The shortest exact form settles it,
        // because different doubles have different shortest texts.
        if (read_alike()) {
            value_shown = shortest_text(value);
            other_shown = shortest_text(other);
        }
    }
    // The full stop is added here, so `after` must not end with one, and it has to bring its own
    // leading blank or comma. With an empty `after`, the reason ends with the other value in
    // brackets, as in the pile length message.
    return {value_shown,
            std::string(relation) + " (" + other_shown + ")" + std::string(after) + "."};
}

/// How wide a line of a wrapped message may be: the report's 80 columns.
constexpr std::size_t kMessageWidth = 80;
// Also the measure append_wrapped uses to recognise blanks that belong to the indentation.
constexpr std::string_view kContinuation = "          ";

/// `line` broken at its last blank within the message width, each further line indented like
/// the second line of a problem; a word longer than a line stays whole.
void append_wrapped(std::vector<std::string>& lines, std::string line) {
    // Each round cuts off one full line and goes on with the rest, indented. The cut lies beyond
    // the indentation, so the rest is shorter than before and the loop comes to an end.
    while (line.size() > kMessageWidth) {
        // The search includes index 80, because a blank there leaves exactly 80 characters before
        // it, which still fit.
        const std::size_t cut = line.rfind(' ', kMessageWidth);
        // A blank inside the first ten characters is part of the indentation or of the gap after
        // "Problem:". Breaking there would split off an almost empty line and, with a long word
        // behind it, could produce the same line again without end. The line is left too long
        // instead.
        if (cut == std::string::npos || cut <= kContinuation.size()) break;
        // Skips the whole run of blanks at the cut, so that the next line starts right at the
        // indentation.
        const std::size_t rest = line.find_first_not_of(' ', cut);
        // Nothing but blanks follows the cut, so there is no further line to make.
        if (rest == std::string::npos) break;
        lines.push_back(std::string(trim_right(std::string_view(line).substr(0, cut))));
        line = std::string(kContinuation) + line.substr(rest);
    }
    lines.push_back(std::move(line));
}

} // namespace

// Names the value together with the one it conflicts with. The reason is put on one line unbroken,
// so this form suits short relations; Input_Error_Unusable_Against_Wrapped takes the same
// arguments and breaks long ones.
void Input_Error_Unusable_Against(std::string_view block, std::string_view item, double value,
                                  std::string_view relation, double other, std::string_view after) {
    const AgainstTexts shown = against_texts(value, relation, other, after);
    unusable_block(block, item, shown.value, shown.why);
}

namespace {

/// The wrapped form of an unusable value: its problem line and `why` on the next, each broken
/// at the message width. A value so small that the report's form writes it as 0 is written in
/// full.
void unusable_block_wrapped(std::string_view block, std::string_view item, double value,
                            std::string shown, const std::string& why) {
    // Without this a small value would appear as 0, and the message would seem to complain about a
    // zero the user did not enter. A true zero keeps the report's form, and so does a text that
    // cannot be read back, since NaN is not equal to 0.
    if (value != 0.0 && read_as_number(shown) == 0.0) shown = shortest_text(value);
    // A block's name ("LRFD LOADS") is never broken over two lines.
    constexpr char kKeep = '\x01';
    std::string kept_block(block);
    // append_wrapped breaks at blanks, so blanks replaced by another character are passed over.
    // One character stands for one, so the widths it measures are right.
    std::replace(kept_block.begin(), kept_block.end(), ' ', kKeep);
    std::vector<std::string> lines;
    append_wrapped(lines, unusable_problem(kept_block, item, shown));
    for (std::string& line : lines) std::replace(line.begin(), line.end(), kKeep, ' ');
    // Wrapped separately from the problem line, so the reason starts on a line of its own even if
    // the line above has room left.
    append_wrapped(lines, std::string(kContinuation) + why);
    lines.emplace_back("Solution: Correct this value in the input data.");
    input_error_block(93, lines);
}

} // namespace

// Here `why` is the complete ending of the sentence and is written as given: unlike the forms that
// compare two values, nothing adds a full stop to it.
void Input_Error_Unusable_Wrapped(std::string_view block, std::string_view item, double value,
                                  std::string_view why) {
    unusable_block_wrapped(block, item, value, value_text(value), std::string(why));
}

// Combines both treatments: against_texts first makes the two values distinguishable, then the
// lines are broken at the message width. Pile_Length_Computable uses it for the section that makes
// the pile too long, with the length as read and the limit in the same unit.
void Input_Error_Unusable_Against_Wrapped(std::string_view block, std::string_view item,
                                          double value, std::string_view relation, double other,
                                          std::string_view after) {
    const AgainstTexts shown = against_texts(value, relation, other, after);
    unusable_block_wrapped(block, item, value, shown.value, shown.why);
}

// The counterpart for two counts. Integers are written exactly, so two different counts look
// different and the search for decimals is not needed. The caller supplies the solution, because
// the remedy depends on the two counts compared, and must include the word "Solution:" in it.
void Input_Error_Unusable_Count_Against(std::string_view block, std::string_view item,
                                        long long count, std::string_view relation, long long other,
                                        std::string_view after,
                                        std::initializer_list<std::string_view> solution) {
    // The lines are not wrapped in this form, so the relation and what follows it should fit into
    // the width that the ten blanks leave.
    const std::string why = "          " + std::string(relation) + " (" +
                            Format_Integer_Minimal(other) + ")" + std::string(after) + ".";
    input_error_block(93, {unusable_problem(block, item, Format_Integer_Minimal(count)), why},
                      solution);
}

} // namespace tarvo
