// Node assignment and pile properties at a depth.
//
// The pile-property depth table is read as one list D(j), j = 1 .. Num_SectionDepths: entry
// 2s − 1 is the top of section s and entry 2s its bottom, with the widths, second widths,
// inertias, moduli and areas of the same entries.
// Reads Nodes (node depths), Sections (depth table, section records), SoilProfile (layer
// depths); writes i_SectionAtNode, i_TopNodeInSection, i_BottomNodeInSection,
// i_TopNodeInLayer, i_BottomNodeInLayer and rd_Pile_Width, rd_Pile_Inertia, rd_Pile_Area,
// rd_Pile_EI, rd_Pile_Dim2.
#include "pile/pile_properties.h"

#include <algorithm>
#include <cmath>

#include "common/batter_slope.h"
#include "common/depth_memo.h"
#include "common/nodes.h"
#include "common/pile_sections.h"
#include "common/soil_profile.h"
#include "common/written_depth.h"

namespace tarvo {

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kCircleArea = 0.7853981633974483;     // π/4
constexpr double kCircleInertia = 0.04908738521234052; // π/64
constexpr double kShapeTolerance = 1e-6;

int32_t Section_Count() {
    return std::clamp(Sections.Num_Sections, 0, kMaxSections);
}
int32_t Depth_Count() {
    return std::clamp(Sections.Num_SectionDepths, 0, 2 * kMaxSections);
}

// Entry j of one column of the depth table (j odd: top of section (j+1)/2, even: its bottom).
double Entry(const Array2<double, 2, kMaxSections>& column, int32_t j) {
    return column((j - 1) % 2 + 1, (j + 1) / 2);
}
double D(int32_t j) {
    return Entry(Sections.SectionDepth, j);
}

// Shared scan of Assign_Nodes_To_Layers and Assign_PY_Output_Depths_To_Layers over the n
// depths in Vert_Depth_at_Node. A layer that no depth reaches takes the last depth as its
// candidate, so nothing past the count is read.
void Assign_Depths_To_Layers(int32_t n) {
    auto& top = SoilProfile.i_TopNodeInLayer;
    auto& bottom = SoilProfile.i_BottomNodeInLayer;
    top.fill(0);
    bottom.fill(0);
    const int32_t layers = std::clamp(SoilProfile.i_Number_of_Layers, 0, kMaxLayers);
    n = std::min(n, kMaxNodes);
    if (layers == 0 || n < 1) return;
    const auto& v = Nodes.Vert_Depth_at_Node;
    int32_t last = 0;
    for (int32_t a = 1; a <= layers; ++a) {
        int32_t k = n;
        for (int32_t i = 1; i <= n; ++i) {
            if (v(i) >= SoilProfile.XLayerTop(a)) {
                k = i;
                break;
            }
        }
        if (v(k) > SoilProfile.XLayerBottom(a)) continue;
        top(a) = k;
        last = a;
        if (SoilProfile.XLayerBottom(a) >= v(n)) break;
    }
    if (last == 0) return;
    bottom(last) = n;
    int32_t next_top = top(last);
    for (int32_t a = last - 1; a >= 1; --a) {
        if (top(a) == 0) continue;
        bottom(a) = next_top - 1;
        next_top = top(a);
    }
}

// Value at x of the straight line through (x1, y1) and (x2, y2).
double Line_At(double x1, double x2, double y1, double y2, double x, double& slope) {
    double intercept = 0.0;
    Compute_Line_Coefficients(x1, x2, y1, y2, slope, intercept);
    return slope * x + intercept;
}

bool Close(double a, double b) {
    return std::fabs(a - b) <= kShapeTolerance;
}

// End value of an equivalent diameter, 0 where the wall ratio leaves no ring (a pipe with no
// wall would divide by zero).
double Ring_Diameter(double value, double ratio, int power, double factor) {
    const double ring = 1.0 - std::pow(1.0 - 2.0 * ratio, power);
    if (!(ring > 0.0) || value < 0.0) return 0.0;
    return std::pow(factor * value / kPi / ring, 1.0 / power);
}

// The shape rules of elastic (11) and elastic-plastic (12) sections between entries j − 1 and
// j at depth x, over the values interpolated in step 3 (width, dim2, area, inertia, ei).
void Apply_Elastic_Shape(const PileSection& sec, int32_t j, double x, double& width, double& dim2,
                         double& area, double& inertia, double& ei) {
    const double x1 = D(j - 1), x2 = D(j);
    const double E = sec.rd_ElasticModulus;
    double s_ei = 0.0, s_w = 0.0, s_d = 0.0;
    Line_At(x1, x2, sec.rd_InertiaTop * E, sec.rd_InertiaBottom * E, x, s_ei);
    const double b = Line_At(x1, x2, sec.rd_WidthTop, sec.rd_WidthBottom, x, s_w);
    const double t = Line_At(x1, x2, sec.rd_DepthTop, sec.rd_DepthBottom, x, s_d);
    double unused = 0.0;
    const double A_prev = Entry(Sections.SectionArea, j - 1);
    const double I_prev = Entry(Sections.SectionInertia, j - 1);
    const double W_prev = Entry(Sections.SectionWidth, j - 1);

    switch (sec.i_ElasticShape) {
    case 1: { // rectangular: width b, depth t
        if (s_ei == 0.0 && s_d == 0.0 && s_w == 0.0) {
            width = W_prev;
            area = A_prev;
            inertia = I_prev;
            break;
        }
        auto matches = [&](double w, double d, double a, double i) {
            return Close(a, w * d) && Close(i, w * d * d * d / 12.0);
        };
        width = b;
        if (matches(sec.rd_WidthTop, sec.rd_DepthTop, sec.rd_AreaTop, sec.rd_InertiaTop) &&
            matches(sec.rd_WidthBottom, sec.rd_DepthBottom, sec.rd_AreaBottom,
                    sec.rd_InertiaBottom)) {
            area = b * t;
            inertia = b * t * t * t / 12.0;
        } else if (b <= 0.0) {
            area = 0.0;
            inertia = 0.0;
        } else {
            area = Line_At(x1, x2, sec.rd_AreaTop, sec.rd_AreaBottom, x, unused);
            const double te = Line_At(x1, x2, std::cbrt(12.0 * sec.rd_InertiaTop / b),
                                      std::cbrt(12.0 * sec.rd_InertiaBottom / b), x, unused);
            inertia = b * te * te * te / 12.0;
        }
        break;
    }
    case 2:   // circular: diameter d
    case 3: { // circular pipe: diameter d, wall t
        const bool pipe = sec.i_ElasticShape == 3;
        if (s_ei == 0.0 && s_w == 0.0 && (!pipe || s_d == 0.0)) {
            width = sec.rd_WidthTop;
            area = A_prev;
            inertia = I_prev;
            break;
        }
        auto ring_area = [](double d, double w) {
            return kCircleArea * (d * d - std::pow(d - 2.0 * w, 2));
        };
        auto ring_inertia = [](double d, double w) {
            return kCircleInertia * (std::pow(d, 4) - std::pow(d - 2.0 * w, 4));
        };
        auto matches = [&](double d, double w, double a, double i) {
            if (!pipe)
                return Close(a, kCircleArea * d * d) && Close(i, kCircleInertia * std::pow(d, 4));
            return Close(a, ring_area(d, w)) && Close(i, ring_inertia(d, w));
        };
        width = b;
        if (matches(sec.rd_WidthTop, sec.rd_DepthTop, sec.rd_AreaTop, sec.rd_InertiaTop) &&
            matches(sec.rd_WidthBottom, sec.rd_DepthBottom, sec.rd_AreaBottom,
                    sec.rd_InertiaBottom)) {
            area = pipe ? ring_area(b, t) : kCircleArea * b * b;
            inertia = pipe ? ring_inertia(b, t) : kCircleInertia * std::pow(b, 4);
        } else if (!pipe) {
            const double dA = Line_At(x1, x2, std::sqrt(4.0 * sec.rd_AreaTop / kPi),
                                      std::sqrt(4.0 * sec.rd_AreaBottom / kPi), x, unused);
            const double dI = Line_At(x1, x2, std::pow(64.0 * sec.rd_InertiaTop / kPi, 0.25),
                                      std::pow(64.0 * sec.rd_InertiaBottom / kPi, 0.25), x, unused);
            area = kCircleArea * dA * dA;
            inertia = kCircleInertia * std::pow(dI, 4);
        } else {
            const double rt = sec.rd_WidthTop > 0.0 ? sec.rd_DepthTop / sec.rd_WidthTop : 0.0;
            const double rb =
                sec.rd_WidthBottom > 0.0 ? sec.rd_DepthBottom / sec.rd_WidthBottom : 0.0;
            const double r = Line_At(x1, x2, rt, rb, x, unused);
            const double DA = Line_At(x1, x2, Ring_Diameter(sec.rd_AreaTop, rt, 2, 4.0),
                                      Ring_Diameter(sec.rd_AreaBottom, rb, 2, 4.0), x, unused);
            const double DI = Line_At(x1, x2, Ring_Diameter(sec.rd_InertiaTop, rt, 4, 64.0),
                                      Ring_Diameter(sec.rd_InertiaBottom, rb, 4, 64.0), x, unused);
            area = ring_area(DA, r * DA);
            inertia = ring_inertia(DI, r * DI);
        }
        break;
    }
    case 4: // strong-axis H
        width = sec.rd_WidthTop;
        area = sec.rd_AreaTop;
        inertia = sec.rd_InertiaTop;
        break;
    case 5: // weak-axis H: the flange depth faces the soil
        width = sec.rd_DepthTop;
        area = sec.rd_AreaTop;
        inertia = sec.rd_InertiaTop;
        break;
    case 6: // embedded pole
        width = sec.rd_Diameter;
        dim2 = sec.rd_WidthTop;
        if (s_ei == 0.0 && s_w == 0.0) {
            area = A_prev;
            inertia = I_prev;
        }
        break;
    case 7:
    case 8: // rolled shapes: the table values stand
        break;
    default:
        return;
    }
    ei = E * inertia;
}

} // namespace

