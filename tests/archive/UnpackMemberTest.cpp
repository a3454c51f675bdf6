#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "archive/UnpackMember.h"
#include "archive/UnpackPlace.h"
#include "archive/ZipArchive.h"
#include "archive/ZipChoice.h"
#include "archive/ZipNameTable.h"
#include "support/ZipFixture.h"
#include "archive/ZipListing.h"
#include "book/BookFixture.h"
#include "settings/ReaderSettings.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using archive_testing::ZipMaker;
using archive_testing::ZipMemberSpec;
using testing_support::FileExists;
using testing_support::ReadFile;

// Lists one level only, with folders, links and dot files included, so a leftover temporary file
// shows up. A folder that is missing or cannot be read gives an empty set, because the error code
// overload yields an end iterator instead of throwing.
std::set<std::string> FolderNames(const std::string& folder) {
    std::set<std::string> names;
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator(folder, ignored))
        names.insert(entry.path().filename().string());
    return names;
}

// The files at any depth below `folder`, by their paths inside it.
std::set<std::string> FilesBelow(const std::string& folder) {
    // Directories are left out, so an empty result means that no file was written, even if folders
    // were created on the way. A missing `folder` gives an empty set too.
    std::set<std::string> names;
    std::error_code ignored;
    for (const auto& entry : fs::recursive_directory_iterator(folder, ignored))
        if (!entry.is_directory()) names.insert(fs::relative(entry.path(), folder).string());
    return names;
}

class Unpacking : public archive_testing::UnzipPathTest {
protected:
    // Writes the archive, opens it and lists it.
    void Open(const std::vector<ZipMemberSpec>& members) {
        // Each call writes the same path, so a test that calls Open in a loop closes `zip` first.
        const std::string path = dir.File("books.zip");
        ASSERT_TRUE(archive_testing::WriteZip(path, members));
        ASSERT_TRUE(zip.Open(path));
        rows = archive::FillZipList(zip, 0, names);
    }
    // Unpacks row `row` into UnzipPath; `chosen` is the copy, or empty after a failure.
    bool Choose(std::size_t row) {
        // UnzipPath is read at each call, so a test can redirect the output by changing the
        // setting. A failure overwrites `chosen` with "", so the path from an earlier success does
        // not linger. rows.at throws for a row that was not listed.
        chosen = archive::ChooseZipMember(zip, names, row, rows.at(row).shownName,
                                          settings::ReaderSettings::Instance().UnzipPath)
                     .value_or("");
        return !chosen.empty();
    }
    // The open archive's own folder in UnzipPath.
    std::string Place() const { return unzipPath + archive::ArchiveFolderName(zip.path()) + "/"; }
    // Turns a path inside Place() into one relative to the test folder, the form dir.Write is
    // given. The + 1 skips the slash: with the test folder /t and Place() /t/Tmp/X/, "book.txt"
    // becomes Tmp/X/book.txt. It needs an open archive, as Place() is built from zip.path().
    std::string Relative(const std::string& inPlace) const { return Place().substr(dir.Path().size() + 1) + inPlace; }

    archive::ZipArchive zip;
    archive::ZipNameTable names;
    std::vector<archive::ZipListRow> rows;
    std::string chosen;
};

