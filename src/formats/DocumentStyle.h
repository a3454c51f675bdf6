#pragma once
// The book's own style of each element of one content document, from the document's
// cascade, as the converter lays it over the element's defaults.

#include <vector>

#include <libxml/tree.h>

#include "css/Cascade.h"
#include "layout/ElementStyle.h"

namespace formats {

class DocumentStyle {
public:
    explicit DocumentStyle(const css::Cascade& cascade) : cascade_(cascade) {}

    // What the rules that match `element` and its style attribute declare. Asked in
    // document order, parents before children, each answer costs no walk to the root.
    layout::ElementStyle StyleOf(const xmlNode* element);

private:
    // False for an element too deep to be matched.
    bool TakeChainOf(const xmlNode* element);

    const css::Cascade& cascade_;
    // The element last asked for and its ancestors, root first.
    std::vector<const xmlNode*> nodes_;
    std::vector<css::ElementKey> chain_;
};

}  // namespace formats