void Compute_Line_Coefficients(double x1, double x2, double y1, double y2, double& slope,
                               double& intercept) {
    if (y1 != y2) {
        slope = (y2 - y1) / (x2 - x1);
        intercept = y2 - slope * x2;
    } else {
        slope = 0.0;
        intercept = y1;
    }
}

namespace {

// The vertical depth of a node as the soil sees it: a node on the ground surface or on a layer
// boundary as written is on it, so that every later comparison with the boundary (the layer
// that holds the node, the moduli preset, the property rules at an interface, the depth below
// the ground) gives the answer of the decimal depths; a node farther off keeps its depth.
double Onto_Soil_Boundary(double depth) {
    const auto& SP = SoilProfile;
    if (On_Written_Depth(depth, SP.rd_Ground_Depth)) return SP.rd_Ground_Depth;
    const int32_t layers = std::clamp(SP.i_Number_of_Layers, 0, kMaxLayers);
    for (int32_t a = 1; a <= layers; ++a)
        for (const double boundary : {SP.XLayerTop(a), SP.XLayerBottom(a)})
            if (On_Written_Depth(depth, boundary)) return boundary;
    return depth;
}

} // namespace

double Onto_Section_Bottom(double depth) {
    // The head and the tip come first, where the end nodes stay: a section within a billionth
    // of the length of either never moves them. Only the bottoms are boundaries: the top of the
    // section below may differ from the bottom above in the last bit (it is the running length
    // less the section's own), and a depth put on it would fall to the lower section.
    const double length = Sections.rd_PileLength;
    if (On_Written_Depth(depth, 0.0)) return 0.0;
    if (On_Written_Depth(depth, length)) return length;
    return Onto_Written_Depth(depth, 1, Section_Count(), [](int32_t s) { return D(2 * s); });
}

