// Sand p-y curves (Reese et al.), static and cyclic: an initial line k x, a parabola, a
// straight line and the ultimate resistance, with the modification of the shallow resistance
// on sloping ground; and the pieces shared with the API sand criterion (see sand.h).
// Reads the pile width, the friction angle and unit weight at the depth, the layer's subgrade
// moduli, the sand coefficient table, the multipliers, the node arrays, the options and
// angles; writes Es_at_Node (analysis mode) or the listed curve (print mode), and clears the
// layer's subgrade moduli when the default applies.
#include "soil/sand.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/batter_slope.h"
#include "common/nodes.h"
#include "common/options.h"
#include "common/py_state.h"
#include "common/run_state.h"
#include "common/soil_profile.h"
#include "common/text.h"
#include "common/units.h"
#include "output/errors.h"
#include "output/number_fields.h"
#include "output/plot_catalogue.h"
#include "output/report.h"
#include "output/text_file.h"
#include "pile/pile_properties.h"
#include "soil/py_contract.h"
#include "soil/py_pass.h"
#include "soil/soil_coefficients.h"
#include "soil/soil_properties.h"
#include "soil/strength_lookups.h"

namespace tarvo {

namespace {

// Builds the p-y curve of a sand layer at each node of the current range and turns it into a
// secant modulus, a listing or a set of probe checks. Compute_PY_Sand fills one Point per node and
// movement direction, from lookups through earth pressures and resistances to the curve constants,
// and hands it to one of those three outlets. They all evaluate the curve through the same Point
// functions, so listing, analysis and probe agree. Errors travel through the shared error code,
// and the layer's subgrade moduli are the one table input that a run may change.
constexpr double kPi = 3.141592653589793;
// Tied to the point numbers written out in Point::listed_y and listed_point, whose last special
// cases are 15, 16 and 17; changing the count means changing those too.
constexpr int32_t kPoints = 17;

} // namespace

bool Sand_Lookups(int32_t i, double z, SandLookups& out) {
    // The width is looked up by depth along the pile, the soil values by vertical depth z. The
    // call comes first because the width is then read from the shared Nodes state rather than
    // returned.
    Get_Pile_Properties_At_Depth(PY_Depth_Along_Pile(i));
    if (error_set()) return false;
    out.b = Nodes.rd_Pile_Width;
    out.gamma = fn_Avg_Gamma_to_Depth_X(z);
    if (error_set()) return false;
    out.phi_deg = fn_Phi_at_Depth_X(z);
    if (error_set()) return false;
    out.pmult = fn_pMult_at_Depth_X(z);
    if (error_set()) return false;
    out.ymult = fn_yMult_at_Depth_X(z);
    return !error_set();
}

SandAngles::SandAngles(double phi_rad)
    : phi(phi_rad), alpha(phi_rad / 2.0), beta(kPi / 4.0 + phi_rad / 2.0) {
    // For phi = 30 degrees, alpha is 15 and beta 60, so Ka = tan^2(30) = 0.333 and Kp = tan^2(60)
    // = 3. K0 keeps its fixed 0.4 whatever the friction angle.
    const double ta = std::tan(kPi / 4.0 - alpha);
    const double tb = std::tan(beta);
    Ka = ta * ta;
    Kp = tb * tb;
}

double Sand_Sloping_Ka(const SandAngles& a, double t) {
    const double ct = std::cos(t), cp = std::cos(a.phi);
    // The root is real only while the slope is flatter than phi, hence the caller's test. On level
    // ground with phi = 30 degrees r is 0.5 and the result (1 - 0.5) / (1 + 0.5) = 0.333, the same
    // as SandAngles::Ka, so the two formulas join without a jump.
    const double r = std::sqrt(ct * ct - cp * cp);
    return ct * (ct - r) / (ct + r);
}

double Sand_Shallow_Resistance(const SandAngles& a, double gamma, double x_eq, double b,
                               double Ka_s, double F, double T) {
    double G = 1.0, H = 1.0;
    // Keeps a vanishing or negative F out of the divisions below. G and H then stay 1, and
    // Compute_PY_Sand replaces the result by the deep resistance.
    if (F > 1e-20) {
        // F above 1 means F = 1 + T, so D = T / (1 + T). With T = 0.25, D is 0.2, G = 0.032 - 0.12
        // + 1 = 0.912 and H = 0.8, which lowers the resistance terms they multiply.
        if (F > 1.0) {
            const double D = T / F;
            G = 4.0 * D * D * D - 3.0 * D * D + 1.0;
            H = 1.0 / F;
        } else {
            // Level ground comes through here as well: F = 1 and T = 0 give G = 1 and H = 1,
            // leaving the formula unmodified.
            G = 3.0 * T / (F * (1.0 + T)) + 1.0;
            H = (1.0 + T) / F;
        }
    }
    const double tp = std::tan(a.phi), tb = std::tan(a.beta), ta = std::tan(a.alpha);
    const double sb = std::sin(a.beta), tbp = std::tan(a.beta - a.phi);
    return gamma * x_eq *
           (G * a.K0 * x_eq * tp * sb / (tbp * std::cos(a.alpha)) +
            tb / tbp * (b + x_eq * tb * ta * H) * H - Ka_s * b +
            G * a.K0 * x_eq * tb * (tp * sb - ta));
}

double Sand_Deep_Resistance(const SandAngles& a, double gamma, double x, double b) {
    // The fourth power is squared for the eighth, so the first term is Ka (tan^8(beta) - 1). Depth
    // enters linearly here but up to quadratically in the shallow formula, which is why the deep
    // value takes over further down.
    const double t4 = std::pow(std::tan(a.beta), 4);
    return b * gamma * x * (a.Ka * (t4 * t4 - 1.0) + a.K0 * std::tan(a.phi) * t4);
}

double Sand_Layer_k(int32_t i_Layer, double z, bool& use_default, bool write_back) {
    auto& SP = SoilProfile;
    const double top = SP.SubgradeK_Top(i_Layer), bottom = SP.SubgradeK_Bottom(i_Layer);
    // use_default is left untouched on this path, so the caller must pass it in as false.
    if (top > 0.0) {
        const double thickness = SP.XLayerBottom(i_Layer) - SP.XLayerTop(i_Layer);
        // Equal values need no interpolation, and a layer of zero thickness would divide by zero
        // below.
        if (bottom == top || thickness == 0.0) return top;
        // A layer from 10 to 20 with k going from 60 to 100 gives 60 + 5 * 40 / 10 = 80 at z = 15.
        return top + (z - SP.XLayerTop(i_Layer)) * (bottom - top) / thickness;
    }
    // The cleared values still satisfy the test for the default, so later nodes of the layer take
    // the same path. A probe must leave the profile as it found it.
    if (write_back) {
        SP.SubgradeK_Top(i_Layer) = 0.0;
        SP.SubgradeK_Bottom(i_Layer) = 0.0;
    }
    use_default = true;
    return 0.0;
}

std::vector<std::string> Sand_Slope_Lines(int32_t i_Layer, double phi_deg, bool reese_wording) {
    const std::string slope = Format_Fixed_Trimmed(BatterSlope.GroundSlopeAngle * 180.0 / kPi, 2);
    const std::string phi = Format_Fixed_Trimmed(phi_deg, 2);
    const std::string layer = Format_Integer_Minimal(i_Layer);
    // Tests the ground slope alone, whereas Compute_PY_Sand stops on the effective slope angle; a
    // stop can therefore come without these closing lines.
    if (BatterSlope.GroundSlopeAngle * 180.0 / kPi <= phi_deg) return {};
    if (reese_wording)
        return {"In this case, the ground slope angle for layer " + layer + " is " + slope +
                    " degrees ",
                "and is greater than the sand's friction angle of " + phi + " degrees. ", "",
                "The friction angle of this sand must be higher than the ground slope angle."};
    return {"In this case, for layer " + layer + " the ground slope angle is " + slope +
                " degrees ",
            "and is greater than the friction angle of " + phi + " degrees. ", "",
            "The friction angle of this soil must be higher than the ground slope angle in order "
            "to run."};
}

namespace {

/// The quantities of one index and pass.
struct Point : SandLookups {
    int32_t i_Layer = 0, i = 0;
    bool cyclic = false, default_k = false;
    double z = 0, x = 0, x_eq = 0, k = 0;
    // ps is the smaller of the shallow value Pst and the deep value Psd; A scales it to the
    // ultimate pu, B to p_m at the start of the straight part.
    double Pst = 0, Psd = 0, ps = 0, A = 0, B = 0;
    // m, n, C and pk keep their zeros above the ground surface, and n, C, yk and pk do so exactly
    // at it; the functions below rely on n == 0 meaning that there is no parabola.
    double yu = 0, y_m = 0, pu = 0, p_m = 0, m = 0, n = 0, C = 0, yk = 0, pk = 0, kx = 0;
    // 1 when yk < y_m < yu, 2 when y_m < yk < yu, 3 when y_m < yu < yk, and 0 when none of these
    // strict orders holds.
    int shape = 0;

