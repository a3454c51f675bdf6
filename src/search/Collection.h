#pragma once
// Finding Collections: every occurrence of a text in the chapter, up to 400, kept with the
// text searched for until the next relayout, so that the list survives closing and
// reopening its dialog. Offsets are into the chapter text given to Collect.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace search {

inline constexpr std::size_t kMaxCollectHits = 400;
// The edit box of the dialog holds at most this many units.
inline constexpr std::size_t kMaxCollectText = 998;

enum class CollectOutcome {
    EmptyText,  // nothing was typed; the kept occurrences are as before
    NotFound,   // no occurrence; the list is empty
    Found,
};

class Collection {
public:
    // The dialog's Find button: `typed` (cut to kMaxCollectText) becomes the search text and
    // the occurrences of its upper-cased form replace the kept ones. Reporting NotFound to
    // the user is the caller's, who shows ReportNotFound(text()).
    CollectOutcome Collect(std::span<const char16_t> text, std::u16string_view typed);
    // The float menu's command sets the search text to the selection before the dialog.
    void SetText(std::u16string_view typed) { text_ = typed.substr(0, kMaxCollectText); }
    // A relayout drops the occurrences; the search text stays.
    void Clear() { hits_.clear(); }

    const std::u16string& text() const { return text_; }
    // In text order.
    std::span<const std::uint32_t> hits() const { return hits_; }
    // The offset listed in row `row`, if there is such a row.
    std::optional<std::uint32_t> HitAt(std::size_t row) const;
    // The context line of each kept occurrence, in order.
    std::vector<std::u16string> Lines(std::span<const char16_t> text) const;

private:
    std::u16string text_;
    std::vector<std::uint32_t> hits_;
};

}  // namespace search
