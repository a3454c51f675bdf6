#include "formats/EpubPackage.h"

#include <map>

#include "formats/EpubPath.h"
#include "formats/XmlDocument.h"
#include "platform/Utf.h"

namespace formats {
namespace {

// The values are indices into package.info, so they must agree with the field order of
// BookInfoValues.
enum InfoField { kTitle = 0, kAuthor = 1, kPublisher = 2, kDate = 3, kIsbn = 4, kNote = 7 };

// Matches whole words of a list separated by spaces: "nav" is found in "scripted nav", where the
// second pass compares the four characters from 9 up to the end, cut to "nav", but it is not found
// in "navigation".
bool HasWord(std::string_view words, std::string_view word) {
    std::size_t at = 0;
    while (at < words.size()) {
        std::size_t end = words.find(' ', at);
        if (end == std::string_view::npos) end = words.size();
        if (words.substr(at, end - at) == word) return true;
        at = end + 1;
    }
    return false;
}

// A value whose element says which way it is written keeps that direction wherever it is
// shown, inside a bidi isolate; the isolate's marks count against the longest value.
std::u16string Isolated(std::u16string value, std::string_view direction) {
    if (direction != "rtl" && direction != "ltr") return value;
    if (value.size() > kLongestInfoValue - 2) value.resize(kLongestInfoValue - 2);
    return (direction == "rtl" ? u"\u2067" : u"\u2066") + value + u"\u2069";
}

void SetInfo(EpubPackage& package, InfoField field, const xmlNode* node) {
    std::u16string& value = package.info[field];
    if (!value.empty()) return;
    value = platform::Utf8ToUtf16(CollapsedText(node));
    if (value.size() > kLongestInfoValue) value.resize(kLongestInfoValue);
    value = Isolated(std::move(value), Attribute(node, "dir"));
}

void ReadMetadata(const xmlNode* metadata, EpubPackage& package) {
    if (!metadata) return;
    for (const xmlNode* node = metadata->children; node; node = node->next) {
        const std::string_view name = LocalName(node);
        if (name == "title") SetInfo(package, kTitle, node);
        else if (name == "creator") SetInfo(package, kAuthor, node);
        else if (name == "publisher") SetInfo(package, kPublisher, node);
        else if (name == "date") SetInfo(package, kDate, node);
        else if (name == "identifier") SetInfo(package, kIsbn, node);
        else if (name == "description") SetInfo(package, kNote, node);
        else if (name == "language" && package.language.empty()) package.language = CollapsedText(node);
    }
}

// EPUB 2 names its cover by a meta element: name="cover" content="manifest id".
std::string CoverIdOf(const xmlNode* metadata) {
    if (!metadata) return {};
    for (const xmlNode* node = metadata->children; node; node = node->next)
        if (IsElement(node, "meta") && Attribute(node, "name") == "cover")
            return std::string(Attribute(node, "content"));
    return {};
}

void ReadManifest(const xmlNode* manifest, const std::string& member, EpubPackage& package) {
    if (!manifest) return;
    for (const xmlNode* node = manifest->children; node; node = node->next) {
        if (!IsElement(node, "item")) continue;
        const std::optional<EpubTarget> target = ResolveHref(member, Attribute(node, "href"));
        if (!target || target->member.empty()) continue;
        package.manifest.push_back({std::string(Attribute(node, "id")), target->member,
                                    std::string(Attribute(node, "media-type")),
                                    std::string(Attribute(node, "properties")),
                                    std::string(Attribute(node, "fallback"))});
    }
}

void FindSpecialItems(const std::string& coverId, EpubPackage& package) {
    for (const EpubItem& item : package.manifest) {
        if (HasWord(item.properties, "nav") && package.navMember.empty())
            package.navMember = item.member;
        // EPUB 3 marks the cover by a property, EPUB 2 by the id from the meta element; the id
        // counts only for an image, since it may name a page instead. When several items qualify,
        // the last one stays.
        if (HasWord(item.properties, "cover-image") ||
            (!coverId.empty() && item.id == coverId && item.mediaType.starts_with("image/")))
            package.coverMember = item.member;
    }
}

std::optional<layout::PageProgression> PageProgressionOf(std::string_view direction) {
    if (direction == "rtl") return layout::PageProgression::RightToLeft;
    if (direction == "ltr") return layout::PageProgression::LeftToRight;
    return std::nullopt;
}

using ItemsById = std::map<std::string_view, std::size_t>;

// The page an itemref shows: the item when the reader reads its type, else the first of
// its fallbacks it reads, a content document before a picture. A chain that loops or runs
// longer than the manifest ends there.
std::optional<std::size_t> PageOfItem(std::size_t item, const ItemsById& byId,
                                      const std::vector<EpubItem>& manifest) {
    std::optional<std::size_t> picture;
    for (std::size_t step = 0; step < manifest.size(); ++step) {
        const EpubItem& at = manifest[item];
        if (IsContentDocument(at.mediaType)) return item;
        if (!picture && IsPictureType(at.mediaType)) picture = item;
        const auto next = byId.find(at.fallback);
        if (at.fallback.empty() || next == byId.end()) break;
        item = next->second;
    }
    return picture;
}

void ReadSpine(const xmlNode* spine, EpubPackage& package) {
    if (!spine) return;
    package.pageProgression = PageProgressionOf(Attribute(spine, "page-progression-direction"));
    ItemsById byId;
    for (std::size_t i = 0; i < package.manifest.size(); ++i) {
        byId.emplace(package.manifest[i].id, i);
        if (package.manifest[i].id == Attribute(spine, "toc"))
            package.ncxMember = package.manifest[i].member;
    }
    for (const xmlNode* node = spine->children; node; node = node->next) {
        if (!IsElement(node, "itemref")) continue;
        const auto found = byId.find(Attribute(node, "idref"));
        if (found == byId.end()) continue;
        if (const std::optional<std::size_t> page = PageOfItem(found->second, byId, package.manifest))
            package.spine.push_back(*page);
    }
}

}  // namespace

std::optional<std::string> PackageMemberOf(std::string_view containerXml) {
    const XmlDocument doc = XmlDocument::ParseXml(containerXml);
    const xmlNode* rootfile = FirstDescendant(doc.Root(), "rootfile");
    if (!rootfile) return std::nullopt;
    const std::optional<EpubTarget> target = ResolveHref("", Attribute(rootfile, "full-path"));
    if (!target || target->member.empty()) return std::nullopt;
    return target->member;
}

bool ReadPackage(std::string_view bytes, const std::string& member, EpubPackage& package) {
    const XmlDocument doc = XmlDocument::ParseXml(bytes);
    const xmlNode* root = doc.Root();
    if (!IsElement(root, "package")) return false;
    package = {};
    package.packageMember = member;
    package.encoding = doc.Encoding();
    const xmlNode* metadata = FirstChild(root, "metadata");
    ReadMetadata(metadata, package);
    ReadManifest(FirstChild(root, "manifest"), member, package);
    FindSpecialItems(CoverIdOf(metadata), package);
    ReadSpine(FirstChild(root, "spine"), package);
    if (package.ncxMember.empty())
        for (const EpubItem& item : package.manifest)
            if (item.mediaType == "application/x-dtbncx+xml") package.ncxMember = item.member;
    return true;
}

bool IsContentDocument(std::string_view mediaType) {
    return mediaType == "application/xhtml+xml" || mediaType == "text/html";
}

bool IsPictureType(std::string_view mediaType) {
    return mediaType == "image/svg+xml" || mediaType == "image/png" || mediaType == "image/jpeg" ||
           mediaType == "image/gif" || mediaType == "image/webp" || mediaType == "image/bmp";
}

}  // namespace formats
