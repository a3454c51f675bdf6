#include "formats/SelfContainedSvg.h"

#include <memory>
#include <vector>

#include <libxml/tree.h>

#include "formats/Base64.h"
#include "formats/DataUrl.h"
#include "formats/ImageSize.h"
#include "formats/XmlDocument.h"

namespace formats {
namespace {

// The largest picture put into a drawing.
constexpr std::size_t kLargestPicture = 48u << 20;

// By the bytes, not by what a type or a name says of them: a drawing given as a picture
// would be read with references of its own.
std::optional<std::string_view> RasterType(const std::string& bytes) {
    return RasterMediaType({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
}

// href, xlink:href, and a prefixed href the HTML parser kept as one name.
bool IsReference(const xmlAttr* attribute) {
    const std::string_view name = reinterpret_cast<const char*>(attribute->name);
    return name == "href" || name.ends_with(":href");
}

std::string Value(const xmlAttr* attribute) {
    xmlChar* value = xmlNodeListGetString(attribute->doc, attribute->children, 1);
    std::string text = value ? reinterpret_cast<const char*>(value) : "";
    xmlFree(value);
    return text;
}

class Rewriter {
public:
    explicit Rewriter(const SvgReferenceResolver& resolve) : resolve_(resolve) {}

    // False for an element that is nothing without the reference it lost (an image).
    bool Element(xmlNode* node, int depth) {
        bool kept = true;
        for (xmlAttr* attribute = node->properties; attribute;) {
            xmlAttr* next = attribute->next;
            if (IsReference(attribute) && !Reference(attribute)) {
                xmlRemoveProp(attribute);
                kept = false;
            }
            attribute = next;
        }
        if (!kept && (IsElement(node, "image") || IsElement(node, "feImage"))) return false;
        if (depth >= kDeepestElement) {
            RemoveChildren(node);
            return true;
        }
        for (xmlNode* child = node->children; child;) {
            xmlNode* next = child->next;
            if ((child->type == XML_ELEMENT_NODE && !Element(child, depth + 1)) || child->type == XML_PI_NODE ||
                child->type == XML_ENTITY_REF_NODE)
                Remove(child);
            child = next;
        }
        return true;
    }

private:
    // A fragment of the drawing itself and a raster data: URL stay; a picture of the book
    // is put in; anything else goes (false).
    bool Reference(xmlAttr* attribute) {
        const std::string href = Value(attribute);
        if (href.starts_with('#')) return true;
        if (IsDataUrl(href)) {
            const std::optional<DataUrl> data = ReadDataUrl(href, kLargestPicture);
            return data && RasterType(data->bytes);
        }
        const std::optional<std::string> bytes = resolve_(href);
        const std::optional<std::string_view> type = bytes ? RasterType(*bytes) : std::nullopt;
        if (!type) return false;
        const std::string url = "data:" + std::string(*type) + ";base64," + EncodeBase64(*bytes);
        xmlNodeSetContent(reinterpret_cast<xmlNode*>(attribute), BAD_CAST url.c_str());
        return true;
    }

    static void Remove(xmlNode* node) {
        xmlUnlinkNode(node);
        xmlFreeNode(node);
    }

    static void RemoveChildren(xmlNode* node) {
        while (node->children) Remove(node->children);
    }

    const SvgReferenceResolver& resolve_;
};

std::string Serialized(xmlNode* root) {
    xmlBuffer* buffer = xmlBufferCreate();
    if (!buffer) return {};
    xmlNodeDump(buffer, root->doc, root, 0, 0);
    std::string out(reinterpret_cast<const char*>(xmlBufferContent(buffer)),
                    static_cast<std::size_t>(xmlBufferLength(buffer)));
    xmlBufferFree(buffer);
    return out;
}

}  // namespace

std::string StandaloneSvg(const xmlNode* svg) {
    std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> doc(xmlNewDoc(BAD_CAST "1.0"), &xmlFreeDoc);
    if (!doc) return {};
    // The copy declares at its top the namespaces it took from outside.
    xmlNode* copy = xmlDocCopyNode(const_cast<xmlNode*>(svg), doc.get(), 1);
    if (!copy) return {};
    xmlDocSetRootElement(doc.get(), copy);
    return Serialized(copy);
}

std::optional<std::string> SelfContainedSvg(std::string_view svg, const SvgReferenceResolver& resolve) {
    const XmlDocument doc = XmlDocument::ParseXml(svg);
    xmlNode* root = doc.Root();
    if (!IsElement(root, "svg")) return std::nullopt;
    Rewriter(resolve).Element(root, 0);
    // The root alone: no document type, nothing before or after it.
    return Serialized(root);
}

}  // namespace formats
