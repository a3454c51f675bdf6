// A side file's saves under faults: stopped at each of their file steps as a crash or a
// power cut would stop them, with one step failing, or on a full disk. After each, a restart
// must find the state the earlier save stored or the one this save stores, never less, and
// a failure to write must be told to the user once for the book.

#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "annotations/BookAnnotations.h"
#include "annotations/BookNotes.h"
#include "book/BookFixture.h"
#include "support/FaultSweep.h"
#include "support/LayoutFixture.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using annotations::AnnotationStore;
using annotations::BookAnnotations;
using annotations::LinkRecord;
using annotations::NoteRecord;
using platform::FileFaults;
using platform::FileStep;
using testing_support::FirstStep;
using testing_support::ReadFile;
using testing_support::SweepFaults;
using testing_support::TempDir;

constexpr std::int32_t kFirstNote = annotations::kFirstNoteStream;
constexpr std::int32_t kLastNote = kFirstNote + 3;

// What a restart of the reader shows for the book.
struct Restarted {
    bool opened = false;
    bool restored = false;
    std::uint32_t position = 0;
    std::vector<annotations::BookmarkRecord> bookmarks;
    std::vector<annotations::HilightRecord> hilights;
    std::vector<NoteRecord> notes;
    std::vector<LinkRecord> links;
    std::vector<std::string> noteContents;  // streams kFirstNote..kLastNote
    bool operator==(const Restarted&) const = default;
};

std::string StreamBytes(AnnotationStore& store, std::int32_t id) {
    std::uint64_t total = 0;
    const int slot = store.OpenStream(id, &total);
    std::string bytes(static_cast<std::size_t>(total), '\0');
    bytes.resize(store.ReadStream(slot, bytes.data(), bytes.size()));
    store.CloseStream(slot);
    return bytes;
}

void WriteNote(AnnotationStore& store, std::int32_t id, std::size_t bytes, char fill) {
    store.DeleteStream(id);
    const std::string content(bytes, fill);
    const int slot = store.OpenStream(id);
    ASSERT_GE(slot, 0);
    ASSERT_TRUE(store.WriteStream(slot, content.data(), content.size()));
    store.CloseStream(slot);
}

std::vector<LinkRecord> Links(std::uint32_t count, std::uint32_t base) {
    std::vector<LinkRecord> links;
    for (std::uint32_t i = 0; i < count; ++i) links.push_back(LinkRecord::Make(i, base + i));
    return links;
}

class SaveFaultTest : public ::testing::Test {
public:
    SaveFaultTest() : savedBox(platform::CurrentServices().messageBox) {
        platform::CurrentServices().messageBox = &messages;
        Place(dir.Path());
    }
    ~SaveFaultTest() override { platform::CurrentServices().messageBox = savedBox; }

    void Place(const std::string& folder) {
        book = folder + "/Books/story.txt";
        sideFile = folder + "/Books/story.qrm";
        dataFolder = folder + "/data";
        fs::create_directories(folder + "/Books");
        std::FILE* file = std::fopen(book.c_str(), "wb");
        ASSERT_TRUE(file);
        std::fputs("text", file);
        std::fclose(file);
    }

    std::string DataFile() const { return annotations::DataFolderSideFile(dataFolder, book); }

    Restarted Restart() const {
        BookAnnotations a(dataFolder);
        settings::ReaderSettings s;
        const annotations::SavedReading saved = a.Load(book, s);
        Restarted r{a.StoreOpen(), saved.restored, saved.position, a.bookmarks.records,
                    a.hilights.records, a.notes.records, saved.links, {}};
        for (std::int32_t id = kFirstNote; id <= kLastNote; ++id)
            r.noteContents.push_back(StreamBytes(a.store(), id));
        return r;
    }

    // The earlier save: bookmarks, highlights, two notes with ink of several chunks, and a
    // link history.
    void SaveEarlier() {
        BookAnnotations a(dataFolder);
        a.Load(book, settings);
        for (std::uint32_t i = 0; i < 3; ++i) a.bookmarks.Add(u"Mark", i, 100 * i);
        a.hilights.Insert(u"Lit", 0, 40, 52);
        a.hilights.Insert(u"More", 1, 10, 30);
        WriteNote(a.store(), kFirstNote, 1300, 'a');
        WriteNote(a.store(), kFirstNote + 1, 200, 'b');
        a.notes.records = {NoteRecord::Make(u"Ink", 0, 40, kFirstNote),
                           NoteRecord::Make(u"Two", 1, 10, kFirstNote + 1)};
        a.notes.changed = true;
        ASSERT_TRUE(a.CloseBook(true, settings, {500, 1, Links(5, 7)}));
        earlierBytes = ReadFile(sideFile);
        before = Restart();
        ASSERT_TRUE(before.restored);
    }

    // Opens the book while every write fails with `error`, so that no side file can be made.
    void LoadWithoutStore(BookAnnotations& a, int error) {
        testing_support::FaultGuard guard;
        FileFaults::Arm(1, FileFaults::Kind::FailWrites, error);
        a.Load(book, settings);
    }

