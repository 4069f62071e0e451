// Number fields of the output files: integer (Iw), fixed-point (Fw.d) and exponent (ESw.d)
// forms, the magnitude-chosen form of the report's real fields, and the spelling of values
// that are not finite. Reads and writes no program-wide data; the decimal symbol is passed in.
//
// Digits come from std::to_chars, which is independent of the process locale and rounds the
// exact binary value correctly, so a host that switches the C locale changes nothing here.
#include "output/number_fields.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace tarvo {

namespace {

/// The text right-aligned in `width` characters, or `width` asterisks when it is longer.
std::string fit(std::string text, int width) {
    if (width <= 0) return {};
    const auto w = static_cast<std::size_t>(width);
    if (text.size() > w) return std::string(w, '*');
    return std::string(w - text.size(), ' ') + text;
}

/// A negative value that rounds to zero in every written digit loses its sign, so that a
/// column never shows "-0.000" beside "0.000".
void drop_sign_of_zero(std::string& text) {
    if (text.empty() || text[0] != '-') return;
    for (std::size_t i = 1; i < text.size(); ++i) {
        const char c = text[i];
        if (c == 'e' || c == 'E') break;
        if (c >= '1' && c <= '9') return;
    }
    text.erase(0, 1);
}

void set_decimal(std::string& text, char decimal) {
    if (decimal == '.') return;
    for (char& c : text)
        if (c == '.') c = decimal;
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
    std::array<char, 400> buf{};
    const auto res = std::to_chars(buf.data(), buf.data() + buf.size(), value,
                                   std::chars_format::fixed, decimals);
    if (res.ec != std::errc{})
        return std::string(width > 0 ? static_cast<std::size_t>(width) : 0, '*');
    std::string text(buf.data(), res.ptr);
    drop_sign_of_zero(text);
    if (decimals == 0) text += '.'; // Fw.0 ends with the decimal symbol
    // The 0 before the decimal symbol of a number below 1 is optional: dropped only when the
    // number would otherwise not fit.
    if (width > 0 && text.size() > static_cast<std::size_t>(width)) {
        if (text.rfind("0.", 0) == 0)
            text.erase(0, 1);
        else if (text.rfind("-0.", 0) == 0)
            text.erase(1, 1);
    }
    set_decimal(text, decimal);
    return fit(std::move(text), width);
}

std::string Format_Exponent(double value, int width, int digits, char decimal) {
    if (!std::isfinite(value)) return Format_Not_Finite(value, width);
    if (digits < 0) digits = 0;
    std::array<char, 400> buf{};
    const auto res = std::to_chars(buf.data(), buf.data() + buf.size(), value,
                                   std::chars_format::scientific, digits);
    if (res.ec != std::errc{})
        return std::string(width > 0 ? static_cast<std::size_t>(width) : 0, '*');
    std::string text(buf.data(), res.ptr); // "-1.2345e+07"
    const auto e = text.find('e');
    std::string mantissa = text.substr(0, e);
    const int exponent = std::atoi(text.c_str() + e + 1);
    drop_sign_of_zero(mantissa);
    if (digits == 0) mantissa += '.';
    const int magnitude = std::abs(exponent);
    std::string exp_text = exponent < 0 ? "-" : "+";
    if (magnitude > 99) {
        exp_text += Format_Integer_Minimal(magnitude); // three digits, no letter E
    } else {
        exp_text = "E" + exp_text;
        if (magnitude < 10) exp_text += '0';
        exp_text += Format_Integer_Minimal(magnitude);
    }
    std::string out = mantissa + exp_text;
    set_decimal(out, decimal);
    return fit(std::move(out), width);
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
    } else if (a > std::pow(10.0, width - 3) - 1.0) {
        number = Format_Exponent(value, inner, width - 8, decimal);
    } else if (a > 1000.0) {
        number = Format_Fixed(value, inner, 0, decimal);
    } else if (a > std::pow(10.0, 9 - width)) {
        number = Format_Fixed(value, inner, width - 6, decimal);
    } else if (a >= std::pow(10.0, 7 - width)) {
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