void Place_Nodes_Along_Pile(int32_t Num_Increments) {
    // The tip needs a free element below it for its fictitious node.
    const int32_t increments = std::clamp(Num_Increments, 1, kMaxNodes - 2);
    const int32_t n = increments + 1;
    const double length = Sections.rd_PileLength;
    const double h = length / increments;
    const double c = std::cos(BatterSlope.PileBatterAngle);
    Nodes.Num_Nodes = n;
    Nodes.rd_Increment_Length = h;
    // The head at depth 0 and the tip at the length exactly ((n − 1)·h may differ from it in
    // the last bit), whatever sections lie within a billionth of the length of them; a node
    // between them on the bottom of a section is on it, and so belongs to the upper section and
    // takes its bottom values in every later comparison with the depth table (the section of
    // the node, its properties, its moment-curvature table, its capacities).
    Nodes.Depth_at_Node(1) = 0.0;
    for (int32_t i = 2; i < n; ++i) Nodes.Depth_at_Node(i) = Onto_Section_Bottom((i - 1) * h);
    Nodes.Depth_at_Node(n) = length;
    for (int32_t i = 1; i <= n; ++i)
        Nodes.Vert_Depth_at_Node(i) = Onto_Soil_Boundary(Nodes.Depth_at_Node(i) * c);
}

