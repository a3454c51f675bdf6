#include "formats/XmlDocument.h"

#include <algorithm>
#include <climits>
#include <optional>
#include <string>

#include <libxml/HTMLparser.h>
#include <libxml/parser.h>

#include "formats/HtmlEntities.h"

namespace formats {
namespace {

// XML_PARSE_NOENT (entity expansion), XML_PARSE_DTDLOAD and XML_PARSE_HUGE stay off for XML.
constexpr int kXmlOptions = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING |
                            XML_PARSE_NOCDATA;
// A sloppy chapter nests its unclosed elements deeper than libxml2's usual 256, which would
// lose the rest of it: the HTML parser goes to 2048 (XML_PARSE_HUGE). That costs nothing
// the callers do not bound already (a document's size and its number of tags), and the HTML
// parser expands no entities.
constexpr int kHtmlOptions = HTML_PARSE_NONET | HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING |
                             HTML_PARSE_RECOVER | HTML_PARSE_NOIMPLIED | XML_PARSE_HUGE;

// libxml2 takes the length as an int, so larger input must be refused before the cast.
bool Fits(std::string_view bytes) { return bytes.size() <= static_cast<std::size_t>(INT_MAX); }

// Only ASCII blanks count; a no-break or ideographic space is kept as text.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }

// Comments, processing instructions and unexpanded entity references add nothing to the text.
void AppendText(const xmlNode* node, std::string& out, int depth) {
    if (depth > kDeepestElement) return;
    for (const xmlNode* child = node->children; child; child = child->next) {
        if (child->type == XML_TEXT_NODE || child->type == XML_CDATA_SECTION_NODE) {
            if (child->content) out += reinterpret_cast<const char*>(child->content);
        } else if (child->type == XML_ELEMENT_NODE) {
            AppendText(child, out, depth + 1);
        }
    }
}

}  // namespace

XmlDocument XmlDocument::ParseXml(std::string_view bytes) {
    XmlDocument doc;
    if (!Fits(bytes)) return doc;
    doc.doc_.reset(xmlReadMemory(bytes.data(), static_cast<int>(bytes.size()), nullptr,
                                 nullptr, kXmlOptions));
    return doc;
}

namespace {

bool IsNameUnit(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '#';
}

// The five references of XML and numeric ones stay; an HTML name becomes its characters,
// and any other '&' is escaped, so that it is kept as text where libxml2's recovery would
// drop it.
std::string RepairedReferences(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (std::size_t at = 0; at < bytes.size(); ++at) {
        if (bytes[at] != '&') {
            out.push_back(bytes[at]);
            continue;
        }
        std::size_t end = at + 1;
        while (end < bytes.size() && end - at <= 32 && IsNameUnit(bytes[end])) ++end;
        const std::string_view name = bytes.substr(at + 1, end - at - 1);
        const bool closed = end < bytes.size() && bytes[end] == ';' && !name.empty();
        const bool xml = name == "amp" || name == "lt" || name == "gt" || name == "quot" ||
                         name == "apos" || name.starts_with('#');
        if (closed && xml) {
            out.push_back('&');
            continue;
        }
        const std::optional<std::string> text = closed ? CharacterReferenceUtf8(name) : std::nullopt;
        if (!text) {
            out += "&amp;";
            continue;
        }
        AppendEscaped(out, *text);
        at = end;
    }
    return out;
}

}  // namespace

XmlDocument XmlDocument::ParseXmlRecovering(std::string_view bytes) {
    XmlDocument doc = ParseXml(bytes);
    if (doc || !Fits(bytes) || bytes.find("<!ENTITY") != std::string_view::npos) return doc;
    const std::string repaired = RepairedReferences(bytes);
    if (!Fits(repaired)) return doc;
    doc.doc_.reset(xmlReadMemory(repaired.data(), static_cast<int>(repaired.size()), nullptr, nullptr,
                                 kXmlOptions | XML_PARSE_RECOVER));
    doc.recovered_ = doc.Root() != nullptr;
    return doc;
}

namespace {

// The HTML parser knows no CDATA section and would show its markup: its text, escaped.
std::string CdataAsText(std::string_view bytes) {
    constexpr std::string_view kOpen = "<![CDATA[", kClose = "]]>";
    std::string out;
    out.reserve(bytes.size());
    std::size_t at = 0;
    for (std::size_t open; (open = bytes.find(kOpen, at)) != std::string_view::npos;) {
        out.append(bytes.substr(at, open - at));
        const std::size_t from = open + kOpen.size();
        const std::size_t close = bytes.find(kClose, from);
        if (close == std::string_view::npos) {
            at = from;  // never closed: the rest is markup as it stands
            break;
        }
        AppendEscaped(out, bytes.substr(from, close - from));
        at = close + kClose.size();
    }
    out.append(bytes.substr(at));
    return out;
}

}  // namespace

// A document that declares entities is XML; when libxml2 refused it (an entity bomb, a
// loop) the HTML parser would only read the declarations as text.
XmlDocument XmlDocument::ParseMarkup(std::string_view bytes) {
    XmlDocument doc = ParseXml(bytes);
    if (doc || !Fits(bytes) || bytes.find("<!ENTITY") != std::string_view::npos) return doc;
    const std::string html = bytes.find("<![CDATA[") != std::string_view::npos ? CdataAsText(bytes) : std::string();
    const std::string_view read = html.empty() ? bytes : std::string_view(html);
    if (!Fits(read)) return doc;
    doc.doc_.reset(htmlReadMemory(read.data(), static_cast<int>(read.size()), nullptr, nullptr, kHtmlOptions));
    doc.recovered_ = doc.Root() != nullptr;
    return doc;
}

xmlNode* XmlDocument::Root() const { return doc_ ? xmlDocGetRootElement(doc_.get()) : nullptr; }

std::string XmlDocument::Encoding() const {
    const xmlChar* declared = doc_ ? doc_->encoding : nullptr;
    return declared ? std::string(reinterpret_cast<const char*>(declared)) : std::string("UTF-8");
}

void AppendEscaped(std::string& out, std::string_view text) {
    for (const char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            default: out += c;
        }
    }
}

