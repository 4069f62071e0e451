// Conversion of the stored input to internal units, once per run after the input echo.
#pragma once

namespace tarvo {

/// US customary input: lengths along the pile from feet to inches, unit weights from pcf to
/// lb/in3, soil strengths from psf to psi. Does nothing once `b_Units_Converted` is set, and
/// sets it.
void Convert_Units_USCS();

/// SI input is used as read: only sets `b_Units_Converted`.
void Convert_Units_SI();

} // namespace tarvo