    // The side file as the earlier save left it, older than anything written next.
    void Reset() const {
        std::error_code ignored;
        fs::remove(DataFile(), ignored);
        fs::remove(sideFile + ".tmp", ignored);
        fs::remove(DataFile() + ".tmp", ignored);
        std::FILE* file = std::fopen(sideFile.c_str(), "wb");
        ASSERT_TRUE(file);
        std::fwrite(earlierBytes.data(), 1, earlierBytes.size(), file);
        std::fclose(file);
        fs::last_write_time(sideFile, fs::file_time_type::clock::now() - std::chrono::hours(1));
    }

    // SaveAnnotations at the book's close, after every kind of change to the lists.
    bool CloseWithChanges() {
        BookAnnotations a(dataFolder);
        settings::ReaderSettings s;
        const annotations::SavedReading saved = a.Load(book, s);
        a.bookmarks.Add(u"New", 4, 900);
        a.bookmarks.RemoveAt(0);
        a.hilights.Insert(u"Third", 2, 5, 9);
        a.notes.records.push_back(NoteRecord::Make(u"Late", 2, 5, kFirstNote + 2));
        a.notes.changed = true;
        std::vector<LinkRecord> links = Links(8, 3000);
        return a.CloseBook(true, s, {saved.position + 1, 2, links});
    }

    // A note's Done (its ink written and committed at once) and a note's deletion.
    bool NoteDoneAndDeleted() {
        BookAnnotations a(dataFolder);
        settings::ReaderSettings s;
        a.Load(book, s);
        WriteNote(a.store(), kFirstNote + 2, 1100, 'c');
        a.store().DeleteStream(kFirstNote + 1);
        const bool committed = a.Commit();
        a.Close();
        return committed;
    }

    TempDir dir;
    std::string book, sideFile, dataFolder;
    settings::ReaderSettings settings;
    std::string earlierBytes;
    Restarted before;
    book_test::RecordingMessageBox messages;
    platform::MessageBox* savedBox;
};

struct SaveCase {
    const char* name;
    bool (SaveFaultTest::*save)();
};

const SaveCase kSaves[] = {
    {"close", &SaveFaultTest::CloseWithChanges},
    {"note", &SaveFaultTest::NoteDoneAndDeleted},
};

TEST_F(SaveFaultTest, AStopAtAnyStepLeavesTheEarlierStateUntilTheRenameAndTheNewOneAfter) {
    SaveEarlier();
    for (const SaveCase& c : kSaves) {
        Reset();
        ASSERT_TRUE((this->*c.save)()) << c.name;
        const Restarted after = Restart();
        ASSERT_NE(after, before) << c.name;
        const auto steps = SweepFaults(
            FileFaults::Kind::Stop, [&] { Reset(); }, [&] { (this->*c.save)(); },
            [&](std::uint64_t k, const std::vector<FileStep>& all) {
                const Restarted now = Restart();
                const bool renamed = k > FirstStep(all, FileStep::Rename);
                EXPECT_TRUE(now.opened) << c.name << " stopped at step " << k;
                EXPECT_EQ(now, renamed ? after : before) << c.name << " stopped at step " << k;
                if (renamed) return;
                // The save made again is not hindered by what the stopped one left behind.
                EXPECT_TRUE((this->*c.save)()) << c.name << " after a stop at step " << k;
                EXPECT_EQ(Restart(), after) << c.name << " after a stop at step " << k;
            });
        // The copy is on the disk before it takes the side file's name, and the name is.
        ASSERT_GE(steps.size(), 4u) << c.name;
        const std::uint64_t rename = FirstStep(steps, FileStep::Rename);
        EXPECT_EQ(steps[rename - 2], FileStep::Sync) << c.name;
        EXPECT_EQ(steps.back(), FileStep::Sync) << c.name;
        EXPECT_LT(rename, steps.size()) << c.name;
    }
}

TEST_F(SaveFaultTest, AnyOneStepFailingStillKeepsTheNewStateSomewhere) {
    SaveEarlier();
    for (const SaveCase& c : kSaves) {
        Reset();
        (this->*c.save)();
        const Restarted after = Restart();
        SweepFaults(
            FileFaults::Kind::Fail, [&] { Reset(); }, [&] { EXPECT_TRUE((this->*c.save)()); },
            [&](std::uint64_t k, const std::vector<FileStep>&) {
                EXPECT_EQ(Restart(), after) << c.name << " failing step " << k;
            });
    }
    EXPECT_TRUE(messages.texts.empty());
}

