// The record file: its header, which files it opens, slot counting, allocation and reuse,
// iteration, bounds, and writing the file in one step.

#include <gtest/gtest.h>

#include <filesystem>

#include "StoreBytes.h"
#include "annotations/CRecordFile.h"
#include "support/TempDir.h"

namespace {

using annotations::CRecordFile;
using Result = CRecordFile::OpenResult;
using namespace store_test;
using testing_support::ReadFile;
using testing_support::TempDir;

// Checks CRecordFile at byte level: files are built by hand, opened, changed in memory and
// compared with the exact bytes expected on disk. The layout is a 16-byte header, a user header,
// then slots of one flag byte and the record data, and record offsets point at the data, just past
// the flag. Changes stay in the image until Commit or CommitAs writes it out. Most tests use
// WriteSmall, where slots begin at 18 and take 5 bytes, so records lie at 19, 24, 29 and so on.
class RecordFileTest : public ::testing::Test {
protected:
    // A small record file (R = 4, H = 2) with `slots` appended as given.
    std::string WriteSmall(const std::string& slots) {
        return dir.Write("small.rec", FileHeader(4, 2) + "hh" + slots);
    }
    TempDir dir;
    CRecordFile file;
};

TEST_F(RecordFileTest, CreateWritesTheHeaderAndAZeroedUserHeader) {
    const std::string path = dir.File("new.qrm");
    ASSERT_TRUE(file.Create(path, 524, 48));
    EXPECT_EQ(ReadFile(path), FileHeader(524, 48) + Zeros(48));
    EXPECT_TRUE(file.IsOpen());
    // The 16 bytes of header and 48 of user header put the first slot at 64.
    EXPECT_EQ(file.dataStart(), 64u);
    EXPECT_EQ(file.slotCount(), 0u);
}

TEST_F(RecordFileTest, OpensOnlyRecordFiles) {
    struct Case {
        const char* what;
        std::string bytes;
        Result expected;
    };
    // Sizes are signed 16-bit values, so 0xFFFF is -1 and 0x8000 is negative. A record size of -1
    // plus the flag byte gives a slot of 0 bytes, by which the slot count could not be divided.
    // The signature includes its zero byte, hence the explicit length.
    const Case cases[] = {
        {"empty", "", Result::kNotRecordFile},
        {"signature only", std::string("CFB\0", 4), Result::kNotRecordFile},
        {"header cut at 15 bytes", FileHeader().substr(0, 15), Result::kNotRecordFile},
        {"other signature", "CFC" + FileHeader().substr(3), Result::kNotRecordFile},
        {"signature without its zero byte", "CFBX" + FileHeader().substr(4), Result::kNotRecordFile},
        {"record size 0", FileHeader(0, 48), Result::kNotRecordFile},
        {"record size -1 (slot size 0)", FileHeader(0xFFFF, 48), Result::kNotRecordFile},
        {"negative user header", FileHeader(524, 0x8000), Result::kNotRecordFile},
        {"header alone", FileHeader(524, 48), Result::kOpened},
        {"other sizes", FileHeader(10, 0), Result::kOpened},
    };
    for (const Case& c : cases) {
        const std::string path = dir.Write("case.rec", c.bytes);
        EXPECT_EQ(file.Open(path), c.expected) << c.what;
        // One object is opened again and again, so a refused file must also close the one opened
        // before it.
        EXPECT_EQ(file.IsOpen(), c.expected == Result::kOpened) << c.what;
    }
    EXPECT_EQ(file.Open(dir.File("missing.rec")), Result::kMissing);
    std::filesystem::create_directory(dir.File("folder.rec"));
    EXPECT_EQ(file.Open(dir.File("folder.rec")), Result::kUnreadable);
}

TEST_F(RecordFileTest, SlotCountIgnoresAPartialSlotAndAShortUserHeader) {
    struct Case {
        const char* what;
        std::string bytes;
        std::uint32_t slots;
    };
    // Ten bytes are two slots of 5, and 13 leave 3 over that do not count. In the last case the
    // file has 36 bytes but the data would start at 64; an unsigned subtraction there would wrap
    // to a huge slot count.
    const Case cases[] = {
        {"no slots", FileHeader(4, 2) + "hh", 0},
        {"two slots", FileHeader(4, 2) + "hh" + std::string(10, '\1'), 2},
        {"two slots and a partial one", FileHeader(4, 2) + "hh" + std::string(13, '\1'), 2},
        {"user header cut short", FileHeader(524, 48) + Zeros(20), 0},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(file.Open(dir.Write("case.rec", c.bytes)), Result::kOpened) << c.what;
        EXPECT_EQ(file.slotCount(), c.slots) << c.what;
        // A short user header is filled up in the image, so code reading it can rely on its full
        // length.
        EXPECT_GE(file.image().size(), file.dataStart()) << c.what;
    }
}

TEST_F(RecordFileTest, FreedSlotsAreTakenBeforeTheFileGrows) {
    ASSERT_EQ(file.Open(WriteSmall("")), Result::kOpened);
    EXPECT_EQ(file.AllocRecord(), 19u);
    EXPECT_EQ(file.AllocRecord(), 24u);
    EXPECT_EQ(file.AllocRecord(), 29u);
    // The arguments are data, length and offset. This content is there to show later that neither
    // freeing nor reusing the slot clears it.
    ASSERT_TRUE(file.WriteAt("abcd", 4, 24));
    ASSERT_TRUE(file.FreeRecord(24));
    EXPECT_EQ(file.AllocRecord(), 24u);  // reused, its data untouched
    // No free slot is left, so the file grows by one: 29 + 5 = 34.
    EXPECT_EQ(file.AllocRecord(), 34u);
    ASSERT_TRUE(file.Commit());
    EXPECT_EQ(ReadFile(file.path()), FileHeader(4, 2) + "hh" + std::string("\1\0\0\0\0", 5) +
                                         std::string("\1abcd", 5) + std::string("\1\0\0\0\0", 5) +
                                         std::string("\1\0\0\0\0", 5));
}

TEST_F(RecordFileTest, ANewSlotReplacesAPartialSlotAtTheEnd) {
    ASSERT_EQ(file.Open(WriteSmall(std::string("\1wxyz\1ab", 8))), Result::kOpened);
    // The image has 26 bytes, with the partial slot starting at 23. The new slot begins there and
    // not after the leftovers, so its data is at 24 and the image ends at 28.
    EXPECT_EQ(file.AllocRecord(), 24u);
    EXPECT_EQ(file.slotCount(), 2u);
    EXPECT_EQ(file.image().size(), 28u);
}

TEST_F(RecordFileTest, IterationVisitsUsedSlotsInFileOrder) {
    // Any non-zero flag marks a used slot.
    ASSERT_EQ(file.Open(WriteSmall(std::string("\0aaaa\7bbbb\0cccc\1dddd", 20))), Result::kOpened);
    // The slots at 19 and 29 have a zero flag and are passed over.
    EXPECT_EQ(file.First(), 24u);
    EXPECT_EQ(file.Next(), 34u);
    EXPECT_EQ(file.Next(), 0u);
    // Asking again after the end keeps giving 0, which cannot be a record because the file header
    // lies there.
    EXPECT_EQ(file.Next(), 0u);
}

TEST_F(RecordFileTest, NothingIsReadOrWrittenOutsideTheFile) {
    ASSERT_EQ(file.Open(WriteSmall(std::string("\1aaaa", 5))), Result::kOpened);
    char buffer[8] = {};
    EXPECT_FALSE(file.ReadAt(buffer, 8, 20));
    EXPECT_FALSE(file.ReadAt(buffer, 1, 23));
    // Offset plus length wraps round to 1 here, so a check that simply adds the two would accept
    // it.
    EXPECT_FALSE(file.ReadAt(buffer, 2, UINT64_MAX));
    EXPECT_FALSE(file.WriteAt(buffer, 5, 19));
    // These 4 bytes end exactly at 23, the size of the image, which is still allowed.
    EXPECT_TRUE(file.ReadAt(buffer, 4, 19));
    EXPECT_EQ(std::string(buffer, 4), "aaaa");
    // A record offset must be the data start of an existing slot: 18 is a flag byte, 20 lies
    // inside the data, and 24 would belong to a slot past the end.
    for (std::uint32_t notARecord : {0u, 18u, 20u, 24u, 0xFFFFFFFFu}) EXPECT_FALSE(file.FreeRecord(notARecord));
    // The refused write did not make the image grow; only allocation adds slots.
    EXPECT_EQ(file.image().size(), 23u);
}

TEST_F(RecordFileTest, AWriteThatFailsLeavesTheFileAsItWas) {
    const std::string path = WriteSmall(std::string("\1aaaa", 5));
    ASSERT_EQ(file.Open(path), Result::kOpened);
    ASSERT_TRUE(file.WriteAt("zzzz", 4, 19));
    // The copy that would replace the file cannot be made.
    std::filesystem::create_directories(path + ".tmp/blocker");
    // The temporary name is taken by a folder that is not empty, so the copy can neither be opened
    // as a file nor replace it.
    EXPECT_FALSE(file.Commit());
    EXPECT_EQ(ReadFile(path), FileHeader(4, 2) + "hh" + std::string("\1aaaa", 5));
    const std::string elsewhere = dir.File("elsewhere.rec");
    // The change is still in the image after the failed commit, so it can be saved under another
    // name, which then becomes the file's path.
    ASSERT_TRUE(file.CommitAs(elsewhere));
    EXPECT_EQ(file.path(), elsewhere);
    EXPECT_EQ(ReadFile(elsewhere), FileHeader(4, 2) + "hh" + std::string("\1zzzz", 5));
}

}  // namespace
