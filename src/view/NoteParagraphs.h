#pragma once
// A note's book text as a pop-up shows it: paragraphs of runs, each plain text or the text
// of one link, the inline codes of everything else (name tags, colours, pictures, rules)
// left out.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace view {

struct NoteLink {
    bool toChapter = false;  // a chapter link, else a name-tag link
    std::uint32_t target = 0;
    bool operator==(const NoteLink&) const = default;
};

struct NoteRun {
    std::u16string text;
    std::optional<NoteLink> link;
    bool operator==(const NoteRun&) const = default;
};

using NoteParagraph = std::vector<NoteRun>;

// Line ends part paragraphs; empty ones are dropped, spaces at their ends trimmed. A code
// cut short by the end of the text ends it.
std::vector<NoteParagraph> NoteParagraphs(std::u16string_view text);

}  // namespace view