std::string_view LocalName(const xmlNode* node) {
    if (!node || node->type != XML_ELEMENT_NODE || !node->name) return {};
    return reinterpret_cast<const char*>(node->name);
}

bool IsElement(const xmlNode* node, std::string_view localName) {
    return LocalName(node) == localName;
}

std::string_view Attribute(const xmlNode* node, std::string_view localName) {
    if (!node || node->type != XML_ELEMENT_NODE) return {};
    for (const xmlAttr* attr = node->properties; attr; attr = attr->next) {
        if (!attr->name || reinterpret_cast<const char*>(attr->name) != localName) continue;
        // The view points into the tree's own text node, without a copy. An attribute that is
        // present but empty gives the same "" as an absent one.
        const xmlNode* value = attr->children;
        if (value && value->type == XML_TEXT_NODE && value->content)
            return reinterpret_cast<const char*>(value->content);
        return {};
    }
    return {};
}

bool HasAttribute(const xmlNode* node, std::string_view localName) {
    if (!node || node->type != XML_ELEMENT_NODE) return false;
    for (const xmlAttr* attr = node->properties; attr; attr = attr->next)
        if (attr->name && reinterpret_cast<const char*>(attr->name) == localName) return true;
    return false;
}

xmlNode* FirstChild(const xmlNode* node, std::string_view localName) {
    if (!node) return nullptr;
    for (xmlNode* child = node->children; child; child = child->next)
        if (IsElement(child, localName)) return child;
    return nullptr;
}

namespace {

xmlNode* FirstBelow(const xmlNode* node, std::string_view localName, int depth) {
    if (depth > kDeepestElement) return nullptr;
    for (xmlNode* child = node->children; child; child = child->next) {
        if (IsElement(child, localName)) return child;
        // Descending before moving to the next sibling gives document order: below a in
        // <a><b><x/></b><x/></a>, the x inside b is found first.
        if (xmlNode* deeper = FirstBelow(child, localName, depth + 1)) return deeper;
    }
    return nullptr;
}

}  // namespace

xmlNode* FirstDescendant(const xmlNode* node, std::string_view localName) {
    return node ? FirstBelow(node, localName, 0) : nullptr;
}

std::string CollapsedText(const xmlNode* node) {
    std::string raw;
    if (node) AppendText(node, raw, 0);
    std::string out;
    bool space = false;
    for (const char c : raw) {
        if (IsSpace(c)) {
            // A run of blanks is only remembered, then written as one space once another character
            // follows, so blanks at either end vanish: " a \n b " becomes "a b".
            space = !out.empty();
            continue;
        }
        if (space) out.push_back(' ');
        space = false;
        out.push_back(c);
    }
    return out;
}

}  // namespace formats

namespace formats {

std::string_view ElementLanguage(const xmlNode* node) {
    for (int depth = 0; node && node->type == XML_ELEMENT_NODE && depth <= kDeepestElement;
         node = node->parent, ++depth) {
        const std::string_view language = Attribute(node, "lang");
        if (!language.empty()) return language;
    }
    return {};
}

}  // namespace formats
