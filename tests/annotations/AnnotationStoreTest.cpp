// Streams of 512-byte chunks: how they are written and read back, what rewriting and
// deleting leave, and how a chunk table of a damaged file is read.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StoreBytes.h"
#include "annotations/AnnotationStore.h"
#include "support/TempDir.h"

namespace {

using annotations::AnnotationStore;
using annotations::CRecordFile;
using namespace store_test;
using testing_support::ReadFile;
using testing_support::TempDir;

// Bytes repeat every 23, which does not divide 512, so chunks start at different letters: from
// 'a', the second chunk starts at 'g'. A chunk read out of place therefore shows.
std::string Pattern(std::size_t n, char seed) {
    std::string bytes(n, '\0');
    for (std::size_t i = 0; i < n; ++i) bytes[i] = static_cast<char>(seed + i % 23);
    return bytes;
}

class AnnotationStoreTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(store.Create(dir.File("book.qrm"))); }

    // A failed ASSERT leaves only this helper; the test that called it runs on.
    void Write(std::int32_t id, const std::string& bytes) {
        const int slot = store.OpenStream(id);
        ASSERT_GE(slot, 0);
        ASSERT_TRUE(store.WriteStream(slot, bytes.data(), bytes.size()));
        store.CloseStream(slot);
    }
    // The whole stream, read in pieces of `piece` bytes.
    std::string Read(std::int32_t id, std::size_t piece = 4096) {
        std::uint64_t total = 0;
        const int slot = store.OpenStream(id, &total);
        std::string bytes;
        std::string buffer(piece, '\0');
        // A read may give fewer bytes than asked for, so only `got` bytes are appended; 0 ends the
        // stream.
        for (std::size_t got; (got = store.ReadStream(slot, buffer.data(), piece)) > 0;)
            bytes.append(buffer, 0, got);
        store.CloseStream(slot);
        // The total is checked only as an upper limit on what the reads deliver.
        EXPECT_LE(bytes.size(), total);
        return bytes;
    }
    void OpenBytes(const std::string& bytes) {
        ASSERT_EQ(store.Open(dir.Write("damaged.qrm", bytes)), CRecordFile::OpenResult::kOpened);
    }

    // Declared before the store, so the store is destroyed first.
    TempDir dir;
    AnnotationStore store;
};

TEST_F(AnnotationStoreTest, AStreamIsChunksOf512BytesInChunkOrder) {
    const std::string data = Pattern(1300, 'a');
    Write(5, data);
    ASSERT_TRUE(store.Commit());
    // 1300 bytes split into 512, 512 and 276, numbered 0 to 2, and the last slot records only the
    // 276 in use.
    EXPECT_EQ(ReadFile(store.path()), FileHeader() + Zeros(48) + Slot(5, 0, 512, data.substr(0, 512)) +
                                          Slot(5, 1, 512, data.substr(512, 512)) +
                                          Slot(5, 2, 276, data.substr(1024)));
    // The sizes split a chunk, match it, cross its edge by one byte and exceed the whole stream.
    for (std::size_t piece : {1u, 40u, 512u, 513u, 5000u}) EXPECT_EQ(Read(5, piece), data) << piece;
}

TEST_F(AnnotationStoreTest, RewritingWithLessDataKeepsTheOldTail) {
    Write(0, Pattern(700, 'a'));
    Write(0, std::string(100, 'z'));
    // Writing does not truncate: the first 100 bytes change, the other 600 stay, and the stream
    // still has its two slots.
    EXPECT_EQ(Read(0), std::string(100, 'z') + Pattern(700, 'a').substr(100));
    EXPECT_EQ(store.file().slotCount(), 2u);
}

TEST_F(AnnotationStoreTest, DeletedStreamsLeaveSlotsThatAreTakenFirst) {
    Write(10, Pattern(1024, 'n'));
    Write(11, Pattern(10, 'm'));
    store.DeleteStream(10);
    EXPECT_EQ(Read(10), "");
    Write(12, Pattern(600, 'p'));
    // Stream 10 took two slots and stream 11 one. The 600 bytes of stream 12 need two, which the
    // deleted stream left, so the count stays at 3; stream 13 then finds none free and adds a
    // fourth.
    EXPECT_EQ(store.file().slotCount(), 3u);
    EXPECT_EQ(Read(11), Pattern(10, 'm'));
    EXPECT_EQ(Read(12), Pattern(600, 'p'));
    Write(13, "x");
    EXPECT_EQ(store.file().slotCount(), 4u);
}

