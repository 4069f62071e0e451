// Records of the usual section types in input units (psi, in; the length already converted to
// inches), written into section 1 of the program-wide sections. Shared by the section tests
// and the section benchmarks; free of any test framework.
#pragma once

#include <cstdint>

#include "common/pile_sections.h"

namespace tarvo::testing {

struct SectionRecordBuilders {
    static PileSection& sec() { return Sections.PileSections(1); }

    /// Concrete of f'c 4000 psi with Grade 60 bars (the bars themselves are not set).
    static void concrete_and_bars(PileSection& s) {
        s.rd_ConcreteFc = 4000.0;
        s.rd_MaxAggregateSize = 0.75;
        s.rd_RebarFy = 60000.0;
        s.rd_RebarModulus = 29.0e6;
    }
    /// A rectangular concrete pile (type 0), 20 ft long, depth x width in, without bars.
    static void rectangular(double depth, double width) {
        PileSection& s = sec();
        s.i_SectionType = 0;
        s.rd_Length = 240.0;
        s.rd_SectionDepth = s.rd_Diameter = depth;
        s.rd_SectionWidth = width;
        concrete_and_bars(s);
    }
    /// A drilled shaft of type `type`, 36 in, 40 ft long, with `bundles` bundles of `per` bars
    /// of diameter `d` and area `area` on a circle, cover 3 in.
    static void shaft(int32_t type, int32_t bundles, int32_t per, double d, double area) {
        PileSection& s = sec();
        s.i_SectionType = type;
        s.rd_Length = 480.0;
        s.rd_Diameter = 36.0;
        concrete_and_bars(s);
        s.b_CircularRebar = true;
        s.Num_BarBundles = bundles;
        s.i_BarsPerBundle = per;
        s.Num_SectionBars = bundles * per;
        s.rd_RebarDiameter = d;
        s.rd_RebarArea = area;
        s.rd_ConcreteCover = 3.0;
    }
    /// A steel pipe (type 4), 40 ft long, of diameter D and wall t, Fy 36 ksi.
    static void steel_pipe(double D, double t) {
        PileSection& s = sec();
        s.i_SectionType = 4;
        s.rd_Length = 480.0;
        s.rd_Diameter = D;
        s.rd_WallThickness = t;
        s.rd_SteelFy = 36000.0;
        s.rd_SteelModulus = 29.0e6;
    }
    /// An H pile of type `type` (15 strong, 16 weak axis), 40 ft long, 14.7 x 13.83 in with
    /// flanges and web of 0.615 in, Fy 50 ksi.
    static void h_pile(int32_t type) {
        PileSection& s = sec();
        s.i_SectionType = type;
        s.rd_Length = 480.0;
        s.rd_SectionWidth = 14.7;
        s.rd_SectionDepth = 13.83;
        s.rd_FlangeThickness = 0.615;
        s.rd_WebThickness = 0.615;
        s.rd_SteelFy = 50000.0;
        s.rd_SteelModulus = 29.0e6;
    }
};

} // namespace tarvo::testing
