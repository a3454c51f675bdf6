#include "speech/SpeechPlanner.h"

#include <unicode/uchar.h>
#include <unicode/utf16.h>

#include "layout/InlineCodes.h"
#include "speech/RubyReading.h"
#include "speech/SentenceLanguage.h"

namespace speech {
namespace {

// An engine is handed no more at once: a text without closing marks is cut at a pause.
constexpr std::uint32_t kLongestSentence = 300;
// How far back the sentence before a place is looked for: a paragraph's start, or this.
constexpr std::uint32_t kLongestLookBack = 4 * kLongestSentence;

constexpr char16_t kNoteOpen[] = u"\uFF3B\uFF03";  // ［＃, an Aozora Bunko note
constexpr std::uint32_t kLongestNote = 200;
constexpr char16_t kNoteClose = u'\uFF3D';         // ］
constexpr char16_t kBaseMark = u'\uFF5C';          // ｜

bool IsLineEnd(char16_t c) { return c == u'\n' || c == u'\r'; }

bool IsBlank(char16_t c) {
    return IsLineEnd(c) || c == layout::kTab || c == u' ' || c == u'\u3000' || c == u'\u00A0';
}

bool IsClosingMark(char16_t c) {
    switch (c) {
    case u'\u3002': case u'\uFF01': case u'\uFF1F': case u'!': case u'?': case u'\uFF61':
    case u'\u203C': case u'\u2047': case u'\u2048': case u'\u2049':
        return true;
    default:
        return false;
    }
}

// Quotes and brackets that close after a sentence's mark belong to the sentence.
bool IsCloser(char16_t c) {
    switch (c) {
    case u'\u300D': case u'\u300F': case u'\uFF09': case u')': case u'"': case u'\'':
    case u'\u201D': case u'\u2019': case u'\u3011': case u'\u3009': case u'\u300B':
    case u'\uFF3D': case u']': case u'\u00BB':
        return true;
    default:
        return false;
    }
}

// A pause where an over-long sentence may be cut.
bool IsPause(char16_t c) {
    return c == u' ' || c == u',' || c == u'\u3001' || c == u'\uFF0C' || c == u';' ||
           c == u'\uFF1B';
}

bool HasWords(std::u16string_view say) {
    const auto length = static_cast<std::int32_t>(say.size());
    for (std::int32_t i = 0; i < length;) {
        UChar32 c = 0;
        U16_NEXT(say.data(), i, length, c);
        if (u_isalnum(c)) return true;
    }
    return false;
}

}  // namespace

SpeechPlanner::SpeechPlanner(std::u16string_view text, std::string bookLanguage, KanaReader* kana)
    : text_(text), bookLanguage_(std::move(bookLanguage)), kana_(kana) {}

std::uint32_t SpeechPlanner::SkipBlanks(std::uint32_t at) const {
    while (at < text_.size()) {
        if (const std::uint32_t code = layout::CodeUnitsAt(text_, at)) at += code;
        else if (IsBlank(text_[at])) ++at;
        else if (text_[at] == 0) return static_cast<std::uint32_t>(text_.size());
        else break;
    }
    return at;
}

std::uint32_t SpeechPlanner::TrimEnd(std::uint32_t start, std::uint32_t end) const {
    while (end > start && IsBlank(text_[end - 1])) --end;
    return end;
}

std::uint32_t SpeechPlanner::PastMarkup(std::uint32_t at) const {
    if (const std::uint32_t code = layout::CodeUnitsAt(text_, at)) return at + code;
    if (text_.substr(at).starts_with(kNoteOpen)) {
        // A note left open is no note: its text is read.
        const std::size_t close = text_.substr(at, kLongestNote).find(kNoteClose);
        if (close != std::u16string_view::npos) return at + static_cast<std::uint32_t>(close) + 1;
    }
    if (const std::optional<RubySpan> ruby = RubyAt(text_, at)) return ruby->end;
    return at;
}

std::uint32_t SpeechPlanner::SentenceEnd(std::uint32_t from) const {
    std::uint32_t lastPause = 0;
    // A heading's or a list item's number ("1.2.", "3.") ends no sentence.
    bool numberSoFar = true;
    std::uint32_t i = from;
    while (i < text_.size()) {
        if (const std::uint32_t past = PastMarkup(i); past != i) {
            i = past;
            continue;
        }
        const char16_t c = text_[i];
        if (IsLineEnd(c) || c == 0) return TrimEnd(from, i);
        const bool closes = IsClosingMark(c) ||
                            (c == u'.' && !numberSoFar &&
                             (i + 1 == text_.size() || IsBlank(text_[i + 1]) || IsCloser(text_[i + 1])));
        numberSoFar = numberSoFar && (c == u'.' || (c >= u'0' && c <= u'9'));
        if (closes) {
            ++i;
            while (i < text_.size() && (IsClosingMark(text_[i]) || IsCloser(text_[i]))) ++i;
            return i;
        }
        if (IsPause(c)) lastPause = i + 1;
        ++i;
        if (i - from >= kLongestSentence && !U16_IS_TRAIL(i < text_.size() ? text_[i] : 0))
            return TrimEnd(from, lastPause > from ? lastPause : i);
    }
    return TrimEnd(from, static_cast<std::uint32_t>(text_.size()));
}

std::u16string SpeechPlanner::SayOf(std::uint32_t start, std::uint32_t end) const {
    std::u16string say;
    for (std::uint32_t i = start; i < end;) {
        if (const std::optional<RubySpan> ruby = RubyAt(text_, i)) {
            say.append(text_.substr(ruby->readingStart, ruby->readingEnd - ruby->readingStart));
            i = ruby->end;
        } else if (const std::uint32_t past = PastMarkup(i); past != i) {
            i = past;
        } else {
            const char16_t c = text_[i++];
            if (c == kBaseMark) continue;
            say.push_back(IsBlank(c) ? u' ' : c);
        }
    }
    return say;
}

std::optional<SpokenSentence> SpeechPlanner::SentenceFrom(std::uint32_t from,
                                                          std::string_view previousLang) const {
    for (std::uint32_t start = SkipBlanks(from); start < text_.size();
         start = SkipBlanks(SentenceEnd(start))) {
        const std::uint32_t end = SentenceEnd(start);
        std::u16string say = SayOf(start, end);
        if (!HasWords(say)) continue;
        std::string lang = SentenceLanguage(say, bookLanguage_, previousLang);
        if (kana_ && PrimaryLanguage(lang) == "ja") say = kana_->Kana(say);
        return SpokenSentence{start, end, std::move(lang), std::move(say)};
    }
    return std::nullopt;
}

std::optional<std::uint32_t> SpeechPlanner::PreviousStart(std::uint32_t start) const {
    if (start > text_.size()) start = static_cast<std::uint32_t>(text_.size());
    std::uint32_t from = start > kLongestLookBack ? start - kLongestLookBack : 0;
    // From the start of the paragraph before `start`, where a sentence surely begins, when
    // it is near.
    std::uint32_t i = start;
    while (i > from && IsBlank(text_[i - 1])) --i;
    while (i > from && !IsLineEnd(text_[i - 1])) --i;
    from = i;
    std::optional<std::uint32_t> previous;
    while (const std::optional<SpokenSentence> sentence = SentenceFrom(from)) {
        if (sentence->start >= start) break;
        previous = sentence->start;
        from = sentence->end;
    }
    return previous;
}

}  // namespace speech
