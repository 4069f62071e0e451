// The records of the plot output file, one writer per record of its catalogue. Every writer of
// the plot file (run control, soil resistance, the section analysis, the results report) goes
// through these, so that each record keeps its fields, its US customary or SI label and its
// place in the file. The label is chosen by Options.IUNITS (US label for IUNITS_USCS, SI label
// for IUNITS_SI; a run with neither still gets the record, with a blank label, so that a reader
// stepping by the counts stays in step). Values are written as given, in the run's units.
//
// Order of the file (a reader steps through it by the counts): Line 1; Line 2; per section its
// Line 3 and, per thrust level, Line 4 and its Line 5 records; Line 6 and, per curve, Line 7
// with its Line 8 records; per load case Line 9 (case 1 only), Line 9a, the Line 10 records of
// a converged case and Line 11 (or Line 11a with its Line 12 records, or Line 11b); the Line 13
// records; Line 14 with its Line 15 records; Line 16 and its Line 17 records; Line 17a with its
// Line 18 records, or Line 17b, or the zero Line 18.
#pragma once

#include <cstdint>
#include <string_view>

namespace tarvo {

/// The families of moment-curvature records (Lines 3, 4 and 5): the letter of the label.
enum class MPhi_Plot_Family {
    Conventional,   // 3a, 4acd, 5acd
    LRFD,           // 3c, 4acd, 5acd
    EI_Only,        // 3d, 4acd, 5acd
    Input_MEI,      // 3b, 4b, 5b
    Elastic,        // 3e, 4e, 5e
    Elastic_Plastic // 3f, 4f, 5f
};

void Plot_Line_1(int32_t analysis_type, int32_t iunits, bool compute_kmatrix);
void Plot_Line_2(int32_t num_sections);
void Plot_Line_3(MPhi_Plot_Family family, int32_t num_thrusts);
void Plot_Line_4(MPhi_Plot_Family family, int32_t num_points, double thrust, double moment_capacity,
                 int32_t section, int32_t thrust_index);
void Plot_Line_5(MPhi_Plot_Family family, double moment, double ei, double curvature,
                 int32_t section, int32_t thrust_index, int32_t point);

void Plot_Line_6(int32_t num_curves);

/// Line 7 of the common pattern: "Line 7:  " name " p-y curve depth (in), no. p-y points on
/// curve no. " curve. `name` is one of the kLine7_Name texts.
void Plot_Line_7(std::string_view name, double depth, int32_t num_points, int32_t curve);
/// Line 7 of sloping ground: the name is preceded by "(+) " (direction 1) or "(-) "
/// (direction 2), and the direction follows the number of points.
void Plot_Line_7_Signed(std::string_view name, int32_t direction, double depth, int32_t num_points,
                        int32_t curve);
/// Line 7 whose label is quoted whole (kLine7_...); the curve number is appended.
void Plot_Line_7_Whole(std::string_view us_label, std::string_view si_label, double depth,
                       int32_t num_points, int32_t curve);
/// Line 7 of a requested depth above the ground surface: the depth and 0.
void Plot_Line_7_Above_Ground(double depth);

/// Line 8 of the common pattern: "Line 8(" point "): y(in), p(lb/in), for " name.
void Plot_Line_8(std::string_view name, int32_t point, double y, double p);
/// Line 8 whose label after "Line 8(" point "): " is quoted whole (kLine8_Tail_...).
void Plot_Line_8_Tail(std::string_view us_tail, std::string_view si_tail, int32_t point, double y,
                      double p);

void Plot_Line_9(int32_t num_loads, int32_t num_nodes, int32_t iunits);
void Plot_Line_9a(int32_t load_case, bool completed);
void Plot_Line_10(int32_t node, double depth, double y, double moment, double shear, double p,
                  double ei);
/// The zero form of Line 11 (no length study), conventional or LRFD wording.
void Plot_Line_11(int32_t load_case, bool lrfd);
void Plot_Line_11a(int32_t load_case, int32_t num_points);
void Plot_Line_12(double pile_length, double top_y, double max_moment, double max_shear);
void Plot_Line_11b(int32_t load_case);
void Plot_Line_13(double top_v, double top_y, double max_moment, double max_shear, double rotation);
void Plot_Line_14(int32_t num_points);
void Plot_Line_15(double v, double m, double k22, double k23, double k32, double k33, double top_y,
                  double theta);
void Plot_Line_16(int32_t free_head_steps, int32_t fixed_head_steps, int32_t head_condition);
/// The zero form of Line 16 (no push-over analysis).
void Plot_Line_16_None();
void Plot_Line_17(int32_t point, int32_t bc, double top_y, double top_m, double m_max, double shear,
                  double x_m_max, double x_v_max);
void Plot_Line_17a(int32_t num_points, double capacity, double slope_a, double intercept_b);
void Plot_Line_18(double thrust, double top_y, double max_moment, double max_shear);
void Plot_Line_17b(int32_t load_case);
/// The zero form of Line 18 (no buckling analysis, or no trial succeeded).
void Plot_Line_18_None();

// Names of the Line 7 pattern, by soil type.
inline constexpr std::string_view kLine7_Name_User = "User-input";
inline constexpr std::string_view kLine7_Name_Weak_Rock = "Weak rock";
inline constexpr std::string_view kLine7_Name_Sand = "Reese sand";
inline constexpr std::string_view kLine7_Name_Stiff_Clay_Water = "Stiff clay with free water";
inline constexpr std::string_view kLine7_Name_Piedmont = "Piedmont residual";
inline constexpr std::string_view kLine7_Name_Loess = "Loess";
inline constexpr std::string_view kLine7_Name_Cemented_Silt = "Cemented silt";
inline constexpr std::string_view kLine7_Name_Vuggy = "Vuggy limestone";
inline constexpr std::string_view kLine7_Name_Soft_Clay = "Soft clay";
inline constexpr std::string_view kLine7_Name_API_Soft_Clay = "API soft clay";
inline constexpr std::string_view kLine7_Name_API_Sand = "API sand";
inline constexpr std::string_view kLine7_Name_Stiff_Clay_K = "Stiff clay w/o free water with k";
inline constexpr std::string_view kLine7_Name_Stiff_Clay = "Stiff clay w/o free water";

// Line 7 labels quoted whole (US, SI), each followed by the curve number.
inline constexpr std::string_view kLine7_Liquefied_Sand =
    "Line 7:  p-y curve depth in liquefied sand, no. p-y points on curve no. ";
inline constexpr std::string_view kLine7_Hybrid_Liquefied_Sand =
    "Line 7:  p-y curve depth for hybrid model for liquefied sand, Num. points on p-y curve no. ";
inline constexpr std::string_view kLine7_API_Soft_Clay_US =
    "Line 7:  API soft clay p-y curve depth (in), no. points on p-y curve no. ";
inline constexpr std::string_view kLine7_API_Soft_Clay_SI =
    "Line 7:  API soft clay p-y curve depth (m), no. points on p-y curve no. ";
inline constexpr std::string_view kLine7_Massive_Rock_US =
    "Line 7:  Massive rock p-y curve depth (in) , no. p-y points on curve no. ";
inline constexpr std::string_view kLine7_Massive_Rock_SI =
    "Line 7:  Massive rock p-y curve depth (m), no. p-y points on curve no. ";
inline constexpr std::string_view kLine7_Elastic_Subgrade_US =
    "Line 7:  elastic subgrade p-y curve depth (in) , no. p-y points on curve no. ";
inline constexpr std::string_view kLine7_Elastic_Subgrade_SI =
    "Line 7:  elastic subgrade p-y curve depth (m), no. p-y points on curve no. ";

// Names of the Line 8 pattern, by soil type.
inline constexpr std::string_view kLine8_Name_User = "user-input p-y curve";
inline constexpr std::string_view kLine8_Name_Liquefied_Sand = "liquefied sand";
inline constexpr std::string_view kLine8_Name_Weak_Rock = "weak rock";
inline constexpr std::string_view kLine8_Name_Sand = "sand";
inline constexpr std::string_view kLine8_Name_Static_Stiff_Clay_Water =
    "static stiff clay w/free water";
inline constexpr std::string_view kLine8_Name_Cyclic_Stiff_Clay_Water =
    "cyclic stiff clay w/free water";
inline constexpr std::string_view kLine8_Name_Piedmont = "Piedmont residual soil";
inline constexpr std::string_view kLine8_Name_Loess = "Loess";
inline constexpr std::string_view kLine8_Name_Vuggy = "vuggy limestone rock";
inline constexpr std::string_view kLine8_Name_Soft_Clay = "soft clay";
inline constexpr std::string_view kLine8_Name_API_Soft_Clay = "API soft clay";
inline constexpr std::string_view kLine8_Name_API_Sand = "API sand";
inline constexpr std::string_view kLine8_Name_Stiff_Clay_K = "stiff clay w/o water with k";
inline constexpr std::string_view kLine8_Name_Stiff_Clay = "stiff clay w/o water";
inline constexpr std::string_view kLine8_Name_Cemented = "cemented c-phi";
inline constexpr std::string_view kLine8_Name_Elastic_Subgrade = "elastic subgrade";

// Line 8 labels after "Line 8(" point "): " quoted whole (US, SI).
inline constexpr std::string_view kLine8_Tail_Massive_Rock_US =
    "y (in), p (lb/in), for Massive Rock";
inline constexpr std::string_view kLine8_Tail_Massive_Rock_SI =
    "y (m),  p (kN/m),  for Massive Rock";
inline constexpr std::string_view kLine8_Tail_Hybrid_US =
    "y(in), p(lb/in), hybrid model for liquefied sand";
inline constexpr std::string_view kLine8_Tail_Hybrid_SI =
    "y(m), p(kN/m), hybrid model for liquefied sand";

} // namespace tarvo
