// A real reader killed (SIGKILL) again and again while it saves a large side file at its
// shutdown: after every kill the side file opens and holds everything the earlier saves
// stored. And one killed right after a bookmark was added by hand: the bookmark is kept.

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QThread>
#include <string>
#include <vector>

#include "annotations/BookAnnotations.h"
#include "platform/qt/SingleInstance.h"
#include "support/ReaderProcess.h"
#include "support/TempDir.h"
#include "support/XDisplay.h"

namespace {

using annotations::BookAnnotations;
using testing_support::ReaderProcess;
using testing_support::TempDir;
using testing_support::WaitForServer;
using testing_support::XDisplay;

constexpr std::int32_t kNoteStream = annotations::kFirstNoteStream;
// Big enough that writing and syncing it takes a while, so that kills land inside.
constexpr std::size_t kInkBytes = 6u << 20;

struct Stored {
    bool opened = false;
    bool restored = false;
    std::vector<annotations::BookmarkRecord> bookmarks;
    std::vector<annotations::NoteRecord> notes;
    std::uint64_t inkBytes = 0;
    bool operator==(const Stored&) const = default;
};

Stored Read(const std::string& book) {
    BookAnnotations a;
    settings::ReaderSettings s;
    const annotations::SavedReading saved = a.Load(book, s);
    Stored stored{a.StoreOpen(), saved.restored, a.bookmarks.records, a.notes.records, 0};
    const int slot = a.store().OpenStream(kNoteStream, &stored.inkBytes);
    a.store().CloseStream(slot);
    return stored;
}

void SaveLargeStore(const std::string& book) {
    BookAnnotations a;
    settings::ReaderSettings s;
    a.Load(book, s);
    for (std::uint32_t i = 0; i < 2000; ++i) a.bookmarks.Add(u"Mark", 0, i);
    a.notes.records.push_back(annotations::NoteRecord::Make(u"Ink", 0, 0, kNoteStream));
    a.notes.changed = true;
    const std::string ink(kInkBytes, 'i');
    const int slot = a.store().OpenStream(kNoteStream);
    ASSERT_TRUE(a.store().WriteStream(slot, ink.data(), ink.size()));
    a.store().CloseStream(slot);
    ASSERT_TRUE(a.CloseBook(true, s, {0, 0, {}}));
}

// Asks the reader to end (its shutdown saves), then kills it: as soon as its copy of the
// side file appears, or after `delayMs`.
void KillDuringShutdown(ReaderProcess& reader, const std::string& copy, int delayMs) {
    reader.Process().terminate();
    if (delayMs >= 0) {
        QThread::msleep(static_cast<unsigned long>(delayMs));
    } else {
        while (!QFile::exists(QString::fromStdString(copy)) && !reader.Process().waitForFinished(0)) {}
    }
    reader.Process().kill();
    reader.Process().waitForFinished(10000);
}

TEST(KilledReaderTest, EveryKillDuringASaveLeavesTheStoredAnnotationsWhole) {
    TempDir docs;
    const std::string book = docs.Write("killed.txt", "A book read and closed over and over.\n");
    const std::string copy = docs.File("killed.qrm.tmp");
    SaveLargeStore(book);
    const Stored expected = Read(book);
    ASSERT_TRUE(expected.restored);
    ASSERT_EQ(expected.inkBytes, kInkBytes);

    const int delays[] = {-1, 0, -1, 10, -1, 30, -1, 60, -1, 120};
    int landedInSave = 0;
    for (int delay : delays) {
        QFile::remove(platform::qt::SingleInstance::ServerName());
        QFile::remove(QString::fromStdString(copy));  // a killed save's leftover
        ReaderProcess reader({QString::fromStdString(book)});
        ASSERT_TRUE(reader.Process().waitForStarted(10000));
        ASSERT_TRUE(WaitForServer(30000)) << "the reader never listened";
        QThread::msleep(300);  // past the book's opening
        KillDuringShutdown(reader, copy, delay);
        if (QFile::exists(QString::fromStdString(copy))) ++landedInSave;
        EXPECT_EQ(Read(book), expected) << "killed after " << delay << " ms";
    }
    RecordProperty("kills inside a save", landedInSave);
}

// The bookmark count in the side file, once it is not 0 or after `ms`.
std::size_t WaitForStoredBookmarks(const std::string& book, int ms) {
    QElapsedTimer timer;
    timer.start();
    std::size_t count = 0;
    while ((count = Read(book).bookmarks.size()) == 0 && timer.elapsed() < ms) QThread::msleep(50);
    return count;
}

TEST(KilledReaderTest, ABookmarkAddedByHandSurvivesAKillRightAfter) {
    XDisplay display;
    if (display.name().isEmpty())
        GTEST_SKIP() << "Xvfb or xdotool is not installed (scripts/install-deps.sh installs them)";
    TempDir docs;
    std::string words;
    for (int i = 0; i < 400; ++i) words += "word ";
    const std::string book = docs.Write("marked.txt", words + "\n");
    QFile::remove(platform::qt::SingleInstance::ServerName());
    ReaderProcess reader({QString::fromStdString(book)}, display.name());
    ASSERT_TRUE(WaitForServer(30000)) << "the reader never listened";
    // Titled by the application until the book is open, then by the book.
    const QString main = display.WaitForWindow("Quirel|marked.*", 60000);
    ASSERT_FALSE(main.isEmpty()) << "no main window; the reader said: "
                                 << reader.Process().readAllStandardError().toStdString();

    // A click on a word of the page, the float menu's first item, then Enter in the
    // bookmark dialog's name box adds the bookmark.
    display.Tool({"mousemove", "--window", main, "200", "300", "click", "1"});
    QThread::msleep(500);
    display.Tool({"key", "Down", "Return"});
    const QString dialog = display.WaitForWindow("Bookmark", 10000);
    ASSERT_FALSE(dialog.isEmpty()) << "no bookmark dialog";
    display.Tool({"windowfocus", "--sync", dialog, "key", "Return"});

    const std::size_t seen = WaitForStoredBookmarks(book, 10000);
    reader.Process().kill();
    reader.Process().waitForFinished(10000);
    EXPECT_EQ(seen, 1u);
    EXPECT_EQ(Read(book).bookmarks.size(), 1u) << "the bookmark was lost with the killed reader";
}

}  // namespace
