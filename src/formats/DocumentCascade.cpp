#include "formats/DocumentCascade.h"

#include <set>

#include "css/MediaQuery.h"
#include "css/SpaceSeparated.h"
#include "formats/XmlDocument.h"
#include "platform/AsciiCase.h"

namespace formats {
namespace {

// rel="stylesheet", but not an alternate sheet the user would have to choose.
bool LinksStyleSheet(const xmlNode* link) {
    const std::string rel = platform::AsciiLower(Attribute(link, "rel"));
    auto has = [&](std::string_view wanted) {
        return css::ForEachWord(rel, [&](std::string_view word) { return word == wanted; });
    };
    return has("stylesheet") && !has("alternate");
}

std::string TextOf(const xmlNode* element) {
    std::string text;
    for (const xmlNode* child = element->children; child; child = child->next)
        if ((child->type == XML_TEXT_NODE || child->type == XML_CDATA_SECTION_NODE) && child->content)
            text += reinterpret_cast<const char*>(child->content);
    return text;
}

class SheetCollector {
public:
    SheetCollector(StyleSheetSource* source, css::Cascade& cascade) : source_(source), cascade_(cascade) {}

    void Walk(const xmlNode* node, int depth) {
        if (depth > kDeepestElement) return;
        for (const xmlNode* child = node->children; child; child = child->next) {
            if (child->type != XML_ELEMENT_NODE) continue;
            const std::string_view name = LocalName(child);
            if (name == "body") return;  // sheets stand in the head; a body is not searched
            if (name == "style" && css::ForScreen(Attribute(child, "media"))) {
                Add(std::make_shared<const css::StyleSheet>(css::ParseStyleSheet(TextOf(child))), "", 0);
            } else if (name == "link" && LinksStyleSheet(child) && css::ForScreen(Attribute(child, "media"))) {
                Linked("", Attribute(child, "href"), 0);
            } else {
                Walk(child, depth + 1);
            }
        }
    }

private:
    void Linked(const std::string& base, std::string_view href, int depth) {
        if (!source_ || href.empty() || depth > kDeepestImport || added_ >= kMostDocumentSheets) return;
        const std::optional<std::string> member = source_->Resolve(base, href);
        // A sheet that imports itself, or one imported twice, is read once.
        if (!member || !seen_.insert(*member).second) return;
        Add(source_->Sheet(*member), *member, depth);
    }

    void Add(std::shared_ptr<const css::StyleSheet> sheet, const std::string& member, int depth) {
        if (!sheet || added_ >= kMostDocumentSheets) return;
        ++added_;
        for (const std::string& import : sheet->imports) Linked(member, import, depth + 1);
        cascade_.AddSheet(std::move(sheet));
    }

    StyleSheetSource* source_;
    css::Cascade& cascade_;
    std::set<std::string> seen_;
    std::size_t added_ = 0;
};

}  // namespace

css::Cascade DocumentCascade(const xmlNode* root, StyleSheetSource* source) {
    css::Cascade cascade;
    if (!root) return cascade;
    SheetCollector collector(source, cascade);
    collector.Walk(root, 0);
    return cascade;
}

css::ElementKey KeyOf(const xmlNode* element) {
    return {LocalName(element), Attribute(element, "id"), Attribute(element, "class")};
}

std::vector<css::Declaration> StyleAttributeOf(const xmlNode* element) {
    const std::string_view style = Attribute(element, "style");
    if (style.empty()) return {};
    return css::ParseDeclarations(style);
}

}  // namespace formats
