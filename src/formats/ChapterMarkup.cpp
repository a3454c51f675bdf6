/*
 * Converts a chapter's UTF-8 markup into book text with inline codes, in one pass from start to
 * end. Run splits the source at braces: PutText copies what lies between them, and Directive turns
 * each `{word argument}` into the units of a code. Open spans, tag numbers and the current line
 * are kept on the converter, as codes depend on what came before and errors name a line. Links may
 * come before their tags, so missing tags are found only in Finish. After a failure the text holds
 * just the part converted so far.
 */
#include "formats/ChapterMarkup.h"

#include <cctype>
#include <charconv>
#include <initializer_list>
#include <map>

#include "layout/InlineCodes.h"
#include "platform/Utf.h"

namespace formats {
namespace {

using namespace layout;

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr char16_t kLinkEnd = 0x0000;  // any kind but a name tag's or a colour's ends a link

// The last value counts the kinds and sizes `open_`.
enum Span { kLink, kTag, kColor, kSpanKinds };

std::string Braced(std::string_view inside) {
    std::string braced(1, '{');
    braced.append(inside);
    braced.push_back('}');
    return braced;
}

class MarkupConverter {
public:
    MarkupConverter(const MarkupNames& names, std::u16string& text, std::string& error)
        : names_(names), text_(text), error_(error) {}

    bool Run(std::string_view source) {
        text_.clear();
        if (source.starts_with(kUtf8Mark)) source.remove_prefix(kUtf8Mark.size());
        // Checked once for the whole source. The pieces PutText converts are then valid too, since
        // a cut at an ASCII brace never splits a character.
        if (!platform::IsValidUtf8(source)) return Fail("the text is not valid UTF-8");
        for (std::size_t at = 0; at < source.size();) {
            const std::size_t brace = source.find('{', at);
            // With no brace left, `brace` is npos and the oversized length makes substr take all
            // the rest.
            if (!PutText(source.substr(at, brace - at))) return false;
            if (brace == std::string_view::npos) break;
            // A doubled brace stands for one literal '{'. A '}' outside a markup needs no doubling
            // and is copied as text.
            if (brace + 1 < source.size() && source[brace + 1] == '{') {
                text_.push_back(u'{');
                at = brace + 2;
                continue;
            }
            const std::size_t close = source.find('}', brace);
            if (close == std::string_view::npos) return Fail("a '{' without its '}'");
            // Lines are counted in PutText alone, so a line break inside a markup would put later
            // error lines out.
            if (source.substr(brace, close - brace).find_first_of("\r\n") != std::string_view::npos)
                return Fail("a markup that runs past its line");
            // In "a{rule}b" the brace is at 1 and the close at 6, so 4 units, "rule", are passed
            // on and reading resumes at 7.
            if (!Directive(source.substr(brace + 1, close - brace - 1))) return false;
            at = close + 1;
        }
        return Finish();
    }

private:
    bool Fail(std::string_view why) {
        error_ = "line " + std::to_string(line_) + ": " + std::string(why);
        return false;
    }

    bool PutText(std::string_view utf8) {
        const std::u16string units = platform::Utf8ToUtf16(utf8);
        for (std::size_t i = 0; i < units.size(); ++i) {
            const char16_t unit = units[i];
            if (unit == u'\n' || unit == u'\r') {
                // CR LF, a lone CR and a lone LF each become one carriage return and count as one
                // line.
                if (unit == u'\r' && i + 1 < units.size() && units[i + 1] == u'\n') ++i;
                text_.push_back(kCarriageReturn);
                ++line_;
            } else if (unit < 0x20 && unit != kTab) {
                return Fail("a control character the book text cannot hold");
            } else {
                text_.push_back(unit);
            }
        }
        return true;
    }

    void Put(std::initializer_list<char16_t> units) { text_.append(units.begin(), units.end()); }

    // The word ends at the first space; spaces round the argument are dropped, so "{tag  notes }"
    // names the tag "notes".
    bool Directive(std::string_view inside) {
        const std::size_t space = inside.find(' ');
        const std::string_view word = inside.substr(0, space);
        std::string_view argument = space == std::string_view::npos ? "" : inside.substr(space + 1);
        while (!argument.empty() && argument.front() == ' ') argument.remove_prefix(1);
        while (!argument.empty() && argument.back() == ' ') argument.remove_suffix(1);
        if (word == "chapter") return ChapterLink(argument);
        if (word == "jump") return NameLink(argument);
        if (word == "tag") return TagStart(argument);
        if (word == "color") return Color(argument);
        if (word == "picture") return PictureCode(argument);
        // Chapter links and name links share the kind kLink, so this ends either, and neither can
        // start inside the other.
        if (word == "/link") return Close(kLink, {kSpanEnd, kLinkEnd, 0});
        if (word == "/tag") return Close(kTag, {kSpanEnd, kEndNameTag, 0});
        if (word == "/color") return Close(kColor, {kSpanEnd, kEndFontColor, 0});
        if (!argument.empty() && word != "mark") return Fail(Braced(word) + " takes nothing");
        // Put returns nothing, so the comma supplies the result. A rule's code is five units long,
        // a tab stop's four.
        if (word == "rule") return Put({kCodeStart, kCodeMark, kMarkRule, 0, 0}), true;
        if (word == "tab") return Put({kCodeStart, kCodeMark, kMarkTabStop, 0}), true;
        if (word == "mark") return Mark(argument);
        return Fail("unknown markup " + Braced(inside));
    }

