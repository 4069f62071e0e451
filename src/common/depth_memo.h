// Memos of the lookups by depth: the pile properties at a depth along the pile and the soil
// properties at a vertical depth keep the results they computed, keyed by the depth asked, so
// that the p-y passes of a run do not repeat them at every iteration of every case.
//
// A memo is used only while it is armed, and it is armed only after a check that compares a
// copy of everything its lookups read (the print) with the data as they are now: when any value
// differs, the memo starts a new generation and every earlier entry is stale. The p-y dispatch
// arms the memos around each p-y routine call; every other caller computes directly. A result is
// kept only when its computation recorded no error, so messages and error codes are never
// replayed from a memo; the side effects a kept lookup has (the interface flag, the pile values
// it leaves alone) are kept with it.
//
// Storage is all zero at load (generation 0 is never valid) and nothing here needs a reset:
// the print check is what makes an entry valid, from one call of the entry to the next too.
#pragma once

#include <cstdint>
#include <cstring>

namespace tarvo {

/// Copy of the data a family of lookups reads, compared in place value by value as the check
/// walks the data (bit patterns, so that a NaN or a signed zero counts as itself).
template <uint32_t Capacity> struct DataPrint {
    uint64_t word[Capacity];
    uint32_t size;
};

/// One walk of the check over the data: add() every value the lookups read, in a fixed order.
template <uint32_t Capacity> class PrintCheck {
  public:
    explicit PrintCheck(DataPrint<Capacity>& print) : print_(print) {}
    void add(double v) {
        uint64_t bits;
        std::memcpy(&bits, &v, sizeof bits);
        add_bits(bits);
    }
    void add(int32_t v) {
        add_bits(static_cast<uint64_t>(static_cast<uint32_t>(v)) | (1ull << 40));
    }
    void add(bool v) { add_bits(v ? 3ull : 2ull); }
    /// True when the data differ from the print (which now holds them); false when equal.
    /// `overflow` is set when the data did not fit, and the memo must then not be used.
    bool finish(bool& overflow) {
        overflow = overflow_;
        if (n_ != print_.size) changed_ = true;
        print_.size = n_;
        return changed_;
    }

  private:
    void add_bits(uint64_t bits) {
        if (n_ >= Capacity) {
            overflow_ = true;
            return;
        }
        if (n_ >= print_.size || print_.word[n_] != bits) {
            print_.word[n_] = bits;
            changed_ = true;
        }
        ++n_;
    }
    DataPrint<Capacity>& print_;
    uint32_t n_ = 0;
    bool changed_ = false;
    bool overflow_ = false;
};

/// Results of lookups keyed by the bit pattern of the depth: `Values` results per depth, each
/// with a held bit. Open addressing over a short probe window; a full window gives up its home
/// slot (a lost entry is only computed again).
template <uint32_t Values, uint32_t SlotBits, uint32_t PrintCapacity> struct DepthMemo {
    static constexpr uint32_t kSlots = 1u << SlotBits;
    static constexpr uint32_t kProbes = 8;

    struct Slot {
        uint64_t key;
        uint32_t generation;
        uint32_t held; // bit q: value[q] holds the result q at this depth
        uint32_t next; // the slot asked for after this one last time (a guess, checked)
        double value[Values];
    };

    uint32_t generation; // 0 until the first check; slots of another generation are stale
    uint32_t last;       // the slot found or taken last: the lookups of one node ask in a row
    bool armed;
    DataPrint<PrintCapacity> print;
    Slot slot[kSlots];

    static uint64_t key_of(double x) {
        uint64_t bits;
        std::memcpy(&bits, &x, sizeof bits);
        return bits;
    }
    static uint32_t home_of(uint64_t key) {
        key ^= key >> 30;
        key *= 0xbf58476d1ce4e5b9ull;
        key ^= key >> 27;
        key *= 0x94d049bb133111ebull;
        key ^= key >> 31;
        return static_cast<uint32_t>(key >> (64 - SlotBits));
    }

    /// After a check: a changed print (or the first check) starts a new generation.
    void arm(bool changed, bool overflow) {
        armed = !overflow;
        if (!changed && generation != 0) return;
        if (++generation == 0) { // wrapped: every slot is stale again
            for (Slot& s : slot) s.generation = 0;
            generation = 1;
        }
    }

    bool holds(uint32_t at, uint64_t key) const {
        return slot[at].generation == generation && slot[at].key == key;
    }

    /// The valid slot of depth x, or nullptr. The passes ask for the same depths in the same
    /// order at every iteration, so the slot asked last, or the one asked after it last time,
    /// is nearly always the one.
    const Slot* find(double x) {
        const uint64_t key = key_of(x);
        if (holds(last, key)) return &slot[last];
        const uint32_t guess = slot[last].next;
        if (holds(guess, key)) {
            last = guess;
            return &slot[guess];
        }
        const uint32_t home = home_of(key);
        for (uint32_t p = 0; p < kProbes; ++p) {
            const uint32_t at = (home + p) & (kSlots - 1);
            if (holds(at, key)) {
                follow(at);
                return &slot[at];
            }
        }
        return nullptr;
    }

    /// The slot of depth x, taken (with nothing held) when there is none.
    Slot& claim(double x) {
        const uint64_t key = key_of(x);
        const uint32_t home = home_of(key);
        uint32_t taken = home;
        bool found_free = false;
        if (holds(last, key)) return slot[last];
        for (uint32_t p = 0; p < kProbes; ++p) {
            const uint32_t at = (home + p) & (kSlots - 1);
            if (holds(at, key)) {
                follow(at);
                return slot[at];
            }
            if (!found_free && slot[at].generation != generation) {
                taken = at;
                found_free = true;
            }
        }
        Slot& s = slot[taken];
        s.key = key;
        s.generation = generation;
        s.held = 0;
        s.next = 0;
        follow(taken);
        return s;
    }

    /// Slot `at` is the one asked now: remember it as the successor of the one asked before.
    void follow(uint32_t at) {
        slot[last].next = at;
        last = at;
    }
};

/// tan(t), cos(t) and cos(t + π/4) of the angle t asked last (its bit pattern in `key`).
struct SlopeTrigMemo {
    uint64_t key;
    bool valid;
    double tan_t, cos_t, cos_t_quarter;
};

/// Pile properties at a depth along the pile: width, inertia, area, EI, second width (held
/// only where the lookup sets it).
inline constexpr uint32_t kPileMemoValues = 5;
/// Soil properties at a vertical depth (see soil_properties.cpp for the list).
inline constexpr uint32_t kSoilMemoValues = 11;

struct DepthMemoArea {
    // The depth table (6 columns of 2 x 20 entries), 12 values of each of 20 sections, counts.
    DepthMemo<kPileMemoValues, 10, 512> Pile;
    // Layers (3 x 40), points (8 columns of 80), group-action table (3 x 80), scalars.
    DepthMemo<kSoilMemoValues, 10, 1152> Soil;
    // The sloping-ground factors of the soft clays at every node take these of the one
    // effective slope angle of the run: a pure function of the angle, never stale.
    SlopeTrigMemo SlopeTrig;
};

inline constinit DepthMemoArea DepthMemos{};

} // namespace tarvo
