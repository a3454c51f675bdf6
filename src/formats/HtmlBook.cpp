#include "formats/HtmlBook.h"

#include "formats/NameNumbers.h"
#include "formats/XmlDocument.h"
#include "layout/InlineCodes.h"
#include "platform/Utf.h"

namespace formats {
namespace {

// The names of the one document an HTML book is.
class DocumentNames final : public ContentNames {
public:
    std::optional<char16_t> TagOf(std::string_view id) override {
        return tags_.NumberOf(std::string(id));
    }
    std::optional<LinkCode> LinkOf(std::string_view href) override {
        if (!href.starts_with('#') || href.size() == 1) return std::nullopt;
        const std::optional<char16_t> tag = TagOf(href.substr(1));
        if (!tag) return std::nullopt;
        return LinkCode{layout::kCodeNameLink, *tag};
    }
    std::optional<char16_t> PictureOf(std::string_view) override { return std::nullopt; }

private:
    NameNumbers<std::string> tags_{0x10000};
};

}  // namespace

HtmlBookText ConvertHtmlBook(std::u16string_view decoded, const ContentOptions& options) {
    const XmlDocument doc = XmlDocument::ParseDecodedMarkup(platform::Utf16ToUtf8(decoded));
    HtmlBookText book;
    if (!doc) return book;
    DocumentNames names;
    book.content = ContentToText(doc.Root(), names, options);
    for (const xmlNode* node = doc.Root(); node && book.title.empty(); node = node->next) {
        const xmlNode* title = IsElement(node, "title") ? node : FirstDescendant(node, "title");
        if (title) book.title = CollapsedText(title);
    }
    return book;
}

}  // namespace formats
