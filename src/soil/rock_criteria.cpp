// Pieces shared by the rock and residual-soil criteria (see rock_criteria.h).
#include "soil/rock_criteria.h"

#include <string>

#include "common/nodes.h"
#include "common/options.h"
#include "common/run_state.h"
#include "common/soil_profile.h"
#include "common/units.h"
#include "common/written_depth.h"
#include "output/errors.h"
#include "output/number_fields.h"
#include "output/report.h"
#include "output/text_file.h"
#include "pile/pile_properties.h"
#include "soil/py_contract.h"

namespace tarvo {

namespace {

void end_with_unit(std::string_view unit) {
    if (unit.empty())
        ReportFile.line();
    else
        ReportFile.line(" " + std::string(unit));
}

} // namespace

// The multipliers are looked up by vertical depth but the pile properties by depth along the pile,
// which differ on a battered pile. The width is read from Nodes only after the property lookup has
// run and the error test has passed; on false, r.b keeps its former value while the other fields
// are already filled.
bool Start_Rock_Index(int32_t i, RockIndex& r) {
    r.x = PY_Depth_Along_Pile(i);
    r.xv = PY_Vertical_Depth(i);
    r.pm = fn_pMult_at_Depth_X(r.xv);
    r.ym = fn_yMult_at_Depth_X(r.xv);
    Get_Pile_Properties_At_Depth(r.x);
    if (error_set()) return false;
    r.b = Nodes.rd_Pile_Width;
    return true;
}

bool Rock_SI() {
    return Options.IUNITS == IUNITS_SI;
}

// Compares by the written-depth rule instead of exact equality, so that this test and the placing
// of nodes agree about a depth at the interface.
bool At_Layer_Top(int32_t i_Layer, double xv) {
    return On_Written_Depth(xv, SoilProfile.XLayerTop(i_Layer));
}

void Write_PY_Exponent(std::string_view label, double value, int digits, std::string_view unit) {
    Write_Label(label);
    ReportFile.write(Format_Exponent(value, 12, digits, decimal_symbol()));
    end_with_unit(unit);
}

// The label leaves the report line open, and end_with_unit closes it, with or without a unit.
void Write_PY_Field(std::string_view label, double value, std::string_view unit) {
    Write_Label(label);
    Write_Real_Field(value, 12);
    end_with_unit(unit);
}

void Write_PY_Text(std::string_view label, std::string_view text) {
    Write_Label(label);
    ReportFile.line(text);
}

} // namespace tarvo