int32_t Section_At_Depth(double x) {
    const int32_t sections = Section_Count();
    if (sections <= 1) return sections;
    // A depth on the boundary of two sections belongs to the upper one. A depth that no section
    // holds (rounding at the tip or a gap in the table) takes the nearest one: the first section
    // above the table, the last below it, else the section below.
    for (int32_t q = 1; q <= sections; ++q)
        if (D(2 * q - 1) < x && x <= D(2 * q)) return q;
    if (x <= D(1)) return 1;
    for (int32_t q = 1; q <= sections; ++q)
        if (D(2 * q) >= x) return q;
    return sections;
}

void Assign_Nodes_To_Sections(int32_t n) {
    auto& at = Nodes.i_SectionAtNode;
    auto& top = Nodes.i_TopNodeInSection;
    auto& bottom = Nodes.i_BottomNodeInSection;
    const int32_t sections = Section_Count();
    n = std::clamp(n, 1, kMaxNodes);
    if (sections <= 1) {
        at.fill(1);
        top(1) = 1;
        bottom(1) = n;
        return;
    }
    at(1) = 1;
    for (int32_t i = 2; i <= n; ++i) at(i) = Section_At_Depth(Nodes.Depth_at_Node(i));
    top(1) = 1;
    bottom(sections) = n;
    for (int32_t s = 2; s <= sections; ++s) {
        for (int32_t i = 1; i <= n; ++i) {
            if (at(i) == s) {
                top(s) = i;
                break;
            }
        }
    }
    for (int32_t s = 1; s <= sections - 1; ++s) {
        for (int32_t i = 2; i <= n - 1; ++i) {
            if (at(i) == s && at(i + 1) != s) {
                bottom(s) = i;
                break;
            }
        }
    }
}

void Assign_Nodes_To_Layers(int32_t n) {
    Assign_Depths_To_Layers(n);
}

void Assign_PY_Output_Depths_To_Layers(int32_t n) {
    Assign_Depths_To_Layers(n);
}

namespace {

// Values of the pile-property memo.
enum PileValue : uint32_t { kWidth, kInertia, kArea, kEI, kDim2 };

/// The lookup itself: the values at depth x into the node scalars; false when the second width
/// was left as it was.
bool Compute_Pile_Properties_At_Depth(double x) {
    const int32_t count = Depth_Count();
    if (count < 1) {
        // No pile sections: no property to report rather than a read before the table.
        Nodes.rd_Pile_Width = Nodes.rd_Pile_Inertia = Nodes.rd_Pile_Area = Nodes.rd_Pile_EI = 0.0;
        return false;
    }
    auto take_entry = [](int32_t j) {
        Nodes.rd_Pile_Width = Entry(Sections.SectionWidth, j);
        Nodes.rd_Pile_Inertia = Entry(Sections.SectionInertia, j);
        Nodes.rd_Pile_Area = Entry(Sections.SectionArea, j);
        Nodes.rd_Pile_EI = Entry(Sections.SectionModulus, j) * Nodes.rd_Pile_Inertia;
    };
    int32_t j = 0;
    for (int32_t e = 2; e <= count; ++e) {
        if (D(e) >= x) {
            j = e;
            break;
        }
    }
    if (j == 0 || count < 2 || x == D(count)) {
        take_entry(count);
        return false;
    }
    const double length = D(j) - D(j - 1);
    // At an entry, or above a first section of no length (nothing to interpolate over), the
    // entry's own values apply: at a section boundary the bottom values of the upper section.
    if (x == D(j) || length == 0.0) {
        take_entry(j);
        return false;
    }
    const double f = (x - D(j - 1)) / length;
    auto lerp = [&](const Array2<double, 2, kMaxSections>& column) {
        return Entry(column, j - 1) + (Entry(column, j) - Entry(column, j - 1)) * f;
    };
    auto ei_of = [](int32_t e) {
        return Entry(Sections.SectionModulus, e) * Entry(Sections.SectionInertia, e);
    };
    double width = lerp(Sections.SectionWidth);
    double dim2 = lerp(Sections.SectionDim2);
    double area = lerp(Sections.SectionArea);
    double inertia = lerp(Sections.SectionInertia);
    double ei = ei_of(j - 1) + (ei_of(j) - ei_of(j - 1)) * f;

    const int32_t s = j / 2;
    if (s >= 1 && s <= kMaxSections) {
        const PileSection& sec = Sections.PileSections(s);
        if (sec.i_SectionType == 11 || sec.i_SectionType == 12)
            Apply_Elastic_Shape(sec, j, x, width, dim2, area, inertia, ei);
    }
    Nodes.rd_Pile_Width = width;
    Nodes.rd_Pile_Dim2 = dim2;
    Nodes.rd_Pile_Area = area;
    Nodes.rd_Pile_Inertia = inertia;
    Nodes.rd_Pile_EI = ei;
    return true;
}

} // namespace

