// The sub-readers of the SECTIONS block: material, reinforcement, strand, elastic and
// elastic-plastic lines of the current section (`Sections.i_CurrentSection`), and the strand
// property table. Each returns with the run's error code set on failure.
#pragma once

#include <cstdint>

namespace tarvo {

void Read_Concrete_Properties();
void Read_Rebar_Properties();
void Read_Confinement_Properties();
void Read_Prestressing_Strands();
void Read_Elastic_Section();
void Read_Elastic_Plastic_Section();

/// Strand grade `grade` (0 to 5) and size code `size`: sets the section's `rd_StrandFpu` and
/// `rd_RebarModulus`, and the diameter and area of strand `index`; a pair outside the table
/// sets no diameter or area.
void Get_Strand_Properties(int32_t grade, int32_t size, int32_t index);

/// True when the strand table holds an entry for the grade and size code.
bool fn_Strand_Size_Known(int32_t grade, int32_t size);

} // namespace tarvo
