// The example input files of examples/, one list for every test that runs them all: the
// end-to-end test (each ends normally and writes its line) and the mutation test (each damaged
// line by line ends in order).
#pragma once

namespace tarvo::testing {

struct Example {
    const char* file;
    const char* runtime_line; // a line that shows the run did what the example is for
};

inline constexpr Example kExamples[] = {
    {"elastic_pipe_pile_in_subgrade.dat", "Completed Analysis for Load Case 3"},
    {"soft_clay_prescribed_deflection_si.dat", "Completed Analysis for Load Case 2"},
    {"user_input_py_curves.dat", "Completed Analysis for Load Case 2"},
    {"cemented_silt_over_soft_clay.dat",
     "Computing p-y curves for output at user-specified depths."},
    {"soft_clay_over_massive_rock.dat", "Completed Analysis for Load Case 2"},
    {"pile_in_weak_rock.dat", "Completed Analysis for Load Case 2"},
    {"liquefied_sands_and_loess_si.dat", "Completed Analysis for Load Case 2"},
    {"stiff_clay_over_sand_cyclic.dat",
     "Computing p-y curves for output at user-specified depths."},
    {"lrfd_battered_pipe_pile.dat", "Completed Analysis for Load Case 3"},
    {"bending_stiffness_only.dat",
     "Completed computing nonlinear bending stiffness of EI only section 2"},
    {"round_shaft_soft_clay.dat", "Completed Analysis for Load Case 2"},
    {"bending_stiffness_four_sections_si.dat",
     "Completed computing nonlinear bending stiffness of EI only section 4"},
    {"pile_head_stiffness_matrix.dat",
     "Computing pile response for pile-head stiffness matrix case 20"},
    {"pushover_pipe_in_soft_clay_si.dat", "Computing pile response for pushover case 12"},
    {"deflection_against_pile_length.dat",
     "Computing lateral response of pile for load case number 1, trial length 16"},
    {"pile_buckling.dat", "Computing lateral response of pile buckling trial 7"},
};

} // namespace tarvo::testing
