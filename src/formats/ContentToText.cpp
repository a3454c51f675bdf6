#include "formats/ContentToText.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "formats/ComputedStyle.h"
#include "formats/ContentWriter.h"
#include "formats/DocumentCascade.h"
#include "formats/DocumentStyle.h"
#include "formats/ElementDefaults.h"
#include "formats/HtmlEntities.h"
#include "formats/NoteMarks.h"
#include "formats/SelfContainedSvg.h"
#include "formats/QuotationMarks.h"
#include "formats/WritingMode.h"
#include "formats/XmlDocument.h"
#include "layout/InlineCodes.h"
#include "platform/Utf.h"

namespace formats {
namespace {

using namespace layout;

constexpr std::array kBlocks{
    std::string_view("p"),       std::string_view("div"),     std::string_view("li"),
    std::string_view("dt"),      std::string_view("dd"),      std::string_view("blockquote"),
    std::string_view("tr"),      std::string_view("pre"),     std::string_view("section"),
    std::string_view("figure"),  std::string_view("table"),   std::string_view("ul"),
    std::string_view("ol"),      std::string_view("dl"),      std::string_view("article"),
    std::string_view("aside"),   std::string_view("header"),  std::string_view("footer"),
    std::string_view("nav"),     std::string_view("main"),    std::string_view("figcaption"),
    std::string_view("address"), std::string_view("caption"), std::string_view("body"),
    std::string_view("center"),  std::string_view("tbody"),   std::string_view("thead")};

// What a drawing holds that draws nothing.
constexpr std::array kDrawingWords{std::string_view("title"), std::string_view("desc"),
                                   std::string_view("metadata")};

template <std::size_t N>
bool OneOf(std::string_view name, const std::array<std::string_view, N>& names) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// h1 to h6: their level; 0 for any other element.
std::uint32_t HeadingLevel(std::string_view name) {
    if (name.size() != 2 || name[0] != 'h' || name[1] < '1' || name[1] > '6') return 0;
    return static_cast<std::uint32_t>(name[1] - '0');
}

std::u16string Utf16(std::string_view utf8) { return platform::Utf8ToUtf16(utf8); }

// A block element being written, with the notes it holds whole.
struct OpenBlock {
    std::uint32_t start = 0;
    std::vector<ContentNote> notes;
};

// An open list. `next` is the number the coming item takes; Marker leaves it alone in a list with
// bullets.
struct ListLevel {
    bool ordered = false;
    std::uint32_t next = 1;
};

class Converter {
public:
    Converter(ContentNames& names, const ContentOptions& options)
        : names_(names), options_(options) {}

    ContentText Run(const xmlNode* root) {
        const css::Cascade cascade = DocumentCascade(root, names_.StyleSheets());
        result_.writingMode = WritingModeOf(root, cascade);
        DocumentStyle bookStyle(cascade);
        bookStyle_ = &bookStyle;
        ComputedStyle top;
        top.display = layout::Display::Block;
        styles_.push_back(top);
        // The HTML parser leaves a document without its html element as several roots.
        for (const xmlNode* node = root; node; node = node->next) Node(node, 0);
        bookStyle_ = nullptr;
        result_.text = out_.Take();
        return std::move(result_);
    }

private:
    void Children(const xmlNode* node, int depth) {
        if (depth >= kDeepestElement) return DeepText(node);
        for (const xmlNode* child = node->children; child; child = child->next) Node(child, depth + 1);
    }

    // The text below an element at the deepest depth, read as if it all stood there: a walk
    // without recursion, so that no nesting runs the stack out.
    void DeepText(const xmlNode* top) {
        for (const xmlNode* node = top->children; node && node != top;) {
            const bool element = node->type == XML_ELEMENT_NODE;
            if (!element) Node(node, kDeepestElement);
            if (element && LocalName(node) == "br") out_.Break();
            if (element && node->children && OwnStyle(node).display != layout::Display::None) {
                node = node->children;
                continue;
            }
            while (node != top && !node->next) node = node->parent;
            if (node != top) node = node->next;
        }
    }

    void Node(const xmlNode* node, int depth) {
        switch (node->type) {
            case XML_ELEMENT_NODE: return Element(node, depth);
            case XML_TEXT_NODE:
            case XML_CDATA_SECTION_NODE:
                if (node->content) Text(reinterpret_cast<const char*>(node->content));
                return;
            case XML_ENTITY_REF_NODE: return EntityReference(node);
            default: return;
        }
    }