TEST_F(AnnotationStoreTest, AtMostTwentyStreamsAreOpenAtOnce) {
    std::vector<int> slots;
    for (int i = 0; i < AnnotationStore::kStreamSlots; ++i) slots.push_back(store.OpenStream(i));
    EXPECT_EQ(slots.front(), 0);
    EXPECT_EQ(slots.back(), 19);
    EXPECT_EQ(store.OpenStream(99), -1);
    store.CloseStream(7);
    // Slot 7 is the only one free, so the new stream must get it.
    EXPECT_EQ(store.OpenStream(99), 7);
    char byte = 0;
    // 20 and -1 lie just outside the slots 0 to 19: the read gives no bytes and the write fails.
    EXPECT_EQ(store.ReadStream(20, &byte, 1), 0u);
    EXPECT_FALSE(store.WriteStream(-1, &byte, 1));
}

TEST_F(AnnotationStoreTest, ChunkTablesOfDamagedFilesAreReadSafely) {
    const std::string a(512, 'a'), b(512, 'b'), c(100, 'c');
    struct Case {
        const char* what;
        std::string slots;
        std::string stream;
    };
    // Chunks are read by number, gaps are passed over, and equal numbers keep their file order. A
    // used count outside 0 to 512 drops the slot; 0xFFFFFFFF is -1 as a signed value. A chunk with
    // less than 512 used is the last one read, whatever follows it.
    const Case cases[] = {
        {"out of file order", Slot(1, 2, 100, c) + Slot(1, 0, 512, a) + Slot(1, 1, 512, b), a + b + c},
        {"a gap in the numbers", Slot(1, 0, 512, a) + Slot(1, 7, 100, c), a + c.substr(0, 100)},
        {"used over 512 is no chunk", Slot(1, 0, 512, a) + Slot(1, 1, 513, b), a},
        {"negative used", Slot(1, 0, 512, a) + Slot(1, 1, 0xFFFFFFFF, b), a},
        {"negative number", Slot(1, 0xFFFFFFFF, 512, b) + Slot(1, 0, 100, c), c},
        {"duplicate numbers keep file order", Slot(1, 0, 512, b) + Slot(1, 0, 512, a), b + a},
        {"a short chunk ends the stream", Slot(1, 0, 100, c) + Slot(1, 1, 512, a), c},
        {"free slots are not read", Slot(1, 0, 512, a, '\0') + Slot(1, 1, 100, c), c},
        {"other streams are not read", Slot(2, 0, 512, a) + Slot(1, 0, 100, c), c},
    };
    for (const Case& k : cases) {
        OpenBytes(FileHeader() + UserHeader({}) + k.slots);
        EXPECT_EQ(Read(1, 300), k.stream) << k.what;
    }
}

TEST_F(AnnotationStoreTest, WritingADamagedStreamReadsBackInTheSameOrder) {
    // Three chunks numbered 0 and one numbered 1, read in that order. Growing the short
    // second chunk while it kept its number would move it behind the third on the next read.
    const std::string a(512, 'a'), b(100, 'b'), c(512, 'c'), d(512, 'd');
    OpenBytes(FileHeader() + UserHeader({}) + Slot(1, 0, 512, a) + Slot(1, 0, 100, b) +
              Slot(1, 0, 512, c) + Slot(1, 1, 512, d));
    // The 100-byte chunk ends the stream here, so c and d are out of reach until it is filled.
    ASSERT_EQ(Read(1), a + b);
    const std::string written(1024, 'w');
    // 1024 bytes fill the first two chunks exactly. With the second no longer short, reading goes
    // on into c and d, giving 2048 bytes.
    Write(1, written);
    ASSERT_TRUE(store.Commit());
    // Opening the file again takes the chunk order from what was saved, not from what the store
    // held in memory.
    ASSERT_EQ(store.Open(store.path()), CRecordFile::OpenResult::kOpened);
    EXPECT_EQ(Read(1), written + c + d);
}

}  // namespace