TEST_F(SaveFaultTest, AFullDiskKeepsTheSideFileAndTellsTheUserOnceForEachBook) {
    SaveEarlier();
    Reset();
    BookAnnotations a(dataFolder);
    a.Load(book, settings);
    {
        testing_support::FaultGuard guard;
        FileFaults::Arm(1, FileFaults::Kind::FailWrites, ENOSPC);
        WriteNote(a.store(), kFirstNote + 2, 900, 'n');
        EXPECT_FALSE(a.Commit());
        a.bookmarks.Add(u"Lost?", 0, 1);
        EXPECT_FALSE(a.CloseBook(true, settings, {1, 0, {}}));
    }
    EXPECT_EQ(ReadFile(sideFile), earlierBytes);
    EXPECT_FALSE(fs::exists(sideFile + ".tmp"));
    EXPECT_FALSE(fs::exists(DataFile()));
    EXPECT_FALSE(fs::exists(DataFile() + ".tmp"));
    ASSERT_EQ(messages.texts.size(), 1u);
    EXPECT_EQ(messages.texts[0], "Cannot save notes and bookmarks: No space left on device");
    EXPECT_EQ(messages.icons[0], platform::MessageIcon::Error);
    EXPECT_EQ(Restart(), before);

    // The next book opened is told again when its save fails.
    a.Load(book, settings);
    testing_support::FaultGuard guard;
    FileFaults::Arm(1, FileFaults::Kind::FailWrites, EIO);
    EXPECT_FALSE(a.CloseBook(true, settings, {1, 0, {}}));
    ASSERT_EQ(messages.texts.size(), 2u);
    EXPECT_EQ(messages.texts[1], "Cannot save notes and bookmarks: Input/output error");
}

TEST_F(SaveFaultTest, ABookOpenedWhenNoSideFileCouldBeMadeIsToldWhenItsAnnotationsAreSaved) {
    BookAnnotations a(dataFolder);
    LoadWithoutStore(a, ENOSPC);
    ASSERT_FALSE(a.StoreOpen());
    EXPECT_TRUE(messages.texts.empty());  // opening the book says nothing yet
    a.bookmarks.Add(u"Kept in memory only", 0, 1);
    EXPECT_FALSE(a.Commit());
    EXPECT_FALSE(a.CloseBook(true, settings, {1, 0, {}}));
    ASSERT_EQ(messages.texts.size(), 1u);
    EXPECT_EQ(messages.texts[0], "Cannot save notes and bookmarks: No space left on device");
}

TEST_F(SaveFaultTest, ANoteDoneWithoutASideFileIsToldAtOnce) {
    BookAnnotations a(dataFolder);
    LoadWithoutStore(a, EACCES);
    ASSERT_FALSE(a.StoreOpen());
    testing_support::LayoutFixture fixture;
    fixture.LayOut(u"a few words of text");
    annotations::BookNotes notes(a, fixture.layout);
    notes.Add(u"title", 0, 0, u"written, but nowhere to keep it");
    ASSERT_EQ(messages.texts.size(), 1u);
    EXPECT_EQ(messages.texts[0], "Cannot save notes and bookmarks: Permission denied");
    EXPECT_FALSE(notes.Rewrite(0, u"again"));
    EXPECT_EQ(messages.texts.size(), 1u);  // once for the book
}

// A real full file system: a small memory one, mounted where root may mount it.
class Tmpfs {
public:
    explicit Tmpfs(const std::string& where) : where_(where) {
        fs::create_directories(where);
        mounted_ = ::mount("tmpfs", where.c_str(), "tmpfs", 0, "size=256k") == 0;
    }
    ~Tmpfs() {
        if (mounted_) ::umount2(where_.c_str(), MNT_DETACH);
    }
    bool mounted() const { return mounted_; }

private:
    std::string where_;
    bool mounted_ = false;
};

// Fills the file system that holds `folder` until a write fails for want of room.
void FillUp(const std::string& folder) {
    std::FILE* file = std::fopen((folder + "/filler").c_str(), "wb");
    ASSERT_TRUE(file);
    const std::string block(4096, 'f');
    while (std::fwrite(block.data(), 1, block.size(), file) == block.size() && std::fflush(file) == 0) {}
    std::fclose(file);
}

TEST_F(SaveFaultTest, ASaveOntoAFullFileSystemFailsWithTheSystemsReason) {
    Tmpfs disk(dir.File("disk"));
    if (!disk.mounted()) GTEST_SKIP() << "no tmpfs can be mounted here: " << std::strerror(errno);
    Place(dir.File("disk"));
    SaveEarlier();
    FillUp(dir.File("disk"));
    BookAnnotations a(dataFolder);
    a.Load(book, settings);
    WriteNote(a.store(), kFirstNote + 2, 64 * 1024, 'n');
    a.bookmarks.Add(u"More", 0, 1);
    EXPECT_FALSE(a.CloseBook(true, settings, {1, 0, {}}));
    EXPECT_EQ(ReadFile(sideFile), earlierBytes);
    EXPECT_FALSE(fs::exists(sideFile + ".tmp"));
    ASSERT_EQ(messages.texts.size(), 1u);
    EXPECT_EQ(messages.texts[0], "Cannot save notes and bookmarks: No space left on device");
    EXPECT_EQ(Restart(), before);
}

}  // namespace
