/*
 * Checks which files DeleteTempCopy and DeleteBookFiles remove from disk. The settings are one
 * shared object that the tests change in place, so the fixture copies it before each test and puts
 * it back afterwards. The tests write real files into a temporary folder, make the call and then
 * look at what still exists.
 */
#include <gtest/gtest.h>

#include <string>

#include "book/BookFiles.h"
#include "settings/ReaderSettings.h"
#include "support/TempDir.h"

namespace {

using testing_support::FileExists;

class BookFiles : public ::testing::Test {
protected:
    void SetUp() override { saved_ = settings::ReaderSettings::Instance(); }
    void TearDown() override { settings::ReaderSettings::Instance() = saved_; }
    testing_support::TempDir dir;

private:
    settings::ReaderSettings saved_;
};

struct TempCopyCase {
    bool isZip, autoDel, delQrm;
    bool inUnzipFolder;
    bool bookDeleted, sideDeleted;
};

// The book goes only if IsZip and AutoDel are on and it lies in the unzip folder. The side file
// goes only along with the book, and only if DelQRM is on as well.
TEST_F(BookFiles, TempCopyIsDeletedAsTheSettingsSay) {
    const TempCopyCase cases[] = {
        {true, true, false, true, true, false},
        {true, true, true, true, true, true},
        {false, true, true, true, false, false},
        {true, false, true, true, false, false},
        // IsZip left on from an earlier run while a real book is open.
        {true, true, true, false, false, false},
    };
    for (const TempCopyCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.isZip << c.autoDel << c.delQrm << c.inUnzipFolder);
        std::string folder = c.inUnzipFolder ? "VantorelTmp/" : "Books/";
        std::string book = dir.Write(folder + "sub/a.b.txt", "text");
        std::string side = dir.Write(folder + "sub/a.b.qrm", "marks");
        settings::ReaderSettings& s = settings::ReaderSettings::Instance();
        s.IsZip = c.isZip;
        s.AutoDel = c.autoDel;
        s.DelQRM = c.delQrm;
        s.UnzipPath = dir.File("VantorelTmp/");
        s.LastFile = book;
        book::DeleteTempCopy(s, side);
        EXPECT_EQ(!FileExists(book), c.bookDeleted);
        EXPECT_EQ(!FileExists(side), c.sideDeleted);
    }
}

TEST_F(BookFiles, UnzipFolderIsMatchedByWholeFolderNames) {
    settings::ReaderSettings& s = settings::ReaderSettings::Instance();
    s.IsZip = s.AutoDel = 1;
    s.UnzipPath = dir.File("VantorelTmp/");
    // The first name merely begins like the unzip folder's. The second starts with the whole
    // folder name but climbs out of it through "..", so comparing the start of the path is not
    // enough.
    for (const char* name : {"VantorelTmpX/a.txt", "VantorelTmp/../a.txt"}) {
        SCOPED_TRACE(name);
        std::string book = dir.Write(name, "text");
        s.LastFile = dir.File(name);
        book::DeleteTempCopy(s, dir.File("a.qrm"));
        EXPECT_TRUE(FileExists(book));
    }
}

TEST_F(BookFiles, DeleteBookRemovesBothFilesAndIgnoresMissingOnes) {
    std::string book = dir.Write("a.txt", "text");
    std::string side = dir.Write("a.qrm", "marks");
    book::DeleteBookFiles(book, side);
    EXPECT_FALSE(FileExists(book));
    EXPECT_FALSE(FileExists(side));
    // The files are already gone on this second call, and the next one passes empty paths; both
    // must simply return.
    book::DeleteBookFiles(book, side);
    book::DeleteBookFiles("", "");
}

}  // namespace
