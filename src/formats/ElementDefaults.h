#pragma once
// The style a markup element has before any style sheet: the HTML standard's rendering
// defaults (headings, paragraphs, quotations, lists, preformatted text, phrase elements,
// tables), the presentational attributes older books use (align, dir, lang) and, for the
// XHTML a FictionBook becomes, its own elements' look (`data-fb2` names them).

#include <libxml/tree.h>

#include "layout/ElementStyle.h"

namespace formats {

layout::ElementStyle ElementDefaults(const xmlNode* element);

}  // namespace formats
