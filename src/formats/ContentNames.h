#pragma once
// What the book a content document belongs to makes of the names the document uses: its
// element ids, the targets of its links and the sources of its pictures, as the numbers
// the inline codes carry.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace formats {

// A link as its start code says it: a kind after the code start (a chapter link or a
// name-tag link) and the number that kind carries.
struct LinkCode {
    char16_t kind = 0;
    char16_t target = 0;
};

class ContentNames {
public:
    // The name tag of the element id `id` in this document; none when the book has no
    // number left for it.
    virtual std::optional<char16_t> TagOf(std::string_view id) = 0;
    // The link of an href as written in the document; none for a target the book lacks,
    // whose text is then plain.
    virtual std::optional<LinkCode> LinkOf(std::string_view href) = 0;
    // The picture entry of an image's source as written; none when the book lacks it.
    virtual std::optional<char16_t> PictureOf(std::string_view source) = 0;
    // The picture entry of an SVG drawing written inside the document (its markup, whole
    // and well formed); none when the book does not draw it.
    virtual std::optional<char16_t> InlinePictureOf(std::string /*markup*/) { return std::nullopt; }
    // Element id `id` is the target of a note reference, whose text the converter is to
    // keep (ContentText::notes).
    virtual bool IsNoteTarget(std::string_view /*id*/) { return false; }

protected:
    ~ContentNames() = default;
};

}  // namespace formats
