#include "formats/FictionBook.h"

#include <map>

#include "formats/Base64.h"
#include "formats/FictionBookMarkup.h"
#include "formats/XmlDocument.h"

namespace formats {
namespace {

// One chapter document: the nodes [first, last) of a body.
struct Division {
    std::string member;
    // Both point into the parsed tree, which must outlive the division. A null `last` means up to
    // the end of the siblings; a null `first` occurs only for an empty notes body.
    const xmlNode* first = nullptr;
    const xmlNode* last = nullptr;
    const xmlNode* section = nullptr;  // the top-level section it is, if it is one
    bool notes = false;
};

bool IsNotesBody(const xmlNode* body) {
    const std::string_view name = Attribute(body, "name");
    return name == "notes" || name == "comments";
}

// Text and comments do not count, so the white space before a body's first section does not become
// a chapter.
bool HasElement(const xmlNode* first, const xmlNode* last) {
    for (const xmlNode* node = first; node && node != last; node = node->next)
        if (node->type == XML_ELEMENT_NODE) return true;
    return false;
}

// The pictures a FictionBook's binaries may be; none for any other type.
const char* PictureExtension(std::string_view type) {
    if (type == "image/png") return ".png";
    if (type == "image/gif") return ".gif";
    if (type == "image/jpeg" || type == "image/jpg") return ".jpg";
    if (type == "image/webp") return ".webp";
    if (type == "image/svg+xml") return ".svg";
    return nullptr;
}

// The index is the number of divisions made so far over all bodies, so the names run from
// chapter-0.xhtml without repeating.
std::string MemberName(std::size_t index) { return "chapter-" + std::to_string(index) + ".xhtml"; }

// A first main body with a title and two sections gives three divisions: chapter-0 for the title,
// then chapter-1 and chapter-2, each ending at its section's next sibling so that it covers that
// section alone.
void DivideBody(const xmlNode* body, std::vector<Division>& divisions) {
    if (IsNotesBody(body)) {
        divisions.push_back({MemberName(divisions.size()), body->children, nullptr, nullptr, true});
        return;
    }
    const xmlNode* front = body->children;
    const xmlNode* node = front;
    while (node && !IsElement(node, "section")) node = node->next;
    // In a body without sections `node` is null here, and the whole body becomes one division.
    if (HasElement(front, node)) divisions.push_back({MemberName(divisions.size()), front, node});
    for (; node; node = node->next)
        if (IsElement(node, "section")) divisions.push_back({MemberName(divisions.size()), node, node->next, node});
}

class FictionReader {
public:
    explicit FictionReader(xmlNode* root) : root_(root) {}

    bool Read(MarkupSource& source) {
        for (xmlNode* node = root_->children; node; node = node->next)
            if (IsElement(node, "body")) DivideBody(node, divisions_);
        // Tested before `source` is filled, so a refused book leaves it as the caller cleared it.
        // A main body without elements adds no division, while a notes body adds one even when
        // empty.
        if (divisions_.empty()) return false;
        source = {std::make_unique<MemoryMembers>(), {}};
        TakeBinaries(source);
        // Ids must be in the tree before WriteDocuments copies them into the markup and
        // WriteContents links to them.
        for (const Division& division : divisions_) NameSections(division.first, division.last, 0);
        for (const Division& division : divisions_) MapIds(division.first, division.last, division.member, 0);
        WriteDocuments(source);
        WriteContents(source);
        ReadDescription(FirstChild(root_, "description"), source.package);
        return true;
    }

private:
    void TakeBinaries(MarkupSource& source) {
        for (const xmlNode* node = root_->children; node; node = node->next) {
            if (!IsElement(node, "binary")) continue;
            const std::string_view type = Attribute(node, "content-type");
            const std::string_view id = Attribute(node, "id");
            const char* extension = PictureExtension(type);
            if (!extension || id.empty() || pictures_.count(std::string(id))) continue;
            const std::string member = "picture-" + std::to_string(pictures_.size()) + extension;
            xmlChar* content = xmlNodeGetContent(node);
            std::string bytes = content ? DecodeBase64(reinterpret_cast<const char*>(content)) : "";
            xmlFree(content);
            if (bytes.empty()) continue;
            pictures_.emplace(id, member);
            source.package.manifest.push_back({member, member, type == "image/jpg" ? "image/jpeg" : std::string(type), {}, {}});
            source.members->Put(member, std::move(bytes));
        }
    }