    void Text(std::string_view utf8) { out_.Text(Utf16(utf8), styles_.back().Preformatted()); }

    // A reference the parser kept as a name, undeclared in a document without its DTD; an
    // undeclared one that names no character stays as written, as a browser shows it.
    void EntityReference(const xmlNode* node) {
        if (!node->name) return;
        const std::string_view name = reinterpret_cast<const char*>(node->name);
        if (const std::optional<std::string> text = CharacterReferenceUtf8(name)) return Text(*text);
        if (!node->children) Text("&" + std::string(name) + ";");  // a declared one is left unread
    }

    // The element's own style: its defaults with the book's over them.
    layout::ElementStyle OwnStyle(const xmlNode* node) const {
        const layout::ElementStyle defaults = ElementDefaults(node);
        // What is never content (head, script, style) stays hidden whatever a sheet says.
        if (!options_.publisherStyles || !bookStyle_ || defaults.display == layout::Display::None)
            return defaults;
        return layout::LaidOver(bookStyle_->StyleOf(node), defaults);
    }

    void Element(const xmlNode* node, int depth) {
        const layout::ElementStyle own = OwnStyle(node);
        if (own.display == layout::Display::None) return;
        styles_.push_back(ComputeStyle(styles_.back(), own));
        if (IsQuotation(node)) styles_.back().quotation = true;
        Opened(node);
        Content(node, depth);
        const ComputedStyle closed = std::move(styles_.back());
        styles_.pop_back();
        Closed(closed);
    }

    // The codes of the style an element starts, or the one its parent takes up again.
    void Opened(const xmlNode* node) {
        if (!options_.styleCodes) return;
        const ComputedStyle& style = styles_.back();
        out_.RunStyle(layout::RunStyleCode(style.run));
        if (!style.IsBlock()) return;
        if (!out_.BlockPending()) spaceBefore_ = 0;
        spaceBefore_ = std::max(spaceBefore_, style.marginTopEm);
        AnnounceBlock(static_cast<int>(HeadingLevel(LocalName(node))));
    }

    static bool IsQuotation(const xmlNode* node) {
        const std::string_view role = Attribute(node, "data-fb2");
        return IsElement(node, "blockquote") || role == "epigraph" || role == "cite";
    }

    void Closed(const ComputedStyle& closed) {
        if (!options_.styleCodes) return;
        out_.RunStyle(layout::RunStyleCode(styles_.back().run));
        if (!closed.IsBlock()) return;
        if (!out_.BlockPending()) spaceBefore_ = 0;
        spaceBefore_ = std::max(spaceBefore_, closed.marginBottomEm);
        AnnounceBlock(0);
    }

    void AnnounceBlock(int headingLevel) {
        const ComputedStyle& style = styles_.back();
        if (out_.MarkerLine()) return;  // a paragraph that goes on after its item's marker
        out_.BlockStyle(layout::BlockStyleCode(BlockOf(style, headingLevel)),
                        layout::BlockMarginsCode(MarginsOf(style, spaceBefore_)));
    }

    void Content(const xmlNode* node, int depth) {
        const std::string_view name = LocalName(node);
        if (const std::uint32_t level = HeadingLevel(name)) return Heading(node, level, depth);
        if (IsAsideNote(node)) return AsideNote(node, depth);
        PlaceId(node);
        NoteStart(node, OneOf(name, kBlocks) || styles_.back().IsBlock());
        if (name == "br") return out_.Break();
        if (name == "hr") return Rule();
        if (name == "img") return Picture(Attribute(node, "src"), Attribute(node, "alt"));
        if (name == "image") return Picture(ImageHref(node), {});
        if (name == "svg") return Drawing(node, depth);
        if (name == "figure") return Figure(node, depth);
        if (name == "rt" || name == "rtc") return Reading(node, depth);
        if (name == "a") return Anchor(node, depth);
        if (name == "td" || name == "th") return Cell(node, depth);
        if (name == "tr") return Row(node, depth);
        if (name == "ul" || name == "ol") return List(node, name == "ol", depth);
        if (name == "li") return Item(node, depth);
        if (name == "q") return Quotation(node, depth);
        if (name == "math") return Formula(node, depth);
        if (name == "mfrac") return Fraction(node, depth);
        if (name == "msqrt") return SquareRoot(node, depth);
        if (OneOf(name, kBlocks) || styles_.back().IsBlock()) return Block(node, depth);
        Children(node, depth);
    }

