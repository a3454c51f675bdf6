#include "formats/ContentWriter.h"

#include <algorithm>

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
            if (unit == layout::kCarriageReturn && i + 1 < text.size() && text[i + 1] == kLf) ++i;
            Break();
        } else if (preformatted && (unit == u' ' || unit == u'\t')) {
            Visible(unit == u'\t' ? layout::kTab : u' ');
        } else if (IsWhite(unit)) {
            if (!spacePending_) spaceRun_ = runWanted_;
            spacePending_ = !atLineStart_;
        } else if (unit >= 0x20) {
            Visible(unit);
        }
    }
}

// A space goes in the style of the text it was written in.
void ContentWriter::BeforeVisible() {
    if (spacePending_) {
        PlaceRunStyle(spaceRun_);
        text_.push_back(u' ');
    }
    spacePending_ = false;
    markerLine_ = false;
    PlaceStyleCodes();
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

void ContentWriter::RunStyle(const layout::Code4& code) { runWanted_ = code; }

void ContentWriter::BlockStyle(const layout::Code4& style, const layout::Code4& margins) {
    blockPending_.emplace(style, margins);
}

void ContentWriter::PlaceStyleCodes() {
    if (blockPending_) {
        layout::Code4& margins = blockPending_->second;
        // An empty line before the block (a heading's) stands for that much of its room.
        if (lineEnds_ >= 2) {
            layout::BlockMargins room = layout::ReadBlockMargins(margins[2], margins[3]);
            room.before = static_cast<std::uint8_t>(room.before - std::min<std::uint8_t>(room.before, 5));
            margins = layout::BlockMarginsCode(room);
        }
        text_.append(margins.begin(), margins.end());
        text_.append(blockPending_->first.begin(), blockPending_->first.end());
        blockPending_.reset();
    }
    PlaceRunStyle(runWanted_);
}

void ContentWriter::PlaceRunStyle(const std::optional<layout::Code4>& code) {
    if (!code || code == runPlaced_) return;
    text_.append(code->begin(), code->end());
    runPlaced_ = code;
}

void ContentWriter::Marker(std::u16string_view marker) {
    EndLine();
    PlaceStyleCodes();
    text_.append(marker);
    markerLine_ = true;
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
    markerLine_ = false;
    text_.push_back(layout::kCarriageReturn);
    atLineStart_ = true;
    ++lineEnds_;
}

}  // namespace formats
