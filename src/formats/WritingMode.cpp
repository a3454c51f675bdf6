#include "formats/WritingMode.h"

#include <array>

#include "css/ComputedValues.h"
#include "formats/DocumentCascade.h"
#include "formats/XmlDocument.h"

namespace formats {

DocumentWritingMode WritingModeOf(const xmlNode* root, const css::Cascade& cascade) {
    DocumentWritingMode mode;
    if (!root) return mode;
    const xmlNode* body = FirstChild(root, "body");
    const std::array<css::ElementKey, 2> chain{KeyOf(root), KeyOf(body)};
    const css::CascadedStyle rootRules = cascade.Cascaded(std::span(chain).first(1), StyleAttributeOf(root));
    css::ComputedValues style = css::Compute(rootRules, nullptr);
    mode.declared = rootRules[css::Property::WritingMode].has_value();
    if (body) {
        const css::CascadedStyle bodyRules = cascade.Cascaded(chain, StyleAttributeOf(body));
        style = css::Compute(bodyRules, &style);
        mode.declared = mode.declared || bodyRules[css::Property::WritingMode].has_value();
    }
    const css::Keyword writing = style[css::Property::WritingMode].keyword;
    mode.vertical = writing == css::Keyword::VerticalRl || writing == css::Keyword::VerticalLr;
    mode.columnsLeftToRight = writing == css::Keyword::VerticalLr;
    mode.upright = style[css::Property::TextOrientation].keyword == css::Keyword::Upright;
    return mode;
}

}  // namespace formats
