// Arbitrary bytes as an SVG picture of a book: its size for a few columns, and the drawing
// made to draw from the book alone, whose every reference must then be a fragment of the
// drawing or a raster picture given as data, whatever the input held.

#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzRequire.h"
#include "formats/DataUrl.h"
#include "formats/ImageSize.h"
#include "formats/SelfContainedSvg.h"
#include "formats/SvgSize.h"
#include "formats/XmlDocument.h"

namespace {

constexpr std::size_t kLargest = 1u << 20;

// The book holds one picture, "in.png", and one drawing, "in.svg".
std::optional<std::string> Member(std::string_view href) {
    if (href == "in.png") return std::string("\x89PNG\r\n\x1A\n\0\0\0\x0DIHDR\0\0\0\x02\0\0\0\x02", 24);
    if (href == "in.svg") return std::string("<svg xmlns=\"http://www.w3.org/2000/svg\"/>");
    return std::nullopt;
}

bool IsRaster(const std::string& bytes) {
    return formats::RasterMediaType({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()}).has_value();
}

bool ReferencesStayInside(const xmlNode* node, int depth) {
    if (depth > formats::kDeepestElement + 1) return false;
    for (const xmlAttr* attribute = node->properties; attribute; attribute = attribute->next) {
        const std::string_view name = reinterpret_cast<const char*>(attribute->name);
        if (name != "href" && !name.ends_with(":href")) continue;
        xmlChar* text = xmlNodeListGetString(attribute->doc, attribute->children, 1);
        const std::string value = text ? reinterpret_cast<const char*>(text) : "";
        xmlFree(text);
        if (value.starts_with('#')) continue;
        const std::optional<formats::DataUrl> data = formats::ReadDataUrl(value, kLargest);
        if (!data || !IsRaster(data->bytes)) return false;
    }
    for (const xmlNode* child = node->children; child; child = child->next) {
        if (child->type == XML_PI_NODE) return false;
        if (child->type == XML_ELEMENT_NODE && !ReferencesStayInside(child, depth + 1)) return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    if (const std::optional<formats::SvgSize> svg = formats::ReadSvgSize(bytes)) {
        for (const std::int32_t column : {0, 1, 600, 10000}) {
            const std::optional<formats::ImageSize> pixels = formats::SvgPixels(*svg, column, column);
            REQUIRE(!pixels || (pixels->width >= 1 && pixels->height >= 1 && pixels->width <= 10000 &&
                                pixels->height <= 10000));
        }
    }
    const std::optional<std::string> drawing = formats::SelfContainedSvg(bytes, &Member);
    if (!drawing) return 0;
    const formats::XmlDocument doc = formats::XmlDocument::ParseXml(*drawing);
    REQUIRE(doc);
    REQUIRE(ReferencesStayInside(doc.Root(), 0));
    return 0;
}
