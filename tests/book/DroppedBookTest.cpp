/*
 * Checks that FirstOpenableBook returns the first path in the dropped order that can be opened as
 * a book, and no value when none can.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "book/DroppedBook.h"
#include "support/TempDir.h"

namespace {

using testing_support::TempDir;

TEST(FirstOpenableBook, TakesTheFirstReadableBookFileAndPassesOverTheRest) {
    TempDir dir;
    const std::string picture = dir.Write("cover.jpg", "JFIF");
    const std::string folder = dir.File("Shelf.txt");
    // The folder carries a book ending, so the name alone must not decide.
    std::filesystem::create_directories(folder);
    const std::string locked = dir.Write("locked.txt", "text");
    chmod(locked.c_str(), 0);
    const std::string gone = dir.File("gone.pdb");
    const std::string page = dir.Write("page.HTML", "<p>x</p>");
    const std::string archive = dir.Write("books.zip", "PK");

    std::vector<std::string> dropped = {picture, folder, gone, page, archive};
    if (geteuid() != 0) dropped.insert(dropped.begin(), locked);  // root reads anything
    // The page wins only by coming before the archive, which the next check shows to be acceptable
    // on its own.
    EXPECT_EQ(book::FirstOpenableBook(dropped), page);
    EXPECT_EQ(book::FirstOpenableBook(std::vector<std::string>{archive}), archive);
    EXPECT_EQ(book::FirstOpenableBook(std::vector<std::string>{picture, folder, gone}), std::nullopt);
    EXPECT_EQ(book::FirstOpenableBook({}), std::nullopt);
}

}  // namespace