void Check_Pile_Property_Memo() {
    auto& M = DepthMemos.Pile;
    PrintCheck check(M.print);
    check.add(Sections.Num_SectionDepths);
    const int32_t count = Depth_Count();
    for (int32_t j = 1; j <= count; ++j) {
        check.add(Entry(Sections.SectionDepth, j));
        check.add(Entry(Sections.SectionWidth, j));
        check.add(Entry(Sections.SectionDim2, j));
        check.add(Entry(Sections.SectionInertia, j));
        check.add(Entry(Sections.SectionModulus, j));
        check.add(Entry(Sections.SectionArea, j));
    }
    // The shape rules read the section records of entries 2 to count (section j / 2).
    for (int32_t s = 1; s <= count / 2; ++s) {
        const PileSection& sec = Sections.PileSections(s);
        check.add(sec.i_SectionType);
        check.add(sec.i_ElasticShape);
        for (double v : {sec.rd_ElasticModulus, sec.rd_Diameter, sec.rd_WidthTop,
                         sec.rd_WidthBottom, sec.rd_DepthTop, sec.rd_DepthBottom, sec.rd_AreaTop,
                         sec.rd_AreaBottom, sec.rd_InertiaTop, sec.rd_InertiaBottom})
            check.add(v);
    }
    bool overflow = false;
    const bool changed = check.finish(overflow);
    M.arm(changed, overflow);
}

void Release_Pile_Property_Memo() {
    DepthMemos.Pile.armed = false;
}

namespace {

/// The values at depth x computed and kept (out of line, so that the kept answer stays short).
[[gnu::noinline]] void Compute_And_Keep_Pile_Properties(double x) {
    auto& M = DepthMemos.Pile;
    const bool dim2 = Compute_Pile_Properties_At_Depth(x);
    auto& s = M.claim(x);
    s.value[kWidth] = Nodes.rd_Pile_Width;
    s.value[kInertia] = Nodes.rd_Pile_Inertia;
    s.value[kArea] = Nodes.rd_Pile_Area;
    s.value[kEI] = Nodes.rd_Pile_EI;
    s.value[kDim2] = Nodes.rd_Pile_Dim2;
    s.held = dim2 ? 1u << kDim2 : 0u;
}

} // namespace

void Get_Pile_Properties_At_Depth(double x) {
    auto& M = DepthMemos.Pile;
    if (!M.armed) {
        Compute_Pile_Properties_At_Depth(x);
        return;
    }
    if (const auto* s = M.find(x)) {
        Nodes.rd_Pile_Width = s->value[kWidth];
        Nodes.rd_Pile_Inertia = s->value[kInertia];
        Nodes.rd_Pile_Area = s->value[kArea];
        Nodes.rd_Pile_EI = s->value[kEI];
        if (s->held & (1u << kDim2)) Nodes.rd_Pile_Dim2 = s->value[kDim2];
        return;
    }
    Compute_And_Keep_Pile_Properties(x);
}

} // namespace tarvo
