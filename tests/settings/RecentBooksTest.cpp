// The list of books opened last and the Open dialog's folder, through a real registry file.

#include <gtest/gtest.h>

#include "platform/FileRegistry.h"
#include "settings/RecentBooks.h"
#include "settings/RegPath.h"
#include "support/TempDir.h"

namespace {

using settings::RecentBooks;

// Twelve additions leave books 2 to 11. Adding 5 again moves it to the front without pushing out
// 2, because the count stays at ten. The relative path, the path with a line break and the empty
// one are refused and change nothing.
TEST(RecentBooksTest, TheLastTenMostRecentFirstWithoutRepeats) {
    RecentBooks recent;
    for (int i = 0; i < 12; ++i) recent.Add("/books/" + std::to_string(i) + ".txt");
    recent.Add("/books/5.txt");
    recent.Add("relative.txt");
    recent.Add("/books/two\nlines.txt");
    recent.Add("");
    const std::vector<std::string> expected = {"/books/5.txt", "/books/11.txt", "/books/10.txt",
                                               "/books/9.txt", "/books/8.txt",  "/books/7.txt",
                                               "/books/6.txt", "/books/4.txt",  "/books/3.txt",
                                               "/books/2.txt"};
    EXPECT_EQ(recent.books(), expected);
}

TEST(RecentBooksTest, KeptInTheRegistryFromOneRunToTheNext) {
    testing_support::TempDir dir;
    platform::FileRegistry registry(dir.File("registry.reg"));
    RecentBooks recent;
    recent.Add("/books/a b.txt");
    // The UTF-8 bytes of one non-ASCII character, which must survive the way through the registry
    // file unchanged.
    recent.Add("/books/\xe6\x9b\xb8.txt");
    recent.SetOpenFolder("/books");
    ASSERT_TRUE(recent.Save(registry));

    RecentBooks next;
    next.Load(registry);
    EXPECT_EQ(next.books(), (std::vector<std::string>{"/books/\xe6\x9b\xb8.txt", "/books/a b.txt"}));
    EXPECT_EQ(next.openFolder(), "/books");

    // Saving an empty list has to overwrite the stored one; otherwise the cleared books would
    // return at the next start.
    next.Clear();
    ASSERT_TRUE(next.Save(registry));
    RecentBooks cleared;
    cleared.Load(registry);
    EXPECT_TRUE(cleared.books().empty());
}

// The list is stored as one text with a path on each line, which is why Add refuses a path
// containing a line break. From the edited text Load drops the empty line, "rel.txt" and the
// second "/a.txt", and keeps the order of the rest.
TEST(RecentBooksTest, AnEditedListLosesWhatIsNoAbsolutePathAndRepeats) {
    testing_support::TempDir dir;
    platform::FileRegistry registry(dir.File("registry.reg"));
    RecentBooks recent;
    recent.Add("/x.txt");
    ASSERT_TRUE(recent.Save(registry));
    // Both the edit and the later Load go through this second registry, so the result does not
    // depend on the first one noticing a change made to its file.
    platform::FileRegistry edited(dir.File("registry.reg"));
    ASSERT_TRUE(settings::RegPath::WriteString(
        edited, "HKCU\\Software\\Vantorel\\Quirel\\Ver1.0\\RecentFiles", "/a.txt\n\nrel.txt\n/a.txt\n/b.txt"));
    RecentBooks loaded;
    loaded.Load(edited);
    EXPECT_EQ(loaded.books(), (std::vector<std::string>{"/a.txt", "/b.txt"}));
}

}  // namespace
