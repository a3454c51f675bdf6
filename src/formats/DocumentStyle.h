#pragma once
// The book's own style of each element of one content document, from the document's
// cascade, as the converter lays it over the element's defaults.

#include <libxml/tree.h>

#include "css/Cascade.h"
#include "layout/ElementStyle.h"

namespace formats {

class DocumentStyle {
public:
    explicit DocumentStyle(const css::Cascade& cascade) : cascade_(cascade) {}

    // What the rules that match `element` and its style attribute declare.
    layout::ElementStyle StyleOf(const xmlNode* element) const;

private:
    const css::Cascade& cascade_;
};

}  // namespace formats
