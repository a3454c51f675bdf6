#pragma once
// Where UAX #14 lets a line end in text that is not set in ideograph cells: between two
// characters that touch, and between two that spaces separate. Mandatory breaks, spaces and
// combining marks are the tokenizer's (a mark takes the class of its base, rule LB9), so
// the rules here see only the bases of clusters. South East Asian scripts are read as AL:
// without a dictionary their words are not found.

#include "layout/UnicodeClasses.h"

namespace layout {

// What the rules need to know of the text before a place.
struct BreakContext {
    BreakClass before = BreakClass::AL;      // the last base before the place
    BreakClass beforeThat = BreakClass::AL;  // the base before that (rule LB21a)
    bool beforeEastAsian = false;            // `before` is East Asian F, W or H (LB30)
    unsigned regionalRun = 0;  // regional indicators that end at `before` (LB30a)
    bool wordStart = false;    // `before` begins the text or follows a space (LB20a)
};

// Whether a line may end between the base `context.before` and the touching base `after`.
bool BreakBetween(const BreakContext& context, const CharClass& after);

// Whether a line may not end at the spaces between a base of class `before` and one of
// class `after`: a closing mark or a `!`, `;` or `/` is never put at the start of a line,
// and an opening bracket never ends one, whatever spaces come between (rules LB13-LB17).
bool GluedAcrossSpaces(BreakClass before, BreakClass after);

// The context at the first base of a run of text: after a space or at the text's start.
BreakContext StartContext(const CharClass& first);
// The context after `c` when it follows `context`.
BreakContext Advance(const BreakContext& context, const CharClass& c);

}  // namespace layout
