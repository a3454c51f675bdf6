#include "view/NoteParagraphs.h"

#include "layout/InlineCodes.h"

namespace view {
namespace {

using namespace layout;

class NoteReader {
public:
    explicit NoteReader(std::u16string_view text) : text_(text) {}

    std::vector<NoteParagraph> Read() {
        while (at_ < text_.size()) Unit();
        EndParagraph();
        return std::move(paragraphs_);
    }

private:
    void Unit() {
        const char16_t unit = text_[at_];
        if (unit == kCodeStart) return Code();
        if (unit == kSpanEnd) return SpanEnd();
        ++at_;
        if (unit == kCarriageReturn || unit == u'\n') return EndParagraph();
        Append(unit == kTab ? u' ' : unit);
    }

    void Code() {
        if (text_.size() - at_ < 4) {
            at_ = text_.size();
            return;
        }
        const char16_t kind = text_[at_ + 1];
        const char16_t argument = text_[at_ + 2];
        const std::size_t length = CodeLength(kind, argument);
        at_ = text_.size() - at_ < length ? text_.size() : at_ + length;
        if (kind == kCodeChapterLink || kind == kCodeNameLink)
            StartRun(NoteLink{kind == kCodeChapterLink, argument});
    }

    void SpanEnd() {
        const char16_t kind = at_ + 1 < text_.size() ? text_[at_ + 1] : 0;
        at_ = text_.size() - at_ < kSpanEndLength ? text_.size() : at_ + kSpanEndLength;
        if (kind != kEndNameTag && kind != kEndFontColor && link_) StartRun(std::nullopt);
    }

    void StartRun(std::optional<NoteLink> link) {
        link_ = link;
        if (!paragraph_.empty() && paragraph_.back().text.empty()) paragraph_.pop_back();
        paragraph_.push_back({{}, link_});
    }

    void Append(char16_t unit) {
        if (paragraph_.empty()) {
            if (unit == u' ') return;
            paragraph_.push_back({{}, link_});
        }
        paragraph_.back().text.push_back(unit);
    }

    void EndParagraph() {
        while (!paragraph_.empty() && paragraph_.back().text.empty()) paragraph_.pop_back();
        if (!paragraph_.empty()) {
            std::u16string& last = paragraph_.back().text;
            while (!last.empty() && last.back() == u' ') last.pop_back();
            paragraphs_.push_back(std::move(paragraph_));
        }
        paragraph_.clear();
    }

    std::u16string_view text_;
    std::size_t at_ = 0;
    std::optional<NoteLink> link_;
    NoteParagraph paragraph_;
    std::vector<NoteParagraph> paragraphs_;
};

}  // namespace

std::vector<NoteParagraph> NoteParagraphs(std::u16string_view text) {
    return NoteReader(text).Read();
}

}  // namespace view
