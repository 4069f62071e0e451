// Number fields of the output files: integer (Iw), fixed-point (Fw.d) and exponent (ESw.d)
// forms, the magnitude-chosen form of the report's real fields, and the spelling of values
// that are not finite. Reads and writes no program-wide data; the decimal symbol is passed in.
//
// Digits come from std::to_chars, which is independent of the process locale and rounds the
// exact binary value correctly, so a host that switches the C locale changes nothing here.
// Every form is composed in a buffer on the stack and copied into its field; the std::string
// forms wrap the in-place writers.
#include "output/number_fields.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace tarvo {

namespace {

// Room for any fixed-point form of a double with the decimals the writers ask for; a form that
// does not fit is a field of asterisks.
constexpr std::size_t kFormBuffer = 400;

std::size_t field_width(int width) {
    return width > 0 ? static_cast<std::size_t>(width) : 0;
}

/// The text right-aligned in the field, or asterisks when it is longer.
std::size_t fit(char* out, const char* text, std::size_t n, int width) {
    const std::size_t w = field_width(width);
    if (n > w) {
        std::memset(out, '*', w);
    } else {
        std::memset(out, ' ', w - n);
        std::memcpy(out + (w - n), text, n);
    }
    return w;
}

std::size_t stars(char* out, int width) {
    const std::size_t w = field_width(width);
    std::memset(out, '*', w);
    return w;
}

/// A negative value that rounds to zero in every written digit loses its sign, so that a
/// column never shows "-0.000" beside "0.000". Returns the new start of the text.
char* drop_sign_of_zero(char* b, const char* e) {
    if (b == e || *b != '-') return b;
    for (const char* c = b + 1; c < e; ++c)
        if (*c >= '1' && *c <= '9') return b;
    return b + 1;
}

void set_decimal(char* b, const char* e, char decimal) {
    if (decimal == '.') return;
    for (char* c = b; c < e; ++c)
        if (*c == '.') *c = decimal;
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

std::size_t Put_Not_Finite(char* out, double value, int width) {
    const std::string_view word = std::isnan(value) ? "NaN" : (value < 0 ? "-Inf" : "Inf");
    const std::size_t w = field_width(width);
    if (word.size() > w) {
        std::memcpy(out, word.data(), w);
        return w;
    }
    return fit(out, word.data(), word.size(), width);
}

std::size_t Put_Integer(char* out, int64_t value, int width) {
    char buf[32];
    const auto res = std::to_chars(buf, buf + sizeof buf, value);
    return fit(out, buf, static_cast<std::size_t>(res.ptr - buf), width);
}

std::size_t Put_Fixed(char* out, double value, int width, int decimals, char decimal) {
    if (!std::isfinite(value)) return Put_Not_Finite(out, value, width);
    if (decimals < 0) decimals = 0;
    char buf[kFormBuffer + 1]; // one more for the point of Fw.0
    const auto res =
        std::to_chars(buf, buf + kFormBuffer, value, std::chars_format::fixed, decimals);
    if (res.ec != std::errc{}) return stars(out, width);
    char* b = drop_sign_of_zero(buf, res.ptr);
    char* e = res.ptr;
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
    set_decimal(b, e, decimal);
    return fit(out, b, static_cast<std::size_t>(e - b), width);
}

std::size_t Put_Exponent(char* out, double value, int width, int digits, char decimal) {
    if (!std::isfinite(value)) return Put_Not_Finite(out, value, width);
    if (digits < 0) digits = 0;
    char buf[kFormBuffer];
    const auto res =
        std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, digits);
    if (res.ec != std::errc{}) return stars(out, width);
    // "-1.2345e+07": mantissa, then the exponent with its sign.
    char* const e_pos = std::find(buf, res.ptr, 'e');
    int exponent = 0;
    for (const char* c = e_pos + 2; c < res.ptr; ++c) exponent = exponent * 10 + (*c - '0');
    const bool negative_exponent = e_pos + 1 < res.ptr && e_pos[1] == '-';

    char form[kFormBuffer + 8];
    const char* const m = drop_sign_of_zero(buf, e_pos);
    std::size_t n = static_cast<std::size_t>(e_pos - m);
    std::memcpy(form, m, n);
    if (digits == 0) form[n++] = '.';
    set_decimal(form, form + n, decimal);
    if (exponent > 99) {
        form[n++] = negative_exponent ? '-' : '+'; // three digits, no letter E
        form[n++] = static_cast<char>('0' + exponent / 100);
        form[n++] = static_cast<char>('0' + exponent / 10 % 10);
        form[n++] = static_cast<char>('0' + exponent % 10);
    } else {
        form[n++] = 'E';
        form[n++] = negative_exponent ? '-' : '+';
        form[n++] = static_cast<char>('0' + exponent / 10);
        form[n++] = static_cast<char>('0' + exponent % 10);
    }
    return fit(out, form, n, width);
}

std::size_t Put_Real_Field(char* out, double value, int width, char decimal) {
    const std::size_t w = field_width(width);
    if (std::isnan(value)) {
        constexpr std::string_view word = "  Not-a-Number";
        if (w >= word.size()) return fit(out, word.data(), word.size(), width);
        std::memcpy(out, word.data(), w);
        return w;
    }
    if (std::isinf(value)) return Put_Not_Finite(out, value, width);
    if (w == 0) return 0;

    // Every form is a blank and then the number in W - 1.
    out[0] = ' ';
    char* const number = out + 1;
    const int inner = width - 1;
    const double a = std::fabs(value);
    if (a < 1e-12) {
        Put_Fixed(number, 0.0, inner, width - 8, decimal);
    } else if (a > Power_Of_Ten(width - 3) - 1.0) {
        Put_Exponent(number, value, inner, width - 8, decimal);
    } else if (a > 1000.0) {
        Put_Fixed(number, value, inner, 0, decimal);
    } else if (a > Power_Of_Ten(9 - width)) {
        Put_Fixed(number, value, inner, width - 6, decimal);
    } else if (a >= Power_Of_Ten(7 - width)) {
        Put_Fixed(number, value, inner, width - 5, decimal);
    } else {
        Put_Exponent(number, value, inner, width - 8, decimal);
    }
    return w;
}

std::string Format_Not_Finite(double value, int width) {
    std::string text(field_width(width), ' ');
    Put_Not_Finite(text.data(), value, width);
    return text;
}

std::string Format_Integer(int64_t value, int width) {
    std::string text(field_width(width), ' ');
    Put_Integer(text.data(), value, width);
    return text;
}

std::string Format_Integer_Minimal(int64_t value) {
    char buf[32];
    const auto res = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, res.ptr);
}

std::string Format_Fixed(double value, int width, int decimals, char decimal) {
    std::string text(field_width(width), ' ');
    Put_Fixed(text.data(), value, width, decimals, decimal);
    return text;
}

std::string Format_Exponent(double value, int width, int digits, char decimal) {
    std::string text(field_width(width), ' ');
    Put_Exponent(text.data(), value, width, digits, decimal);
    return text;
}

std::string Format_Real_Field(double value, int width, char decimal) {
    std::string text(field_width(width), ' ');
    Put_Real_Field(text.data(), value, width, decimal);
    return text;
}

std::string Format_Fixed_Trimmed(double value, int decimals) {
    char field[15];
    Put_Fixed(field, value, 15, decimals, '.');
    const std::string_view text(field, sizeof field);
    const auto b = text.find_first_not_of(' ');
    if (b == std::string_view::npos) return {};
    const auto e = text.find_last_not_of(' ');
    return std::string(text.substr(b, e - b + 1));
}

} // namespace tarvo