    // A section without an id gets one, so that the contents can lead to it.
    void NameSections(const xmlNode* first, const xmlNode* last, int nesting) {
        // Bounds the recursion on deeply nested input. NavPoint counts nesting the same way and
        // stops at the same limit, so a section it lists has been through here.
        if (nesting > kDeepestElement) return;
        for (const xmlNode* node = first; node && node != last; node = node->next) {
            if (!IsElement(node, "section")) continue;
            // xmlSetProp copies the value, so the temporary string need only last for the call.
            // The counter runs over all divisions, which keeps generated ids distinct from each
            // other.
            if (Attribute(node, "id").empty())
                xmlSetProp(const_cast<xmlNode*>(node), BAD_CAST "id",
                           BAD_CAST("section-" + std::to_string(++sectionsNamed_)).c_str());
            NameSections(node->children, nullptr, nesting + 1);
        }
    }

    // Takes the ids of all kinds of elements, since a link may lead to a paragraph as well as to a
    // section. emplace keeps an existing entry, so a repeated id leads to the division where it
    // came first.
    void MapIds(const xmlNode* first, const xmlNode* last, const std::string& member, int nesting) {
        if (nesting > kDeepestElement) return;
        for (const xmlNode* node = first; node && node != last; node = node->next) {
            if (node->type != XML_ELEMENT_NODE) continue;
            const std::string_view id = Attribute(node, "id");
            if (!id.empty()) documents_.emplace(id, member);
            MapIds(node->children, nullptr, member, nesting + 1);
        }
    }

    // The lambdas hold `this`, so the result must not be used after the reader is gone.
    FictionNames Names() const {
        return {[this](std::string_view id) { return Find(documents_, id); },
                [this](std::string_view id) { return Find(pictures_, id); }};
    }

    // The maps' std::less<> lets a string_view be looked up without building a string for it.
    static std::string Find(const std::map<std::string, std::string, std::less<>>& names, std::string_view id) {
        const auto found = names.find(id);
        return found == names.end() ? std::string() : found->second;
    }

    void WriteDocuments(MarkupSource& source) {
        const FictionNames names = Names();
        for (const Division& division : divisions_) {
            source.package.spine.push_back(source.package.manifest.size());
            source.package.manifest.push_back({division.member, division.member, "application/xhtml+xml", {}, {}});
            source.members->Put(division.member, FictionDocument(division.first, division.last, 1, names, division.notes));
        }
    }

    // The titled sections, nested as they are, and the notes.
    void WriteContents(MarkupSource& source) {
        std::string points;
        for (const Division& division : divisions_) {
            if (division.section) NavPoint(division.section, division.member, points, 0);
            if (division.notes && division.first) NotesPoint(division.first->parent, division.member, points);
        }
        if (points.empty()) return;
        source.package.ncxMember = "toc.ncx";
        source.package.manifest.push_back({"toc.ncx", "toc.ncx", "application/x-dtbncx+xml", {}, {}});
        source.members->Put("toc.ncx", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                                       "<ncx xmlns=\"http://www.daisy.org/z3986/2005/ncx/\" version=\"2005-1\"><navMap>" +
                                           points + "</navMap></ncx>");
    }

    // The notes are one entry, by the title of their body; each note's title is only its
    // number.
    static void NotesPoint(const xmlNode* body, const std::string& member, std::string& out) {
        const std::string title = CollapsedText(FirstChild(body, "title"));
        if (title.empty()) return;
        out += "<navPoint><navLabel><text>" + Escaped(title) + "</text></navLabel><content src=\"" + member +
               "\"/></navPoint>";
    }

