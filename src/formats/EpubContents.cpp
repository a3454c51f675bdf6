#include "formats/EpubContents.h"

#include <optional>

#include "formats/EpubPath.h"
#include "formats/XmlDocument.h"
#include "platform/Utf.h"

namespace formats {
namespace {

class LinkList {
public:
    explicit LinkList(const std::string& member) : member_(member) {}

    void Add(std::uint32_t level, const std::string& title, std::string_view href) {
        const std::optional<EpubTarget> target = ResolveHref(member_, href);
        if (!target || title.empty()) return;
        links_.push_back({level, platform::Utf8ToUtf16(title),
                          target->member.empty() ? member_ : target->member, target->fragment});
    }
    // An entry that links nowhere, a heading over the entries below it, leads where the
    // first of them does; one with none below is no entry.
    std::size_t AddHeading(std::uint32_t level, const std::string& title) {
        if (title.empty()) return kNone;
        links_.push_back({level, platform::Utf8ToUtf16(title), {}, {}});
        return links_.size() - 1;
    }
    void SettleHeading(std::size_t heading) {
        if (heading == kNone) return;
        if (heading + 1 >= links_.size()) {
            links_.erase(links_.begin() + static_cast<std::ptrdiff_t>(heading));
            return;
        }
        links_[heading].member = links_[heading + 1].member;
        links_[heading].fragment = links_[heading + 1].fragment;
    }
    std::vector<EpubContentsLink> Take() { return std::move(links_); }

    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

private:
    // A reference, so the string given to the constructor must outlive the list; both readers pass
    // their own parameter.
    const std::string& member_;
    std::vector<EpubContentsLink> links_;
};

void NavPoints(const xmlNode* parent, std::uint32_t level, LinkList& links) {
    // Bounds the recursion, so that a very deeply nested table of contents cannot exhaust the
    // stack.
    if (level > kDeepestElement) return;
    for (const xmlNode* point = parent->children; point; point = point->next) {
        if (!IsElement(point, "navPoint")) continue;
        const xmlNode* label = FirstChild(point, "navLabel");
        links.Add(level, CollapsedText(FirstChild(label, "text")),
                  Attribute(FirstChild(point, "content"), "src"));
        // Runs even when Add dropped the point, so the children of an untitled point are kept, at
        // their deeper level.
        NavPoints(point, level + 1, links);
    }
}

// A label's text, or where it is a picture, the picture's alternative text.
std::string LabelText(const xmlNode* label) {
    std::string text = CollapsedText(label);
    if (text.empty()) {
        const xmlNode* picture = FirstDescendant(label, "img");
        text = std::string(Attribute(picture, "alt"));
    }
    return text;
}

void NavList(const xmlNode* list, std::uint32_t level, LinkList& links) {
    if (!list || level > kDeepestElement) return;
    for (const xmlNode* item = list->children; item; item = item->next) {
        if (!IsElement(item, "li")) continue;
        const xmlNode* anchor = FirstChild(item, "a");
        const std::string_view href = Attribute(anchor, "href");
        std::size_t heading = LinkList::kNone;
        if (href.empty())
            heading = links.AddHeading(level, LabelText(anchor ? anchor : FirstChild(item, "span")));
        else
            links.Add(level, LabelText(anchor), href);
        NavList(FirstChild(item, "ol"), level + 1, links);
        links.SettleHeading(heading);
    }
}

// The nav element whose epub:type is toc; the first nav when none says so.
const xmlNode* TocNav(const xmlNode* node, int depth) {
    if (!node || depth > kDeepestElement) return nullptr;
    for (const xmlNode* child = node->children; child; child = child->next) {
        if (IsElement(child, "nav") && Attribute(child, "type") == "toc") return child;
        if (const xmlNode* found = TocNav(child, depth + 1)) return found;
    }
    return nullptr;
}

}  // namespace

std::vector<EpubContentsLink> ReadNavigationDocument(std::string_view bytes, const std::string& member) {
    const XmlDocument doc = XmlDocument::ParseMarkup(bytes);
    const xmlNode* nav = TocNav(doc.Root(), 0);
    if (!nav) nav = FirstDescendant(doc.Root(), "nav");
    LinkList links(member);
    if (nav) NavList(FirstDescendant(nav, "ol"), 1, links);
    return links.Take();
}

std::vector<EpubContentsLink> ReadNcx(std::string_view bytes, const std::string& member) {
    const XmlDocument doc = XmlDocument::ParseXml(bytes);
    LinkList links(member);
    if (const xmlNode* map = FirstChild(doc.Root(), "navMap")) NavPoints(map, 1, links);
    return links.Take();
}

}  // namespace formats
