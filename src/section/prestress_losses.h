// Prestress of a prestressed section after losses: the initial strains of concrete and strands,
// the estimated axial capacities and cracking load, and a nominal moment estimate by the PCI
// equations, with the loss block of the report (once per section).
#pragma once

namespace tarvo {

/// From the slice areas of the station in hand: `rd_StrandSteelArea`, `rd_ConcretePrestrain`,
/// `rd_StrandPrestrain`, `rd_AxialCompCapacity`, `rd_AxialTensCapacity`, `rd_CrackingLoad` and
/// `MnEstimate_Label`; clears `SliceStrain` and sets `i_CurvePoint` to 1. Runtime Error 14 (no
/// concrete area) or 15 (no strand area) leaves the earlier state. Writes the loss block when
/// `b_PrestressReportPrinted` is false, then sets it; Input Data Error 93 instead when an area
/// or a value of the block is not a number.
void Calc_Bending_Strains_Due_To_Prestressing();

} // namespace tarvo
