// The p-y pass and the dispatch by soil-type code (see py_pass.h).
#include "soil/py_pass.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/constants.h"
#include "common/nodes.h"
#include "common/pile_sections.h"
#include "common/py_state.h"
#include "common/soil_profile.h"
#include "common/text.h"
#include "common/units.h"
#include "output/errors.h"
#include "output/number_fields.h"
#include "output/report.h"
#include "output/text_file.h"
#include "soil/soil_properties.h"

namespace tarvo {

namespace {

// How a layer enters the rock bookkeeping of the pass. CountedFirst raises the count and then
// marks the layer itself as below rock, even when it is the topmost rock; CountedAfter marks the
// layer only if rock was already counted above it, then raises the count; No leaves the count
// alone but still marks a layer that has counted rock above it.
enum class Rock { No, CountedFirst, CountedAfter };

struct CodeEntry {
    void (*routine)(int32_t); // nullptr: the code names no p-y criterion
    bool sloping_family;      // two movement-direction passes on sloping ground
    Rock rock;
};

// Indexed by the soil-type code 1 to 20; "Frz Soil" and the undefined codes name no criterion.
constexpr CodeEntry kCodes[kNumSoilTypeCodes] = {
    {Compute_PY_Soft_Clay, true, Rock::No},                    // 1 SoftClay
    {Compute_PY_API_Soft_Clay, true, Rock::No},                // 2 SoftClyJ
    {Compute_PY_Stiff_Clay_Free_Water, true, Rock::No},        // 3 StfClyBW
    {Compute_PY_Stiff_Clay_No_Free_Water, true, Rock::No},     // 4 StfClyAW
    {Compute_PY_Stiff_Clay_No_Free_Water_k, true, Rock::No},   // 5 StfClyAK
    {Compute_PY_Sand, true, Rock::No},                         // 6 Sand
    {Compute_PY_API_Sand, true, Rock::No},                     // 7 API Sand
    {Compute_PY_Liquefied_Sand, false, Rock::No},              // 8 Liq Sand
    {Compute_PY_Hybrid_Liquefied_Sand, false, Rock::No},       // 9 HyLiqSnd
    {Compute_PY_Weak_Rock, false, Rock::CountedFirst},         // 10 WeakRock
    {Compute_PY_Vuggy_Limestone, false, Rock::CountedAfter},   // 11 Vuggy LS
    {Compute_PY_Piedmont_Residual, false, Rock::CountedAfter}, // 12 Piedmont
    {Compute_PY_Massive_Rock, false, Rock::CountedAfter},      // 13 MassRock
    {Compute_PY_Loess, false, Rock::No},                       // 14 KS Loess
    {Compute_PY_Cemented_Silt, true, Rock::No},                // 15 Cem Silt
    {Compute_PY_Elastic_Subgrade, false, Rock::CountedAfter},  // 16 Elast SG
    {Compute_PY_User_Curves, false, Rock::No},                 // 17 User p-y
    {nullptr, false, Rock::No},                                // 18 Frz Soil
    {nullptr, false, Rock::No},                                // 19 Undefined
    {nullptr, false, Rock::No},                                // 20 Undefined
};

// Layers of this code stay outside the rock bookkeeping altogether: they neither raise the count
// nor get marked as below rock, even when counted rock lies above them.
constexpr int32_t kUserCurvesCode = 17;

// Codes count from 1 and the table from 0, so code 17 reads kCodes[16]. A code outside the table
// gives nullptr, while codes 18 to 20 give an entry whose routine is null; callers have to test
// for both.
const CodeEntry* entry_of(int32_t code) {
    if (code < 1 || code > kNumSoilTypeCodes) return nullptr;
    return &kCodes[code - 1];
}

// Writes the message twice, to the report and to the runtime file, and sets the error code once
// both are written.
void report_runtime_error_29(int32_t L) {
    const auto& SP = SoilProfile;
    const double T = SP.XLayerBottom(L) - SP.XLayerTop(L);
    const int32_t increments = Nodes.Num_Nodes - 1;
    // A pile with a single node has no increments; its length is then shown as 0 instead of
    // dividing by zero.
    const double H = increments > 0 ? Sections.rd_PileLength / increments : 0.0;
    const std::string unit(trim_right(UnitLabels.UnitLabel_Deflection));
    // A layer of no thickness needs more increments than any count: the estimate is capped.
    const double ratio = T > 0.0 ? Sections.rd_PileLength / T : HUGE_VAL;
    // The bound on the ratio keeps the conversion to an integer in range. A pile length of 600
    // over a layer of 2.5 gives 240, while a layer of zero thickness has an infinite ratio and
    // takes the text instead.
    const std::string estimate = (std::isfinite(ratio) && ratio < 2.0e9)
                                     ? Format_Integer_Minimal(static_cast<int64_t>(ratio))
                                     : std::string("more than 500");
    const std::string layer = Format_Integer_Minimal(L);
    // Pass 0 writes to the report and pass 1 to the runtime file; the two texts differ only in the
    // line about the computation of the curves.
    for (int pass = 0; pass < 2; ++pass) {
        OutputFile& f = pass == 0 ? ReportFile : RuntimeFile;
        Write_Lines(
            f,
            {"", "", "**** Runtime Error No. 29 ****", "",
             "Problem:  The thickness of layer " + layer +
                 " was too thin to contain a nodal point.",
             pass == 0 ? "          This layer lacks a nodal point and this prevents the correct "
                         "computation of p-y curves for the layer . "
                       : "          This layer lacks a nodal point and this prevents the correct "
                         "computation of the layer's p-y curves. ",
             "          The thickness of layer " + layer + " is " + Format_Fixed_Trimmed(T, 3) +
                 " " + unit + " and the pile increment length is " + Format_Fixed_Trimmed(H, 3) +
                 " " + unit,
             "          The current number of pile increments is " +
                 Format_Integer_Minimal(increments) + ".",
             "          The estimated minimum number of increments needed to get at least one "
             "nodal point in the layer is " +
                 estimate + ".",
             "",
             "Solution: Increase the number of pile increments. Up to 500 pile increments "
             "are allowed in Tarvo.",
             "          If this error occurs with the maximum number of pile increments, you "
             "will need to combine the thinnest",
             "          soil layer with an adjacent layer.", "", ""});
    }
    Run.i_Error_Code = 229;
}

// True for a layer without a node that the pile nevertheless reaches, its last node lying deeper
// than the layer top. Layer 1, layers marked below rock and layers whose equivalent top is not
// exactly -10000.0 are exempt. The test on Num_Nodes has to stand before the depth of the last
// node is read.
bool lacks_node(int32_t L) {
    const auto& SP = SoilProfile;
    return L > 1 && SP.i_TopNodeInLayer(L) == 0 && Nodes.Num_Nodes >= 1 &&
           Nodes.Vert_Depth_at_Node(Nodes.Num_Nodes) > SP.XLayerTop(L) &&
           SP.XLayerTopEquiv(L) == -10000.0 && !SP.b_LayerBelowRock(L);
}

} // namespace

// True says only that a routine ran, not that it succeeded: an error met inside it shows in the
// error state, which the caller has to test afterwards.
bool Call_PY_Routine(int32_t i_Layer) {
    const int32_t code = SoilProfile.i_SoilTypeInLayer(i_Layer);
    const CodeEntry* e = entry_of(code);
    if (e == nullptr || e->routine == nullptr) return false;
    // The data the lookups by depth read do not change inside a routine (the write-backs of
    // the criteria touch subgrade moduli and the number of cycles, which none of them reads).
    const Depth_Memo_Scope memo;
    e->routine(i_Layer);
    return true;
}

// The guard lives until the return, so the probe is active for this one call and the next
// Call_PY_Routine finds none. As in a run, the range in PYState must be set beforehand.
bool Probe_PY_Routine(int32_t i_Layer, PYProbe& probe) {
    const CodeEntry* e = entry_of(SoilProfile.i_SoilTypeInLayer(i_Layer));
    if (e == nullptr || e->routine == nullptr) return false;
    const Active_Probe active(probe);
    e->routine(i_Layer);
    return true;
}

// Repeats the conditions under which Compute_PY_After_Solution raises Num_Rock_Layers, so the two
// have to be changed together.
bool PY_Counts_As_Rock(int32_t soil_type_code) {
    const CodeEntry* e = entry_of(soil_type_code);
    return e != nullptr && e->routine != nullptr && soil_type_code != kUserCurvesCode &&
           e->rock != Rock::No;
}

int32_t PY_Curves_Per_Depth(int32_t soil_type_code) {
    const CodeEntry* e = entry_of(soil_type_code);
    if (e == nullptr || e->routine == nullptr) return 0;
    return e->sloping_family ? 2 : 1;
}

// A negative count becomes 0, so that a loop from 1 to this value does not run at all.
int32_t Layer_Count() {
    const int32_t n = SoilProfile.i_Number_of_Layers;
    return n < 0 ? 0 : (n > kMaxLayers ? kMaxLayers : n);
}

// Layers have to be taken from the top down, because the rock count that each layer sees is built
// up by those above it. The count restarts at 0 with every pass, but b_LayerBelowRock is only ever
// set here, so marks from an earlier pass remain.
void Compute_PY_After_Solution(int32_t i_Iteration) {
    auto& SP = SoilProfile;
    PYState.Num_Rock_Layers = 0;
    for (int32_t L = 1; L <= Layer_Count(); ++L) {
        // A top node of 0 stands for a layer that holds no node; its routine is not called and it
        // is not counted as rock.
        if (SP.i_TopNodeInLayer(L) != 0) {
            PYState.i_First_Node = SP.i_TopNodeInLayer(L);
            PYState.i_Last_Node = SP.i_BottomNodeInLayer(L);
            PYState.i_Movement_Direction = 0;
            PYState.Num_Movement_Directions = 1;
            const int32_t code = SP.i_SoilTypeInLayer(L);
            const CodeEntry* e = entry_of(code);
            // The call has to stay the first operand, since user curves must be computed too and
            // only skip what follows. A true result also guarantees that e is not null in the
            // switch.
            if (Call_PY_Routine(L) && code != kUserCurvesCode) {
                if (error_set()) return;
                // Weak rock over sand over massive rock: the first is counted and marked, the sand
                // is marked with the count still 1, and the massive rock is marked and raises it
                // to 2.
                switch (e->rock) {
                case Rock::CountedFirst:
                    ++PYState.Num_Rock_Layers;
                    SP.b_LayerBelowRock(L) = true;
                    break;
                case Rock::CountedAfter:
                    // Tested before the increment; the other way round, the topmost layer of this
                    // kind would mark itself as below rock.
                    if (PYState.Num_Rock_Layers > 0) SP.b_LayerBelowRock(L) = true;
                    ++PYState.Num_Rock_Layers;
                    break;
                case Rock::No:
                    if (PYState.Num_Rock_Layers > 0) SP.b_LayerBelowRock(L) = true;
                    break;
                }
            }
        }
        if (i_Iteration == 1 && lacks_node(L)) {
            report_runtime_error_29(L);
            return;
        }
    }
}

void Compute_PY_For_All_Layers(int32_t i_Iteration) {
    Compute_PY_After_Solution(i_Iteration);
    // Only NaN is replaced, an infinite modulus stays, and after an error the moduli are left as
    // they are.
    if (i_Iteration == 1 && !error_set())
        for (int32_t i = 1; i <= std::min(Nodes.Num_Nodes, kMaxNodes); ++i)
            if (std::isnan(Nodes.Es_at_Node(i))) Nodes.Es_at_Node(i) = 0.0;
}

} // namespace tarvo
