#pragma once
// An SVG drawing made to draw from the book alone: the renderer that draws it reads every
// file an href names, so before it sees the drawing each reference to a picture of the
// book becomes a data: URL of that picture's bytes, and every other one (a path outside
// the book, another scheme, a drawing inside a drawing) is dropped, as are processing
// instructions and the document type.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <libxml/tree.h>

namespace formats {

// The bytes of the member of the book an href of the drawing names; none for anything else.
// Only a raster picture's bytes (PNG, GIF, BMP, JPEG, WebP, by their signature) are put in.
using SvgReferenceResolver = std::function<std::optional<std::string>(std::string_view href)>;

// An svg element of a document written as a document of its own, with the namespaces it
// uses from the elements around it declared.
std::string StandaloneSvg(const xmlNode* svg);

// The drawing rewritten; none when `svg` is no well-formed SVG document.
std::optional<std::string> SelfContainedSvg(std::string_view svg, const SvgReferenceResolver& resolve);

}  // namespace formats
