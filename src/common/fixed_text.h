// Fixed-length texts of the program-wide data areas (file names, titles, section names, unit
// words, soil-type codes).
//
// A `FixedText<N>` always holds exactly N characters: assigning a shorter text pads it with
// blanks, a longer one is cut at N. The characters are stored inline, so an area that holds
// texts needs no heap and is constant-initialised into zero-filled storage; a text that was
// never assigned (all zero bytes) reads as N blanks. It reads like a `std::string_view` of its
// N characters and converts to `std::string` where one is needed; a shorter FixedText widens to
// a longer one (padded), never the other way.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

namespace tarvo {

/// Length of a text line of the input data file as the readers keep it (titles, names).
inline constexpr std::size_t kTextLineLength = 256;

template <std::size_t N> class FixedText {
  public:
    constexpr FixedText() = default;
    constexpr FixedText(std::string_view text) { assign(text); }
    constexpr FixedText(const char* text) { assign(text); }
    FixedText(const std::string& text) { assign(text); }
    /// A shorter text widens, padded with blanks, so that `c ? a : b` of two lengths compiles.
    template <std::size_t M>
    requires(M < N) constexpr FixedText(const FixedText<M>& text) { assign(text.view()); }

    constexpr FixedText& operator=(std::string_view text) {
        assign(text);
        return *this;
    }
    constexpr FixedText& operator=(const char* text) {
        assign(text);
        return *this;
    }
    FixedText& operator=(const std::string& text) {
        assign(text);
        return *this;
    }

    /// The N characters.
    constexpr std::string_view view() const {
        return assigned_ ? std::string_view(chars_, N) : std::string_view(kBlanks.data(), N);
    }
    constexpr operator std::string_view() const { return view(); }
    operator std::string() const { return std::string(view()); }
    std::string str() const { return std::string(view()); }

    static constexpr std::size_t size() { return N; }
    static constexpr std::size_t length() { return N; }
    static constexpr bool empty() { return N == 0; }
    /// The characters, followed by a NUL.
    constexpr const char* data() const { return view().data(); }
    constexpr const char* c_str() const { return view().data(); }
    constexpr char operator[](std::size_t i) const { return view()[i]; }
    constexpr auto begin() const { return view().begin(); }
    constexpr auto end() const { return view().end(); }
    std::string substr(std::size_t pos, std::size_t n = std::string::npos) const {
        return std::string(view().substr(pos, n));
    }

    friend constexpr bool operator==(const FixedText& a, const FixedText& b) {
        return a.view() == b.view();
    }
    friend constexpr bool operator==(const FixedText& a, std::string_view b) {
        return a.view() == b;
    }
    friend constexpr bool operator==(const FixedText& a, const char* b) {
        return a.view() == std::string_view(b);
    }
    friend bool operator==(const FixedText& a, const std::string& b) { return a.view() == b; }

    friend std::string operator+(const FixedText& a, std::string_view b) {
        return std::string(a.view()).append(b);
    }
    friend std::string operator+(std::string_view a, const FixedText& b) {
        return std::string(a).append(b.view());
    }
    friend std::string operator+(const FixedText& a, const char* b) {
        return std::string(a.view()).append(b);
    }
    friend std::string operator+(const char* a, const FixedText& b) {
        return std::string(a).append(b.view());
    }
    friend std::string operator+(const FixedText& a, const std::string& b) {
        return std::string(a.view()).append(b);
    }
    friend std::string operator+(const std::string& a, const FixedText& b) {
        return std::string(a).append(b.view());
    }
    friend std::string operator+(std::string&& a, const FixedText& b) {
        return std::move(a.append(b.view()));
    }
    friend std::string operator+(const FixedText& a, char b) { return std::string(a.view()) + b; }

  private:
    static constexpr std::array<char, N + 1> blanks() {
        std::array<char, N + 1> b{};
        for (std::size_t i = 0; i < N; ++i) b[i] = ' ';
        return b;
    }
    static constexpr std::array<char, N + 1> kBlanks = blanks();

    constexpr void assign(std::string_view text) {
        const std::size_t n = std::min(text.size(), N);
        // The text may be a view of these characters: copy forwards, then pad.
        for (std::size_t i = 0; i < n; ++i) chars_[i] = text[i];
        for (std::size_t i = n; i < N; ++i) chars_[i] = ' ';
        assigned_ = true;
    }

    char chars_[N + 1]{}; // chars_[N] stays the terminating NUL
    bool assigned_ = false;
};

} // namespace tarvo
