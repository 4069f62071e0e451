// Number fields: every number written by the engine goes through these. They are built on
// std::to_chars, so the process locale of the host never changes a digit; the decimal symbol
// is an argument, chosen by the run's Decimal_Mode for the report and runtime files and always
// a point in the plot file and in text formatted before it is written.
//
// A value that does not fit its field is a field of asterisks. Not-a-number and infinite values
// are spelled "NaN", "Inf" or "-Inf", right-justified in the field (except where
// Write_Real_Field has its own "Not-a-Number" rule).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace tarvo {

// In-place writers: each writes its form into `out`, which has room for `width` characters,
// and returns the number written, always max(width, 0). They allocate nothing; the report and
// plot writers put their fields straight into the line being composed.
std::size_t Put_Integer(char* out, int64_t value, int width);
std::size_t Put_Fixed(char* out, double value, int width, int decimals, char decimal = '.');
std::size_t Put_Exponent(char* out, double value, int width, int digits, char decimal = '.');
std::size_t Put_Real_Field(char* out, double value, int width, char decimal);
std::size_t Put_Not_Finite(char* out, double value, int width);

/// Iw: the integer right-aligned in `width` characters.
std::string Format_Integer(int64_t value, int width);

/// I0: the integer with no leading blanks.
std::string Format_Integer_Minimal(int64_t value);

/// Fw.d: fixed-point, `decimals` digits after the decimal symbol, right-aligned in `width`.
/// A number below 1 in magnitude has a 0 before the decimal symbol when there is room.
std::string Format_Fixed(double value, int width, int decimals, char decimal = '.');

/// ESw.d: one non-zero digit, the decimal symbol, `digits` digits, then E, the exponent sign
/// and two digits (three digits without the E for exponents beyond 99), right-aligned.
std::string Format_Exponent(double value, int width, int digits, char decimal = '.');

/// The form of Write_Real_Field (zero, fixed or exponent form chosen by magnitude).
std::string Format_Real_Field(double value, int width, char decimal);

/// Fixed-point with `decimals` decimals in 15 characters, stripped of blanks, with a point:
/// for numbers formatted into text before they are written.
std::string Format_Fixed_Trimmed(double value, int decimals);

/// The spelling of a value that is not finite ("NaN", "Inf", "-Inf") right-aligned in `width`,
/// cut to `width` characters when longer.
std::string Format_Not_Finite(double value, int width);

} // namespace tarvo