    // The entries of inner sections are gathered first, because an untitled section adds no entry
    // and passes them up to its parent's level.
    void NavPoint(const xmlNode* section, const std::string& member, std::string& out, int nesting) {
        if (!section || nesting > kDeepestElement) return;
        const std::string title = CollapsedText(FirstChild(section, "title"));
        std::string inner;
        for (const xmlNode* child = section->children; child; child = child->next)
            if (IsElement(child, "section")) NavPoint(child, member, inner, nesting + 1);
        if (title.empty()) {
            out += inner;
            return;
        }
        // A top-level section begins its member, so the member's name is enough. A nested one
        // needs its id: section-4 in chapter-2.xhtml is reached as chapter-2.xhtml#section-4.
        const std::string_view id = nesting == 0 ? std::string_view{} : Attribute(section, "id");
        out += "<navPoint><navLabel><text>" + Escaped(title) + "</text></navLabel><content src=\"" + member +
               (id.empty() ? "" : "#" + Escaped(id)) + "\"/>" + inner + "</navPoint>";
    }

    static std::string Escaped(std::string_view text) {
        std::string out;
        AppendEscaped(out, text);
        return out;
    }

    void ReadDescription(const xmlNode* description, EpubPackage& package) {
        const xmlNode* title = FirstChild(description, "title-info");
        const xmlNode* publish = FirstChild(description, "publish-info");
        PutInfoValue(package.info, kInfoTitle, CollapsedText(FirstChild(title, "book-title")));
        PutInfoValue(package.info, kInfoAuthor, Authors(title));
        PutInfoValue(package.info, kInfoNote, CollapsedText(FirstChild(title, "annotation")));
        PutInfoValue(package.info, kInfoPublisher, CollapsedText(FirstChild(publish, "publisher")));
        PutInfoValue(package.info, kInfoIsbn, CollapsedText(FirstChild(publish, "isbn")));
        std::string date = CollapsedText(FirstChild(title, "date"));
        // The date of the work itself comes first; the year of publication stands in only when
        // that is empty.
        PutInfoValue(package.info, kInfoDate, date.empty() ? CollapsedText(FirstChild(publish, "year")) : date);
        package.language = CollapsedText(FirstChild(title, "lang"));
        const xmlNode* cover = FirstChild(FirstChild(title, "coverpage"), "image");
        const std::string_view href = Attribute(cover, "href");
        // Relies on TakeBinaries having filled pictures_. A cover that names a binary that was not
        // kept gives an empty member.
        if (href.starts_with('#')) package.coverMember = Find(pictures_, href.substr(1));
    }

    // A nickname is used only when all three name parts are empty: an author Ann Lee followed by
    // one with just the nickname owl gives "Ann Lee, owl".
    static std::string Authors(const xmlNode* titleInfo) {
        std::string authors;
        for (const xmlNode* node = titleInfo ? titleInfo->children : nullptr; node; node = node->next) {
            if (!IsElement(node, "author")) continue;
            std::string name;
            for (const char* part : {"first-name", "middle-name", "last-name"}) {
                const std::string text = CollapsedText(FirstChild(node, part));
                if (!text.empty()) name += (name.empty() ? "" : " ") + text;
            }
            if (name.empty()) name = CollapsedText(FirstChild(node, "nickname"));
            if (!name.empty()) authors += (authors.empty() ? "" : ", ") + name;
        }
        return authors;
    }

    xmlNode* root_;
    std::vector<Division> divisions_;
    std::map<std::string, std::string, std::less<>> pictures_;   // binary id: member
    std::map<std::string, std::string, std::less<>> documents_;  // element id: member
    int sectionsNamed_ = 0;
};

}  // namespace

bool ReadFictionBook(std::string_view bytes, MarkupSource& source) {
    source = {};
    // Read as EPUB chapters are: one stray '&' or unclosed element costs no more than itself.
    const XmlDocument doc = XmlDocument::ParseXmlRecovering(bytes);
    if (!doc || LocalName(doc.Root()) != "FictionBook") return false;
    if (!FictionReader(doc.Root()).Read(source)) return false;
    source.package.encoding = doc.Encoding();
    return true;
}

}  // namespace formats
