#pragma once
// A document parsed by libxml2 the safe way for files from outside: no network, no DTD
// loaded, no entity expanded, libxml2's own size and depth limits in force, and nothing
// printed. Owns the tree.

#include <memory>
#include <string>
#include <string_view>

#include <libxml/tree.h>

namespace formats {

class XmlDocument {
public:
    // Well-formed XML only; an empty document when the bytes are not.
    static XmlDocument ParseXml(std::string_view bytes);
    // XML when well formed, else what libxml2's recovery makes of it (a stray '&', an
    // undeclared entity, an element left open); empty for a document with entity
    // declarations that is not well formed, or when nothing of a root is left.
    static XmlDocument ParseXmlRecovering(std::string_view bytes);
    // XML when well formed, else the same bytes through the HTML parser, which recovers
    // from what a browser would forgive; empty when neither yields a root, and for a
    // document with entity declarations that is not well formed.
    static XmlDocument ParseMarkup(std::string_view bytes);

    xmlNode* Root() const;
    // The bytes were not well-formed XML and were read with repairs: as a browser reads
    // HTML, or by ParseXmlRecovering.
    bool Recovered() const { return recovered_; }
    // The character encoding the document declares, "UTF-8" when it declares none.
    std::string Encoding() const;
    explicit operator bool() const { return Root() != nullptr; }

private:
    struct Free {
        void operator()(xmlDoc* doc) const { xmlFreeDoc(doc); }
    };
    std::unique_ptr<xmlDoc, Free> doc_;
    bool recovered_ = false;
};

// Deeper elements than this are read as if they stood at this depth's end: what a walk
// over the tree may recurse into, whatever parser built it.
inline constexpr int kDeepestElement = 200;

// `text` with the characters markup gives a meaning (& < > ") escaped.
void AppendEscaped(std::string& out, std::string_view text);

// The element's local name, "" for any other node.
std::string_view LocalName(const xmlNode* node);
bool IsElement(const xmlNode* node, std::string_view localName);
// The attribute of that local name in any namespace or none; "" when absent.
std::string_view Attribute(const xmlNode* node, std::string_view localName);
// The element has the attribute, whatever its value (hidden="", hidden="hidden").
bool HasAttribute(const xmlNode* node, std::string_view localName);
// The first element child, or descendant in document order, of that local name; null
// when none.
xmlNode* FirstChild(const xmlNode* node, std::string_view localName);
xmlNode* FirstDescendant(const xmlNode* node, std::string_view localName);
// The language the element is written in: its own or its nearest ancestor's lang or
// xml:lang attribute; "" when none says.
std::string_view ElementLanguage(const xmlNode* node);
// The text of every text node under `node`, white space collapsed and trimmed.
std::string CollapsedText(const xmlNode* node);

}  // namespace formats
