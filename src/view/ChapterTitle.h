#pragma once
// The title the status line shows for the chapter on screen: its first line of text.

#include <span>
#include <string>

namespace view {

// The first line of `chapter` that holds more than blanks, inline codes dropped, trimmed,
// cut to `maxUnits` units (a pair of surrogates is never split); empty when there is none
// within the chapter's first few thousand units.
std::u16string ChapterTitle(std::span<const char16_t> chapter, std::size_t maxUnits = 80);

}  // namespace view
