#include "layout/UnicodeLineBreak.h"

#include <initializer_list>

namespace layout {
namespace {

using enum BreakClass;

bool In(BreakClass c, std::initializer_list<BreakClass> set) {
    for (BreakClass member : set)
        if (c == member) return true;
    return false;
}

bool IsHangul(BreakClass c) { return In(c, {JL, JV, JT, H2, H3}); }

// Rules LB11 to LB21b: the joiners, glue, closing and opening punctuation, quotation
// marks and the classes that break only on one side. Set when the pair is decided.
bool PunctuationRules(const BreakContext& context, BreakClass b, bool& allowed) {
    const BreakClass a = context.before;
    allowed = false;
    if (a == WJ || b == WJ || b == ZW) return true;                 // LB11, LB7
    if (a == ZW) return allowed = true;                              // LB8
    if (a == GL) return true;                                        // LB12
    if (b == GL && a != BA && a != HY) return true;                  // LB12a
    if (In(b, {CL, CP, EX, IS, SY})) return true;                    // LB13
    if (a == OP) return true;                                        // LB14
    if (a == QU && b == OP) return true;                             // LB15
    if ((a == CL || a == CP) && b == NS) return true;                // LB16
    if (a == B2 && b == B2) return true;                             // LB17
    if (b == QU || a == QU) return true;                             // LB19
    if (b == CB || a == CB) return allowed = true;                   // LB20
    if (context.wordStart && a == HY && (b == AL || b == HL)) return true;  // LB20a
    if (In(b, {BA, HY, NS}) || a == BB) return true;                 // LB21
    if (context.beforeThat == HL && (a == HY || a == BA)) return true;  // LB21a
    if (a == SY && b == HL) return true;                             // LB21b
    return false;
}

// Rules LB22 to LB30b: letters, numbers and their affixes, Korean syllables, emoji.
bool WordRules(const BreakContext& context, const CharClass& after) {
    const BreakClass a = context.before;
    const BreakClass b = after.breakClass;
    const bool letterA = a == AL || a == HL;
    const bool letterB = b == AL || b == HL;
    if (b == IN) return true;                                                  // LB22
    if ((letterA && b == NU) || (a == NU && letterB)) return true;             // LB23
    if ((a == PR && In(b, {ID, EB, EM})) || (In(a, {ID, EB, EM}) && b == PO))  // LB23a
        return true;
    if ((In(a, {PR, PO}) && letterB) || (letterA && In(b, {PR, PO}))) return true;  // LB24
    // LB25 as pairs: a closing bracket takes an affix only after a number, and an affix
    // before an opening bracket is left to break (the number that would join them is not
    // seen from here).
    if ((In(a, {CL, CP}) && context.beforeThat == NU && In(b, {PO, PR})) ||  // LB25
        (a == NU && In(b, {PO, PR})) || (In(a, {PO, PR, HY, IS, NU, SY}) && b == NU))
        return true;
    if ((a == JL && In(b, {JL, JV, H2, H3})) || (In(a, {JV, H2}) && In(b, {JV, JT})) ||  // LB26
        (In(a, {JT, H3}) && b == JT))
        return true;
    if ((IsHangul(a) && b == PO) || (a == PR && IsHangul(b))) return true;    // LB27
    if (letterA && letterB) return true;                                       // LB28
    if (a == IS && letterB) return true;                                       // LB29
    if ((In(a, {AL, HL, NU}) && b == OP && !after.eastAsian) ||                // LB30
        (a == CP && !context.beforeEastAsian && In(b, {AL, HL, NU})))
        return true;
    if (a == RI && b == RI && context.regionalRun % 2 == 1) return true;       // LB30a
    if (a == EB && b == EM) return true;                                       // LB30b
    return false;
}

}  // namespace

bool BreakBetween(const BreakContext& context, const CharClass& after) {
    bool allowed = false;
    if (PunctuationRules(context, after.breakClass, allowed)) return allowed;
    return !WordRules(context, after);  // LB31: anywhere else
}

bool GluedAcrossSpaces(BreakClass before, BreakClass after) {
    return In(after, {CL, CP, EX, IS, SY}) || before == OP || (before == QU && after == OP) ||
           (In(before, {CL, CP}) && after == NS) || (before == B2 && after == B2);
}

BreakContext StartContext(const CharClass& first) {
    BreakContext context;
    context.before = first.breakClass;
    // A mark with no base before it stands as a letter (LB10).
    if (context.before == CM || context.before == ZWJ) context.before = AL;
    context.beforeEastAsian = first.eastAsian;
    context.regionalRun = context.before == RI ? 1 : 0;
    context.wordStart = true;
    return context;
}

BreakContext Advance(const BreakContext& context, const CharClass& c) {
    BreakContext next;
    next.beforeThat = context.before;
    next.before = c.breakClass;
    next.beforeEastAsian = c.eastAsian;
    next.regionalRun = c.breakClass == RI ? context.regionalRun + 1 : 0;
    return next;
}

}  // namespace layout
