#include "formats/EpubBook.h"

#include <algorithm>

#include "formats/DataUrl.h"
#include "formats/EpubContents.h"
#include "formats/EpubPath.h"
#include "formats/ImageSize.h"
#include "formats/PageProgressionOf.h"
#include "formats/PlaceTitle.h"
#include "formats/SelfContainedSvg.h"
#include "formats/SvgSize.h"
#include "formats/WritingMode.h"
#include "formats/XmlDocument.h"
#include "layout/InlineCodes.h"
#include "platform/Utf.h"
#include "resources/StringTable.h"

namespace formats {
namespace {

constexpr std::string_view kContainer = "META-INF/container.xml";
constexpr std::string_view kEncryption = "META-INF/encryption.xml";
// No document of a book is larger; a member that inflates past this is cut off.
constexpr std::size_t kLargestDocument = 64u << 20;
constexpr std::size_t kLargestPicture = 48u << 20;
// Enough of a picture for the header that gives its size.
constexpr std::size_t kPictureHeader = 256u << 10;
constexpr std::size_t kLargestStyleSheet = 1u << 20;
// Starts and parts the key of a drawing written inside a chapter: no member name or URL
// holds it. The chapter's member stands between the two, the markup after.
constexpr char kInlineKey = '\x01';

std::size_t InlineMarkupAt(const std::string& key) {
    const std::size_t second = key.find(kInlineKey, 1);
    return second == std::string::npos ? key.size() : second + 1;
}

constexpr std::size_t kMostChapters = kFirstWebLink;
// The chapters' texts kept for searches: 32 MiB of units, the text of a book of some 15
// MB of markup; a longer book's later chapters are converted when a search reaches them.
constexpr std::size_t kKeptTextUnits = 16u << 20;
// A note is shown in place up to this many units; a longer one is read where it stands.
// One only guessed at from the look of its link is held to less: a long text behind a
// link marked "1" is more likely a chapter than a note.
constexpr std::size_t kLongestNote = 1u << 16;
constexpr std::size_t kLongestGuessedNote = 2000;

// The converter's view of one chapter's names.
class ChapterNames final : public ContentNames {
public:
    ChapterNames(EpubBook& book, std::uint32_t chapter) : book_(book), chapter_(chapter) {}
    std::optional<char16_t> TagOf(std::string_view id) override { return book_.TagOf(chapter_, id); }
    std::optional<LinkCode> LinkOf(std::string_view href) override {
        return book_.LinkOf(chapter_, href);
    }
    std::optional<char16_t> PictureOf(std::string_view source) override {
        return book_.PictureOf(chapter_, source);
    }
    std::optional<char16_t> InlinePictureOf(std::string markup) override {
        return book_.InlinePictureOf(chapter_, std::move(markup));
    }
    bool IsNoteTarget(std::string_view id) override { return book_.IsNoteTarget(chapter_, id); }

private:
    EpubBook& book_;
    std::uint32_t chapter_;
};

// Scales down, never up, and keeps the proportions; a box without width or height means no
// fitting. 1000 by 500 in a box of 400 by 300 gives scales of 0.4 and 0.6, and the smaller makes
// it 400 by 200. At least one unit is kept each way, so 1000 by 2 in 100 by 100 becomes 100 by 1.
layout::PictureSize Fitted(layout::PictureSize size, std::int32_t width, std::int32_t height) {
    if (width <= 0 || height <= 0 || (size.width <= width && size.height <= height)) return size;
    const double scale = std::min(double(width) / size.width, double(height) / size.height);
    return {std::max(1, static_cast<std::int32_t>(size.width * scale)),
            std::max(1, static_cast<std::int32_t>(size.height * scale))};
}

// "a/b/c.xhtml" as "a/b/", "c.xhtml" as "".
std::string FolderOf(std::string_view member) {
    const std::size_t slash = member.rfind('/');
    return std::string(slash == std::string_view::npos ? std::string_view() : member.substr(0, slash + 1));
}

std::string PercentEscaped(char c) {
    constexpr char kHex[] = "0123456789ABCDEF";
    return {'%', kHex[(c >> 4) & 15], kHex[c & 15]};
}

// A picture in the spine is a page that shows it: a document of that picture alone, whose
// reference resolves against the picture's own member.
std::string PicturePage(std::string_view member) {
    const std::size_t slash = member.rfind('/');
    std::string name(slash == std::string_view::npos ? member : member.substr(slash + 1));
    std::string escaped;
    for (char c : name) {
        if (c == '&') escaped += "&amp;";
        else if (c == '"') escaped += "&quot;";
        else if (c == '<') escaped += "&lt;";
        else if (c == '%' || c == '#' || c == '?') escaped += PercentEscaped(c);
        else escaped += c;
    }
    return "<html xmlns=\"http://www.w3.org/1999/xhtml\"><body><img src=\"" + escaped +
           "\" alt=\"\"/></body></html>";
}

std::u16string TooLargeChapter() {
    // Book text, as UnreadableChapter's is.
    return platform::Utf8ToUtf16(resources::LoadString(resources::kStrChapterTooLarge));
}

std::u16string UnreadableChapter() {
    // Book text: the same in every interface language, so offsets into it never move.
    return platform::Utf8ToUtf16(resources::LoadString(resources::kStrChapterUnreadable));
}

}  // namespace

EpubOpen EpubBook::Open(const std::string& path, const ContentOptions& options,
                        std::unique_ptr<EpubBook>& book) {
    // Cleared first, so that the caller holds no book after a failure.
    book.reset();
    std::unique_ptr<EpubBook> opened(new EpubBook());
    opened->options_ = options;
    if (!opened->ReadPackageFrom(path)) return EpubOpen::kNotEpub;
    // Needs the manifest, so it comes after the package is read.
    if (opened->IsProtected()) return EpubOpen::kProtected;
    return Finish(std::move(opened), book);
}

// For a caller that already has the package and its members; neither the container nor the
// encryption list is looked at.
EpubOpen EpubBook::OpenPackage(std::unique_ptr<BookMembers> members, EpubPackage package,
                               const ContentOptions& options, std::unique_ptr<EpubBook>& book) {
    book.reset();
    std::unique_ptr<EpubBook> opened(new EpubBook());
    opened->options_ = options;
    opened->archive_ = std::move(members);
    opened->package_ = std::move(package);
    return Finish(std::move(opened), book);
}

EpubOpen EpubBook::Finish(std::unique_ptr<EpubBook> opened, std::unique_ptr<EpubBook>& book) {
    opened->options_.language = opened->package_.language;
    opened->DropMissingChapters();
    if (opened->package_.spine.empty()) return EpubOpen::kNoChapters;
    opened->FindWritingMode();
    book = std::move(opened);
    return EpubOpen::kOpened;
}

bool EpubBook::ReadPackageFrom(const std::string& path) {
    std::string bytes;
    auto zip = std::make_unique<EpubArchive>();
    const bool isZip = zip->Open(path);
    archive_ = std::move(zip);
    if (!isZip ||
        archive_->Read(std::string(kContainer), kLargestDocument, bytes) != MemberRead::kRead)
        return false;
    // The container only names the package document; `bytes` is then used again for the package
    // itself.
    const std::optional<std::string> member = PackageMemberOf(bytes);
    return member && archive_->Read(*member, kLargestDocument, bytes) == MemberRead::kRead &&
           ReadPackage(bytes, *member, package_);
}

// Fonts may be obfuscated in a book anyone may read; a book whose content documents or
// pictures are encrypted is one only its seller's reader opens. A damaged encryption
// document says what it still names: one cut short before any content document is no DRM.
bool EpubBook::IsProtected() {
    std::string bytes;
    if (archive_->Read(std::string(kEncryption), kLargestDocument, bytes) != MemberRead::kRead)
        return false;
    const XmlDocument doc = XmlDocument::ParseXmlRecovering(bytes);
    if (!doc) return false;
    for (const xmlNode* data = doc.Root()->children; data; data = data->next) {
        const std::string_view uri = Attribute(FirstDescendant(data, "CipherReference"), "URI");
        const std::optional<EpubTarget> target = ResolveHref("", uri);
        if (!target) continue;
        for (const EpubItem& item : package_.manifest)
            if (item.member == target->member &&
                (IsContentDocument(item.mediaType) || item.mediaType.starts_with("image/")))
                return true;
    }
    return false;
}

void EpubBook::DropMissingChapters() {
    std::vector<std::size_t> kept;
    for (const std::size_t item : package_.spine) {
        const std::string& member = package_.manifest[item].member;
        if (!archive_->Has(member) || kept.size() >= kMostChapters) continue;
        // A link to a member listed twice leads to its first place in the spine.
        chapters_.emplace(member, static_cast<std::uint32_t>(kept.size()));
        kept.push_back(item);
    }
    package_.spine = std::move(kept);
}

// Only writing-mode makes a book vertical: a right-to-left page progression is as much
// an Arabic or Hebrew book's as a Japanese one's.
void EpubBook::FindWritingMode() {
    bool read = false;
    const ContentText first = Convert(0, read);
    vertical_ = first.vertical;
    upright_ = first.upright;
    std::string css;
    for (const EpubItem& item : package_.manifest) {
        if (vertical_ && upright_) return;
        if (item.mediaType != "text/css" ||
            archive_->Read(item.member, kLargestStyleSheet, css) != MemberRead::kRead)
            continue;
        vertical_ = vertical_ || StyleSheetIsVertical(css, first.rootClasses);
        upright_ = upright_ || StyleSheetIsUpright(css, first.rootClasses);
    }
}

layout::PageProgression EpubBook::PageProgression() const {
    return package_.pageProgression.value_or(PageProgressionOfLanguage(package_.language));
}

std::uint32_t EpubBook::ChapterCount() const {
    return static_cast<std::uint32_t>(package_.spine.size());
}

// The inflated sizes from the zip's directory, markup included, so that no chapter has to be
// converted to weigh it.
std::vector<std::uint64_t> EpubBook::ChapterWeights() const {
    std::vector<std::uint64_t> weights;
    for (std::uint32_t chapter = 0; chapter < ChapterCount(); ++chapter)
        weights.push_back(archive_->SizeOf(MemberOf(chapter)));
    return weights;
}

// Goes from the chapter to its spine item and on to the manifest. The index is not checked:
// callers pass one below ChapterCount.
const std::string& EpubBook::MemberOf(std::uint32_t chapter) const {
    return package_.manifest[package_.spine[chapter]].member;
}

std::optional<std::uint32_t> EpubBook::ChapterOf(const std::string& member) const {
    const auto found = chapters_.find(member);
    if (found == chapters_.end()) return std::nullopt;
    return found->second;
}

ContentText EpubBook::Convert(std::uint32_t chapter, bool& read) {
    std::string bytes;
    if (chapter < ChapterCount() && IsPictureType(package_.manifest[package_.spine[chapter]].mediaType)) {
        read = archive_->Has(MemberOf(chapter));
        bytes = PicturePage(MemberOf(chapter));
    } else if (chapter < ChapterCount() && tooLarge_.contains(MemberOf(chapter))) {
        // Many spine items may name one member: it is read and refused only once.
        read = true;
        ContentText refused;
        refused.tooLarge = true;
        return refused;
    } else {
        read = chapter < ChapterCount() &&
               archive_->Read(MemberOf(chapter), kLargestDocument, bytes) == MemberRead::kRead;
    }
    if (!read) return {};
    ChapterNames names(*this, chapter);
    ContentText content = ContentToText(bytes, names, options_);
    if (content.tooLarge) tooLarge_.insert(MemberOf(chapter));
    if (content.repaired) repaired_.insert(chapter);
    KeepNoteReferences(content.noteReferences);
    return content;
}

void EpubBook::KeepNoteReferences(const std::vector<ContentNoteReference>& references) {
    for (const ContentNoteReference& reference : references) noteTags_[reference.tag] |= reference.marked;
}

bool EpubBook::IsNoteTarget(std::uint32_t chapter, std::string_view id) {
    const std::optional<char16_t> tag = tags_.NumberOf(chapter, id);
    return tag && noteTags_.count(*tag) != 0;
}

// Converted again when references to notes were met since: their targets' texts are kept
// only when they are known to be notes.
const std::vector<ContentNote>& EpubBook::NotesOf(std::uint32_t chapter) {
    if (!notes_ || notes_->chapter != chapter || notes_->noteTags != noteTags_.size()) {
        bool read = false;
        std::vector<ContentNote> notes = Convert(chapter, read).notes;
        notes_ = ChapterNotes{chapter, noteTags_.size(), std::move(notes)};
    }
    return notes_->notes;
}

std::optional<std::u16string> EpubBook::NoteText(char16_t tag) {
    const auto* place = tags_.PlaceOf(tag);
    if (!place || place->first >= ChapterCount()) return std::nullopt;
    // A copy: the conversion gives more tags, which may move the registry's own.
    const auto [chapter, id] = *place;
    for (const ContentNote& note : NotesOf(chapter)) {
        if (note.id != id) continue;
        const auto reference = noteTags_.find(tag);
        const bool marked = note.marked || (reference != noteTags_.end() && reference->second);
        if (note.text.size() > (marked ? kLongestNote : kLongestGuessedNote)) return std::nullopt;
        return note.text;
    }
    return std::nullopt;
}

// Where the chapter's name tags and headings are is kept, so that the contents and the
// status line need not convert it again.
bool EpubBook::ChapterText(std::uint32_t index, std::u16string& text) {
    bool read = false;
    ContentText content = LoadedContent(index, read);
    if (index < ChapterCount()) KeepPlaces(index, content);
    if (read && !content.tooLarge) {
        text = std::move(content.text);
        return true;
    }
    text = read ? TooLargeChapter() : UnreadableChapter();
    if (index == 0) PutCoverFirst(text);
    return read;
}

// The cover picture is the book's first page, unless the first chapter shows it already.
void EpubBook::PutCoverFirst(std::u16string& text) {
    if (package_.coverMember.empty() || !archive_->Has(package_.coverMember)) return;
    const std::optional<char16_t> entry = pictures_.NumberOf(package_.coverMember);
    if (!entry) return;
    // Must be unit for unit what the converter writes for a picture, or the search below would
    // miss a cover the chapter already shows.
    const std::u16string code{layout::kCodeStart, layout::kCodePicture, *entry, 0};
    if (text.find(code) != std::u16string::npos) return;
    text.insert(0, code + layout::kCarriageReturn);
}

std::optional<char16_t> EpubBook::TagOf(std::uint32_t chapter, std::string_view id) {
    // The chapter is part of the key, because the same id may stand in several documents.
    return tags_.NumberOf(chapter, id);
}

// A link into the same chapter or to a fragment of another is a name-tag link: the tag's
// number tells the reader which chapter to load when the current one lacks it.
std::optional<LinkCode> EpubBook::LinkOf(std::uint32_t chapter, std::string_view href) {
    if (IsWebAddress(href)) {
        const auto number = webAddresses_.NumberOf(std::string(href));
        // With no number left the link is dropped and its text stays plain.
        if (!number) return std::nullopt;
        return LinkCode{layout::kCodeChapterLink, static_cast<char16_t>(kFirstWebLink + *number)};
    }
    const std::optional<EpubTarget> target = ResolveHref(MemberOf(chapter), href);
    if (!target) return std::nullopt;
    // A target without a member, such as "#note", stays in the chapter that holds the link.
    std::uint32_t to = chapter;
    if (!target->member.empty()) {
        const std::optional<std::uint32_t> other = ChapterOf(target->member);
        // A member outside the spine is no chapter, so nothing can be linked to.
        if (!other) return std::nullopt;
        to = *other;
    }
    if (target->fragment.empty())
        return LinkCode{layout::kCodeChapterLink, static_cast<char16_t>(to)};
    // The target chapter need not have been converted yet: when it is, TagOf asks with the same
    // chapter and id and so gets the number given here.
    const std::optional<char16_t> tag = tags_.NumberOf(to, target->fragment);
    if (!tag) return std::nullopt;
    return LinkCode{layout::kCodeNameLink, *tag};
}

// A data: URL and an inline drawing are their own keys; a member is drawn when the
// manifest lists it, as what its fallbacks come to. Whether a picture is drawn is known
// without reading it (a chapter is converted for its contents too), but for a type that is
// none of the core pictures', which only its bytes can tell.
std::optional<char16_t> EpubBook::PictureOf(std::uint32_t chapter, std::string_view source) {
    if (IsDataUrl(source)) {
        const std::optional<DataUrl> data = ReadDataUrl(source, kLargestPicture);
        if (!data || !data->mediaType.starts_with("image/")) return std::nullopt;
        return pictures_.NumberOf(std::string(source));
    }
    const std::optional<EpubTarget> target = ResolveHref(MemberOf(chapter), source);
    const EpubItem* item = target ? DrawnItem(target->member) : nullptr;
    if (!item || !archive_->Has(item->member)) return std::nullopt;
    const std::optional<char16_t> entry = pictures_.NumberOf(item->member);
    if (!entry || (!IsPictureType(item->mediaType) && !IsDrawn(*entry))) return std::nullopt;
    return entry;
}

// A drawing that says no size is none: its text is then the page's, as before drawings.
std::optional<char16_t> EpubBook::InlinePictureOf(std::uint32_t chapter, std::string markup) {
    const std::optional<char16_t> entry = pictures_.NumberOf(kInlineKey + MemberOf(chapter) + kInlineKey + markup);
    if (!entry || !IsDrawn(*entry)) return std::nullopt;
    return entry;
}

const EpubItem* EpubBook::DrawnItem(const std::string& member) const {
    const auto listed = std::find_if(package_.manifest.begin(), package_.manifest.end(),
                                     [&](const EpubItem& item) { return item.member == member; });
    if (listed == package_.manifest.end()) return nullptr;
    const EpubItem* item = &*listed;
    // A chain no longer than the manifest: one that loops ends at its start.
    for (std::size_t steps = 0; !IsPictureType(item->mediaType) && !item->fallback.empty() &&
                                steps < package_.manifest.size();
         ++steps) {
        const auto next = std::find_if(package_.manifest.begin(), package_.manifest.end(),
                                       [&](const EpubItem& other) { return other.id == item->fallback; });
        if (next == package_.manifest.end()) break;
        item = &*next;
    }
    return IsPictureType(item->mediaType) ? item : &*listed;
}

bool EpubBook::IsDrawn(char16_t entry) const {
    const NaturalPicture* natural = NaturalOf(entry);
    return natural && (natural->pixels || natural->svg);
}

const EpubBook::NaturalPicture* EpubBook::NaturalOf(std::uint32_t entry) const {
    const std::string* key = pictures_.KeyOf(entry);
    if (!key) return nullptr;
    if (naturalSizes_.size() <= entry) naturalSizes_.resize(entry + 1);
    std::optional<NaturalPicture>& natural = naturalSizes_[entry];
    if (!natural) natural = NaturalSize(*key);
    return &*natural;
}

// The bytes of a picture's key: a data: URL decoded, an inline drawing's markup, a member.
bool EpubBook::PictureSource(const std::string& key, std::size_t limit, std::string& bytes) const {
    if (IsDataUrl(key)) {
        std::optional<DataUrl> data = ReadDataUrl(key, limit);
        if (!data) return false;
        bytes = std::move(data->bytes);
        return true;
    }
    if (key.starts_with(kInlineKey)) {
        bytes = key.substr(InlineMarkupAt(key));
        return true;
    }
    return archive_->Read(key, limit, bytes) == MemberRead::kRead;
}

// A drawing is given only what the book holds (see SelfContainedSvg): its references are
// resolved from its own member, or the chapter an inline one stands in.
bool EpubBook::PictureBytes(std::uint32_t entry, std::string& bytes) {
    const std::string* key = pictures_.KeyOf(entry);
    if (!key || !PictureSource(*key, kLargestPicture, bytes)) return false;
    if (ReadImageSize({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()})) return true;
    const std::string base = key->starts_with(kInlineKey) ? key->substr(1, InlineMarkupAt(*key) - 2)
                             : IsDataUrl(*key)            ? std::string()
                                                          : *key;
    std::optional<std::string> drawing = SelfContainedSvg(bytes, [&](std::string_view href) -> std::optional<std::string> {
        const std::optional<EpubTarget> target = base.empty() ? std::nullopt : ResolveHref(base, href);
        std::string picture;
        if (!target || !DrawnItem(target->member) ||
            archive_->Read(target->member, kLargestPicture, picture) != MemberRead::kRead)
            return std::nullopt;
        return picture;
    });
    if (!drawing) return false;
    bytes = std::move(*drawing);
    return true;
}

layout::PictureSize EpubBook::SizeOf(std::uint32_t entry) const {
    const NaturalPicture* natural = NaturalOf(entry);
    if (!natural) return {};
    std::optional<ImageSize> size = natural->pixels;
    if (!size && natural->svg) size = SvgPixels(*natural->svg, fitWidth_, fitHeight_);
    if (!size) return {};
    return Fitted({size->width, size->height}, fitWidth_, fitHeight_);
}

// Neither size for a picture that is none of the formats read.
EpubBook::NaturalPicture EpubBook::NaturalSize(const std::string& key) const {
    std::string bytes;
    if (IsDataUrl(key) || key.starts_with(kInlineKey))
        PictureSource(key, kLargestPicture, bytes);
    else
        archive_->ReadStart(key, kPictureHeader, bytes);
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
    NaturalPicture natural{ReadImageSize({data, bytes.size()}), std::nullopt};
    if (!natural.pixels && (!bytes.empty() && (key.starts_with(kInlineKey) || IsDataUrl(key) ||
                                               archive_->Read(key, kLargestDocument, bytes) == MemberRead::kRead)))
        natural.svg = ReadSvgSize(bytes);
    return natural;
}

void EpubBook::FitPictures(std::int32_t width, std::int32_t height) {
    fitWidth_ = width;
    fitHeight_ = height;
}

std::optional<std::uint32_t> EpubBook::ChapterOfTag(char16_t tag) const {
    return tags_.ChapterOf(tag);
}

std::optional<std::string> EpubBook::WebAddress(std::uint32_t number) const {
    const std::string* address = webAddresses_.KeyOf(number);
    if (!address) return std::nullopt;
    return *address;
}

// Offsets as in the text the reader loads, where the cover may stand before chapter 0's.
ContentText EpubBook::LoadedContent(std::uint32_t chapter, bool& read) {
    ContentText content = Convert(chapter, read);
    if (chapter != 0 || !read) return content;
    const std::size_t before = content.text.size();
    PutCoverFirst(content.text);
    const auto shift = static_cast<std::uint32_t>(content.text.size() - before);
    for (auto& placed : content.tags) placed.second += shift;
    for (ContentHeading& heading : content.headings) heading.offset += shift;
    return content;
}

void EpubBook::KeepPlaces(std::uint32_t chapter, const ContentText& content) {
    placedTags_[chapter] = content.tags;
    headings_[chapter] = content.headings;
}

std::optional<std::uint32_t> EpubBook::KnownTagOffset(std::uint32_t chapter, const std::string& fragment) {
    if (fragment.empty()) return 0;
    const std::optional<char16_t> tag = tags_.NumberOf(chapter, fragment);
    if (!tag) return 0;
    const auto placed = placedTags_.find(chapter);
    if (placed == placedTags_.end()) return std::nullopt;
    for (const auto& [number, offset] : placed->second)
        if (number == *tag) return offset;
    return 0;
}

// Each chapter is converted once for all the entries that point into it.
std::uint32_t EpubBook::TagOffset(std::uint32_t chapter, const std::string& fragment) {
    if (const std::optional<std::uint32_t> known = KnownTagOffset(chapter, fragment)) return *known;
    bool read = false;
    KeepPlaces(chapter, LoadedContent(chapter, read));
    return KnownTagOffset(chapter, fragment).value_or(0);
}

// Entries are placed as their chapters are converted: a chapter shown has its entries'
// places at hand, and no chapter is converted for the contents alone.
const std::vector<ContentsEntry>& EpubBook::Contents() {
    static const std::vector<ContentsEntry> kNone;
    if (!contents_) {
        if (ContentsPending() && !HasLinksIntoBook()) return kNone;
        contents_ = ReadContents();
    }
    for (std::size_t i = 0; i < contentsLinks_.size(); ++i) {
        ContentsEntry& entry = (*contents_)[i];
        if (entry.placed) continue;
        const std::optional<std::uint32_t> offset = KnownTagOffset(entry.chapter, (*links_)[contentsLinks_[i]].fragment);
        if (!offset) continue;
        entry.offset = *offset;
        entry.placed = true;
    }
    return *contents_;
}

std::uint32_t EpubBook::ContentsOffset(std::size_t index) {
    if (index >= Contents().size()) return 0;
    ContentsEntry& entry = (*contents_)[index];
    if (!entry.placed && index < contentsLinks_.size()) {
        entry.offset = TagOffset(entry.chapter, (*links_)[contentsLinks_[index]].fragment);
        entry.placed = true;
    }
    return entry.offset;
}

bool EpubBook::HasLinksIntoBook() {
    ContentsLinks();
    return std::any_of(linkChapters_.begin(), linkChapters_.end(),
                       [](const std::optional<std::uint32_t>& chapter) { return chapter.has_value(); });
}

void EpubBook::WorkAhead(std::function<void()> onReady) {
    if (scan_.Started()) return;
    std::shared_ptr<EpubBook> twin = Twin();
    if (!twin) return;
    const bool headings = !contents_ && !HasLinksIntoBook();
    scan_.Start(
        ChapterCount(), kKeptTextUnits, headings,
        [twin](std::uint32_t chapter, ScannedChapter& into) {
            twin->ChapterText(chapter, into.text);
            into.headings = std::move(twin->headings_[chapter]);
            twin->headings_.erase(chapter);
        },
        headings ? std::move(onReady) : std::function<void()>{});
}

std::unique_ptr<EpubBook> EpubBook::Twin() const {
    std::unique_ptr<BookMembers> members = archive_->Another();
    if (!members) return nullptr;
    std::unique_ptr<EpubBook> twin(new EpubBook());
    twin->archive_ = std::move(members);
    twin->package_ = package_;
    twin->options_ = options_;
    twin->chapters_ = chapters_;
    return twin;
}

const std::vector<EpubContentsLink>& EpubBook::ContentsLinks() {
    if (links_) return *links_;
    std::string bytes;
    links_.emplace();
    if (!package_.navMember.empty() &&
        archive_->Read(package_.navMember, kLargestDocument, bytes) == MemberRead::kRead)
        *links_ = ReadNavigationDocument(bytes, package_.navMember);
    if (links_->empty() && !package_.ncxMember.empty() &&
        archive_->Read(package_.ncxMember, kLargestDocument, bytes) == MemberRead::kRead)
        *links_ = ReadNcx(bytes, package_.ncxMember);
    std::string folder;  // of the last entry that led to a chapter
    for (const EpubContentsLink& link : *links_) {
        linkChapters_.push_back(ChapterOfContentsLink(link.member, folder));
        if (linkChapters_.back()) folder = FolderOf(MemberOf(*linkChapters_.back()));
    }
    return *links_;
}

// An entry that names a member the book lacks, written relative to the wrong folder, leads
// to the chapter of that file name: the one in the folder the entries before it led into,
// else the first in the spine.
std::optional<std::uint32_t> EpubBook::ChapterOfContentsLink(const std::string& member,
                                                             std::string_view folder) const {
    if (const std::optional<std::uint32_t> chapter = ChapterOf(member)) return chapter;
    if (archive_->Has(member)) return std::nullopt;
    const std::string name = "/" + member.substr(member.rfind('/') + 1);
    std::optional<std::uint32_t> first;
    for (std::uint32_t chapter = 0; chapter < ChapterCount(); ++chapter) {
        const std::string& candidate = MemberOf(chapter);
        if (!candidate.ends_with(name) && candidate != name.substr(1)) continue;
        if (FolderOf(candidate) == folder) return chapter;
        if (!first) first = chapter;
    }
    return first;
}

const std::vector<ContentHeading>& EpubBook::HeadingsOf(std::uint32_t chapter) {
    const auto found = headings_.find(chapter);
    if (found != headings_.end()) return found->second;
    if (scan_.Ready() && scan_.WantsHeadings() && chapter < ChapterCount()) return scan_.HeadingsOf(chapter);
    bool read = false;
    KeepPlaces(chapter, LoadedContent(chapter, read));
    return headings_[chapter];
}

std::vector<ContentsEntry> EpubBook::ReadContents() {
    std::vector<ContentsEntry> entries;
    const std::vector<EpubContentsLink>& links = ContentsLinks();
    for (std::size_t i = 0; i < links.size(); ++i) {
        const std::optional<std::uint32_t> chapter = linkChapters_[i];
        if (!chapter) continue;
        const std::optional<std::uint32_t> offset = KnownTagOffset(*chapter, links[i].fragment);
        entries.push_back({links[i].level, links[i].title, *chapter, offset.value_or(0), offset.has_value()});
        contentsLinks_.push_back(i);
    }
    if (!entries.empty()) return entries;
    contentsLinks_.clear();
    return ContentsFromHeadings();
}

std::vector<ContentsEntry> EpubBook::ContentsFromHeadings() {
    std::vector<ContentsEntry> entries;
    // Converts every chapter whose headings are not kept yet, so the first call can be slow in a
    // long book.
    for (std::uint32_t chapter = 0; chapter < ChapterCount(); ++chapter) {
        for (const ContentHeading& heading : HeadingsOf(chapter))
            entries.push_back({heading.level, heading.title, chapter, heading.offset});
    }
    return entries;
}

// The links before the place's chapter need no offset: only the links into its chapter
// have theirs found, converting that chapter alone.
std::optional<std::u16string> EpubBook::TitleAt(std::uint32_t chapter, std::uint32_t offset) {
    if (contents_) {
        for (std::size_t i = 0; i < contentsLinks_.size(); ++i)
            if ((*contents_)[i].chapter == chapter) ContentsOffset(i);
        if (contents_->empty()) return std::nullopt;
        return TitleAtPlace(*contents_, chapter, offset);
    }
    bool linked = false;
    const std::u16string* title = nullptr;
    const std::vector<EpubContentsLink>& links = ContentsLinks();
    for (std::size_t i = 0; i < links.size(); ++i) {
        const std::optional<std::uint32_t> into = linkChapters_[i];
        if (!into) continue;
        linked = true;
        if (*into < chapter || (*into == chapter && TagOffset(*into, links[i].fragment) <= offset))
            title = &links[i].title;
    }
    if (linked) return title ? *title : std::u16string();
    if (ContentsPending()) return std::nullopt;
    return TitleFromHeadings(chapter, offset);
}

// The last heading at or before the place, in its chapter or the nearest before that has
// any; an empty title when only later places have headings, none when no chapter has.
std::optional<std::u16string> EpubBook::TitleFromHeadings(std::uint32_t chapter, std::uint32_t offset) {
    // Starts at the place's own chapter, cut to the last one, and counts down: chapter 2 of 10
    // tries 2, 1 and 0.
    for (std::uint32_t at = std::min(chapter + 1, ChapterCount()); at-- > 0;) {
        const std::vector<ContentHeading>& headings = HeadingsOf(at);
        // Backwards, so that an earlier chapter gives its last heading at once and the place's own
        // chapter the nearest one not after the offset.
        for (auto heading = headings.rbegin(); heading != headings.rend(); ++heading)
            if (at < chapter || heading->offset <= offset) return heading->title;
    }
    // Starts at the place's chapter again, because its headings may all come after the offset.
    for (std::uint32_t later = chapter; later < ChapterCount(); ++later)
        if (!HeadingsOf(later).empty()) return std::u16string();
    return std::nullopt;
}

}  // namespace formats
