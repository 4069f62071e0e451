// Elastic subgrade p-y relation p = k b y: k interpolated between the layer's top and bottom
// moduli, so the secant modulus k b pm / ym does not depend on the deflection.
// Reads ElasticSubgradeModulus and XSoilPoint of the layer, the pile width, the multipliers and
// the node arrays; writes Es_at_Node (and Load_at_Node with soil movement) or the listed curve.
#include <string>

#include "common/nodes.h"
#include "common/options.h"
#include "common/py_state.h"
#include "common/soil_profile.h"
#include "common/text.h"
#include "common/units.h"
#include "output/errors.h"
#include "output/plot_catalogue.h"
#include "output/report.h"
#include "output/text_file.h"
#include "pile/pile_properties.h"
#include "soil/py_contract.h"
#include "soil/py_pass.h"

namespace tarvo {

void Compute_PY_Elastic_Subgrade(int32_t i_Layer) {
    PYProbe* const probe = Active_PY_Probe();
    const auto& SP = SoilProfile;
    const bool si = Options.IUNITS == IUNITS_SI;
    const int32_t top = 2 * i_Layer - 1, bottom = 2 * i_Layer;
    for (int32_t i = PYState.i_First_Node; i <= PYState.i_Last_Node; ++i) {
        const double z = PY_Vertical_Depth(i);
        const double x = z - SP.rd_Ground_Depth;
        const double k_top = SP.ElasticSubgradeModulus(top);
        const double thickness = SP.XSoilPoint(bottom) - SP.XSoilPoint(top);
        const double k = thickness != 0.0
                             ? k_top + (z - SP.XSoilPoint(top)) *
                                           (SP.ElasticSubgradeModulus(bottom) - k_top) / thickness
                             : k_top;
        const double pm = fn_pMult_at_Depth_X(z);
        if (error_set()) return;
        const double ym = fn_yMult_at_Depth_X(z);
        if (error_set()) return;
        Get_Pile_Properties_At_Depth(PY_Depth_Along_Pile(i));
        if (error_set()) return;
        const double b = Nodes.rd_Pile_Width;
        // The secant modulus of the node, the same at every deflection.
        const auto modulus = [&] { return k * b * pm / ym; };

        if (probe != nullptr) {
            // What the index computes for its curve and, in print mode, lists.
            if (!probe->Inputs(b, pm, ym) || !probe->Finite(i, {k})) return;
            if (!PY_Print_Mode()) {
                if (!PY_Usable_Y_Multiplier(ym, probe) || !probe->Modulus(i, modulus())) return;
                continue;
            }
            for (int32_t j = 1; j <= 17; ++j) {
                const double y = (j - 1) * 0.0125 * b;
                if (!probe->Finite(i, {y * ym, k * b * y * pm})) return;
            }
            continue;
        }
        if (!PY_Print_Mode()) {
            if (!PY_Usable_Y_Multiplier(ym)) return;
            Nodes.Es_at_Node(i) = modulus();
            Apply_Soil_Movement_Load(i);
            continue;
        }
        const auto& U = UnitLabels;
        const std::string depth_unit(trim_right(si ? U.UnitLabel_Deflection : U.UnitLabel_Depth));
        const double scale = si ? 1.0 : 1.0 / 12.0;
        Write_Lines(ReportFile, {"", "", "p-y Curve for Elastic Subgrade", ""});
        Write_PY_Integer("Soil Layer Number", i_Layer, 10);
        Write_PY_Value("Depth of top of Layer " + std::to_string(i_Layer) + " below pile head",
                       SP.XLayerTop(i_Layer) * scale, 3, trim_right(U.UnitLabel_Depth));
        Write_PY_Value("Depth of p-y curve below pile head", z * scale, 3, depth_unit);
        Write_PY_Value("Depth of p-y curve below ground surface", x * scale, 3, depth_unit);
        Write_PY_Value("Pile diameter", b, 3, trim_right(U.UnitLabel_Deflection));
        Write_PY_Value("Elastic subgrade modulus", k, 3, trim_right(U.UnitLabel_Subgrade));
        Write_PY_Value("p-multiplier", pm, 5);
        Write_PY_Value("y-multiplier", ym, 5);
        Write_PY_Table_Heading(Options.IUNITS);
        Write_PY_Line7(i, 17, {}, /*two_way=*/false, kLine7_Elastic_Subgrade_US,
                       kLine7_Elastic_Subgrade_SI);
        for (int32_t j = 1; j <= 17; ++j) {
            const double y = (j - 1) * 0.0125 * b;
            Write_PY_Point(j, y * ym, k * b * y * pm, kLine8_Name_Elastic_Subgrade);
        }
    }
}

} // namespace tarvo
