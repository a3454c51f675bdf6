#pragma once
// The cascade of one content document: the sheets its <link rel="stylesheet"> elements
// name and its <style> elements hold, with the sheets they import, in document order, and
// the reading of each element's own style attribute.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <libxml/tree.h>

#include "css/Cascade.h"

namespace formats {

// The book's side of linked sheets: where an href leads inside the book and what is read
// there. Sheets outside the book are never read.
class StyleSheetSource {
public:
    // The member `href` names, relative to member `base` ("" for the document itself);
    // none for an address outside the book.
    virtual std::optional<std::string> Resolve(std::string_view base, std::string_view href) = 0;
    // The sheet stored as `member`, parsed; null when the book lacks it. The same sheet
    // may be handed to many documents.
    virtual std::shared_ptr<const css::StyleSheet> Sheet(const std::string& member) = 0;

protected:
    ~StyleSheetSource() = default;
};

// At most this many sheets reach one document, imports included, and imports nest this
// deep.
inline constexpr std::size_t kMostDocumentSheets = 64;
inline constexpr int kDeepestImport = 4;

// `source` may be null: then only the document's own <style> elements count.
css::Cascade DocumentCascade(const xmlNode* root, StyleSheetSource* source);

// The element as selectors see it.
css::ElementKey KeyOf(const xmlNode* element);
// The declarations of its style attribute.
std::vector<css::Declaration> StyleAttributeOf(const xmlNode* element);

}  // namespace formats