    void Block(const xmlNode* node, int depth) {
        InBlock([&] { Children(node, depth); });
    }

    template <class Write>
    void InBlock(const Write& write) {
        out_.EndLine();
        OpenNotes();
        write();
        CloseNotes();
        out_.EndLine();
    }

    // A note element's text is kept whole; an inline one's (an anchor carrying a note's
    // id) is the block around it.
    void NoteStart(const xmlNode* node, bool block) {
        const std::string_view id = ElementId(node);
        if (id.empty()) return;
        const bool marked = IsMarkedNote(node);
        if (!marked && !names_.IsNoteTarget(id)) return;
        ContentNote note{std::string(id), {}, marked};
        if (block)
            pendingNotes_.push_back(std::move(note));
        else if (!blocks_.empty())
            blocks_.back().notes.push_back(std::move(note));
    }

    void OpenNotes() { blocks_.push_back({out_.Offset(), std::exchange(pendingNotes_, {})}); }

    void CloseNotes() {
        OpenBlock block = std::move(blocks_.back());
        blocks_.pop_back();
        for (ContentNote& note : block.notes) {
            note.text = out_.text().substr(block.start);
            result_.notes.push_back(std::move(note));
        }
    }

    // Written apart from the flow, which the note does not interrupt: only its references
    // lead to it. What it holds places no tags and no headings there.
    void AsideNote(const xmlNode* node, int depth) {
        ContentWriter flow = std::exchange(out_, ContentWriter());
        std::vector<OpenBlock> blocks = std::exchange(blocks_, {});
        const std::size_t tags = result_.tags.size();
        const std::size_t headings = result_.headings.size();
        OpenNotes();
        Children(node, depth);
        blocks_.clear();
        result_.tags.resize(tags);
        result_.headings.resize(headings);
        const std::string_view id = Attribute(node, "id");
        if (!id.empty()) result_.notes.push_back({std::string(id), out_.Take(), true});
        out_ = std::move(flow);
        blocks_ = std::move(blocks);
    }

    // A quotation is set between the marks of its language, the inner ones inside another.
    void Quotation(const xmlNode* node, int depth) {
        const std::string_view own = ElementLanguage(node);
        const QuotationMarks marks = QuotationMarksFor(own.empty() ? options_.language : own, quotations_);
        out_.Text(marks.open, false);
        ++quotations_;
        Children(node, depth);
        --quotations_;
        out_.Text(marks.close, false);
    }

    // A formula reads as the text the book gives for it, its alttext or a TeX or plain
    // annotation, before the letters of its layout run together.
    void Formula(const xmlNode* node, int depth) {
        std::string said(Attribute(node, "alttext"));
        for (const char* encoding : {"application/x-tex", "text/plain"}) {
            if (!said.empty()) break;
            const xmlNode* semantics = FirstChild(node, "semantics");
            for (const xmlNode* child = semantics ? semantics->children : nullptr; child; child = child->next)
                if (IsElement(child, "annotation") && Attribute(child, "encoding") == encoding)
                    said = CollapsedText(child);
        }
        if (said.empty()) return Children(node, depth);  // its layout, read as a line
        Text(said);
    }

    // A fraction as a line: "numerator/denominator", a part of several pieces in brackets.
    void Fraction(const xmlNode* node, int depth) {
        int part = 0;
        for (const xmlNode* child = node->children; child && part < 2; child = child->next) {
            if (child->type != XML_ELEMENT_NODE) continue;
            if (part++ == 1) Text("/");
            const bool bracketed = ElementChildren(child) > 1;
            if (bracketed) Text("(");
            Node(child, depth + 1);
            if (bracketed) Text(")");
        }
    }

    void SquareRoot(const xmlNode* node, int depth) {
        Text("\u221A(");
        Children(node, depth);
        Text(")");
    }

    static int ElementChildren(const xmlNode* node) {
        int count = 0;
        for (const xmlNode* child = node->children; child; child = child->next)
            if (child->type == XML_ELEMENT_NODE) ++count;
        return count;
    }

    // An id stands where its element starts: a tag of no length, so that ids on every
    // paragraph do not colour the book.
    void PlaceId(const xmlNode* node) {
        const std::optional<char16_t> tag = Tag(node);
        if (!tag) return;
        // Taken before the code is written, so that it points at the code's first unit.
        result_.tags.emplace_back(*tag, out_.Offset());
        out_.Code({kCodeStart, kCodeNameTag, *tag, 1});
        out_.Code({kSpanEnd, kEndNameTag, 0});
    }

