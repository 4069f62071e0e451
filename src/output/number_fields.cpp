// Number fields of the output files: integer (Iw), fixed-point (Fw.d) and exponent (ESw.d)
// forms, the magnitude-chosen form of the report's real fields, and the spelling of values
// that are not finite. Reads and writes no program-wide data; the decimal symbol is passed in.
//
// Digits come from std::to_chars, which is independent of the process locale and rounds the
// exact binary value correctly, so a host that switches the C locale changes nothing here.
#include "output/number_fields.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace tarvo {

namespace {

/// The characters [b, e) right-aligned in `width` characters, or `width` asterisks when they
/// are more.
std::string Fit(const char* b, const char* e, int width) {
    if (width <= 0) return {};
    const auto w = static_cast<std::size_t>(width);
    const auto n = static_cast<std::size_t>(e - b);
    if (n > w) return std::string(w, '*');
    std::string out(w, ' ');
    std::copy(b, e, out.begin() + static_cast<std::ptrdiff_t>(w - n));
    return out;
}

std::string fit(const std::string& text, int width) {
    return Fit(text.data(), text.data() + text.size(), width);
}

/// True for a number text [b, e) that starts with "-" and whose written digits (up to an
/// exponent) are all 0: such a value loses its sign, so that a column never shows "-0.000"
/// beside "0.000".
bool Zero_With_Sign(const char* b, const char* e) {
    if (b == e || *b != '-') return false;
    for (const char* p = b + 1; p < e; ++p) {
        if (*p == 'e' || *p == 'E') break;
        if (*p >= '1' && *p <= '9') return false;
    }
    return true;
}

void Set_Decimal(char* b, char* e, char decimal) {
    if (decimal == '.') return;
    std::replace(b, e, '.', decimal);
}

/// 10 to the power n, as std::pow gives it, from a table of the powers the report fields use.
double Power_Of_Ten(int n) {
    constexpr int kLow = -40, kHigh = 40;
    static const auto table = [] {
        std::array<double, kHigh - kLow + 1> t{};
        for (int i = kLow; i <= kHigh; ++i)
            t[static_cast<std::size_t>(i - kLow)] = std::pow(10.0, i);
        return t;
    }();
    if (n < kLow || n > kHigh) return std::pow(10.0, n);
    return table[static_cast<std::size_t>(n - kLow)];
}

} // namespace

std::string Format_Not_Finite(double value, int width) {
    if (width <= 0) return {};
    const std::string word = std::isnan(value) ? "NaN" : (value < 0 ? "-Inf" : "Inf");
    const auto w = static_cast<std::size_t>(width);
    if (word.size() > w) return word.substr(0, w);
    return std::string(w - word.size(), ' ') + word;
}

std::string Format_Integer(int64_t value, int width) {
    return fit(Format_Integer_Minimal(value), width);
}

std::string Format_Integer_Minimal(int64_t value) {
    std::array<char, 32> buf{};
    const auto res = std::to_chars(buf.data(), buf.data() + buf.size(), value);
    return std::string(buf.data(), res.ptr);
}

std::string Format_Fixed(double value, int width, int decimals, char decimal) {
    if (!std::isfinite(value)) return Format_Not_Finite(value, width);
    if (decimals < 0) decimals = 0;
    std::array<char, 400> buf; // to_chars writes what it returns; nothing else is read
    const auto res = std::to_chars(buf.data(), buf.data() + buf.size() - 1, value,
                                   std::chars_format::fixed, decimals);
    if (res.ec != std::errc{})
        return std::string(width > 0 ? static_cast<std::size_t>(width) : 0, '*');
    char* b = buf.data();
    char* e = res.ptr;
    if (Zero_With_Sign(b, e)) ++b;
    if (decimals == 0) *e++ = '.'; // Fw.0 ends with the decimal symbol
    // The 0 before the decimal symbol of a number below 1 is optional: dropped only when the
    // number would otherwise not fit.
    if (width > 0 && e - b > width) {
        if (e - b >= 2 && b[0] == '0' && b[1] == '.') {
            ++b;
        } else if (e - b >= 3 && b[0] == '-' && b[1] == '0' && b[2] == '.') {
            b[1] = '-';
            ++b;
        }
    }
    Set_Decimal(b, e, decimal);
    return Fit(b, e, width);
}

std::string Format_Exponent(double value, int width, int digits, char decimal) {
    if (!std::isfinite(value)) return Format_Not_Finite(value, width);
    if (digits < 0) digits = 0;
    std::array<char, 400> buf;
    const auto res = std::to_chars(buf.data(), buf.data() + buf.size(), value,
                                   std::chars_format::scientific, digits);
    if (res.ec != std::errc{})
        return std::string(width > 0 ? static_cast<std::size_t>(width) : 0, '*');
    // "-1.2345e+07": the mantissa, then the exponent written as E+07 (three digits without E).
    char* const e = std::find(buf.data(), res.ptr, 'e');
    const char* m = buf.data();
    if (Zero_With_Sign(m, e)) ++m;
    int magnitude = 0;
    for (const char* p = e + 2; p < res.ptr; ++p) magnitude = 10 * magnitude + (*p - '0');
    const char sign = e + 1 < res.ptr ? e[1] : '+';
    std::array<char, 440> out;
    char* o = std::copy(m, static_cast<const char*>(e), out.data());
    if (digits == 0) *o++ = '.';
    if (magnitude <= 99) *o++ = 'E';
    *o++ = sign == '-' ? '-' : '+';
    if (magnitude < 10) *o++ = '0';
    o = std::to_chars(o, out.data() + out.size(), magnitude).ptr;
    Set_Decimal(out.data(), o, decimal);
    return Fit(out.data(), o, width);
}

std::string Format_Real_Field(double value, int width, char decimal) {
    if (std::isnan(value)) {
        const std::string word = "  Not-a-Number";
        const auto w = static_cast<std::size_t>(width < 0 ? 0 : width);
        if (w >= word.size()) return std::string(w - word.size(), ' ') + word;
        return word.substr(0, w);
    }
    if (std::isinf(value)) return Format_Not_Finite(value, width);

    const int inner = width - 1; // every form is a blank and then the number in W - 1
    const double a = std::fabs(value);
    std::string number;
    if (a < 1e-12) {
        number = Format_Fixed(0.0, inner, width - 8, decimal);
    } else if (a > Power_Of_Ten(width - 3) - 1.0) {
        number = Format_Exponent(value, inner, width - 8, decimal);
    } else if (a > 1000.0) {
        number = Format_Fixed(value, inner, 0, decimal);
    } else if (a > Power_Of_Ten(9 - width)) {
        number = Format_Fixed(value, inner, width - 6, decimal);
    } else if (a >= Power_Of_Ten(7 - width)) {
        number = Format_Fixed(value, inner, width - 5, decimal);
    } else {
        number = Format_Exponent(value, inner, width - 8, decimal);
    }
    if (width <= 0) return {};
    return " " + number;
}

std::string Format_Fixed_Trimmed(double value, int decimals) {
    const std::string text = Format_Fixed(value, 15, decimals, '.');
    const auto b = text.find_first_not_of(' ');
    if (b == std::string::npos) return {};
    const auto e = text.find_last_not_of(' ');
    return text.substr(b, e - b + 1);
}

} // namespace tarvo
