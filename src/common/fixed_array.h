// One-based fixed-capacity arrays for the program-wide data areas.
//
// The engine's formulas are written with node 1 at the pile head and layer 1 at the top, so
// tables are indexed from 1. Indices are checked when TARVO_BOUNDS_CHECK is defined (Debug and
// every test build): a write past a capacity aborts with the table's bounds instead of
// silently corrupting its neighbour. Storage is inline, so an area that holds these arrays
// lives in static storage and nothing is allocated during a run.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace tarvo {

[[noreturn]] inline void bounds_failure(long index, long capacity, int dim) {
    std::fprintf(stderr, "tarvo: index %ld outside 1..%ld (dimension %d) of a fixed table\n", index,
                 capacity, dim);
    std::abort();
}

#if defined(TARVO_BOUNDS_CHECK)
#define TARVO_CHECK_INDEX(i, n, dim)                                                               \
    do {                                                                                           \
        if ((i) < 1 || (i) > static_cast<long>(n)) ::tarvo::bounds_failure((i), (n), (dim));       \
    } while (0)
#else
#define TARVO_CHECK_INDEX(i, n, dim)                                                               \
    do {                                                                                           \
    } while (0)
#endif

/// Array of N values indexed 1..N.
template <typename T, std::size_t N> struct Array1 {
    std::array<T, N> data{};

    static constexpr std::size_t capacity() { return N; }
    T& operator()(long i) {
        TARVO_CHECK_INDEX(i, N, 1);
        return data[static_cast<std::size_t>(i - 1)];
    }
    const T& operator()(long i) const {
        TARVO_CHECK_INDEX(i, N, 1);
        return data[static_cast<std::size_t>(i - 1)];
    }
    void fill(const T& v) { data.fill(v); }
    T* begin() { return data.data(); }
    T* end() { return data.data() + N; }
    const T* begin() const { return data.data(); }
    const T* end() const { return data.data() + N; }
};

/// Table of N1 x N2 values indexed (1..N1, 1..N2).
template <typename T, std::size_t N1, std::size_t N2> struct Array2 {
    std::array<T, N1 * N2> data{};

    T& operator()(long i, long j) {
        TARVO_CHECK_INDEX(i, N1, 1);
        TARVO_CHECK_INDEX(j, N2, 2);
        return data[static_cast<std::size_t>((i - 1) * static_cast<long>(N2) + (j - 1))];
    }
    const T& operator()(long i, long j) const {
        TARVO_CHECK_INDEX(i, N1, 1);
        TARVO_CHECK_INDEX(j, N2, 2);
        return data[static_cast<std::size_t>((i - 1) * static_cast<long>(N2) + (j - 1))];
    }
    void fill(const T& v) { data.fill(v); }
};

/// Table of N1 x N2 x N3 values indexed (1..N1, 1..N2, 1..N3).
template <typename T, std::size_t N1, std::size_t N2, std::size_t N3> struct Array3 {
    std::array<T, N1 * N2 * N3> data{};

    T& operator()(long i, long j, long k) {
        TARVO_CHECK_INDEX(i, N1, 1);
        TARVO_CHECK_INDEX(j, N2, 2);
        TARVO_CHECK_INDEX(k, N3, 3);
        return data[offset(i, j, k)];
    }
    const T& operator()(long i, long j, long k) const {
        TARVO_CHECK_INDEX(i, N1, 1);
        TARVO_CHECK_INDEX(j, N2, 2);
        TARVO_CHECK_INDEX(k, N3, 3);
        return data[offset(i, j, k)];
    }
    void fill(const T& v) { data.fill(v); }

  private:
    static std::size_t offset(long i, long j, long k) {
        return static_cast<std::size_t>(
            ((i - 1) * static_cast<long>(N2) + (j - 1)) * static_cast<long>(N3) + (k - 1));
    }
};

/// Array1 that marks how far it was written: every index handed out for writing raises the
/// mark, so that the reset a call starts with clears entries 1..mark, not the whole capacity.
/// Reads through a const reference (`std::as_const`, `value`) leave the mark alone; any other
/// access marks the entry, which is always safe (a mark too high only clears more).
template <typename T, std::size_t N> struct MarkedArray1 {
    std::array<T, N> data{};
    std::size_t written = 0; // entries above this index hold T{}

    static constexpr std::size_t capacity() { return N; }
    T& operator()(long i) {
        TARVO_CHECK_INDEX(i, N, 1);
        const auto u = static_cast<std::size_t>(i);
        if (u > written) written = u;
        return data[u - 1];
    }
    const T& operator()(long i) const {
        TARVO_CHECK_INDEX(i, N, 1);
        return data[static_cast<std::size_t>(i - 1)];
    }
    const T& value(long i) const { return (*this)(i); }
    /// Highest index that can hold a value other than T{}.
    long written_extent() const { return static_cast<long>(written); }
    void fill(const T& v) {
        data.fill(v);
        written = N;
    }
    /// Entries 1..mark := T{}; the mark drops to 0.
    void clear_written() {
        std::fill(data.begin(), data.begin() + static_cast<std::ptrdiff_t>(written), T{});
        written = 0;
    }
};

/// Table (1..N1, 1..N2) that marks the highest row and column handed out for writing (see
/// MarkedArray1); `clear_written` clears the block (1..rows, 1..columns) and drops the marks.
/// Stored column by column: its writers fill one column (one load case) at a time, so a
/// column's entries share their pages.
template <typename T, std::size_t N1, std::size_t N2> struct MarkedArray2 {
    std::array<T, N1 * N2> data{};
    std::size_t written_rows = 0;
    std::size_t written_columns = 0;

    T& operator()(long i, long j) {
        TARVO_CHECK_INDEX(i, N1, 1);
        TARVO_CHECK_INDEX(j, N2, 2);
        const auto u = static_cast<std::size_t>(i);
        const auto v = static_cast<std::size_t>(j);
        if (u > written_rows) written_rows = u;
        if (v > written_columns) written_columns = v;
        return data[(v - 1) * N1 + (u - 1)];
    }
    const T& operator()(long i, long j) const {
        TARVO_CHECK_INDEX(i, N1, 1);
        TARVO_CHECK_INDEX(j, N2, 2);
        return data[static_cast<std::size_t>((j - 1) * static_cast<long>(N1) + (i - 1))];
    }
    const T& value(long i, long j) const { return (*this)(i, j); }
    void fill(const T& v) {
        data.fill(v);
        written_rows = N1;
        written_columns = N2;
    }
    void clear_written() {
        for (std::size_t j = 0; j < written_columns; ++j)
            std::fill_n(data.begin() + static_cast<std::ptrdiff_t>(j * N1), written_rows, T{});
        written_rows = 0;
        written_columns = 0;
    }
};

/// Rebuild an area in place from its default member initialisers: the state of a fresh process
/// (tests start from it). Areas are megabytes, so they are never reset by assigning a temporary
/// (which would land on the stack). The entry calls this for the small areas on every call
/// after the first of a process; the first call finds the constant initialisation in place.
template <typename Area> void reset_in_place(Area& area) {
    std::destroy_at(&area);
    std::construct_at(&area);
}

} // namespace tarvo
