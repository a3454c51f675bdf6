/*
 * Writes visible units at once but puts white space off: a run of it only sets spacePending_, the
 * next visible unit or span start writes one space, and a line end drops it. atLineStart_ keeps
 * spaces off the start of a line and EndLine from ending an empty one, while lineEnds_ lets
 * BlankLine see whether an empty line is already there.
 */
#include "formats/ContentWriter.h"

#include "layout/InlineCodes.h"

namespace formats {
namespace {

constexpr char16_t kLf = 0x0A;

bool IsWhite(char16_t unit) {
    return unit == u' ' || unit == u'\t' || unit == kLf || unit == layout::kCarriageReturn ||
           unit == u'\f';
}

}  // namespace

void ContentWriter::Text(std::u16string_view text, bool preformatted) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i];
        if (preformatted && (unit == kLf || unit == layout::kCarriageReturn)) {
            // CR LF is one line end, so its LF is stepped over.
            if (unit == layout::kCarriageReturn && i + 1 < text.size() && text[i + 1] == kLf) ++i;
            Break();
        } else if (preformatted && (unit == u' ' || unit == u'\t')) {
            Visible(unit == u'\t' ? layout::kTab : u' ');
        } else if (IsWhite(unit)) {
            spacePending_ = !atLineStart_;
        } else if (unit >= 0x20) {
            Visible(unit);
        }
    }
}

void ContentWriter::BeforeVisible() {
    if (spacePending_) text_.push_back(u' ');
    spacePending_ = false;
    atLineStart_ = false;
    lineEnds_ = 0;
}

void ContentWriter::Visible(char16_t unit) {
    BeforeVisible();
    text_.push_back(unit);
}

void ContentWriter::SpanStart(std::initializer_list<char16_t> units) {
    if (spacePending_) text_.push_back(u' ');
    spacePending_ = false;
    Code(units);
}

void ContentWriter::Shown(std::initializer_list<char16_t> units) {
    BeforeVisible();
    Code(units);
}

void ContentWriter::Code(std::initializer_list<char16_t> units) {
    text_.append(units.begin(), units.end());
}

void ContentWriter::Marker(std::u16string_view marker) {
    EndLine();
    text_.append(marker);
    // atLineStart_ stays true, so a block's EndLine right after the marker does nothing.
    lineEnds_ = 0;
}

void ContentWriter::EndLine() {
    spacePending_ = false;
    if (atLineStart_) return;
    Break();
}

void ContentWriter::BlankLine() {
    EndLine();
    // After a line of text EndLine brings lineEnds_ to 1 and Break to 2, which is one empty line.
    if (text_.empty() || lineEnds_ >= 2) return;
    Break();
}

void ContentWriter::Break() {
    spacePending_ = false;
    text_.push_back(layout::kCarriageReturn);
    atLineStart_ = true;
    ++lineEnds_;
}

}  // namespace formats
