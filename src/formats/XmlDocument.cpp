#include "formats/XmlDocument.h"

#include <climits>
#include <string>

#include <libxml/HTMLparser.h>
#include <libxml/parser.h>

namespace formats {
namespace {

// XML_PARSE_NOENT (entity expansion), XML_PARSE_DTDLOAD and XML_PARSE_HUGE stay off.
constexpr int kXmlOptions = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING |
                            XML_PARSE_NOCDATA;
constexpr int kHtmlOptions = HTML_PARSE_NONET | HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING |
                             HTML_PARSE_RECOVER | HTML_PARSE_NOIMPLIED;

bool Fits(std::string_view bytes) { return bytes.size() <= static_cast<std::size_t>(INT_MAX); }

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }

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

// A document that declares entities is XML; when libxml2 refused it (an entity bomb, a
// loop) the HTML parser would only read the declarations as text.
XmlDocument XmlDocument::ParseMarkup(std::string_view bytes) {
    XmlDocument doc = ParseXml(bytes);
    if (doc || !Fits(bytes) || bytes.find("<!ENTITY") != std::string_view::npos) return doc;
    doc.doc_.reset(htmlReadMemory(bytes.data(), static_cast<int>(bytes.size()), nullptr,
                                  nullptr, kHtmlOptions));
    doc.recovered_ = doc.Root() != nullptr;
    return doc;
}

xmlNode* XmlDocument::Root() const { return doc_ ? xmlDocGetRootElement(doc_.get()) : nullptr; }

std::string XmlDocument::Encoding() const {
    const xmlChar* declared = doc_ ? doc_->encoding : nullptr;
    return declared ? std::string(reinterpret_cast<const char*>(declared)) : std::string("UTF-8");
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