    // Older books mark their anchors as <a name="...">.
    std::optional<char16_t> Tag(const xmlNode* node) {
        const std::string_view id = ElementId(node);
        if (id.empty()) return std::nullopt;
        return names_.TagOf(id);
    }

    static std::string_view ElementId(const xmlNode* node) {
        const std::string_view id = Attribute(node, "id");
        return id.empty() && IsElement(node, "a") ? Attribute(node, "name") : id;
    }

    // A heading is a name tag over its text, which draws it in the name colour, and its tag
    // is what a table of contents built from headings links to.
    void Heading(const xmlNode* node, std::uint32_t level, int depth) {
        out_.BlankLine();
        // After the blank line, so that the tag and its offset belong to the heading's own line.
        std::optional<char16_t> tag = Tag(node);
        // Without a usable id the heading asks for a made-up one. The count starts afresh with
        // each Converter, so converting the same document again asks for the same ids.
        if (!tag) tag = names_.TagOf(SyntheticId());
        const std::uint32_t start = out_.Offset();
        if (tag) {
            result_.tags.emplace_back(*tag, start);
            out_.Code({kCodeStart, kCodeNameTag, *tag, 1});
        }
        const std::uint32_t textStart = out_.Offset();
        Children(node, depth);
        // The title is read back from the written text, with spaces already collapsed, and before
        // the end code. With a start at 100 the four units of the start code put the text at 104,
        // while the heading's offset stays 100. A heading without a tag is listed as well.
        result_.headings.push_back({level, PlainText(textStart), start});
        if (tag) out_.Code({kSpanEnd, kEndNameTag, 0});
        out_.BlankLine();
    }

    // Ids no document can hold (XML forbids control characters in names).
    std::string SyntheticId() { return "\x01heading" + std::to_string(++headingCount_); }

    // The visible units from `start` on, codes left out.
    std::u16string PlainText(std::uint32_t start) const {
        const std::u16string& text = out_.text();
        std::u16string plain;
        for (std::size_t i = start; i < text.size();) {
            const char16_t unit = text[i];
            // The guard keeps both units that give the length inside the text. Codes differ in
            // length: a link or picture takes four units, a rule five.
            if (unit == kCodeStart && i + 3 < text.size()) {
                i += CodeLength(text[i + 1], text[i + 2]);
            } else if (unit == kSpanEnd) {
                i += kSpanEndLength;
            } else {
                // A br inside a heading becomes a space, which keeps the title on one line.
                plain.push_back(unit == kCarriageReturn ? u' ' : unit);
                ++i;
            }
        }
        return plain;
    }

    void Rule() {
        out_.EndLine();
        // Code leaves the line counted as empty, so a block that follows a rule adds no second
        // line end.
        out_.Code({kCodeStart, kCodeMark, kMarkRule, 0, 0});
    }

    // A picture the book cannot show is its alt text, set off in brackets as a text
    // browser shows it.
    void Picture(std::string_view source, std::string_view alt) {
        const std::optional<char16_t> entry =
            source.empty() ? std::nullopt : names_.PictureOf(source);
        if (entry) return out_.Shown({kCodeStart, kCodePicture, *entry, 0});
        if (alt.find_first_not_of(" \t\r\n") == std::string_view::npos) return;
        out_.Text(u"[", false);
        Text(alt);
        out_.Text(u"]", false);
    }

    // An SVG drawing in the document is a picture; its text is the drawing's, not the
    // page's. One the book cannot draw leaves its text.
    // A drawing of one image only (the way books frame their cover) is that image, which
    // is then the same picture wherever the book shows it.
    void Drawing(const xmlNode* node, int depth) {
        if (const xmlNode* image = OnlyImage(node)) return Picture(ImageHref(image), {});
        if (const std::optional<char16_t> entry = names_.InlinePictureOf(StandaloneSvg(node)))
            return out_.Shown({kCodeStart, kCodePicture, *entry, 0});
        Children(node, depth);
    }

    static const xmlNode* OnlyImage(const xmlNode* svg) {
        const xmlNode* image = nullptr;
        for (const xmlNode* child = svg->children; child; child = child->next) {
            if (child->type != XML_ELEMENT_NODE || OneOf(LocalName(child), kDrawingWords)) continue;
            if (image || !IsElement(child, "image")) return nullptr;
            image = child;
        }
        return image;
    }

