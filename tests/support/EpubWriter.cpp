#include "support/EpubWriter.h"

namespace epub_testing {
namespace {

using archive_testing::ZipMemberSpec;

// The path here must be the name under which EpubMembers stores the package document.
const char* kContainer =
    "<?xml version=\"1.0\"?>\n"
    "<container version=\"1.0\" xmlns=\"urn:oasis:names:tc:opendocument:xmlns:container\">"
    "<rootfiles><rootfile full-path=\"OEBPS/content.opf\" "
    "media-type=\"application/oebps-package+xml\"/></rootfiles></container>";

// Markup that begins like a document is passed through untouched, and so is a body with a leading
// comment, since that starts with "<!" too. The rest is taken as body content and wrapped.
std::string Document(const EpubChapter& chapter) {
    if (chapter.markup.starts_with("<?") || chapter.markup.starts_with("<html") ||
        chapter.markup.starts_with("<!"))
        return chapter.markup;
    return XhtmlDocument(chapter.markup, chapter.tocTitle);
}

// Chapter i gets the id "c" plus i, so the first is c0, and Spine must build the same ids. The
// hrefs leave out OEBPS/ because they are relative to the package document, which lies in that
// folder.
std::string Manifest(const EpubFixture& fixture) {
    std::string items;
    for (std::size_t i = 0; i < fixture.chapters.size(); ++i)
        items += "<item id=\"c" + std::to_string(i) + "\" href=\"" + fixture.chapters[i].member +
                 "\" media-type=\"application/xhtml+xml\"/>";
    if (fixture.navigation)
        items += "<item id=\"nav\" href=\"nav.xhtml\" media-type=\"application/xhtml+xml\" "
                 "properties=\"nav\"/>";
    if (fixture.ncx) items += "<item id=\"ncx\" href=\"toc.ncx\" media-type=\"application/x-dtbncx+xml\"/>";
    return "<manifest>" + items + fixture.manifestItems + "</manifest>";
}

std::string Spine(const EpubFixture& fixture) {
    std::string items;
    for (std::size_t i = 0; i < fixture.chapters.size(); ++i)
        items += "<itemref idref=\"c" + std::to_string(i) + "\"/>";
    // The toc attribute names the manifest item with the id ncx, so it is written only when that
    // item is.
    return "<spine" + std::string(fixture.ncx ? " toc=\"ncx\"" : "") + " " + fixture.spineAttributes +
           ">" + items + fixture.spineItems + "</spine>";
}

std::string Package(const EpubFixture& fixture) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<package xmlns=\"http://www.idpf.org/2007/opf\" version=\"3.0\" unique-identifier=\"id\">"
           "<metadata xmlns:dc=\"http://purl.org/dc/elements/1.1/\">"
           "<dc:identifier id=\"id\">urn:test:1</dc:identifier><dc:title>" +
           fixture.title + "</dc:title><dc:creator>" + fixture.creator + "</dc:creator><dc:language>" +
           fixture.language + "</dc:language>" + fixture.metadata + "</metadata>" + Manifest(fixture) +
           Spine(fixture) + "</package>";
}

// A chapter with an empty tocTitle gets no entry here, though it stays in the manifest and the
// spine.
std::string Navigation(const EpubFixture& fixture) {
    std::string items;
    for (const EpubChapter& chapter : fixture.chapters)
        if (!chapter.tocTitle.empty())
            items += "<li><a href=\"" + chapter.member + "\">" + chapter.tocTitle + "</a></li>";
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<html xmlns=\"http://www.w3.org/1999/xhtml\" xmlns:epub=\"http://www.idpf.org/2007/ops\">"
           "<head><title>Contents</title></head><body><nav epub:type=\"toc\"><ol>" +
           items + "</ol></nav></body></html>";
}

std::string Ncx(const EpubFixture& fixture) {
    std::string points;
    // Counts entries, not chapters: if the second of three chapters has no tocTitle, the ids are
    // p1 and p2.
    int order = 0;
    for (const EpubChapter& chapter : fixture.chapters)
        if (!chapter.tocTitle.empty())
            points += "<navPoint id=\"p" + std::to_string(++order) + "\" playOrder=\"" +
                      std::to_string(order) + "\"><navLabel><text>" + chapter.tocTitle +
                      "</text></navLabel><content src=\"" + chapter.member + "\"/></navPoint>";
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<ncx xmlns=\"http://www.daisy.org/z3986/2005/ncx/\" version=\"2005-1\"><head/>"
           "<docTitle><text>" + fixture.title + "</text></docTitle><navMap>" + points +
           "</navMap></ncx>";
}

}  // namespace

std::string XhtmlDocument(const std::string& body, const std::string& title) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<html xmlns=\"http://www.w3.org/1999/xhtml\"><head><title>" + title +
           "</title></head><body>" + body + "</body></html>";
}

std::vector<ZipMemberSpec> EpubMembers(const EpubFixture& fixture) {
    std::vector<ZipMemberSpec> members;
    // EPUB wants this member first in the archive and uncompressed, so it must stay ahead of the
    // others.
    members.push_back({"mimetype", "application/epub+zip", true});
    members.push_back({"META-INF/container.xml", kContainer});
    members.push_back({"OEBPS/content.opf", Package(fixture)});
    for (const EpubChapter& chapter : fixture.chapters)
        members.push_back({"OEBPS/" + chapter.member, Document(chapter)});
    if (fixture.navigation) members.push_back({"OEBPS/nav.xhtml", Navigation(fixture)});
    if (fixture.ncx) members.push_back({"OEBPS/toc.ncx", Ncx(fixture)});
    // These keep their full names, without OEBPS/ put in front. One that repeats a name from above
    // does not replace it but is listed as well.
    members.insert(members.end(), fixture.members.begin(), fixture.members.end());
    return members;
}

bool WriteEpub(const std::string& path, const EpubFixture& fixture) {
    return archive_testing::WriteZip(path, EpubMembers(fixture));
}

std::string Paragraphs(const std::string& word, int count) {
    std::string body;
    for (int i = 0; i < count; ++i) body += "<p>" + word + " " + std::to_string(i) + " of the chapter.</p>";
    return body;
}

}  // namespace epub_testing
