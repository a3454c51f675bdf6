#pragma once
// EPUB books made by code: a mimetype, a container document, a package document with its
// manifest and spine, an EPUB 3 navigation document and an EPUB 2 NCX over the chapters,
// and any other member given.

#include <string>
#include <vector>

#include "support/ZipFixture.h"

namespace epub_testing {

struct EpubChapter {
    std::string member;    // below OEBPS/, for instance "ch1.xhtml"
    std::string markup;    // a body's content, or a whole document starting with '<' '?'
    std::string tocTitle;  // its entry in the table of contents; none when empty
};

struct EpubFixture {
    std::string title = "A Book";
    std::string creator = "An Author";
    std::string language = "en";
    std::vector<EpubChapter> chapters;
    // Further members, stored under their full names (pictures, style sheets, ...).
    std::vector<archive_testing::ZipMemberSpec> members;
    // Manifest items beyond the chapters, the navigation document and the NCX.
    std::string manifestItems;
    std::string metadata;         // more metadata elements
    std::string spineAttributes;  // e.g. page-progression-direction="rtl"
    std::string spineItems;       // more itemrefs, after the chapters
    bool navigation = true;
    bool ncx = true;
};

std::string XhtmlDocument(const std::string& body, const std::string& title = "Chapter");
std::vector<archive_testing::ZipMemberSpec> EpubMembers(const EpubFixture& fixture);
bool WriteEpub(const std::string& path, const EpubFixture& fixture);

// `count` paragraphs of a chapter's body: "<p>WORD i of the chapter.</p>".
std::string Paragraphs(const std::string& word, int count);

}  // namespace epub_testing
