// The soil profile: layers as parallel arrays with two property points per layer
// (point 2a - 1 the top and 2a the bottom of layer a). Written by the input reader; read by
// the soil criteria, run control and the echo.
#pragma once

#include <cstdint>
#include <string>

#include "common/fixed_array.h"

namespace tarvo {

inline constexpr int32_t kMaxLayers = 40;
inline constexpr int32_t kMaxPropertyPoints = 2 * kMaxLayers; // 80
inline constexpr int32_t kMaxUserPYCurves = 2 * kMaxLayers;   // 80, two per layer
inline constexpr int32_t kMaxUserPYPoints = 50;

struct SoilProfileArea {
    int32_t i_Number_of_Layers = 0;
    Array1<int32_t, kMaxLayers> i_SoilTypeInLayer;
    // 80 entries: the echo writes entry N + 1 for N = 40 layers, and the conversion converts
    // all 80.
    Array1<double, kMaxPropertyPoints> XLayerTop;
    Array1<double, kMaxPropertyPoints> XLayerBottom;
    Array1<double, kMaxLayers> XLayerTopEquiv;
    Array1<bool, kMaxLayers> b_LayerBelowRock;
    Array1<int32_t, kMaxLayers> i_TopNodeInLayer;
    Array1<int32_t, kMaxLayers> i_BottomNodeInLayer;

    int32_t Num_Soil_Points = 0;       // 2 x layers: rows of the property table
    int32_t Num_UnitWeight_Points = 0; // = Num_Soil_Points
    double rd_Ground_Depth = 0.0;      // top of layer 1 below the pile head
    // Per-layer initial modulus k (codes 3, 5, 6, 7, 15) or rock modulus Eir (code 10).
    Array1<double, kMaxLayers> SubgradeK_Top;
    Array1<double, kMaxLayers> SubgradeK_Bottom;

    // Property points k = 1..Num_Soil_Points (2a - 1 top, 2a bottom of layer a).
    Array1<double, kMaxPropertyPoints> XSoilPoint;
    Array1<double, kMaxPropertyPoints> XUnitWeight;
    Array1<double, kMaxPropertyPoints> UnitWeight;
    Array1<double, kMaxPropertyPoints> CohesionOrQu;
    Array1<double, kMaxPropertyPoints> FrictionAngle;
    Array1<double, kMaxPropertyPoints> Epsilon50;
    Array1<double, kMaxPropertyPoints> J_Factor;
    Array1<double, kMaxPropertyPoints> RQD;
    Array1<double, kMaxPropertyPoints> k_rm;
    Array1<double, kMaxPropertyPoints> SPT_N;
    Array1<double, kMaxPropertyPoints> ResidualStrength;
    Array1<double, kMaxPropertyPoints> ConeTipQc;
    Array1<double, kMaxPropertyPoints> DilatometerModulus;
    Array1<double, kMaxPropertyPoints> PressuremeterModulus;
    Array1<double, kMaxPropertyPoints> ElasticSubgradeModulus;
    Array1<double, kMaxPropertyPoints> QuMassiveRock;
    Array1<double, kMaxPropertyPoints> PoissonRatio;
    Array1<double, kMaxPropertyPoints> GSI;
    Array1<double, kMaxPropertyPoints> IntactRockModulus;
    Array1<double, kMaxPropertyPoints> RockMassModulus;
    Array1<int32_t, kMaxPropertyPoints> i_RockType;      // 1 to 71 (MassRock)
    Array1<int32_t, kMaxPropertyPoints> i_FieldTestType; // 1 SPT, 2 CPT, 3 DMT, 4 PMT
    // Hoek-Brown constant mi of each point: set by the soil echo for massive-rock layers
    // (both points of the layer), read by the massive-rock criterion.
    Array1<double, kMaxPropertyPoints> Mi_HoekBrown;

    // User-input p-y curves of "User p-y" layers: curve 2a - 1 at the top, 2a at the bottom.
    Array1<double, kMaxUserPYCurves> XUserPYCurve;
    Array1<int32_t, kMaxUserPYCurves> Num_UserPY_Points;
    Array2<double, kMaxUserPYCurves, kMaxUserPYPoints> y_UserPY;
    Array2<double, kMaxUserPYCurves, kMaxUserPYPoints> p_UserPY;

    void reset() { reset_in_place(*this); }
};

inline constinit SoilProfileArea SoilProfile;

} // namespace tarvo
