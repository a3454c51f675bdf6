// The one table of book kinds, and the lists outside the code that must agree with it: the
// desktop entry offers the reader for every kind's MIME type, and the MIME package gives
// the reader's own types their patterns.

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>

#include "platform/BookKinds.h"
#include "support/TempDir.h"

namespace {

std::string SourceFile(const std::string& path) {
    return testing_support::ReadFile(std::string(QUIREL_SOURCE_DIR) + "/" + path);
}

std::set<std::string> DesktopMimeTypes() {
    std::istringstream entry(SourceFile("src/resources/desktop/quirel.desktop"));
    std::set<std::string> types;
    for (std::string line; std::getline(entry, line);) {
        if (!line.starts_with("MimeType=")) continue;
        std::istringstream list(line.substr(9));
        for (std::string type; std::getline(list, type, ';');) types.insert(type);
    }
    return types;
}

TEST(BookKinds, TheDesktopEntryAndTheMimePackageKnowEveryKind) {
    const std::set<std::string> offered = DesktopMimeTypes();
    const std::string package = SourceFile("src/resources/desktop/quirel.xml");
    for (const platform::BookKind& kind : platform::AllBookKinds()) {
        SCOPED_TRACE(std::string(kind.extension));
        if (kind.mimeType.empty()) continue;
        EXPECT_TRUE(offered.count(std::string(kind.mimeType))) << kind.mimeType << " is not in the desktop entry";
        if (!kind.ownMimeType) continue;
        const std::string type = "<mime-type type=\"" + std::string(kind.mimeType) + "\">";
        const std::size_t at = package.find(type);
        ASSERT_NE(at, std::string::npos) << "the MIME package lacks " << kind.mimeType;
        const std::size_t end = package.find("</mime-type>", at);
        EXPECT_NE(package.substr(at, end - at).find("<glob pattern=\"*." + std::string(kind.extension) + "\"/>"),
                  std::string::npos);
    }
}

TEST(BookKinds, AKindIsFoundByItsExtensionOrTheFileName) {
    EXPECT_EQ(platform::FindBookKind("EPUB")->format, platform::BookFormat::Epub);
    EXPECT_EQ(platform::BookKindOfName("shelf/novel.v2/Book.Azw3")->name, "AZW3");
    EXPECT_EQ(platform::BookKindOfName("shelf.txt/readme"), nullptr);
    EXPECT_EQ(platform::BookKindOfName("notes.qrm"), nullptr);
    // Each extension is one row.
    std::set<std::string_view> extensions;
    for (const platform::BookKind& kind : platform::AllBookKinds())
        EXPECT_TRUE(extensions.insert(kind.extension).second) << kind.extension;
}

}  // namespace
