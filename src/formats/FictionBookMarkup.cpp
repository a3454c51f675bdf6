#include "formats/FictionBookMarkup.h"

#include <algorithm>

#include "formats/HtmlEntities.h"
#include "formats/XmlDocument.h"

namespace formats {
namespace {

// FictionBook elements written as the XHTML element of the same meaning, their children
// inside it.
struct Renamed {
    std::string_view fictionBook;
    std::string_view xhtml;
};

constexpr Renamed kRenamed[] = {
    {"p", "p"},           {"cite", "blockquote"}, {"epigraph", "blockquote"}, {"poem", "div"},
    {"strong", "b"},      {"emphasis", "i"},       {"strikethrough", "s"},     {"sub", "sub"},
    {"sup", "sup"},       {"code", "code"},        {"style", "span"},          {"table", "table"},
    {"tr", "tr"},         {"td", "td"},            {"th", "th"},               {"text-author", "p"},
    {"annotation", "div"}, {"date", "p"},
};

// The id a link or a picture names: its href less the '#' of a reference inside the book.
std::string_view LocalTarget(std::string_view href) {
    // Empty also for an outside address, which is how Link tells the two apart and why Image finds
    // no picture for one. The view points into `href`.
    return href.starts_with('#') ? href.substr(1) : std::string_view{};
}

class Writer {
public:
    Writer(int depth, const FictionNames& names, bool notes) : depth_(depth), names_(names), notes_(notes) {}

    void Nodes(const xmlNode* first, const xmlNode* last, int nesting) {
        for (const xmlNode* node = first; node && node != last; node = node->next) Node(node, nesting);
    }

    std::string Take() { return std::move(out_); }

private:
    void Node(const xmlNode* node, int nesting) {
        if (node->type == XML_TEXT_NODE || node->type == XML_CDATA_SECTION_NODE) {
            if (node->content) AppendEscaped(out_, reinterpret_cast<const char*>(node->content));
            return;
        }
        if (node->type == XML_ENTITY_REF_NODE) return EntityReference(node);
        if (node->type != XML_ELEMENT_NODE || nesting > kDeepestElement) return;
        Element(node, nesting);
    }

    // An HTML name such as "nbsp" that a sloppy book uses, undeclared: its character, or the
    // reference as written when it names none.
    void EntityReference(const xmlNode* node) {
        if (!node->name || node->children) return;
        const std::string name = reinterpret_cast<const char*>(node->name);
        AppendEscaped(out_, CharacterReferenceUtf8(name).value_or("&" + name + ";"));
    }

    void Children(const xmlNode* node, int nesting) { Nodes(node->children, nullptr, nesting + 1); }

    // Names with special handling come before the table. An element found in neither loses its
    // tags but keeps its content.
    void Element(const xmlNode* node, int nesting) {
        const std::string_view name = LocalName(node);
        if (name == "section") return Section(node, nesting);
        if (name == "title") return Title(node, nesting, depth_);
        if (name == "subtitle") return Title(node, nesting, 5);
        if (name == "stanza") return Stanza(node, nesting);
        if (name == "empty-line") return Open("br", node, true);
        if (name == "image") return Image(node);
        if (name == "a") return Link(node, nesting);
        for (const Renamed& renamed : kRenamed)
            if (renamed.fictionBook == name) return Wrapped(renamed.xhtml, node, nesting);
        Children(node, nesting);
    }

    void Open(std::string_view tag, const xmlNode* node, bool empty = false, std::string_view role = {}) {
        out_ += '<';
        out_ += tag;
        if (!role.empty()) {
            out_ += " role=\"";
            out_ += role;
            out_ += '"';
        }
        const std::string_view id = Attribute(node, "id");
        if (!id.empty()) {
            out_ += " id=\"";
            AppendEscaped(out_, id);
            out_ += '"';
        }
        out_ += empty ? "/>" : ">";
    }

    void Close(std::string_view tag) {
        out_ += "</";
        out_ += tag;
        out_ += '>';
    }

    void Wrapped(std::string_view tag, const xmlNode* node, int nesting, std::string_view role = {}) {
        Open(tag, node, false, role);
        Children(node, nesting);
        Close(tag);
    }

    // A nested section's title is one level deeper than its parent's.
    void Section(const xmlNode* node, int nesting) {
        ++depth_;
        Wrapped("div", node, nesting, notes_ ? "doc-endnote" : "");
        --depth_;
    }

    // The paragraphs of a title are its lines.
    void Title(const xmlNode* node, int nesting, int level) {
        // HTML has headings h1 to h6 only. A title outside any section has depth 0 and becomes h1,
        // and one seven sections deep becomes h6.
        const std::string tag = "h" + std::to_string(std::clamp(level, 1, 6));
        Open(tag, node);
        bool first = true;
        for (const xmlNode* child = node->children; child; child = child->next) {
            if (child->type != XML_ELEMENT_NODE) continue;
            if (!first) out_ += "<br/>";
            first = false;
            // Writes what is inside the paragraph without its own tag, so a title of two
            // paragraphs One and Two gives One<br/>Two within a single heading.
            Children(child, nesting + 1);
        }
        Close(tag);
    }

    // Stanzas stand a blank line apart.
    void Stanza(const xmlNode* node, int nesting) {
        // White space between the tags is a text node, so the search steps back to the nearest
        // element. Only a stanza there adds the break; the first stanza of a poem gets none.
        const xmlNode* before = node->prev;
        while (before && before->type != XML_ELEMENT_NODE) before = before->prev;
        if (IsElement(before, "stanza")) out_ += "<br/>";
        Open("p", node);
        bool first = true;
        for (const xmlNode* child = node->children; child; child = child->next) {
            if (IsElement(child, "title") || IsElement(child, "subtitle")) {
                Node(child, nesting + 1);
                continue;
            }
            if (!IsElement(child, "v")) continue;
            if (!first) out_ += "<br/>";
            first = false;
            Children(child, nesting + 1);
        }
        Close("p");
    }

    void Image(const xmlNode* node) {
        const std::string member = names_.pictureOf(LocalTarget(Attribute(node, "href")));
        // A picture that is unknown or was not kept leaves no broken image behind.
        if (member.empty()) return;
        out_ += "<img src=\"";
        AppendEscaped(out_, member);
        out_ += "\"/>";
    }

    // A link inside the book names the document that holds its target; another keeps
    // its address.
    void Link(const xmlNode* node, int nesting) {
        const std::string_view href = Attribute(node, "href");
        const std::string_view id = LocalTarget(href);
        std::string target = id.empty() ? std::string(href) : names_.documentOf(id);
        if (!id.empty() && !target.empty()) target += "#" + std::string(id);
        out_ += "<a href=\"";
        AppendEscaped(out_, target);
        out_ += Attribute(node, "type") == "note" ? "\" role=\"doc-noteref\">" : "\">";
        Children(node, nesting);
        out_ += "</a>";
    }

    int depth_;
    const FictionNames& names_;
    bool notes_;
    std::string out_;
};

}  // namespace

std::string FictionDocument(const xmlNode* first, const xmlNode* last, int depth, const FictionNames& names,
                            bool notes) {
    Writer writer(depth - 1, names, notes);
    writer.Nodes(first, last, 0);
    return "<html xmlns=\"http://www.w3.org/1999/xhtml\"><body>" + writer.Take() + "</body></html>";
}

}  // namespace formats
