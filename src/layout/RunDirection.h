#pragma once
// Where a run of proportional text must end so that all of it is set at one embedding level
// of UAX #9: between letters of the two directions, between right-to-left letters and
// digits either way round, between Arabic-Indic digits and anything strong but themselves,
// and around the codes that open or close an embedding. Neutrals go with the run they are
// in. Text of one direction alone, as nearly every book is, is never cut here.

#include <cstdint>

#include "layout/UnicodeClasses.h"

namespace layout {

class RunDirection {
public:
    // Whether the base of a cluster of class `c` may join the run read so far; when it may,
    // it is taken in.
    bool Takes(BidiClass c) {
        const Seen next = SeenOf(c);
        if (next == Seen::None) return seen_ != Seen::Explicit;
        if (seen_ == Seen::None) {
            seen_ = next;
            return true;
        }
        if (!Joins(seen_, next)) return false;
        // Digits after letters from the left take the letters' level: the run stays theirs.
        if (seen_ == Seen::Digits) seen_ = next;
        return true;
    }

private:
    enum class Seen : std::uint8_t { None, Left, Right, Digits, ArabicDigits, Explicit };

    static Seen SeenOf(BidiClass c) {
        if (c == BidiClass::L) return Seen::Left;
        if (IsRightToLeft(c)) return Seen::Right;
        if (c == BidiClass::EN) return Seen::Digits;
        if (c == BidiClass::AN) return Seen::ArabicDigits;
        return IsExplicitBidi(c) ? Seen::Explicit : Seen::None;
    }

    static bool Joins(Seen run, Seen next) {
        if (run == next) return run != Seen::Explicit;
        return (run == Seen::Left && next == Seen::Digits) ||
               (run == Seen::Digits && next == Seen::Left);
    }

    Seen seen_ = Seen::None;
};

}  // namespace layout
