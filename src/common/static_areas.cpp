// Compile-time checks of the program-wide data areas. Each is defined `constinit` in its header,
// so it is constant-initialised: loading the library runs no code for it and writes none of its
// pages. Each is also trivially destructible: it holds no heap text (fixed texts are
// FixedText) and nothing runs for it when the library is unloaded.
#include <type_traits>

#include "common/analysis_control.h"
#include "common/batter_slope.h"
#include "common/constants.h"
#include "common/depth_memo.h"
#include "common/further_results.h"
#include "common/loading.h"
#include "common/nodes.h"
#include "common/options.h"
#include "common/pile_sections.h"
#include "common/py_modifiers.h"
#include "common/py_output_request.h"
#include "common/py_state.h"
#include "common/results_tables.h"
#include "common/run_state.h"
#include "common/section_tables.h"
#include "common/section_work.h"
#include "common/soil_profile.h"
#include "common/tip_shear.h"
#include "common/units.h"

namespace tarvo {

template <typename... Areas>
constexpr bool kTriviallyDestructible = (std::is_trivially_destructible_v<Areas> && ...);

static_assert(
    kTriviallyDestructible<FoundationStiffnessControlArea, PushoverControlArea, BucklingControlArea,
                           BatterSlopeArea, ConstantsArea, DepthMemoArea, LoadingArea, NodeArea,
                           OptionsArea, PileSectionsArea, PYModifierTableArea, PYOutputArea,
                           PYStateArea, ResultsArea, RunStateArea, SectionTablesArea,
                           SectionWorkArea, SoilProfileArea, TipShearArea, UnitLabelsArea>,
    "a program-wide data area must hold no heap member");

} // namespace tarvo
