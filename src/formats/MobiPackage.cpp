#include "formats/MobiPackage.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <string_view>


namespace formats {
namespace {

// Changes bytes one for one, so an offset found in the lowered copy is valid in the original
// markup.
std::string Lower(std::string_view text) {
    std::string lower(text);
    // The unsigned char parameter matters: tolower is undefined for negative values, which UTF-8
    // bytes would give where char is signed.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower;
}

// Where each tag `<name` starts (a name, not a longer one: "<h1" is not "<h10").
std::vector<std::size_t> TagStarts(const std::string& lower, std::string_view name) {
    std::vector<std::size_t> starts;
    const std::string open = "<" + std::string(name);
    for (std::size_t at = lower.find(open); at != std::string::npos; at = lower.find(open, at + 1)) {
        // A name that ends the text counts as a complete tag, as if '>' followed.
        const char after = at + open.size() < lower.size() ? lower[at + open.size()] : '>';
        if (after == '>' || after == '/' || std::isspace(static_cast<unsigned char>(after))) starts.push_back(at);
    }
    return starts;
}

// Tells a piece worth a chapter from one of bare tags and white space: "<p> </p>" has no content,
// "<p>a</p>" has, and so has an img tag by itself.
bool HasContent(std::string_view piece) {
    bool inTag = false;
    for (std::size_t at = 0; at < piece.size(); ++at) {
        const char c = piece[at];
        if (c == '<') {
            inTag = true;
            if (piece.substr(at, 4) == "<img" || piece.substr(at, 4) == "<IMG") return true;
        } else if (c == '>') {
            inTag = false;
        } else if (!inTag && !std::isspace(static_cast<unsigned char>(c))) {
            return true;
        }
    }
    return false;
}

// The cut points and how much of the markup each cut drops (a page break tag goes; a
// heading stays with the piece it starts).
struct Cuts {
    std::vector<std::size_t> at;
    bool dropTag = false;
};

// Uses one kind of cut for the whole flow: page breaks if there are any, else h1, else h2. A book
// with h1 headings is therefore not cut at its h2 headings too. With none of them the list is
// empty and the flow stays in one piece.
Cuts FindCuts(const std::string& markup) {
    const std::string lower = Lower(markup);
    Cuts cuts{TagStarts(lower, "mbp:pagebreak"), true};
    if (!cuts.at.empty()) return cuts;
    for (const char* heading : {"h1", "h2"}) {
        cuts = {TagStarts(lower, heading), false};
        if (!cuts.at.empty()) return cuts;
    }
    return cuts;
}

// Index 0 gives "part00000.html" and index 2 gives "part00000-2.html". The first piece keeps the
// plain name, so a link to "part00000.html" that Relink leaves alone still finds a member.
std::string PieceName(std::size_t index) {
    return index == 0 ? "part00000.html" : "part00000-" + std::to_string(index) + ".html";
}

// Every value of attribute `name` ("id=\"") in `markup`, with where it stands.
template <typename Visit>
void ForEachAttribute(const std::string& markup, std::string_view name, Visit visit) {
    for (std::size_t at = markup.find(name); at != std::string::npos; at = markup.find(name, at + 1)) {
        const std::size_t start = at + name.size();
        const std::size_t end = markup.find('"', start);
        if (end == std::string::npos) return;
        visit(start, end);
    }
}

// `prefix` + "#" + anchor → the piece holding the anchor + "#" + anchor.
void Relink(std::string& markup, std::string_view attribute, const std::map<std::string, std::string>& pieceOf) {
    std::string out;
    std::size_t copied = 0;
    ForEachAttribute(markup, attribute, [&](std::size_t start, std::size_t end) {
        // Within the value only: a search to the end from every link would be quadratic.
        const std::size_t hash = std::string_view(markup).substr(0, end).find('#', start);
        if (hash == std::string::npos) return;
        const auto piece = pieceOf.find(markup.substr(hash + 1, end - hash - 1));
        if (piece == pieceOf.end()) return;
        out.append(markup, copied, start - copied);
        out += piece->second;
        copied = hash;
    });
    out.append(markup, copied, std::string::npos);
    markup = std::move(out);
}

std::map<std::string, std::string> AnchorPieces(const std::vector<std::string>& pieces) {
    std::map<std::string, std::string> pieceOf;
    for (std::size_t index = 0; index < pieces.size(); ++index)
        ForEachAttribute(pieces[index], " id=\"", [&](std::size_t start, std::size_t end) {
            // emplace keeps the first entry, so an id that occurs twice leads to its earliest
            // piece.
            pieceOf.emplace(pieces[index].substr(start, end - start), PieceName(index));
        });
    return pieceOf;
}

void PutMetadata(const MobiMetadata& metadata, EpubPackage& package) {
    PutInfoValue(package.info, kInfoTitle, metadata.title);
    PutInfoValue(package.info, kInfoAuthor, metadata.author);
    PutInfoValue(package.info, kInfoPublisher, metadata.publisher);
    PutInfoValue(package.info, kInfoDate, metadata.date);
    PutInfoValue(package.info, kInfoIsbn, metadata.isbn);
    PutInfoValue(package.info, kInfoNote, metadata.description);
    package.language = metadata.language;
    package.encoding = metadata.encoding;
    package.coverMember = metadata.coverName;
}

void AddItem(EpubPackage& package, const std::string& member, const std::string& mediaType) {
    package.manifest.push_back({member, member, mediaType, {}, {}});
}

// The old flow's pieces take the place of its one part, with its anchors' links.
void SplitParts(MobiFile& book) {
    if (book.kf8 || book.parts.size() != 1) return;
    std::vector<std::string> pieces = SplitOldFlow(book.parts[0].markup);
    // The map must cover all pieces before the first is relinked, since a link may point forward
    // to a later piece.
    const auto pieceOf = AnchorPieces(pieces);
    book.parts.clear();
    for (std::size_t index = 0; index < pieces.size(); ++index) {
        Relink(pieces[index], "href=\"", pieceOf);
        book.parts.push_back({PieceName(index), std::move(pieces[index])});
    }
    Relink(book.ncx, "src=\"", pieceOf);
}

}  // namespace

std::vector<std::string> SplitOldFlow(const std::string& markup) {
    const Cuts cuts = FindCuts(markup);
    std::vector<std::string> pieces;
    std::string pending;
    std::size_t from = 0;
    for (std::size_t index = 0; index <= cuts.at.size(); ++index) {
        const std::size_t to = index < cuts.at.size() ? cuts.at[index] : markup.size();
        pending.append(markup, from, to - from);
        // Only what was added is looked at: the pending part had no content so far, and a
        // rescan of it at every cut would be quadratic in the cuts.
        if (HasContent(std::string_view(markup).substr(from, to - from))) {
            pieces.push_back(std::move(pending));
            pending.clear();
        }
        from = to;
        if (cuts.dropTag && index < cuts.at.size()) {
            const std::size_t close = markup.find('>', to);
            from = close == std::string::npos ? markup.size() : close + 1;
        }
    }
    if (pieces.empty()) pieces.push_back(std::move(pending));
    else pieces.back() += pending;
    return pieces;
}

MarkupSource MobiPackage(MobiFile& book) {
    MarkupSource source{std::make_unique<MemoryMembers>(), {}};
    SplitParts(book);
    EpubPackage& package = source.package;
    // The spine holds positions in the manifest, so each part's position is taken just before its
    // item is added.
    for (MobiPart& part : book.parts) {
        package.spine.push_back(package.manifest.size());
        AddItem(package, part.name, "application/xhtml+xml");
        source.members->Put(part.name, std::move(part.markup));
    }
    for (MobiResource& resource : book.resources) {
        AddItem(package, resource.name, resource.mediaType);
        source.members->Put(resource.name, std::string(resource.bytes.begin(), resource.bytes.end()));
    }
    if (!book.ncx.empty()) {
        package.ncxMember = "toc.ncx";
        AddItem(package, package.ncxMember, "application/x-dtbncx+xml");
        source.members->Put(package.ncxMember, std::move(book.ncx));
    }
    PutMetadata(book.metadata, package);
    // Leaves the book in a defined empty state after the moves and frees the picture bytes, which
    // were copied.
    book = MobiFile{};
    return source;
}

}  // namespace formats
