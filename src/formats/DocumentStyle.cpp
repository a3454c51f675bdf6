#include "formats/DocumentStyle.h"

#include <algorithm>

#include "css/ElementStyleOf.h"
#include "formats/DocumentCascade.h"
#include "formats/XmlDocument.h"

namespace formats {

layout::ElementStyle DocumentStyle::StyleOf(const xmlNode* element) {
    if (!element || element->type != XML_ELEMENT_NODE) return {};
    const std::vector<css::Declaration> own = StyleAttributeOf(element);
    if (cascade_.Empty() && own.empty()) return {};
    if (!TakeChainOf(element)) return {};  // deeper than any walk goes
    return css::ElementStyleOf(cascade_.Cascaded(chain_, own));
}

// Keeps what the chain holds of the element's ancestors, which is all of them when the
// element's parent was asked for before it.
bool DocumentStyle::TakeChainOf(const xmlNode* element) {
    const auto parent = std::find(nodes_.rbegin(), nodes_.rend(), element->parent);
    if (parent == nodes_.rend() && element->parent && element->parent->type == XML_ELEMENT_NODE) {
        nodes_.clear();
        chain_.clear();
        std::vector<const xmlNode*> up;
        for (const xmlNode* node = element->parent; node && node->type == XML_ELEMENT_NODE; node = node->parent)
            up.push_back(node);
        for (auto node = up.rbegin(); node != up.rend() && nodes_.size() < kDeepestElement; ++node) {
            nodes_.push_back(*node);
            chain_.push_back(KeyOf(*node));
        }
    } else {
        const std::size_t kept = parent == nodes_.rend() ? 0 : nodes_.rend() - parent;
        nodes_.resize(kept);
        chain_.resize(kept);
    }
    if (nodes_.size() >= kDeepestElement) return false;
    nodes_.push_back(element);
    chain_.push_back(KeyOf(element));
    return true;
}

}  // namespace formats