    // Only a span of the same kind is refused. Spans of different kinds may nest or overlap, as
    // each has its own flag.
    bool Open(Span span, std::initializer_list<char16_t> units) {
        if (open_[span]) return Fail("a span inside another of its kind");
        open_[span] = true;
        Put(units);
        return true;
    }

    bool Close(Span span, std::initializer_list<char16_t> units) {
        if (!open_[span]) return Fail("an end without its start");
        open_[span] = false;
        Put(units);
        return true;
    }

    bool ChapterLink(std::string_view name) {
        const std::optional<std::uint16_t> entry = names_.Chapter(name);
        if (!entry) return Fail("no chapter named '" + std::string(name) + "'");
        return Open(kLink, {kCodeStart, kCodeChapterLink, *entry, 0});
    }

    bool NameLink(std::string_view name) {
        const std::optional<char16_t> number = Tag(name);
        // The test is whether there is a number, not its value: the first tag is number 0. When
        // there is none, Tag has already set the error.
        return number && Open(kLink, {kCodeStart, kCodeNameLink, *number, 0});
    }

    bool TagStart(std::string_view name) {
        const std::optional<char16_t> number = Tag(name);
        if (!number) return false;
        // A link may name a tag many times, but the tag itself may stand only once, or the link
        // would have two targets.
        if (!placed_.emplace(std::string(name), line_).second)
            return Fail("a second tag '" + std::string(name) + "'");
        return Open(kTag, {kCodeStart, kCodeNameTag, *number, 1});
    }

    // Tags are numbered in the order the chapter first names them, by a link or the tag.
    std::optional<char16_t> Tag(std::string_view name) {
        if (name.empty()) return Fail("a tag needs a name"), std::nullopt;
        const auto found = tags_.find(name);
        if (found != tags_.end()) return found->second;
        // Numbers run from 0 to 65535, so the 65536th tag is still taken and the next new one
        // refused.
        if (tags_.size() > 0xFFFF) return Fail("more tags than a chapter can number"), std::nullopt;
        const char16_t number = static_cast<char16_t>(tags_.size());
        tags_.emplace(std::string(name), number);
        firstUse_.emplace(std::string(name), line_);
        return number;
    }

    // Only red and green fit in the code's one unit: low byte red, high byte green.
    bool Color(std::string_view value) {
        unsigned rgb = 0;
        const char* end = value.data() + value.size();
        // The parse must stop exactly at the end, so that all six characters after '#' are hex
        // digits.
        if (value.size() != 7 || value[0] != '#' ||
            std::from_chars(value.data() + 1, end, rgb, 16).ptr != end)
            return Fail("a colour is #RRGG00");
        if ((rgb & 0xFF) != 0)
            return Fail("a colour's blue must be 00: the book keeps red and green");
        // For #FF8000, red FF goes in the low byte and green 80 in the high one, giving 0x80FF.
        return Open(kColor, {kCodeStart, kCodeFontColor,
                             static_cast<char16_t>(rgb >> 16 | (rgb >> 8 & 0xFF) << 8), 0});
    }

    bool PictureCode(std::string_view name) {
        const std::optional<std::uint16_t> entry = names_.Picture(name);
        if (!entry) return Fail("no picture named '" + std::string(name) + "'");
        Put({kCodeStart, kCodePicture, *entry, 0});
        return true;
    }

    bool Mark(std::string_view letter) {
        // The cast keeps bytes above 0x7F from reaching isalpha as negative values, for which it
        // is undefined.
        if (letter.size() != 1 || !std::isalpha(static_cast<unsigned char>(letter[0])))
            return Fail("a mark is one letter");
        const char16_t unit = static_cast<char16_t>(letter[0]);
        Put({kCodeStart, kCodeMark, unit, 0});
        // Some marks have a code of five units; without the extra 0, a reader stepping by
        // CodeLength would swallow the next unit of text.
        if (CodeLength(kCodeMark, unit) == 5) text_.push_back(0);
        return true;
    }

    bool Finish() {
        if (open_[kLink] || open_[kTag] || open_[kColor])
            return Fail("a span the chapter does not end");
        // A name used but never placed can only come from a link. The line is set back to its
        // first use so the error points there; with several missing, the first by name is
        // reported.
        for (const auto& [name, line] : firstUse_) {
            if (placed_.count(name)) continue;
            line_ = line;
            return Fail("a link to tag '" + name + "', which the chapter does not have");
        }
        return true;
    }

    const MarkupNames& names_;
    std::u16string& text_;
    std::string& error_;
    int line_ = 1;
    bool open_[kSpanKinds] = {};
    // std::less<> lets a string_view be looked up without building a string.
    std::map<std::string, char16_t, std::less<>> tags_;
    std::map<std::string, int> firstUse_;  // tag name: the line that first named it
    std::map<std::string, int> placed_;    // tag name: the line of the tag itself
};

}  // namespace

bool ConvertChapterMarkup(std::string_view source, const MarkupNames& names, std::u16string& text,
                          std::string& error) {
    return MarkupConverter(names, text, error).Run(source);
}

}  // namespace formats
