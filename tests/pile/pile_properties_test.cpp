// Node ranges of the soil layers and the shape rules of elastic sections at a depth.
#include <cmath>

#include "pile_fixture.h"

namespace tarvo::test {
namespace {

void Layers(std::initializer_list<std::pair<double, double>> layers) {
    int a = 0;
    for (const auto& [top, bottom] : layers) {
        ++a;
        SoilProfile.XLayerTop(a) = top;
        SoilProfile.XLayerBottom(a) = bottom;
    }
    SoilProfile.i_Number_of_Layers = a;
}

TEST(NodeAssignment, ThinLayerBetweenNodesHoldsNone) {
    Reset_All();
    Uniform_Pile(10, 10.0, 1.0, 1.0); // nodes at depths 0, 1, ..., 10
    Layers({{0.0, 3.2}, {3.2, 3.7}, {3.7, 20.0}});
    Assign_Nodes_To_Layers(Nodes.Num_Nodes);
    EXPECT_EQ(SoilProfile.i_TopNodeInLayer(1), 1);
    EXPECT_EQ(SoilProfile.i_BottomNodeInLayer(1), 4);
    EXPECT_EQ(SoilProfile.i_TopNodeInLayer(2), 0);
    EXPECT_EQ(SoilProfile.i_BottomNodeInLayer(2), 0);
    EXPECT_EQ(SoilProfile.i_TopNodeInLayer(3), 5);
    EXPECT_EQ(SoilProfile.i_BottomNodeInLayer(3), 11);
}

TEST(NodeAssignment, OutputDepthsNeverReadPastTheirCount) {
    Reset_All();
    Nodes.Vert_Depth_at_Node(1) = 1.0;
    Nodes.Vert_Depth_at_Node(2) = 2.0;
    Nodes.Vert_Depth_at_Node(3) = 99.0; // not an output depth
    Layers({{0.0, 1.5}, {2.5, 10.0}});
    Assign_PY_Output_Depths_To_Layers(2);
    // No output depth reaches the top of layer 2: its candidate is the last depth.
    EXPECT_EQ(SoilProfile.i_TopNodeInLayer(1), 1);
    EXPECT_EQ(SoilProfile.i_BottomNodeInLayer(1), 1);
    EXPECT_EQ(SoilProfile.i_TopNodeInLayer(2), 2);
    EXPECT_EQ(SoilProfile.i_BottomNodeInLayer(2), 2);
}

// A node whose depth (i − 1)·L/n is a layer top in decimals lies on it, whichever way binary
// rounding takes the product, and the layer below holds it; a top a ten-millionth of the
// length away leaves the node at its depth, in the layer its side gives.
TEST(NodeAssignment, NodeOnALayerTopInDecimalsIsOnIt) {
    struct Case {
        const char* name;
        double length;
        int increments;
        int node;
        double top;
    };
    const Case cases[] = {
        {"600 in, 110 increments: 11 x 600/110 is 59.999999999999993", 600.0, 110, 12, 60.0},
        {"600 in, 440 increments: 44 x 600/440 falls short of 60 too", 600.0, 440, 45, 60.0},
        {"30 m, 100 increments: 3 x 0.3 is 0.8999999999999999", 30.0, 100, 4, 0.9},
        {"30 m, 75 increments: 3 x 0.4 is 1.2000000000000002, past the top", 30.0, 75, 4, 1.2},
        {"600 in, 100 increments: 10 x 6 is 60 exactly", 600.0, 100, 11, 60.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const double depth = (c.node - 1) * (c.length / c.increments);
        const double off = 1e-7 * c.length;
        struct Top {
            double at;
            int first_node_below;
            double node_depth;
        };
        for (const Top t : {Top{c.top, c.node, c.top}, Top{c.top + off, c.node + 1, depth},
                            Top{c.top - off, c.node, depth}}) {
            Reset_All();
            Layers({{0.0, t.at}, {t.at, 2.0 * c.length}});
            Uniform_Pile(c.increments, c.length, 1.0, 1.0);
            Assign_Nodes_To_Layers(Nodes.Num_Nodes);
            EXPECT_EQ(Nodes.Vert_Depth_at_Node(c.node), t.node_depth);
            EXPECT_EQ(SoilProfile.i_TopNodeInLayer(2), t.first_node_below);
            EXPECT_EQ(SoilProfile.i_BottomNodeInLayer(1), t.first_node_below - 1);
        }
    }
}

// Two elastic sections meeting at depth B as the SECTIONS reader builds the depth table: the
// bottom of the upper one is B, the top of the lower one the running length less its own
// length (12.6 + 47.4 - 47.4 is 12.600000000000001). Upper: width 24, EI 1e6; lower: width
// 36, EI 1e7.
void Two_Sections(double B, double length) {
    Sections.rd_PileLength = length;
    Sections.Num_Sections = 2;
    Sections.Num_SectionDepths = 4;
    Sections.SectionDepth(1, 1) = 0.0;
    Sections.SectionDepth(2, 1) = B;
    Sections.SectionDepth(1, 2) = (B + (length - B)) - (length - B);
    Sections.SectionDepth(2, 2) = length;
    for (int s = 1; s <= 2; ++s) {
        Sections.PileSections(s).i_SectionType = 1;
        for (int e = 1; e <= 2; ++e) {
            Sections.SectionWidth(e, s) = s == 1 ? 24.0 : 36.0;
            Sections.SectionInertia(e, s) = s == 1 ? 1.0 : 10.0;
            Sections.SectionModulus(e, s) = 1e6;
        }
    }
}

// A node whose depth (i − 1)·L/n is a section boundary in decimals lies on it whichever way
// binary rounding takes the product: it belongs to the upper section and takes its bottom
// values (width and stiffness), also where the rounded product equals the top of the lower
// section exactly. A boundary a ten-millionth of the length shallower leaves the node below it,
// in the lower section; one a ten-millionth deeper leaves it in the upper section.
TEST(NodeAssignment, NodeOnASectionBoundaryInDecimalsIsOnIt) {
    struct Case {
        const char* name;
        double length;
        int increments;
        int node;
        double boundary;
    };
    const Case cases[] = {
        {"720 in, 100 increments: 21 x 7.2 is 151.20000000000002, the lower section's top", 720.0,
         100, 22, 151.2},
        {"600 in, 110 increments: 11 x 600/110 falls short of 60", 600.0, 110, 12, 60.0},
        {"30 m, 75 increments: 3 x 0.4 is 1.2000000000000002", 30.0, 75, 4, 1.2},
        {"30 m, 100 increments: 3 x 0.3 is 0.8999999999999999", 30.0, 100, 4, 0.9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const double depth = (c.node - 1) * (c.length / c.increments);
        const double off = 1e-7 * c.length;
        struct Boundary {
            double at;
            int section;
            double node_depth;
        };
        for (const Boundary b :
             {Boundary{c.boundary, 1, c.boundary}, Boundary{c.boundary + off, 1, depth},
              Boundary{c.boundary - off, 2, depth}}) {
            Reset_All();
            Two_Sections(b.at, c.length);
            Place_Nodes_Along_Pile(c.increments);
            Assign_Nodes_To_Sections(Nodes.Num_Nodes);
            EXPECT_EQ(Nodes.Depth_at_Node(c.node), b.node_depth);
            EXPECT_EQ(Nodes.i_SectionAtNode(c.node), b.section);
            EXPECT_EQ(Nodes.i_BottomNodeInSection(1), b.section == 1 ? c.node : c.node - 1);
            EXPECT_EQ(Nodes.i_TopNodeInSection(2), b.section == 1 ? c.node + 1 : c.node);
            Get_Pile_Properties_At_Depth(Nodes.Depth_at_Node(c.node));
            EXPECT_EQ(Nodes.rd_Pile_Width, b.section == 1 ? 24.0 : 36.0);
            EXPECT_EQ(Nodes.rd_Pile_EI, b.section == 1 ? 1e6 : 1e7);
        }
    }
}

TEST(LineCoefficients, ThroughTwoPointsAndLevel) {
    double slope = 0, intercept = 0;
    Compute_Line_Coefficients(2.0, 6.0, 1.0, 9.0, slope, intercept);
    EXPECT_DOUBLE_EQ(slope, 2.0);
    EXPECT_DOUBLE_EQ(intercept, -3.0);
    Compute_Line_Coefficients(2.0, 2.0, 5.0, 5.0, slope, intercept); // no division
    EXPECT_EQ(slope, 0.0);
    EXPECT_EQ(intercept, 5.0);
}

// A tapered rectangular elastic section over 0-10: width 2 to 4, depth 3, modulus 100.
void Tapered_Rectangle(double area_top) {
    Reset_All();
    Uniform_Pile(10, 10.0, 1.0, 1.0);
    PileSection& s = Sections.PileSections(1);
    s.i_SectionType = 11;
    s.i_ElasticShape = 1;
    s.rd_ElasticModulus = 100.0;
    s.rd_WidthTop = 2.0, s.rd_WidthBottom = 4.0;
    s.rd_DepthTop = s.rd_DepthBottom = 3.0;
    s.rd_AreaTop = area_top, s.rd_AreaBottom = 12.0;
    s.rd_InertiaTop = 2.0 * 27.0 / 12.0, s.rd_InertiaBottom = 4.0 * 27.0 / 12.0;
    Get_Pile_Properties_At_Depth(5.0);
}

TEST(PileProperties, TaperedRectangleMatchingItsShape) {
    Tapered_Rectangle(6.0);
    EXPECT_DOUBLE_EQ(Nodes.rd_Pile_Width, 3.0);
    EXPECT_DOUBLE_EQ(Nodes.rd_Pile_Area, 9.0);
    EXPECT_DOUBLE_EQ(Nodes.rd_Pile_Inertia, 3.0 * 27.0 / 12.0);
    EXPECT_DOUBLE_EQ(Nodes.rd_Pile_EI, 100.0 * 3.0 * 27.0 / 12.0);
}

TEST(PileProperties, TaperedRectangleFallsBackToEquivalentDepths) {
    Tapered_Rectangle(7.0); // area 7 is not 2 x 3
    EXPECT_DOUBLE_EQ(Nodes.rd_Pile_Area, 9.5);
    const double t = (std::cbrt(12.0 * 4.5 / 3.0) + std::cbrt(12.0 * 9.0 / 3.0)) / 2.0;
    EXPECT_NEAR(Nodes.rd_Pile_Inertia, 3.0 * t * t * t / 12.0, 1e-12);
}

TEST(PileProperties, PipeWithoutWallGivesNoRingInsteadOfDividingByZero) {
    Reset_All();
    Uniform_Pile(10, 10.0, 1.0, 1.0);
    PileSection& s = Sections.PileSections(1);
    s.i_SectionType = 11;
    s.i_ElasticShape = 3;
    s.rd_ElasticModulus = 100.0;
    s.rd_WidthTop = 2.0, s.rd_WidthBottom = 4.0;
    s.rd_AreaTop = 1.0, s.rd_InertiaTop = 1.0; // inputs that match no pipe
    Get_Pile_Properties_At_Depth(5.0);
    EXPECT_TRUE(std::isfinite(Nodes.rd_Pile_Area));
    EXPECT_TRUE(std::isfinite(Nodes.rd_Pile_EI));
    EXPECT_DOUBLE_EQ(Nodes.rd_Pile_Width, 3.0);
}

// Under its memo the lookup gives the values of the table as it is at the check: a kept depth
// sets what the lookup sets (the second width only where it interpolates), and a section
// changed before the next check is read anew.
TEST(PileProperties, MemoKeepsWhatTheLookupSetsForTheTableOfTheCheck) {
    Reset_All();
    Uniform_Pile(10, 10.0, 1.0, 1.0);
    for (int e = 1; e <= 2; ++e) {
        Sections.SectionWidth(e, 1) = e == 1 ? 2.0 : 4.0;
        Sections.SectionDim2(e, 1) = e == 1 ? 1.0 : 3.0;
        Sections.SectionInertia(e, 1) = Sections.SectionModulus(e, 1) = 1.0;
        Sections.SectionArea(e, 1) = 1.0;
    }
    Check_Pile_Property_Memo();
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        Nodes.rd_Pile_Dim2 = -1.0;
        Get_Pile_Properties_At_Depth(5.0);
        EXPECT_EQ(Nodes.rd_Pile_Width, 3.0);
        EXPECT_EQ(Nodes.rd_Pile_Dim2, 2.0);
        Nodes.rd_Pile_Dim2 = -1.0;
        Get_Pile_Properties_At_Depth(10.0); // the tip: the last entry, second width untouched
        EXPECT_EQ(Nodes.rd_Pile_Width, 4.0);
        EXPECT_EQ(Nodes.rd_Pile_Dim2, -1.0);
    }
    Release_Pile_Property_Memo();

    Sections.SectionWidth(2, 1) = 6.0;
    Get_Pile_Properties_At_Depth(5.0); // no memo: computed
    EXPECT_EQ(Nodes.rd_Pile_Width, 4.0);
    Check_Pile_Property_Memo();
    Get_Pile_Properties_At_Depth(5.0);
    EXPECT_EQ(Nodes.rd_Pile_Width, 4.0);
    Sections.SectionDepth(2, 1) = 20.0; // a longer pile, checked anew
    Check_Pile_Property_Memo();
    Get_Pile_Properties_At_Depth(5.0);
    EXPECT_EQ(Nodes.rd_Pile_Width, 3.0);
    Release_Pile_Property_Memo();
}

} // namespace
} // namespace tarvo::test
