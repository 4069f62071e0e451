// The pile-head stiffness matrix report (see stiffness_matrix_report.h). A term is the
// magnitude of a head reaction over the imposed deflection or rotation. The stiffness cases
// mark no case converged whose head values or terms are not numbers (they stop before it), so
// every row and Line 15 record holds numbers, and Line 14 counts the records that follow it.
#include "results/stiffness_matrix_report.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/analysis_control.h"
#include "common/further_results.h"
#include "common/options.h"
#include "common/results_tables.h"
#include "common/units.h"
#include "output/plot_catalogue.h"
#include "output/report.h"
#include "output/text_file.h"

namespace tarvo {

namespace {

// Six cells of 13 characters make a 78-character row. Each cell lines up with one group of the
// dashed rule below, two blanks and eleven dashes, so changing this width means changing the rule
// and the column headings too.
constexpr int32_t kCell = 13;

// Case j picks the four head values for either table, while the caller passes the two terms
// because each table takes them from different arrays. The deflection keeps its sign; rotation,
// shear and moment are printed as magnitudes.
void Write_Row(int32_t j, double k_shear, double k_moment) {
    const ResultsArea& r = Results;
    Write_Real_Field(r.K_TopY_of_Case(j), kCell);
    Write_Real_Field(std::fabs(r.K_TopS_of_Case(j)), kCell);
    Write_Real_Field(std::fabs(r.K_TopV_of_Case(j)), kCell);
    Write_Real_Field(std::fabs(r.K_TopM_of_Case(j)), kCell);
    Write_Real_Field(k_shear, kCell);
    Write_Real_Field(k_moment, kCell);
    End_Report_Line();
}

} // namespace

// Works in two passes over the pairs: the first stores the terms and counts the converged pairs,
// the second writes the plot records. The two tables then reread the stored terms, so the first
// pass must stay ahead of all output of terms.
void Report_Pile_Head_Stiffness_Matrix() {
    const auto& c = FoundationStiffnessControl;
    const ResultsArea& r = Results;
    StiffnessMatrixResultsArea& K = StiffnessMatrixResults;
    const int32_t method = c.i_Kmatrix_Method;
    // A negative count becomes 0, which leaves the loops idle but still writes the headings and a
    // zero pair count. The upper bound keeps the highest case number used, n + n, within twice
    // kMaxAnalysisSteps.
    const int32_t n = std::clamp(c.Num_Kmatrix_Points, 0, kMaxAnalysisSteps);
    // Selects unit labels only; no value is converted here.
    const bool us = Options.IUNITS == IUNITS_USCS;
    const std::string dashes(80, '-');

    // The title lines are padded to sit centred under 80 dashes: 19 blanks, 42 characters of text
    // and 19 columns left over.
    Write_Lines(ReportFile, {"", "", dashes,
                             std::string(19, ' ') + "Computed Pile-head Stiffness Matrix Values",
                             std::string(18, ' ') + "K[2,2], K[2,3], K[3,2], K[3,3] for Pile Head",
                             dashes, ""});
    // An LRFD run's load case 1 is its combination 1: its factored loads and thrust.
    const bool lrfd = Options.b_UseLRFD;
    // Stays null for a method outside 0 to 2. The basis and condition texts are then left out, but
    // the terms, plot records and tables are still produced.
    const char* basis = nullptr;
    switch (method) {
    case 0:
        basis = lrfd ? "Computations are based on the factored pile-head loads of Load "
                       "Combination 1"
                     : "Computations are based on the pile-head loads defined in Load Case 1";
        break;
    case 1:
        basis = lrfd ? "Computations are based on the maximum displacements of Load "
                       "Combination 1"
                     : "Computations are based on the maximum displacements computed in Load "
                       "Case 1";
        break;
    case 2:
        basis = "Computations are based on input pile-head deflection and rotation values.";
        break;
    default:
        break;
    }
    if (basis != nullptr) {
        ReportFile.line(basis);
        if (lrfd)
            ReportFile.line("The axial thrust is the factored axial force of Load Combination 1.");
        // Only methods 0 to 2 get here, so the second choice of each text covers methods 1 and 2.
        Write_Lines(ReportFile,
                    {"", "",
                     method == 0 ? "The K[2,2] and K[3,2] stiffnesses are computed using the "
                                   "specified pile-head "
                                 : "The K[2,2] and K[3,2] stiffnesses are computed using the "
                                   "specified deflection ",
                     method == 0 ? "shear force and rotation (Type 2) pile-head condition. "
                                 : "and rotation (Type 5) pile-head condition. "});
    }

    // Only pairs whose deflection case and rotation case both converged give terms.
    int32_t pairs = 0;
    for (int32_t i = 1; i <= n; ++i) {
        // Deflection cases fill 1 to n and rotation cases n + 1 to 2n. With n = 10, pair 3 joins
        // cases 3 and 13.
        const int32_t j = n + i;
        const bool pair = K.b_K_Case_Converged(i) && K.b_K_Case_Converged(j);
        // A pair that failed stores zeros, which replace terms of an earlier run, and its division
        // is never evaluated. For example, a shear of -50 at a deflection of 0.5 gives 100.
        K.K22_of_Case(i) = pair ? std::fabs(r.K_TopV_of_Case(i) / r.K_TopY_of_Case(i)) : 0.0;
        K.K32_of_Case(i) = pair ? std::fabs(r.K_TopM_of_Case(i) / r.K_TopY_of_Case(i)) : 0.0;
        K.K23_of_Case(j) = pair ? std::fabs(r.K_TopV_of_Case(j) / r.K_TopS_of_Case(j)) : 0.0;
        K.K33_of_Case(j) = pair ? std::fabs(r.K_TopM_of_Case(j) / r.K_TopS_of_Case(j)) : 0.0;
        if (pair) ++pairs;
    }
    auto is_pair = [&](int32_t i) {
        return K.b_K_Case_Converged(i) && K.b_K_Case_Converged(n + i);
    };

    Plot_Line_14(pairs);
    for (int32_t i = 1; i <= n; ++i) {
        if (!is_pair(i)) continue;
        const int32_t j = n + i;
        // One record mixes both cases of the pair: shear and deflection come from case i, moment
        // and rotation from case j.
        Plot_Line_15(std::fabs(r.K_TopV_of_Case(i)), std::fabs(r.K_TopM_of_Case(j)),
                     K.K22_of_Case(i), K.K23_of_Case(j), K.K32_of_Case(i), K.K33_of_Case(j),
                     std::fabs(r.K_TopY_of_Case(i)), std::fabs(r.K_TopS_of_Case(j)));
    }

    const char* rule =
        "  -----------  -----------  -----------  -----------  -----------  -----------";
    Write_Lines(
        ReportFile,
        {"", "  K[2,2] = abs(Shear Reaction/Top y)       K[3,2] = abs(Moment Reaction/Top y)", "",
         "    Pile-Top     Pile-Top     Pile-Top     Pile-Top      K[2,2]       K[3,2]  ",
         "   Deflection    Rotation   Shear Reac.   Mom. Reac.      V/y          M/y    ",
         us ? "     inches       radians       lbs         in-lbs       lb/in.     in-lb/in. "
            : "     meters       radians       kN          kN-m          kN/m        kN-m/m  ",
         rule});
    for (int32_t i = 1; i <= n; ++i)
        if (is_pair(i)) Write_Row(i, K.K22_of_Case(i), K.K32_of_Case(i));

    if (method == 0)
        Write_Lines(
            ReportFile,
            {"", "The K[2,3] and K[3,3] stiffnesses are computed using the specified deflection ",
             "and moment (Type 4) pile-head condition. "});
    else if (method == 1 || method == 2)
        Write_Lines(
            ReportFile,
            {"", "The K[2,3] and K[3,3] stiffnesses are computed using the specified deflection ",
             "and rotation (Type 5) pile-head condition. "});
    Write_Lines(
        ReportFile,
        {"", "  K[2,3] = abs(Shear Force/Top Rotation)     K[3,3] = abs(Moment/Top Rotation)", "",
         "    Pile-Top     Pile-Top     Pile-Top     Pile-Top      K[2,3]       K[3,3]  ",
         us ? "   Deflection    Rotation   Shear Reac.   Mom. Reac.     V/rot.       M/rot.  "
            : "   Deflection    Rotation   Shear Reac.   Mom. React.    V/rot.       M/rot.  ",
         us ? "     inches       radians       lbs         in-lbs       lb/rad     in-lb/rad "
            : "     meters       radians       kN           kN-m        kN/rad      kN-m/rad ",
         rule});
    // Passing n + i makes the whole row, deflection included, come from the rotation case, and the
    // terms are stored under that same number.
    for (int32_t i = 1; i <= n; ++i)
        if (is_pair(i)) Write_Row(n + i, K.K23_of_Case(n + i), K.K33_of_Case(n + i));
    End_Report_Line();
}

} // namespace tarvo
