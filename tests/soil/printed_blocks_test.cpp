// The printed block of each criterion, line by line, against values worked by hand from the
// criterion's formulas: labels, their order, the value fields and the unit words, the table
// heading and the last rows of the table, and the curve's Line 7 record.
#include <functional>
#include <string>
#include <vector>

#include "soil/soil_fixture.h"

namespace tarvo::soiltest {
namespace {

/// A labelled line: the label, "= " at column 56, the value field as written, the unit.
std::string Row(const std::string& label, const std::string& value, const std::string& unit = "") {
    // The label must be at most 55 characters long: the subtraction is unsigned, so a longer one
    // would wrap to a huge count and the string constructor would throw. "Pile diameter" has 13
    // characters and gets 42 spaces, which puts the equals sign in column 56 and the value field
    // in column 58.
    std::string line = label + std::string(55 - label.size(), ' ') + "= " + value;
    // A row without a unit ends right after its value. Lines are compared whole, so a trailing
    // space here would break rows such as "As" or "p-multiplier".
    return unit.empty() ? line : line + " " + unit;
}

// One criterion at one depth. The loop in the test runs the setup, lists a single curve and
// compares the report and the plot file with the three text members. The cases share no data,
// since the state is set up afresh for each, so they can be added or reordered freely.
struct BlockCase {
    // Goes into the failure trace, the only thing that tells which case of the loop failed.
    const char* what;
    // Runs after SetUp and after a US pile of 24 in by 600 in has been made, but before the nodes
    // are laid out. A US setup can therefore leave the pile alone, while an SI setup must replace
    // it.
    std::function<void()> setup; // units, pile, profile, options
    // In the length unit of the case, in or m. Both depths used, 120 in and 3 m, lie at a fifth of
    // the pile length and five diameters down, so a property running from v0 at the head to v1 at
    // the tip is v0 + 0.2 (v1 - v0) there.
    double depth;
    // The first entry is also the search key for the block, and the number of entries gives the
    // start of the table, so blank lines have to be listed too. Fields are matched to the space:
    // the layer number is 12 wide for most criteria but 10 wide for elastic subgrade and loess.
    std::vector<std::string> block; // from the title line to the table's rule
    // Aligned with the end of a table of 17 rows: two entries are rows 16 and 17, three are rows
    // 15 to 17.
    std::vector<std::string> last_rows;
    // The label part of the record only, from column 105 on; the numbers in front of it are not
    // compared.
    std::string line7;
};

// A 600 in pile of 24 in in one layer from the head down, ground at the head.
void Us_Layer(int32_t code) {
    // Only the lower ends are written below. The tops of the layer and of its property points keep
    // what SetUp left, and the expected top depth of 0.000 rests on these being zero.
    auto& SP = SoilProfile;
    SP.i_Number_of_Layers = 1;
    // Two points each for the soil properties and the unit weights: index 1 is the head and index
    // 2 the tip. The US setups that follow fill both entries of a property.
    SP.Num_Soil_Points = SP.Num_UnitWeight_Points = 2;
    SP.i_SoilTypeInLayer(1) = code;
    // The layer and both property columns must end at the same depth, 600 in, or the factor of 0.2
    // behind the hand values for 120 in would no longer hold.
    SP.XLayerBottom(1) = SP.XSoilPoint(2) = SP.XUnitWeight(2) = 600.0;
}

// No case sets a slope or a batter, so all three angles print as zero. The rows are spliced in one
// by one because their place in the block differs between criteria.
const std::string kAngles[] = {Row("Ground slope angle", "       0.000", "degrees"),
                               Row("Pile batter angle", "       0.000", "degrees"),
                               Row("Effective slope angle", "       0.000", "degrees")};
// With level ground and a vertical pile the factors are 1, so the resistance printed after them
// equals the flat-ground one, 907.200 lb/in in the first case. Only the two soft clay blocks have
// all three rows; criteria with a single factor spell out their row.
const std::string kUnitFactors[] = {Row("Positive-y Sloping Ground Factor", "       1.000"),
                                    Row("Negative-y Sloping Ground Factor", "       1.000"),
                                    Row("Sloping Ground Factor", "       1.000")};

class PrintedBlocks : public SoilTest {
  protected:
    // Static, so the table needs no fixture object. The setup lambdas inside capture nothing, so
    // any fixture helper they call has to be callable without an object as well.
    static std::vector<BlockCase> Cases();
};

// Expected numbers are typed in as text and not computed here, so an error in the formulas cannot
// slip into both sides of a comparison. A change of a number format shows up as a mismatch just
// like a change of a value.
std::vector<BlockCase> PrintedBlocks::Cases() {
    return {
        // c = 5 + 5 x 120 / 600 = 6 psi; Np = 0.04 x 120 / 6 + 3 + 0.5 x 120 / 24 = 6.3;
        // pu = 6.3 x 6 x 24 = 907.2; Xr = 6 x 24 x 6 / (3 + 0.96) = 218.18 in; y50 = 0.6 in;
        // pc = 0.5 x 3^(1/3) pu = 654.204; beyond 15 y50 pc z / Xr = 0.55 pc = 359.812.
        {"soft clay, US customary, cyclic",
         [] {
             // J is left unset on purpose: the block then has to show the default of 0.5, which is
             // the factor in the 0.5 x 120 / 24 term of Np.
             Us_Layer(1);
             SoilProfile.CohesionOrQu(1) = 5.0;
             SoilProfile.CohesionOrQu(2) = 10.0;
             // Printed twice, as 0.04000 pci and, times 1728, as 69.120 pcf. Likewise the cohesion
             // of 6 psi is repeated times 144 as 864.000 psf.
             SoilProfile.UnitWeight(1) = SoilProfile.UnitWeight(2) = 0.04;
             // Gives y50 = 2.5 x 0.01 x 24 = 0.6 in, so the two rows checked, 9.0 and 9.6 in, are
             // 15 and 16 y50. The depth of 10 ft is less than Xr = 18.182 ft, which is why the
             // resistance falls to pc z / Xr at the end and does not stay at pc.
             SoilProfile.Epsilon50(1) = SoilProfile.Epsilon50(2) = 0.01;
             Options.b_Loading_CYCLIC = true;
             // The count enters none of the hand values for soft clay; it only shows in its own
             // row.
             Options.rd_Number_of_Cycles = 100.0;
         },
         120.0,
         {"p-y Curve Computed Using the Soft Clay Criteria for Cyclic Loading",
          "",
          Row("Soil Layer Number", "           1"),
          Row("Depth of top of Layer 1 below pile head", "       0.000", "ft"),
          Row("Depth of p-y curve below pile head", "      10.000", "ft"),
          Row("Depth of p-y curve below ground surface", "      10.000", "ft"),
          Row("Equiv. depth of p-y curve below ground surface", "      10.000", "ft"),
          kAngles[0],
          kAngles[1],
          kAngles[2],
          Row("Pile diameter", "      24.000", "in"),
          Row("Average effective unit weight", "     0.04000", "pci"),
          Row("Average effective unit weight", "      69.120", "pcf"),
          Row("Undrained cohesion", "       6.000", "psi"),
          Row("Undrained cohesion", "     864.000", "psf"),
          Row("Epsilon_50", "      0.0100"),
          Row("J (default value)", "      0.5000"),
          Row("Transition depth Xr", "      18.182", "ft"),
          Row("Static pu_s for flat ground", "     907.200", "lb/in"),
          Row("Static pu_d for flat ground", "    1296.000", "lb/in"),
          Row("y_50", "     0.60000", "in"),
          Row("p-multiplier", "       1.000"),
          Row("y-multiplier", "       1.000"),
          Row("Number of cycles of loading", "        100.", "cycles"),
          kUnitFactors[0],
          kUnitFactors[1],
          kUnitFactors[2],
          Row("Positive-y, static pu", "     907.200", "lb/in"),
          Row("Positive-y, cyclic pu", "     654.204", "lb/in"),
          "",
          "   y, inches         p, lbs/in   ",
          "---------------   ---------------"},
         {"       9.00000         359.81242", "       9.60000         359.81242"},
         "Line 7:  Soft clay p-y curve depth (in), no. p-y points on curve no. 1"},
        // c = 30 + 30 x 3 / 15 = 36 kPa; Np = 8 x 3 / 36 + 3 + 0.25 x 3 / 0.6 = 4.91667;
        // pu = Np x 36 x 0.6 = 106.2 kN/m; y50 = 2.5 x 0.01 x 0.6 = 0.015 m.
        {"API soft clay, SI, static",
         [] {
             // The loop has already made a pile in inches, so the units and the pile are both
             // replaced before the profile is given in metres.
             Units(IUNITS_SI);
             Pile(0.6, 15.0);
             Profile({{2, 0.0, 15.0}});
             Column(SoilProfile.CohesionOrQu, 1, 30.0, 60.0);
             Column(SoilProfile.UnitWeight, 1, 8.0, 8.0);
             // The curve 0.5 (y / y50)^(1/3) pu reaches pu at 8 y50 = 0.12 m, the first row
             // checked; the second, at 8.5 y50 = 0.1275 m, shows that it stays flat.
             Column(SoilProfile.Epsilon50, 1, 0.01, 0.01);
             // Different from the 0.5 that the first case shows as a default. If the input were
             // ignored, Np would be 6.16667 and pu 133.2 kN/m, not 106.2, so this case proves that
             // the column is read.
             Column(SoilProfile.J_Factor, 1, 0.25, 0.25);
         },
         3.0,
         {"p-y Curve Computed Using the Soft Clay Criteria with J for Static Loading",
          "",
          Row("Soil Layer Number", "           1"),
          Row("Depth of top of Layer 1 below pile head", "       0.000", "m"),
          Row("Depth of p-y curve below pile head", "       3.000", "m"),
          Row("Depth of p-y curve below ground surface", "       3.000", "m"),
          Row("Equiv. depth of p-y curve below ground surface", "       3.000", "m"),
          kAngles[0],
          kAngles[1],
          kAngles[2],
          Row("Pile diameter", "     600.000", "mm"),
          Row("Average effective unit weight", "     8.00000", "kN/m3"),
          Row("Undrained cohesion", "      36.000", "kPa"),
          Row("Epsilon_50", "       0.010"),
          Row("J parameter", "       0.250"),
          Row("pu_s", "     106.200", "kN/m"),
          Row("pu_d", "     194.400", "kN/m"),
          Row("y_50", "     0.01500", "m"),
          Row("p-multiplier", "       1.000"),
          Row("y-multiplier", "       1.000"),
          kUnitFactors[0],
          kUnitFactors[1],
          kUnitFactors[2],
          Row("pu_static", "     106.200", "kN/m"),
          "",
          "   y, meters          p, kN/m    ",
          "---------------   ---------------"},
         {"       0.12000         106.20000", "       0.12750         106.20000"},
         "Line 7:  API soft clay p-y curve depth (m), no. points on p-y curve no. 1"},
        // p = k b y = 100 x 24 x y up to y = 0.2 b = 4.8 in.
        {"elastic subgrade, US customary",
         [] {
             // No strength or unit weight is needed, as the line depends on the modulus and the
             // diameter alone, and the block has no rows for them.
             Us_Layer(16);
             // The same modulus at both ends makes the result independent of depth. The slope is
             // 2400 lb/in per inch, so y = 4.5 in gives 10800 and y = 4.8 in gives 11520.
             SoilProfile.ElasticSubgradeModulus(1) = SoilProfile.ElasticSubgradeModulus(2) = 100.0;
         },
         120.0,
         {"p-y Curve for Elastic Subgrade", "", Row("Soil Layer Number", "         1"),
          Row("Depth of top of Layer 1 below pile head", "       0.000", "ft"),
          Row("Depth of p-y curve below pile head", "      10.000", "ft"),
          Row("Depth of p-y curve below ground surface", "      10.000", "ft"),
          Row("Pile diameter", "      24.000", "in"),
          Row("Elastic subgrade modulus", "     100.000", "pci"),
          Row("p-multiplier", "     1.00000"), Row("y-multiplier", "     1.00000"), "",
          "   y, inches         p, lbs/in   ", "---------------   ---------------"},
         {"       4.50000       10800.00000", "       4.80000       11520.00000"},
         "Line 7:  elastic subgrade p-y curve depth (in) , no. p-y points on curve no. 1"},
        // Top curve p = 100 y, bottom 300 y, both flat beyond y = 1 in; at a fifth of the
        // layer p = 140 y up to the plateau of 140.
        {"user-input curves, US customary",
         [] {
             // The curves are the whole input of this layer; no soil property is set.
             Us_Layer(17);
             auto& SP = SoilProfile;
             // Depth of the second input curve, at the bottom of the layer. The first keeps its
             // depth of zero, so 120 in is a fifth of the way and p is interpolated as 100 + 0.2 x
             // (300 - 100) = 140.
             SP.XUserPYCurve(2) = 600.0;
             // Only the second point of each curve is filled in below. The first stays at the
             // origin, as the straight line p = 140 y up to 1 in requires.
             SP.Num_UserPY_Points(1) = SP.Num_UserPY_Points(2) = 2;
             // The first index is the curve, the second the point on it. Both curves bend at the
             // same deflection, so the interpolated one has a single bend at 1 in: 0.96 in gives
             // 134.4, while 1.8 and 2.4 in are on the plateau.
             SP.y_UserPY(1, 2) = SP.y_UserPY(2, 2) = 1.0;
             SP.p_UserPY(1, 2) = 100.0;
             SP.p_UserPY(2, 2) = 300.0;
         },
         120.0,
         {"p-y Curve Computed by Interpolation Between User-input Curves", "",
          Row("Soil Layer Number", "           1"),
          Row("Depth of top of Layer 1 below pile head", "       0.000", "ft"),
          Row("Depth of p-y curve below pile head", "      10.000", "ft"),
          Row("Depth of p-y curve below ground surface", "      10.000", "ft"),
          Row("Pile diameter", "      24.000", "in"), Row("p-multiplier", "       1.000"),
          Row("y-multiplier", "       1.000"), "", "   y, inches         p, lbs/in   ",
          "---------------   ---------------"},
         {"       0.96000         134.40000", "       1.80000         140.00000",
          "       2.40000         140.00000"},
         "Line 7:  User-input p-y curve depth (in), no. p-y points on curve no. 1"},
        // c = 10 + 10 x 120 / 600 = 12 psi, ca = (10 + 12) / 2 = 11 psi (layer 1: the average
        // from the ground); z / b = 5: As = 0.6, Ac = 0.3; pct = 2 ca b + gamma b z + 2.83 ca z
        // = 4378.8; pcd = 11 c b = 3168 = pc; pu = pc (0.5 sqrt(3.6) - 0.411 - 0.45) = 277.781;
        // y50 = 0.12 in; k = 600 pci; rows 16 and 17 at 18 and 19 As y50.
        {"stiff clay with free water, US customary, static",
         [] {
             Us_Layer(3);
             auto& SP = SoilProfile;
             // The strength must vary with depth here, because the criterion uses two values: 12
             // psi at the curve for pcd and the average of 11 psi above it for pct. They print as
             // 1728 and 1584 psf, so mixing them up would show.
             SP.CohesionOrQu(1) = 10.0;
             SP.CohesionOrQu(2) = 20.0;
             SP.UnitWeight(1) = SP.UnitWeight(2) = 0.04;
             // For this criterion y50 is epsilon-50 times b, 0.005 x 24 = 0.12 in, without the
             // factor of 2.5 used for the other clays. The residual plateau begins at 18 As y50 =
             // 18 x 0.6 x 0.12 = 1.296 in.
             SP.Epsilon50(1) = SP.Epsilon50(2) = 0.005;
             // Unlike the strength, k is indexed by layer and has separate arrays for top and
             // bottom. At a fifth of the layer it is 500 + 0.2 x 500 = 600 pci.
             SP.SubgradeK_Top(1) = 500.0;
             SP.SubgradeK_Bottom(1) = 1000.0;
         },
         120.0,
         {"p-y Curve Computed Using Static Criteria for Stiff Clay with Free Water",
          "",
          Row("Soil Layer Number", "           1"),
          Row("Depth of top of Layer 1 below pile head", "       0.000", "ft"),
          Row("Depth of p-y curve below pile head", "      10.000", "ft"),
          Row("Depth of p-y curve below ground surface", "      10.000", "ft"),
          Row("Equivalent depth of p-y curve", "      10.000", "ft"),
          Row("Pile diameter", "      24.000", "in"),
          Row("Undrained cohesion at curve depth", "    1728.000", "psf"),
          Row("Average cohesion between ground surface and depth", "  1584.00000", "psf"),
          Row("Average Eff. Unit Weight", "      69.120", "pcf"),
          kAngles[0],
          kAngles[1],
          kAngles[2],
          Row("k", "     600.000", "pci"),
          Row("Epsilon50", "     0.00500"),
          Row("y50", "       0.120", "in"),
          Row("As", "     0.60000"),
          Row("Ac (not used)", "     0.30000"),
          Row("pct", "    4378.800", "lb/in"),
          Row("pcd", "    3168.000", "lb/in"),
          Row("pc", "    3168.000", "lb/in"),
          Row("pu", "     277.781", "lb/in"),
          Row("p-multiplier", "     1.00000"),
          Row("y-multiplier", "     1.00000"),
          Row("Sloping Ground Factor", "       1.000"),
          "",
          "   y, inches         p, lbs/in   ",
          "---------------   ---------------"},
         {"       1.29600         277.78069", "       1.36800         277.78069"},
         "Line 7:  Stiff clay with free water p-y curve depth (in), no. p-y points on curve no. 1"},
        // c = 72 kPa; pct = (0.5 z + 3 b) c + gamma z b = 252 < pcd = 9 c b = 388.8;
        // y50 = 2.5 x 0.005 x 0.6 = 0.0075 m; N = 100: the curve reaches pu at 16 y50c.
        {"stiff clay without free water, SI, cyclic",
         [] {
             Units(IUNITS_SI);
             Pile(0.6, 15.0);
             Profile({{4, 0.0, 15.0}});
             // The strength at 3 m is 60 + 0.2 x 60 = 72 kPa, so pct = (1.5 + 1.8) x 72 + 8 x 3 x
             // 0.6 = 237.6 + 14.4 = 252 kN/m and the shallow failure mode controls.
             Column(SoilProfile.CohesionOrQu, 1, 60.0, 120.0);
             Column(SoilProfile.UnitWeight, 1, 8.0, 8.0);
             Column(SoilProfile.Epsilon50, 1, 0.005, 0.005);
             Options.b_Loading_CYCLIC = true;
             // Here the count does shape the curve. It stretches y50 by 1 + 0.6 log10(100) = 2.2,
             // from 0.0075 to y50c = 0.0165 m, so pu is reached at 16 x 0.0165 = 0.264 m; without
             // cycles it would be 0.12 m. The last row is at 20 y50c = 0.33 m.
             Options.rd_Number_of_Cycles = 100.0;
         },
         3.0,
         {"p-y Curve Computed Using Cyclic Criteria for Stiff Clay without Free Water",
          "",
          Row("Soil Layer Number", "           1"),
          Row("Depth of p-y curve below pile head", "       3.000", "m"),
          Row("Depth of p-y curve below ground surface", "       3.000", "m"),
          Row("Depth of top of layer 1 below pile head", "       0.000", "m"),
          Row("Equiv. depth of p-y curve below ground surface", "       3.000", "m"),
          Row("Pile diameter", "     600.000", "mm"),
          kAngles[0],
          kAngles[1],
          kAngles[2],
          Row("Undrained cohesion", "      72.000", "kPa"),
          Row("Average effective unit weight", "     8.00000", "kN/m3"),
          Row("Epsilon-50", "     0.00500"),
          Row("Pct", "     252.000", "kN/m"),
          Row("Pcd", "     388.800", "kN/m"),
          Row("Pu", "     252.000", "kN/m"),
          Row("y50", "     0.00750", "m"),
          Row("p-multiplier", "     1.00000"),
          Row("y-multiplier", "     1.00000"),
          Row("Sloping Ground Factor", "       1.000"),
          Row("Number of cycles of loading", "        100.", "cycles"),
          "",
          "   y, meters          p, kN/m    ",
          "---------------   ---------------"},
         {"       0.26400         252.00000", "       0.33000         252.00000"},
         "Line 7:  Stiff clay w/o free water p-y curve depth (m), no. p-y points on curve no. 1"},
        // c = 12 psi (1728 psf, second class): default k 200 pci cyclic, epsilon-50 0.007;
        // pct = (60 + 72) 12 + 0.04 x 120 x 24 = 1699.2 < pcd = 2592; y50 = 0.42 in.
        {"stiff clay without free water with k, US customary, cyclic, default k",
         [] {
             // Neither k nor epsilon-50 is set, which is what makes the criterion choose both from
             // the strength. Giving either one would stop the case from covering its default.
             Us_Layer(5);
             auto& SP = SoilProfile;
             // Chosen for 12 psi = 1728 psf at the curve depth, which selects the defaults.
             // Epsilon-50 of 0.007 then gives y50 = 2.5 x 0.007 x 24 = 0.42 in.
             SP.CohesionOrQu(1) = 10.0;
             SP.CohesionOrQu(2) = 20.0;
             SP.UnitWeight(1) = SP.UnitWeight(2) = 0.04;
             Options.b_Loading_CYCLIC = true;
             // As in the case before, 100 cycles stretch y50 by 2.2, to 0.924 in, so the last two
             // rows are at 16 and 20 times that: 14.784 and 18.48 in.
             Options.rd_Number_of_Cycles = 100.0;
         },
         120.0,
         {"p-y Curve Computed Using Cyclic Criteria for Stiff Clay without Free Water",
          "with Option of Defining Initial k",
          "",
          Row("Soil Layer Number", "           1"),
          Row("Depth of top of Layer 1 below pile head", "       0.000", "ft"),
          Row("Depth of p-y curve below pile head", "      10.000", "ft"),
          Row("Depth of p-y curve below ground surface", "      10.000", "ft"),
          Row("Equivalent Depth of p-y curve", "      10.000", "ft"),
          Row("Pile diameter", "      24.000", "in"),
          Row("Undrained cohesion", "    1728.000", "psf"),
          Row("Average Eff. Unit Weight", "      69.120", "pcf"),
          kAngles[0],
          kAngles[1],
          kAngles[2],
          Row("kpy", "        200.", "pci"),
          Row("Epsilon-50", "     0.00700"),
          Row("Pct", "    1699.200", "lb/in"),
          Row("Pcd", "    2592.000", "lb/in"),
          Row("Pu", "    1699.200", "lb/in"),
          Row("y50", "       0.420", "in"),
          Row("p-multiplier", "     1.00000"),
          Row("y-multiplier", "     1.00000"),
          Row("Sloping Ground Factor", "       1.000"),
          Row("Number of Cycles of Loading", "        100.", "cycles"),
          "",
          "   y, inches         p, lbs/in   ",
          "---------------   ---------------"},
         {"      14.78400        1699.20000", "      18.48000        1699.20000"},
         "Line 7:  Stiff clay w/o free water with k p-y curve depth (in), no. p-y points on curve "
         "no. 1"},
        // phi = 32 degrees, gamma = 8 kN/m3, k = 32400 kN/m3 at 3 m; x / b = 5: A 0.88, B 0.5;
        // Pst = 206.698 < Psd = 530.122; n = pm / (m ym) = 1.6447; yk = 3.29e-5 m: normal shape.
        {"sand, SI, static",
         [] {
             Units(IUNITS_SI);
             Pile(0.6, 15.0);
             Profile({{6, 0.0, 15.0}});
             // The angle at the curve is 30 + 0.2 x 10 = 32 degrees, from which the earth pressure
             // coefficients in the block follow: K active is tan^2(45 - 16) = 0.307 and K passive
             // is its inverse, 3.255.
             Column(SoilProfile.FrictionAngle, 1, 30.0, 40.0);
             Column(SoilProfile.UnitWeight, 1, 8.0, 8.0);
             // k at 3 m is 27000 + 0.2 x 27000 = 32400 kN/m3, and times the depth it gives the
             // largest Es, 97200. This stiff start puts Yk at 3.29e-5 m, which prints as 0.0000 in
             // its four decimals although it is not zero.
             SoilProfile.SubgradeK_Top(1) = 27000.0;
             // With Pm = 103.349 at 0.01 m and Pu = 181.894 at 0.0225 m, the slope m is 78.545 /
             // 0.0125 = 6283.6. The last rows lie at 1.2 and 1.4 Yu, past the end of that slope,
             // and so hold Pu.
             SoilProfile.SubgradeK_Bottom(1) = 54000.0;
         },
         3.0,
         {"p-y Curve in Sand for Static Loading Conditions Computed Using Reese Criteria",
          "",
          Row("Soil Layer Number", "           1"),
          Row("Depth of top of Layer 1 below pile head", "       0.000", "m"),
          Row("Depth of p-y curve below pile head", "       3.000", "m"),
          Row("Depth of p-y curve below ground surface", "       3.000", "m"),
          Row("Equiv. depth of p-y curve below ground surface", "       3.000", "m"),
          kAngles[0],
          kAngles[1],
          kAngles[2],
          Row("Pile Diameter", "     600.000", "mm"),
          Row("Angle of Friction", "      32.000", "degrees"),
          Row("Average Effective Unit Weight", "       8.000", "kN/m3"),
          Row("k_py", "   32400.000", "kN/m3"),
          Row("K active", "       0.307"),
          Row("K passive", "       3.255"),
          Row("K0", "       0.400"),
          Row("Pst", "     206.698", "kN/m"),
          Row("Psd", "     530.122", "kN/m"),
          Row("Ps = Pst (shallow controls)", "     206.698", "kN/m"),
          Row("A (static)", "      0.8800"),
          Row("B (static)", "      0.5000"),
          Row("C = Pm/(Ym^(1/n))", "   1699.4429"),
          Row("n = Pm/(m Ym)", "      1.6447"),
          Row("m = (Pu-Pm)/(Yu-Ym)", "   6283.6236"),
          Row("Yk = [c/(kx)]^(n/(n-1))", "      0.0000", "m"),
          Row("Pk", "       3.196", "kN/m"),
          Row("Ym = b/60", "      0.0100", "m"),
          Row("Pm = B ps", "     103.349", "kN/m"),
          Row("Yu = 3b/80", "      0.0225", "m"),
          Row("Pu = A Ps", "     181.894", "kN/m"),
          Row("Maximum Es value", "   97200.000", "kN/m/m"),
          Row("p-multiplier", "     1.00000"),
          Row("y-multiplier", "     1.00000"),
          "",
          "This p-y curve is computed using the equivalent depth.",
          "",
          "This curve has the normal shape where Yk < Ym < Yu.",
          "",
          "   y, meters          p, kN/m    ",
          "---------------   ---------------"},
         {"       0.02700         181.89437", "       0.03150         181.89437"},
         "Line 7:  Reese sand p-y curve depth (m), no. p-y points on curve no. 1"},
        // phi = 32 degrees: default k below the water table ((0.0166 x 32 - 1.55262) x 32
        // + 58.42955) x 32 - 769.18353 = 54.628 pci; C1 = 2.28134, C2 = Kp - Ka = 2.94733,
        // C3 = 36.814; Pus = (C1 x + C2 b) gamma x = 1653.585 < Pud = C3 b gamma x; A = 0.9;
        // rows 16 and 17 at 15 and 16 A pu (pi/8) / (k x).
        {"API sand, US customary, cyclic, default k",
         [] {
             // k is left unset so that the block shows the default, which is found from the
             // friction angle alone by the cubic above.
             Us_Layer(7);
             auto& SP = SoilProfile;
             SP.FrictionAngle(1) = 30.0;
             SP.FrictionAngle(2) = 40.0;
             SP.UnitWeight(1) = SP.UnitWeight(2) = 0.04;
             // At five diameters the static expression 3 - 0.8 x / b is below its floor of 0.9,
             // the same as the cyclic A. The numbers therefore cannot tell the two loadings apart
             // at this depth; the title line does.
             Options.b_Loading_CYCLIC = true;
             // This block has no row for the cycle count. The curve A pu tanh(k x y / (A pu)) only
             // approaches its limit of about 1488.227, so the two last rows still differ in the
             // second decimal.
             Options.rd_Number_of_Cycles = 100.0;
         },
         120.0,
         {"p-y Curve Computed Using API Sand Criteria for Cyclic Loading",
          "",
          Row("Soil Layer Number", "           1"),
          Row("Depth of top of Layer 1 below pile head", "       0.000", "ft"),
          Row("Depth of p-y curve below pile head", "      10.000", "ft"),
          Row("Depth of p-y curve below ground surface", "      10.000", "ft"),
          Row("Equiv. depth of p-y curve below ground surface", "      10.000", "ft"),
          Row("Pile diameter", "      24.000", "in"),
          Row("Average effective unit weight", "      69.120", "pcf"),
          kAngles[0],
          kAngles[1],
          kAngles[2],
          Row("Angle of friction", "      32.000", "degrees"),
          Row("A", "     0.90000"),
          Row("k_py", "      54.628", "pci"),
          Row("C1", "     2.28134"),
          Row("C2", "     2.94733"),
          Row("C3", "    36.81400"),
          Row("Pus", "    1653.585", "lb/in"),
          Row("Pud", "    4240.972", "lb/in"),
          Row("Pu", "    1653.585", "lb/in"),
          Row("p-multiplier", "     1.00000"),
          Row("y-multiplier", "     1.00000"),
          "",
          "This p-y curve is computed using the equivalent depth.",
          "",
          "   y, inches         p, lbs/in   ",
          "---------------   ---------------"},
         {"       1.33728        1488.20387", "       1.42644        1488.21625"},
         "Line 7:  API sand p-y curve depth (in), no. p-y points on curve no. 1"},
        // x = 10 ft = 3.048 m, capped: yu = (15 / A)^(1/C) / B = 98.089 mm = 3.86177 in;
        // Pd = 3.81 ln(0.6096) + 5.6; pmax = 15 Pd x 5.710147152.
        {"liquefied sand, US customary",
         [] {
             // Strength, friction angle and blow count stay unset: A, B and C follow from the
             // depth in metres, and Pd from the diameter in metres.
             Us_Layer(8);
             // Enters none of the hand values of this curve and is needed only for its printed
             // row, 0.04 x 1728 = 69.120 pcf. The second row checked is at 1.05 Yu = 4.05486 in,
             // where the load no longer grows.
             SoilProfile.UnitWeight(1) = SoilProfile.UnitWeight(2) = 0.04;
         },
         120.0,
         {"p-y Curve Computed Using Liquefied Sand Criteria",
          "",
          "",
          Row("Depth of top of Layer 1 below pile head", "       0.000", "ft"),
          Row("Depth of p-y curve below pile head", "      10.000", "ft"),
          Row("Depth of p-y curve below ground surface", "      10.000", "ft"),
          Row("Pile diameter", "      24.000", "in"),
          Row("Pile diameter in meters", "       0.610", "m"),
          Row("Average effective unit weight", "      69.120", "pcf"),
          Row("A", "     0.00142"),
          Row("B", "     3.26554"),
          Row("C", "     1.60648"),
          Row("Pd", "     3.71423"),
          Row("Upper limit on P", "     318.132", "lb/in"),
          Row("Yu", "     3.86177", "in"),
          Row("p-multiplier", "     1.00000"),
          Row("y-multiplier", "     1.00000"),
          "",
          "",
          "   y, inches         p, lbs/in   ",
          "---------------   ---------------"},
         {"       3.86177         318.13215", "       4.05486         318.13215"},
         "Line 7:  p-y curve depth in liquefied sand, no. p-y points on curve no. 1"},
        // Layer 2, N = 16 and no input strength: Sr = 742.4853 psf, eps50 = 0.1537 e^-3.664;
        // pu_r = min(9 Sr b, 3 Sr b + gamma x b + 0.5 Sr x) = 795.812 lb/in; zn = 3.048 m x
        // 10.858 kN/m3 / 10; the dilative curve lies lower throughout (case 5).
        {"hybrid liquefied sand, US customary, blow count",
         [] {
             // Two layers, so Us_Layer does not fit. The curve at 120 in falls in the second one,
             // and the block must name layer 2 and its top at 60 in = 5.000 ft.
             Profile({{8, 0.0, 60.0}, {9, 60.0, 600.0}});
             // Both layers weigh the same, so the average down to the curve is 0.04 pci whatever
             // the thickness of the first. This average sets the normalized depth, 3.309 m in
             // place of the true 3.048 m.
             Column(SoilProfile.UnitWeight, 1, 0.04, 0.04);
             Column(SoilProfile.UnitWeight, 2, 0.04, 0.04);
             // Only the blow count is given, so the residual strength and epsilon-50 both have to
             // come from it. Y50 = 0.23636 in and Yu = 8 Y50 = 1.89086 in follow, but the dilative
             // curve with its 318.132 lb/in is lower than the residual 795.812 and controls,
             // ending at 1.5 times its own Yu.
             Column(SoilProfile.SPT_N, 2, 16.0, 16.0);
         },
         120.0,
         {"p-y Curve Computed Using the Hybrid Model for Liquefied Sand",
          "------------------------------------------------------------",
          "",
          Row("Depth of top of Layer 2 below pile head", "       5.000", "ft"),
          Row("Depth of p-y curve below pile head", "      10.000", "ft"),
          Row("Depth of p-y curve below ground surface", "      10.000", "ft"),
          Row("Normalized depth below ground surface in meters", "       3.309", "m"),
          Row("Pile Diameter", "      24.000", "in"),
          Row("Pile Diameter in meters", "       0.610", "m"),
          Row("Average Effective Unit Weight", "     0.04000", "pci"),
          Row("Average Effective Unit Weight", "      69.120", "pcf"),
          Row("Input value for SPT blowcount (N1)60-cs", "        16.0", "bl/ft"),
          Row("Computed value for residual shear strength", "    742.4853", "psf"),
          Row("Value of Epsilon_50 computed from STP blowcount", "      0.0039"),
          Row("A Coefficient ", "    0.002067"),
          Row("B Coefficient ", "    3.288098"),
          Row("C Coefficient ", "    1.565779"),
          Row("Diameter Factor Pd", "    3.714232"),
          Row("Y50 on Residual Curve", "     0.23636", "in"),
          Row("Yu on Residual Curve", "     1.89086", "in"),
          Row("Pu on Residual Curve", "     795.812", "lb/in"),
          Row("Yu on Dilative Curve ", "     3.49859", "in"),
          Row("Pu on Dilative Curve", "     318.132", "lb/in"),
          Row("Number of intersection points between curves", "           0"),
          Row("Upper limit for Pu", "     318.132", "lb/in"),
          Row("p-multiplier", "     1.00000"),
          Row("y-multiplier", "     1.00000"),
          "",
          "The depth of the p-y curve was normalized to the initial vertical stress divided ",
          "by 63.66 pcf(10 kN/cu. m.), as recommended by Rollins, et al. (2005)",
          "",
          "",
          "   y, inches         p, lbs/in   ",
          "---------------   ---------------"},
         {"       3.49859         318.13213", "       5.24789         318.13213"},
         "Line 7:  p-y curve depth for hybrid model for liquefied sand, Num. points on p-y curve "
         "no. 1"},
        // qc = 2000 + 3000 x 3 / 15 = 2600 kPa (d = 3 m >= 2b); pu0 = 0.409 qc = 1063.4 kPa;
        // pu = 0.6 pu0 / (1 + 0.24 ln 5) = 460.258 kN/m; Ei = pu / 0.0029718 m.
        {"loess, SI, five cycles",
         [] {
             Units(IUNITS_SI);
             Pile(0.6, 15.0);
             Profile({{14, 0.0, 15.0}});
             // The resistance at 3 m is 2600 kPa. The depth is past 2b = 1.2 m, so p_u0 takes the
             // full factor of 0.409 with no reduction near the ground.
             Column(SoilProfile.ConeTipQc, 1, 2000.0, 5000.0);
             Options.b_Loading_CYCLIC = true;
             // The count lowers p_u: without cycles it would be 0.6 x 1063.4 = 638.04 kN/m. The
             // curve is a hyperbola without a plateau; at 40 and 50 times 0.0029718 m it gives
             // 40/41 and 50/51 of p_u, the 449.032 and 451.234 of the last rows.
             Options.rd_Number_of_Cycles = 5.0;
         },
         3.0,
         {"p-y Curve for Loess", "", Row("Soil Layer Number", "         1"),
          Row("Depth of top of Layer 1 below pile head", "       0.000", "m"),
          Row("Depth of p-y curve below pile head", "       3.000", "m"),
          Row("Depth of p-y curve below ground surface", "       3.000", "m"),
          Row("Pile diameter", "     600.000", "mm"),
          Row("Cone tip resistance", "    2600.000", "kPa"),
          Row("Initial Modulus, Ei", "  154875.256", "kPa"), Row("p_u0", "    1063.400", "kPa"),
          Row("p_u", "     460.258", "kN/m"),
          Row("Number of Cycles of Loading", "          5.", "cycles"),
          Row("p-multiplier", "     1.00000"), Row("y-multiplier", "     1.00000"), "",
          "   y, meters          p, kN/m    ", "---------------   ---------------"},
         {"       0.11887         449.03248", "       0.14859         451.23361"},
         "Line 7:  Loess p-y curve depth (m), no. p-y points on curve no. 1"},
    };
}

// The ASSERT checks leave the whole test function, so after one of them fails the remaining cases
// do not run. The EXPECT checks let the loop go on.
TEST_F(PrintedBlocks, EachCriterionWritesItsBlock) {
    for (const BlockCase& c : Cases()) {
        SCOPED_TRACE(c.what);
        // The two cases for stiff clay without free water share their first title line, so a
        // report left over from the earlier one would be found by the search below and compared
        // with the wrong block.
        SetUp(); // fresh state and files for every case
        Pile(24.0, 600.0);
        c.setup();
        // Has to follow the setup, which may have replaced the pile and the layers that the nodes
        // are laid out on.
        Nodes_Of_Pile(100);
        List_Curves({c.depth});
        ASSERT_EQ(tarvo::Run.i_Error_Code, 0);
        const auto lines = report_lines();
        // Finds the first line that equals the title in full; whatever the report prints before it
        // is skipped.
        std::size_t at = 0;
        while (at < lines.size() && lines[at] != c.block[0]) ++at;
        // Must come before any indexing from here on: without a match the index equals the number
        // of lines.
        ASSERT_LT(at, lines.size()) << "no title line";
        // Keeps the two look-backs from wrapping below zero. Each block is set off from the text
        // before it by two empty lines.
        ASSERT_GE(at, 2u);
        EXPECT_EQ(lines[at - 1], "");
        EXPECT_EQ(lines[at - 2], "");
        for (std::size_t k = 0; k < c.block.size(); ++k)
            ASSERT_EQ(lines.at(at + k), c.block[k]) << "block line " << k + 1;
        // The last entry of the block is the rule under the table heading, so this is the index of
        // the first row of numbers.
        const std::size_t table = at + c.block.size();
        // A lower bound only, as the report may go on after the table; it makes the row indexes
        // below valid.
        ASSERT_GE(lines.size(), table + 17);
        // Counts back from row 17: with two expected rows the indexes are table + 15 and table +
        // 16.
        for (std::size_t k = 0; k < c.last_rows.size(); ++k)
            EXPECT_EQ(lines[table + 17 - c.last_rows.size() + k], c.last_rows[k]);
        const auto plot = plot_lines();
        // The first line of the plot file holds the number of curves, so the record of the only
        // curve starts on the second.
        ASSERT_GE(plot.size(), 2u);
        // The label begins after 104 characters of other fields. A record shorter than that makes
        // substr throw, which also fails the test.
        EXPECT_EQ(plot[1].substr(104), c.line7);
    }
}

} // namespace
} // namespace tarvo::soiltest
