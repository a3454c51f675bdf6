#include "formats/DocumentStyle.h"

#include <algorithm>
#include <vector>

#include "css/ElementStyleOf.h"
#include "formats/DocumentCascade.h"
#include "formats/XmlDocument.h"

namespace formats {

layout::ElementStyle DocumentStyle::StyleOf(const xmlNode* element) const {
    if (!element || element->type != XML_ELEMENT_NODE) return {};
    const std::vector<css::Declaration> own = StyleAttributeOf(element);
    if (cascade_.Empty() && own.empty()) return {};
    std::vector<css::ElementKey> chain;
    for (const xmlNode* node = element; node && node->type == XML_ELEMENT_NODE && chain.size() <= kDeepestElement;
         node = node->parent)
        chain.push_back(KeyOf(node));
    std::reverse(chain.begin(), chain.end());
    return css::ElementStyleOf(cascade_.Cascaded(chain, own));
}

}  // namespace formats