    /// The curve before the cap by the initial line.
    double p_below_line(double y) const {
        // The second condition matters when yk lies beyond y_m: from y_m on the straight part
        // applies, and p() cuts it back to the initial line.
        if (y <= yk && y < y_m) return kx * y;
        if (y > y_m) return y > yu ? pu : p_m + m * (y - y_m);
        // Without a parabola the exponent 1/n would divide by zero.
        return n == 0.0 ? 0.0 : C * std::pow(y, 1.0 / n);
    }
    // The cap makes the tri-linear and bi-linear shapes: where the later parts of the curve lie
    // above the initial line, the line governs until they cross.
    double p(double y) const { return std::min(p_below_line(y), kx * y); }

    /// Listed y of point j by the shape of the curve.
    double listed_y(int32_t j) const {
        if (j == 1) return 0.0;
        int scheme = shape;
        // Ties between yk and ym or yu have no scheme of their own: the nearer shape's.
        if (scheme == 0) scheme = yk >= yu ? 3 : 1;
        if (scheme == 3) {
            // The initial line reaches pu at yI. Fifteen evenly spaced points run from 0 to yI,
            // then two at 1.2 yI and 1.4 yI show the plateau.
            const double yI = pu / kx;
            return j <= 15 ? (j - 1) * yI / 14.0 : yI + 0.2 * (j - 15) * yI;
        }
        // Points 15, 16 and 17 stand at yu, 1.2 yu and 1.4 yu for both remaining shapes.
        if (j >= 15) return yu + 0.2 * (j - 15) * yu;
        if (scheme == 1) {
            // Points 2 to 12 start at yk and step by elevenths towards y_m, which point 13 takes
            // itself, so the parabola is sampled most densely.
            if (j <= 12) return yk + (j - 2) * (y_m - yk) / 11.0;
            // 13b/480 is halfway between y_m = 8b/480 and yu = 18b/480. For b = 24 the points 13,
            // 14 and 15 fall at 0.4, 0.65 and 0.9.
            return j == 13 ? y_m : 13.0 * b / 480.0;
        }
        // s is the slope of the chord from (yk, pk) to (yu, pu), and y2 is where that chord meets
        // the initial line. Point 2 sits on this corner and the rest divide the way to yu into
        // thirteenths.
        const double s = (pu - pk) / (yu - yk);
        const double y2 = (pu - s * yu) / (kx - s);
        return y2 + (j - 2) * (yu - y2) / 13.0;
    }
};

// Trailing blanks have to go because labels are joined, as in the force, slash and length unit of
// the maximum Es value.
std::string unit(const std::string& label) {
    return std::string(trim_right(label));
}

bool is_si() {
    return Options.IUNITS == IUNITS_SI;
}

// Only writes the message and sets the error code; the caller has to return at once, before the
// angles are used.
void report_zero_friction() {
    Write_Lines(RuntimeFile,
                {"**** Input Data Error No. 8 ****", "",
                 "An error was detected in the input data for friction angle.",
                 "Problem:  Zero was input for the friction angle for a sand when computing ",
                 "          a p-y curve using the Reese et al. criteria.", "",
                 "Solution: Check values of soil strength values and revise the input data.", ""});
    Set_Error_Code("INP00008", 108);
}

// The computation goes on with the value as input. The warning is recorded once for each node and
// direction that meets it, not once per layer.
void report_unreasonable_friction() {
    Write_Lines(RuntimeFile,
                {"", "**** Warning ****", "",
                 "An unreasonable value for friction angle was input for a Reese sand layer. ",
                 "The input value is either smaller than 20 degrees or higher than 48 degrees.",
                 "The input data should be checked for correctness.", "",
                 "The input value for friction angle was used in computations.", ""});
    Record_Warning(-302);
}

void report_slope_steeper(int32_t i_Layer, double phi_deg) {
    Write_Message_Both(
        {"**** Input Data Error No. 9 ****", "",
         "An error was found in the input data when computing a p-y curve using the ",
         "Reese sand criteria for layer " + Format_Integer_Minimal(i_Layer) + ".", "",
         "Problem:  The angle of the ground slope can not be greater than the ",
         "          friction angle of the sand because the slope would be unstable.", "",
         "Solution: Set the value for slope angle to be less than the angle of friction.", ""});
    Write_Message_Both(Sand_Slope_Lines(i_Layer, phi_deg, true), /*report_first=*/true);
    Set_Error_Code("INP00009", 109);
}

/// Runtime Errors 31 (a secant modulus) and 32 (the initial modulus) that are not a number.
void report_nan_modulus(const Point& s, bool initial) {
    // In USCS units the depth is held in inches and shown in feet, hence the division by 12 and
    // the separate label.
    const double depth = Options.IUNITS == IUNITS_USCS ? s.z / 12.0 : s.z;
    const std::string depth_unit =
        unit(Options.IUNITS == IUNITS_USCS ? UnitLabels.UnitLabel_Depth
                                           : UnitLabels.UnitLabel_Deflection);
    std::vector<std::string> lines = {
        initial ? "**** Runtime Error No. 32 ****" : "**** Runtime Error No. 31 ****",
        "",
        "The computed value of soil modulus computed in Reese Sand is not-a-number for ",
        "node number " + Format_Integer_Minimal(s.i) +
            (initial ? ". Nodal depth below pile head = " : ". Depth of node below pile head = ") +
            Format_Fixed_Trimmed(depth, 3) + " " + depth_unit,
        "",
        "This problem is usually due to a required soil property being left equal to zero ",
        "or the combined effect of pile batter and ground slope exceeding the friction ",
        "angle of one of the sand layers.",
        ""};
    for (const std::string& l : Sand_Slope_Lines(s.i_Layer, s.phi_deg, false)) lines.push_back(l);
    Write_Lines(ReportFile, lines);
    Run.i_Error_Code = initial ? 232 : 231;
}

// Every pressure and deflection in this block is without the p- and y-multipliers, which are
// listed separately; the point table that follows has them applied.
void write_block(const Point& s, const SandAngles& a) {
    const auto& U = UnitLabels;
    const bool si = is_si();
    const std::string load = unit(U.UnitLabel_LineLoad), deflection = unit(U.UnitLabel_Deflection);
    Write_Lines(ReportFile,
                {"", "",
                 s.cyclic ? "p-y Curve in Sand for Cyclic Loading Conditions Computed Using Reese "
                            "Criteria"
                          : "p-y Curve in Sand for Static Loading Conditions Computed Using Reese "
                            "Criteria",
                 ""});
    Write_PY_Depth_Lines(s.i_Layer, s.z, 12);
    Write_PY_Slope_Lines(s.x_eq);
    if (si)
        Write_PY_Value("Pile Diameter", 1000.0 * s.b, 3, unit(U.UnitLabel_Diameter));
    else
        Write_PY_Value("Pile Diameter", s.b, 3, deflection);
    Write_PY_Value("Angle of Friction", s.phi_deg, 3, "degrees");
    // 1728 cubic inches per cubic foot turn the internal unit weight into the listed one; SI
    // values are shown as held.
    Write_PY_Value("Average Effective Unit Weight", si ? s.gamma : 1728.0 * s.gamma, 3,
                   unit(U.UnitLabel_UnitWeight));
    Write_PY_Value("k_py", s.k, 3, unit(U.UnitLabel_Subgrade));
    Write_PY_Value("K active", a.Ka, 3);
    Write_PY_Value("K passive", a.Kp, 3);
    Write_PY_Value("K0", a.K0, 3);
    Write_PY_Value("Pst", s.Pst, 3, load);
    Write_PY_Value("Psd", s.Psd, 3, load);
    Write_PY_Value(s.Psd > s.Pst ? "Ps = Pst (shallow controls)" : "Ps = Psd (deep controls)", s.ps,
                   3, load);
    Write_PY_Value(s.cyclic ? "A (cyclic)" : "A (static)", s.A, 4);
    Write_PY_Value(s.cyclic ? "B (cyclic)" : "B (static)", s.B, 4);
    Write_PY_Value("C = Pm/(Ym^(1/n))", s.C, 4);
    Write_PY_Value("n = Pm/(m Ym)", s.n, 4);
    Write_PY_Value("m = (Pu-Pm)/(Yu-Ym)", s.m, 4);
    Write_PY_Value("Yk = [c/(kx)]^(n/(n-1))", s.yk, 4, deflection);
    Write_PY_Value("Pk", s.pk, 3, load);
    Write_PY_Value("Ym = b/60", s.y_m, 4, deflection);
    Write_PY_Value("Pm = B ps", s.p_m, 3, load);
    Write_PY_Value("Yu = 3b/80", s.yu, 4, deflection);
    Write_PY_Value("Pu = A Ps", s.pu, 3, load);
    Write_PY_Value("Maximum Es value", s.kx, 3, load + unit(U.UnitLabel_Slash) + deflection);
    Write_PY_Value("p-multiplier", s.pmult, 5);
    Write_PY_Value("y-multiplier", s.ymult, 5);
    ReportFile.line();
    if (PYState.Num_Rock_Layers > 0)
        Write_Lines(ReportFile,
                    {"This layer is below one or more layers of rock. In this case, the layering ",
                     "correction is not used and the true depth below the ground surface is used ",
                     "when computing the p-y curve. "});
    else
        Write_Lines(ReportFile, {"This p-y curve is computed using the equivalent depth."});
    ReportFile.line();
    // A tie between the deflections leaves shape 0, and then no sentence about the shape is
    // written.
    if (s.shape == 1)
        Write_Lines(ReportFile, {"This curve has the normal shape where Yk < Ym < Yu."});
    else if (s.shape == 2)
        Write_Lines(ReportFile, {"This curve has a tri-linear shape because Ym < Yk < Yu."});
    else if (s.shape == 3)
        Write_Lines(ReportFile, {"This curve has a bi-linear shape because Ym < Yu < Yk."});
}

/// Listed point j of the curve (y and p without the multipliers).
void listed_point(const Point& s, int32_t j, double& y, double& p) {
    y = s.listed_y(j);
    // The uncapped value is kept next to the capped one because their difference tells whether the
    // point still lies beyond the initial line.
    const double below_line = s.p_below_line(y);
    p = std::min(below_line, s.kx * y);
    // A point beyond the initial line: the last two move to where the line reaches pu.
    if (below_line > s.kx * y) {
        const double yI = s.pu / s.kx;
        if (j == 16) {
            y = yI;
            p = s.pu;
        } else if (j == 17) {
            // Adding yI keeps point 17 to the right of point 16, so the listed deflections stay in
            // rising order and both end points show pu.
            y = 1.025 * s.yu + yI;
            p = s.pu;
        }
    }
}

/// Whether a node deflected y relative to the soil (over the y-multiplier) takes the initial
/// modulus k x rather than the secant of the curve.
bool initial_modulus(double y) {
    // Written as a negation so that a y that is not a number also takes the initial modulus
    // instead of entering the curve.
    return !(y >= 1e-14);
}

/// The secant modulus index s.i gives its node at the relative deflection y.
double node_modulus(const Point& s, double y) {
    // y has already been divided by the y-multiplier, so y * ymult is the actual deflection under
    // the scaled resistance. The initial modulus is returned without either multiplier.
    return initial_modulus(y) ? s.kx : s.p(y) * s.pmult / (y * s.ymult);
}

/// What index s.i computes for its curve and, in print mode, lists, handed to the probe; false
/// when one is not a finite number.
bool probe_point(const Point& s, const SandAngles& a, double Ka_s, PYProbe& probe) {
    if (!probe.Inputs(s.b, s.pmult, s.ymult)) return false;
    // Intermediate values are checked as well as results, because min() and the branches of the
    // curve can hide one that is not finite.
    if (!probe.Finite(s.i, {s.gamma, s.phi_deg, s.k, a.Ka, a.Kp, Ka_s, s.Pst, s.Psd, s.ps, s.A, s.B,
                            s.pu, s.p_m, s.kx, s.m, s.n, s.C, s.yk, s.pk}))
        return false;
    if (!PY_Print_Mode()) {
        // A y-multiplier of 0 leaves the secant no number, and the run ends with its own
        // message about the modulus.
        if (!PY_Usable_Y_Multiplier(s.ymult, &probe)) return false;
        // The 1e-14 has to match the threshold in initial_modulus, since that is where the secant
        // begins.
        return PY_Probe_Moduli(probe, s.i, PY_Relative_Deflection(s.i, s.ymult), 1e-14,
                               [&s](double y) { return node_modulus(s, y); });
    }
    // The listing converts the unit weight, so the converted number must be finite too, not only
    // the stored one.
    if (!probe.Finite(s.i, {is_si() ? s.gamma : 1728.0 * s.gamma})) return false;
    for (int32_t j = 1; j <= kPoints; ++j) {
        double y = 0.0, p = 0.0;
        // Goes through the same function as list_curve, so the numbers checked are the ones that
        // would be printed.
        listed_point(s, j, y, p);
        if (!probe.Finite(s.i, {y * s.ymult, p * s.pmult})) return false;
    }
    return true;
}

void list_curve(const Point& s, const SandAngles& a) {
    write_block(s, a);
    Write_PY_Table_Heading(Options.IUNITS);
    Write_PY_Line7(s.i, kPoints, kLine7_Name_Sand, /*two_way=*/true);
    for (int32_t j = 1; j <= kPoints; ++j) {
        double y = 0.0, p = 0.0;
        listed_point(s, j, y, p);
        Write_PY_Point(j, y * s.ymult, p * s.pmult, kLine8_Name_Sand);
    }
    if (s.default_k)
        Write_Lines(
            ReportFile,
            {"", "The above p-y curve was computed using internal default values of k.", ""});
    else
        Write_Lines(ReportFile, {"", ""});
}

} // namespace

// Expects the caller to have set the node range and the number of movement directions in PYState.
// Any failure returns with the remaining nodes of the layer not computed, so the caller must test
// the error code.
void Compute_PY_Sand(int32_t i_Layer) {
    // Null in a normal run. With a probe active the routine writes no messages, warnings or moduli
    // and reports through the probe instead.
    PYProbe* const probe = Active_PY_Probe();
    const auto& SP = SoilProfile;
    const bool print = PY_Print_Mode();
    const double theta = BatterSlope.EffectiveSlopeAngle;
    const double t = std::fabs(theta);
    for (int32_t i = PYState.i_First_Node; i <= PYState.i_Last_Node; ++i) {
        for (int32_t pass = 1; pass <= PYState.Num_Movement_Directions; ++pass) {
            // Set before the direction and deflection helpers are called, since they are not
            // handed the pass.
            PYState.i_Movement_Direction = pass;
            Point s;
            s.i_Layer = i_Layer;
            s.i = i;
            s.cyclic = Options.b_Loading_CYCLIC;
            s.z = PY_Vertical_Depth(i);
            // Fills the SandLookups base of s in place, so width, unit weight, friction angle and
            // multipliers are ready from here on.
            if (!Sand_Lookups(i, s.z, s)) return;
            const double phi = s.phi_deg * kPi / 180.0;

            s.k = Sand_Layer_k(i_Layer, s.z, s.default_k, /*write_back=*/probe == nullptr);
            // Runtime Error 13 (no default in this unit system) ends the run at the caller's
            // next test; this index is finished with k = 0.
            if (s.default_k) s.k = fn_Default_k_Sand(phi, s.gamma, Options.IUNITS);
            // A probe stops here, whereas a normal run carries on with this index.
            if (probe != nullptr && error_set()) return;

            // Must precede the angles: with phi = 0 the slope test below would fail even on level
            // ground and blame the slope instead of the input.
            if (phi < 1e-10) {
                if (probe != nullptr) return probe->Stop(i, {phi});
                report_zero_friction();
                return;
            }
            if (probe == nullptr && (s.phi_deg < 20.0 || s.phi_deg > 48.0))
                report_unreasonable_friction();

            const SandAngles a(phi);
            const double ct = std::cos(t), cp = std::cos(phi);
            // Guards the square root in Sand_Sloping_Ka. With phi = 30 degrees a slope of 20
            // leaves 0.883 - 0.75 = 0.133 and passes, while a slope of 30 leaves 0 and stops.
            if (ct * ct - cp * cp < 1e-10) {
                if (probe != nullptr) return probe->Stop(i, {phi});
                report_slope_steeper(i_Layer, s.phi_deg);
                return;
            }
            const double Ka_s = t > 1e-10 ? Sand_Sloping_Ka(a, t) : a.Ka;

            // Two depths are kept apart: the true depth x sets the deep resistance and the initial
            // line, the equivalent depth x_eq sets the shallow resistance and the A and B
            // coefficients.
            s.x = s.z - SP.rd_Ground_Depth;
            s.x_eq = PY_Equivalent_Depth(i_Layer, s.z, -1e-8);

            double F = 1.0, T = 0.0;
            if (t > 1e-15) {
                // d = 0 is the negative direction; theta counts as positive above 1e-14. A
                // listing of one pass comes before the first load case, when every deflection
                // (and so the one interpolated at the curve's depth) is 0.
                const bool d_positive = PY_Direction_Value(i) > 1e-14;
                T = std::tan(t) * std::tan(a.beta);
                // The factor rises when deflection and slope angle have the same sign and falls
                // otherwise. With a slope of 10 degrees and phi = 30, T = 0.176 * 1.732 = 0.305,
                // so F is 1.305 or 0.695.
                F = d_positive == (theta > 1e-14) ? 1.0 + T : 1.0 - T;
            }
            s.Pst = Sand_Shallow_Resistance(a, s.gamma, s.x_eq, s.b, Ka_s, F, T);
            s.Psd = Sand_Deep_Resistance(a, s.gamma, s.x, s.b);
            // F reaches zero once the slope angle attains 45 degrees - phi/2, which is possible
            // before the stop above: phi = 40 with a slope of 30 gives T = 1.24 and F = -0.24. The
            // shallow formula has no use there, so the deep value stands in.
            if (F <= 1e-10 && t > 1e-10) s.Pst = s.Psd;
            s.ps = std::min(s.Psd, s.Pst);

            const auto& table = SandCoefficients;
            // Both coefficients are read at the ratio of equivalent depth to width, so layering
            // affects them as it does the shallow resistance.
            s.A = fn_Coefficient_at_Ratio(s.x_eq, s.b, s.cyclic ? table.A_Cyclic : table.A_Static,
                                          table.Ratio);
            s.B = fn_Coefficient_at_Ratio(s.x_eq, s.b, s.cyclic ? table.B_Cyclic : table.B_Static,
                                          table.Ratio);

            s.yu = 3.0 * s.b / 80.0;
            s.y_m = s.b / 60.0;
            s.pu = s.A * s.ps;
            s.p_m = s.B * s.ps;
            s.kx = s.k * s.x;
            if (s.x < 0.0) {
                // Any value beyond yu = 0.0375 b would do the same: above the ground surface the
                // curve counts as bi-linear and the unset parabola is not needed.
                s.yk = 2.0 * s.b;
            } else {
                s.m = (s.pu - s.p_m) / (s.yu - s.y_m);
                // At the surface kx is 0, and the intersection of parabola and initial line would
                // divide by it.
                if (s.x != 0.0) {
                    // This n gives the parabola C y^(1/n) the slope p_m / (n y_m) = m at y_m, so
                    // it runs into the straight part without a kink; C makes it pass through p_m
                    // there.
                    s.n = s.p_m / (s.m * s.y_m);
                    s.C = s.p_m / std::pow(s.y_m, 1.0 / s.n);
                    // Solves kx y = C y^(1/n) for the deflection where the initial line meets the
                    // parabola.
                    s.yk = std::pow(s.C / s.kx, s.n / (s.n - 1.0));
                    s.pk = s.C * std::pow(s.yk, 1.0 / s.n);
                }
            }
            // y_m = 0.0167 b is below yu = 0.0375 b for any positive width, so the position of yk
            // alone decides the shape.
            if (s.y_m > s.yk && s.yu > s.y_m)
                s.shape = 1;
            else if (s.yk > s.y_m && s.yu > s.yk)
                s.shape = 2;
            else if (s.y_m < s.yu && s.yu < s.yk)
                s.shape = 3;

            if (probe != nullptr) {
                if (!probe_point(s, a, Ka_s, *probe)) return;
                continue;
            }
            if (print) {
                list_curve(s, a);
                continue;
            }
            const double y = PY_Relative_Deflection(i, s.ymult);
            const double Es = node_modulus(s, y);
            // Tested before the store, so a modulus that is not a number does not reach
            // Es_at_Node.
            if (std::isnan(Es)) {
                report_nan_modulus(s, initial_modulus(y));
                return;
            }
            // Stored ahead of the soil movement load, which is applied for the same node once its
            // modulus is in place.
            Nodes.Es_at_Node(i) = Es;
            Apply_Soil_Movement_Load(i);
        }
    }
}

} // namespace tarvo
