#pragma once
// The packer's chapter sources: UTF-8 text with a small markup in braces, turned into book
// text with its inline codes. Line ends (LF, CR LF or CR) become CR; "{{" is a brace.
//
//   {chapter NAME} ... {/link}   a link to the chapter whose source is NAME.txt
//   {jump TAG} ... {/link}       a link to name tag TAG of the same chapter
//   {tag TAG} ... {/tag}         name tag TAG, a place links reach
//   {color #RRGG00} ... {/color} text in a colour (the format keeps red and green only)
//   {picture NAME}               the picture whose file is NAME.png (or .gif, .jpg, .bmp, .svg)
//   {rule}                       a horizontal rule
//   {tab}                        a tab stop
//   {mark L}                     a layout mark with letter L
//
// Spans do not nest within their own kind, and every span ends in the chapter it starts in.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace formats {

// Resolves the names a chapter refers to into entry numbers of the book being packed.
class MarkupNames {
public:
    virtual std::optional<std::uint16_t> Chapter(std::string_view name) const = 0;
    virtual std::optional<std::uint16_t> Picture(std::string_view name) const = 0;

protected:
    ~MarkupNames() = default;
};

// False with `error` saying where and why ("line 3: ...") when the source is not valid
// UTF-8, holds control characters other than TAB and line ends, or its markup is wrong.
bool ConvertChapterMarkup(std::string_view source, const MarkupNames& names, std::u16string& text,
                          std::string& error);

}  // namespace formats