// The limit is 255 bytes, tested on both sides. A backslash and a leading dot are ordinary
// characters here, while a slash, a NUL, "." and ".." are refused. The NUL row passes its length,
// or the string would end after "a".
TEST(UnpackName, OnlyAPlainFileNameIsCreated) {
    const struct {
        std::string name;
        bool safe;
    } cases[] = {
        {"book.txt", true},  {".hidden.txt", true}, {"a\\b.txt", true},
        {std::string(255, 'n'), true}, {"", false}, {".", false}, {"..", false},
        {"a/b.txt", false}, {"/etc", false}, {std::string("a\0b", 3), false},
        {std::string(256, 'n'), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(archive::IsSafeMemberFileName(c.name), c.safe);
    }
}

class UnpackingBothMakers : public Unpacking, public ::testing::WithParamInterface<ZipMaker> {};

// Both members have the file name 1.txt, so the stored folders a and b must be kept below Place(),
// or the second copy would overwrite the first. Both files are read only after both rows are
// unpacked, which would reveal that.
TEST_P(UnpackingBothMakers, MembersOfOneNameInTwoFoldersUnpackToTwoFiles) {
    if (GetParam() == ZipMaker::InfoZip && !archive_testing::HaveInfoZip())
        GTEST_SKIP() << "Info-ZIP's zip is not installed (scripts/install-deps.sh installs it)";
    const std::string path = dir.File("two.zip");
    ASSERT_TRUE(archive_testing::MakeZip(GetParam(), path,
                                         {{"a/1.txt", "first"}, {"b/1.txt", "second"}}));
    ASSERT_TRUE(zip.Open(path));
    rows = archive::FillZipList(zip, 0, names);
    ASSERT_EQ(rows.size(), 2u);
    ASSERT_TRUE(Choose(0));
    EXPECT_EQ(chosen, Place() + "a/1.txt");
    ASSERT_TRUE(Choose(1));
    EXPECT_EQ(chosen, Place() + "b/1.txt");
    EXPECT_EQ(ReadFile(Place() + "a/1.txt"), "first");
    EXPECT_EQ(ReadFile(Place() + "b/1.txt"), "second");
}

// The lambda's result becomes part of each test's name, so MakerName must give a distinct name of
// letters, digits or underscores for each maker.
INSTANTIATE_TEST_SUITE_P(Makers, UnpackingBothMakers,
                         ::testing::Values(ZipMaker::Minizip, ZipMaker::InfoZip),
                         [](const auto& info) { return archive_testing::MakerName(info.param); });

TEST_F(Unpacking, UnzipPathIsCreatedWholeOrTheUserHearsWhyNot) {
    Open({{"a.txt", "text"}});
    settings::ReaderSettings& s = settings::ReaderSettings::Instance();
    // Neither of the two folder levels exists yet, so both have to be created.
    s.UnzipPath = dir.File("no documents/VantorelTmp/");
    ASSERT_TRUE(Choose(0));
    EXPECT_EQ(ReadFile(chosen), "text");

    book_test::RecordingMessageBox messages;
    platform::MessageBox* saved = platform::CurrentServices().messageBox;
    // The services are shared by the whole process and `messages` is a local, so the saved pointer
    // goes back right after the call, before the recorder goes out of scope.
    platform::CurrentServices().messageBox = &messages;
    dir.Write("a file", "x");
    // "a file" is a regular file, so no folder can be made below it; the system's reason, "Not a
    // directory", must end the message.
    s.UnzipPath = dir.File("a file/Tmp/");
    EXPECT_FALSE(Choose(0));
    platform::CurrentServices().messageBox = saved;
    EXPECT_EQ(chosen, "") << "no copy is named";
    EXPECT_EQ(messages.texts, (std::vector<std::string>{"Cannot create the folder for unzipped books " +
                                                         s.UnzipPath + ": Not a directory"}));
}

// Nothing is written for a member the disk cannot hold, or one over 512 MB the user did
// not agree to; the message names the size.
TEST_F(Unpacking, AHugeMemberIsRefusedOrAskedAboutBeforeAnythingIsWritten) {
    const struct {
        const char* what;
        // 600,000,000 lies above 512 MB whether a megabyte is 10^6 or 2^20 bytes. 2^50 is
        // 1,125,899,906,842,624, which in units of 10^6 rounds to the 1125899907 of the message.
        std::uint64_t claimed;
        std::string message;
    } cases[] = {
        {"over 512 MB, answered No", 600'000'000, "This book takes 600 MB unpacked. Unpack it?"},
        {"larger than the free space", 1ull << 50,
         "This book takes 1125899907 MB unpacked, more than the free space of " + unzipPath},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ZipMemberSpec member{"huge.txt", "a few bytes", true};
        // Only the recorded size is huge; the member really holds a few bytes, so the decision has
        // to come from the claimed size.
        member.claimedSize = c.claimed;
        zip.Close();
        Open({member});
        ASSERT_EQ(rows.size(), 1u);
        book_test::RecordingMessageBox messages;
        platform::MessageBox* saved = platform::CurrentServices().messageBox;
        platform::CurrentServices().messageBox = &messages;
        const bool unpacked = Choose(0);
        platform::CurrentServices().messageBox = saved;
        EXPECT_FALSE(unpacked);
        // Exactly one message is expected, so a member too large for the disk is refused without
        // also asking the question.
        EXPECT_EQ(messages.texts, std::vector<std::string>{c.message});
        EXPECT_TRUE(FilesBelow(unzipPath).empty());
    }
}

TEST_F(Unpacking, TwoArchivesWithTheSameMemberUnpackToTwoFiles) {
    // Archive name and member name are equal and only the parent folders differ, so the folder
    // made in UnzipPath must depend on more than the archive's file name.
    const std::string first = dir.File("one/books.zip"), second = dir.File("two/books.zip");
    fs::create_directories(dir.File("one"));
    fs::create_directories(dir.File("two"));
    ASSERT_TRUE(archive_testing::WriteZip(first, {{"book.txt", "of the first"}}));
    ASSERT_TRUE(archive_testing::WriteZip(second, {{"book.txt", "of the second"}}));
    std::set<std::string> copies;
    for (const std::string& path : {first, second}) {
        ASSERT_TRUE(zip.Open(path));
        rows = archive::FillZipList(zip, 0, names);
        ASSERT_TRUE(Choose(0));
        copies.insert(chosen);
    }
    ASSERT_EQ(copies.size(), 2u);
    std::set<std::string> texts;
    // Read after both archives are unpacked, so a second copy written over the first would leave
    // one text instead of two.
    for (const std::string& copy : copies) texts.insert(ReadFile(copy));
    EXPECT_EQ(texts, (std::set<std::string>{"of the first", "of the second"}));
}

// Only minizip writes an archive that stores one name twice.
TEST_F(Unpacking, EachOfTwoRowsOfOneStoredNameUnpacksItsOwnMember) {
    Open({{"book.txt", "first"}, {"book.txt", "second"}});
    ASSERT_EQ(rows.size(), 2u);
    // The second row goes first: a lookup by stored name that stops at the first match would
    // return "first" here. Each text is read before the next Choose, so the test holds even if
    // both copies share a path.
    ASSERT_TRUE(Choose(1));
    EXPECT_EQ(ReadFile(chosen), "second");
    ASSERT_TRUE(Choose(0));
    EXPECT_EQ(ReadFile(chosen), "first");
}

TEST_F(Unpacking, StoredPathsNeverLeadOutOfTheFolder) {
    Open({{"../../evil.txt", "1"}, {"/tmp/abs.txt", "2"}, {"a/../../up.txt", "3"}, {"./.././x/./y.txt", "4"}});
    ASSERT_EQ(rows.size(), 4u);
    for (std::size_t row = 0; row < rows.size(); ++row) EXPECT_TRUE(Choose(row));
    EXPECT_EQ(FilesBelow(Place()), (std::set<std::string>{".quirel-unpacked", "evil.txt", "tmp/abs.txt",
                                                           "a/up.txt", "x/y.txt"}));
    EXPECT_EQ(FolderNames(unzipPath).size(), 1u);
    EXPECT_EQ(FolderNames(dir.Path()), (std::set<std::string>{"books.zip", "Tmp"}));
}

TEST_F(Unpacking, AShownNameThatIsNoPlainFileNameIsNotUnpacked) {
    Open({{"a.txt", "text"}});
    // Calls ChooseZipMember directly, because Choose would pass the name from the listing. The row
    // is valid, so the shown name alone causes the refusal.
    for (const std::u16string& shown :
         {std::u16string(), std::u16string(u"."), std::u16string(u".."), std::u16string(u"x/a.txt"),
          std::u16string(u"a\0.txt", 6)}) {
        EXPECT_FALSE(archive::ChooseZipMember(zip, names, 0, shown, unzipPath));
    }
    // The archive has one member, so row 1 is just past the list.
    EXPECT_FALSE(archive::ChooseZipMember(zip, names, 1, u"a.txt", unzipPath));
    EXPECT_TRUE(FilesBelow(unzipPath).empty());
}

TEST_F(Unpacking, AStoredNameWithANulIsListedButNotUnpacked) {
    const std::string path = dir.File("nul.zip");
    // The \x01 holds the place of the NUL; swapping one byte for another keeps the name lengths
    // and offsets in the archive valid.
    ASSERT_TRUE(archive_testing::WriteZip(path, {{"a.txt", "real"}, {"a\x01.txt", "forged"}}));
    std::string bytes = ReadFile(path);
    // minizip writes names as C strings, so the NUL goes in afterwards.
    const std::string marked = "a\x01.txt";
    // The name is stored in the local header and again in the central directory, so all matches
    // are replaced. Each replacement destroys its match, which ends the loop.
    for (std::size_t at = bytes.find(marked); at != std::string::npos; at = bytes.find(marked))
        bytes[at + 1] = '\0';
    dir.Write("nul.zip", bytes);
    ASSERT_TRUE(zip.Open(path));
    rows = archive::FillZipList(zip, 0, names);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_FALSE(Choose(1));
    EXPECT_TRUE(FilesBelow(unzipPath).empty());
}

TEST_F(Unpacking, APlantedSymbolicLinkIsReplacedNotFollowed) {
    Open({{"book.txt", "member text"}});
    const std::string target = dir.Write("outside/target.txt", "keep");
    fs::create_directories(Place());
    // The link sits exactly where the copy goes. Opening that path for writing would follow it and
    // change the target, so the link itself has to be replaced by a regular file.
    fs::create_symlink(target, Place() + "book.txt");
    ASSERT_TRUE(Choose(0));
    EXPECT_EQ(ReadFile(target), "keep");
    EXPECT_FALSE(fs::is_symlink(Place() + "book.txt"));
    EXPECT_EQ(ReadFile(Place() + "book.txt"), "member text");
}

TEST_F(Unpacking, APlantedLinkInPlaceOfAMemberFolderIsNotFollowed) {
    Open({{"a/book.txt", "member text"}});
    fs::create_directories(Place());
    fs::create_directories(dir.File("outside"));
    // Here the link stands for a folder on the way to the copy. Unlike a link at the file's own
    // place, it is not replaced: the member is refused, and the linked folder must stay empty.
    fs::create_directory_symlink(dir.File("outside"), Place() + "a");
    EXPECT_FALSE(Choose(0));
    EXPECT_TRUE(FolderNames(dir.File("outside")).empty());
}

TEST_F(Unpacking, AFolderInTheWayFailsWithoutLeftovers) {
    Open({{"book.txt", "member text"}});
    // A folder cannot be replaced by a file, so the failure can come as late as the final step;
    // the listing below would then show any temporary file left beside it.
    fs::create_directories(Place() + "book.txt");
    EXPECT_FALSE(Choose(0));
    EXPECT_EQ(FolderNames(Place()), (std::set<std::string>{"book.txt"}));
}

TEST_F(Unpacking, ABrokenMemberLeavesThePreviousCopyAndNoPartialFile) {
    const std::string text(20000, 'x');
    // The text is 20000 bytes long, so the claimed sizes 100 and 30000 lie on either side of the
    // truth. The size is wrong for both a compressed and a stored member, and the last row swaps
    // the compressed data for bytes that do not inflate.
    const struct {
        const char* what;
        ZipMemberSpec member;
    } cases[] = {
        {"CRC mismatch", {"book.txt", text, false, false, std::nullopt, 0x12345678u}},
        {"size understated", {"book.txt", text, false, false, 100u}},
        {"size overstated", {"book.txt", text, false, false, 30000u}},
        {"stored size overstated", {"book.txt", text, true, false, 30000u}},
        {"deflate stream broken", {"book.txt", text, false, false, std::nullopt, std::nullopt,
                                   std::string(50, '\xFF')}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        zip.Close();
        Open({c.member});
        ASSERT_EQ(rows.size(), 1u);
        // Written after Open, because the folder's name depends on the open archive, and again for
        // each case, so that every failure meets an existing copy.
        dir.Write(Relative("book.txt"), "old copy");
        EXPECT_FALSE(Choose(0));
        EXPECT_TRUE(ReadFile(Place() + "book.txt") == "old copy");
        // The set holds only the old copy, so a partial file under any other name fails the test.
        EXPECT_EQ(FolderNames(Place()), (std::set<std::string>{"book.txt"}));
    }
}

// A file size limit makes the disk "full" part way through the member.
TEST_F(Unpacking, AWriteThatFailsPartWayLeavesNoPartialFile) {
    Open({{"big.txt", std::string(200000, 'y')}});
    fs::create_directories(unzipPath);
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    rlimit small = saved;
    // Only the soft limit is lowered; the hard limit stays, so the process may raise it back
    // afterwards. At 50000 of 200000 bytes the write fails with part of the member possibly on
    // disk.
    small.rlim_cur = 50000;
    // Going over the limit raises SIGXFSZ, which by default ends the process. Ignored, it lets the
    // write fail with an error that the unpacking code can handle.
    auto previous = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool unpacked = Choose(0);
    // The limit applies to the whole process, so it is lifted before the checks, which may write
    // output of their own.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);
    EXPECT_FALSE(unpacked);
    EXPECT_TRUE(FilesBelow(unzipPath).empty());
}

}  // namespace