    // The caption goes under the figure, wherever the markup puts it.
    void Figure(const xmlNode* node, int depth) {
        if (depth > kDeepestElement) return Block(node, depth);
        InBlock([&] {
            for (const bool captions : {false, true})
                for (const xmlNode* child = node->children; child; child = child->next)
                    if (IsElement(child, "figcaption") == captions) Node(child, depth + 1);
        });
    }

    static std::string_view ImageHref(const xmlNode* node) {
        return Attribute(node, "href");
    }

    void Reading(const xmlNode* node, int depth) {
        // Leaves out the whole reading, with any ids and pictures inside it.
        if (!options_.rubyReadings) return;
        out_.Text(u"\uFF08", false);
        Children(node, depth);
        out_.Text(u"\uFF09", false);
    }

    // Links do not nest: an inner one is its text alone.
    void Anchor(const xmlNode* node, int depth) {
        const std::string_view href = Attribute(node, "href");
        const std::optional<LinkCode> link =
            inLink_ || href.empty() ? std::nullopt : names_.LinkOf(href);
        if (!link) return Children(node, depth);
        if (link->kind == kCodeNameLink) NoteReference(node, link->target);
        inLink_ = true;
        out_.SpanStart({kCodeStart, link->kind, link->target, 0});
        Children(node, depth);
        out_.Code({kSpanEnd, 0, 0});
        inLink_ = false;
    }

    void NoteReference(const xmlNode* node, char16_t tag) {
        const bool marked = IsMarkedNoteReference(node);
        if (marked || LooksLikeNoteReference(node)) result_.noteReferences.push_back({tag, marked});
    }

    void Row(const xmlNode* node, int depth) {
        // Saved for tables within cells: a table in the second cell leaves the outer count at 2,
        // so the third cell still gets its tab.
        const int outer = cellsInRow_;
        cellsInRow_ = 0;
        Block(node, depth);
        cellsInRow_ = outer;
    }

    void Cell(const xmlNode* node, int depth) {
        // Tabs stand between cells: three cells get two.
        if (cellsInRow_++ > 0) out_.Code({kTab});
        Children(node, depth);
    }

    void List(const xmlNode* node, bool ordered, int depth) {
        ListLevel level{ordered, 1};
        std::uint32_t start = 0;
        const std::string_view first = Attribute(node, "start");
        // A missing, empty or negative start does not parse as unsigned and leaves the count at 1;
        // "5" makes the first item "5. ".
        if (std::from_chars(first.data(), first.data() + first.size(), start).ec == std::errc{})
            level.next = start;
        lists_.push_back(level);
        Block(node, depth);
        lists_.pop_back();
    }

    void Item(const xmlNode* node, int depth) {
        out_.Marker(Marker());
        OpenNotes();
        Children(node, depth);
        CloseNotes();
        out_.EndLine();
    }

    std::u16string Marker() {
        // An li outside any list gets a bullet too.
        if (lists_.empty() || !lists_.back().ordered) return u"\u2022 ";
        return Utf16(std::to_string(lists_.back().next++) + ". ");
    }

    ContentNames& names_;
    const ContentOptions& options_;
    ContentWriter out_;
    ContentText result_;
    std::vector<ListLevel> lists_;
    std::vector<ComputedStyle> styles_;
    DocumentStyle* bookStyle_ = nullptr;  // for the length of Run
    float spaceBefore_ = 0;  // body ems above the next paragraph, margins collapsed
    std::vector<OpenBlock> blocks_;
    std::vector<ContentNote> pendingNotes_;  // of the block element about to open
    int quotations_ = 0;  // how deep the text stands in <q> elements
    int cellsInRow_ = 0;
    int headingCount_ = 0;
    bool inLink_ = false;
};

}  // namespace

ContentOptions ConvertingOptions(const PackageState& package) {
    ContentOptions options;
    options.rubyReadings = package.rubyReadings;
    options.publisherStyles = package.publisherStyles;
    options.styleCodes = package.styleCodes;
    return options;
}

ContentText ContentToText(const xmlNode* root, ContentNames& names, const ContentOptions& options) {
    return Converter(names, options).Run(root);
}

ContentText ContentToText(std::string_view bytes, ContentNames& names,
                          const ContentOptions& options) {
    if (static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '<')) > kMostTags) {
        ContentText refused;
        refused.tooLarge = true;
        return refused;
    }
    const XmlDocument doc = XmlDocument::ParseMarkup(bytes);
    ContentText content = ContentToText(doc.Root(), names, options);
    content.repaired = doc.Recovered();
    return content;
}

}  // namespace formats
