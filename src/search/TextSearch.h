#pragma once
// The scans of Find and Finding Collections over a chapter's units. Two kinds of unit are
// barriers that no match may hold, stepped over as wholes: a code start with the three
// units after it and a span end with the two units after it. Every other unit is ordinary. A match is a run of ordinary units that equals `pattern`, which the
// caller has upper-cased, unit by unit, a text unit folded as FoldTextUnit says.
//
// Barriers are found by reading the text forwards, from `from` for SearchForward and from
// the chapter's start for SearchBackward, so an argument unit of a code never starts one.
// The text ends where the span ends; an empty pattern matches nothing.

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace search {

// The first match at or after `from`.
std::optional<std::uint32_t> SearchForward(std::span<const char16_t> text, std::uint32_t from,
                                           std::u16string_view pattern);
// The first unit of the last match that ends at or before `before`.
std::optional<std::uint32_t> SearchBackward(std::span<const char16_t> text, std::uint32_t before,
                                            std::u16string_view pattern);

}  // namespace search
