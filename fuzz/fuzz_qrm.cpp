// Arbitrary bytes as a book's side file, through the reader's whole round: the book is
// opened (LoadAnnotations), a bookmark, a highlight and a note's content are added, the
// book is closed (SaveAnnotations) and opened again. Besides the sanitizers' verdict on
// every read and write, it checks what must hold for any side file: opening never writes
// an existing file (one that is not a store is kept whole under a ".bad" name), the
// restored settings are values the reader knows, no list is longer
// than its stream could hold, and the save keeps everything the open had read (the kept
// runs of a long text too), so that a damaged file is never made worse. The seeds in
// fuzz/seeds/qrm were laid out byte by byte after the store's format: a new store, one
// with every list and a two-chunk note, one with kept runs, streams out of file order, and damaged ones (huge counts, impossible chunks, a cut file, a note
// naming list streams, a foreign file, a record file of other sizes); the ones named by
// hash were grown from them by fuzzing.

#include <sys/stat.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "FuzzRequire.h"
#include "annotations/BookAnnotations.h"

namespace {

// A folder of this process's own on a memory file system where there is one (the saves
// sync), holding the book, its side file and the data folder; gone when the run ends.
struct Scratch {
    Scratch() {
        struct stat st {};
        folder = ::stat("/dev/shm", &st) == 0 ? "/dev/shm/quirel-fuzz-XXXXXX" : "/tmp/quirel-fuzz-XXXXXX";
        if (!mkdtemp(folder.data())) std::abort();
        book = folder + "/book.txt";
        sideFile = folder + "/book.qrm";
        dataFolder = folder + "/data";
        inDataFolder = annotations::DataFolderSideFile(dataFolder, book);
        kept = sideFile + ".bad";
        Write(book, "text");
    }
    ~Scratch() {
        for (const std::string* path : {&book, &sideFile, &inDataFolder, &kept}) std::remove(path->c_str());
        std::remove((sideFile + ".tmp").c_str());
        rmdir(dataFolder.c_str());
        rmdir(folder.c_str());
    }
    static void Write(const std::string& path, const std::string& bytes) {
        std::FILE* file = std::fopen(path.c_str(), "wb");
        if (!file || std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size() || std::fclose(file) != 0)
            std::abort();
    }
    static std::string Read(const std::string& path) {
        std::string bytes;
        std::FILE* file = std::fopen(path.c_str(), "rb");
        if (!file) return bytes;
        char buffer[4096];
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;) bytes.append(buffer, n);
        std::fclose(file);
        return bytes;
    }

    std::string folder, book, sideFile, dataFolder, inDataFolder, kept;
};

Scratch& TheScratch() {
    static Scratch scratch;
    return scratch;
}

struct Lists {
    std::vector<annotations::BookmarkRecord> bookmarks;
    std::vector<annotations::HilightRecord> hilights;
    std::vector<annotations::NoteRecord> notes;
    std::vector<annotations::LinkRecord> links;
    bool operator==(const Lists&) const = default;
};

Lists Take(const annotations::BookAnnotations& a, const annotations::SavedReading& saved) {
    return {a.bookmarks.records, a.hilights.records, a.notes.records, saved.links};
}

void CheckOpened(const std::string& input, std::size_t size, const settings::ReaderSettings& s,
                 const annotations::SavedReading& saved, const Lists& lists) {
    REQUIRE(s.Encode <= 5 && s.Justify <= 1 && saved.display <= 2);
    REQUIRE(lists.bookmarks.size() * annotations::BookmarkRecord::kSize <= size);
    REQUIRE(lists.hilights.size() * annotations::HilightRecord::kSize <= size);
    REQUIRE(lists.notes.size() * annotations::NoteRecord::kSize <= size);
    REQUIRE(lists.links.size() <= annotations::kLinkHistoryCapacity);
    REQUIRE(saved.runs.empty() || saved.runs.units.size() * 4 <= size);
    // An empty file is taken as no side file at all and replaced by a new store.
    if (size == 0) return;
    const Scratch& scratch = TheScratch();
    REQUIRE(Scratch::Read(scratch.sideFile) == input || Scratch::Read(scratch.kept) == input);
}

constexpr std::size_t kNoteUnits = 300;

// What the user does while the book is open: a note's new content, a bookmark, a highlight.
// The note's content stream.
std::int32_t Annotate(annotations::BookAnnotations& a) {
    annotations::AnnotationStore& store = a.store();
    // A damaged note record may name a list stream; the note window keeps to 10 and up.
    const bool stored = !a.notes.empty() && a.notes[0].streamId() >= annotations::kFirstNoteStream;
    const std::int32_t noteStream = stored ? a.notes[0].streamId() : annotations::kFirstNoteStream;
    store.DeleteStream(noteStream);
    const std::u16string content(kNoteUnits, u'n');
    const int slot = store.OpenStream(noteStream);
    REQUIRE(slot >= 0);
    REQUIRE(store.WriteStream(slot, content.data(), content.size() * 2));
    store.CloseStream(slot);
    REQUIRE(a.Commit());
    a.bookmarks.Add(u"fuzz", 1, 2);
    a.hilights.Insert(u"fuzz", 0xFFFF, 5, 9);
    return noteStream;
}

// The note's content as the note window reads it.
bool HoldsTheNote(annotations::AnnotationStore& store, std::int32_t id) {
    std::uint64_t total = 0;
    const int slot = store.OpenStream(id, &total);
    std::u16string content(kNoteUnits + 1, u'\0');
    const std::size_t got = store.ReadStream(slot, content.data(), content.size() * 2);
    store.CloseStream(slot);
    return total == kNoteUnits * 2 && got == total && content.substr(0, kNoteUnits) == std::u16string(kNoteUnits, u'n');
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Scratch& scratch = TheScratch();
    const std::string input(reinterpret_cast<const char*>(data), size);
    Scratch::Write(scratch.sideFile, input);
    std::remove(scratch.inDataFolder.c_str());
    std::remove(scratch.kept.c_str());

    annotations::BookAnnotations opened(scratch.dataFolder);
    settings::ReaderSettings s;
    const annotations::SavedReading saved = opened.Load(scratch.book, s);
    REQUIRE(opened.StoreOpen());
    Lists before = Take(opened, saved);
    CheckOpened(input, size, s, saved, before);

    const std::int32_t noteStream = Annotate(opened);
    REQUIRE(opened.CloseBook(true, s, {7, 1, saved.links, &saved.runs}));
    before.bookmarks.push_back(opened.bookmarks.records.back());
    before.hilights = opened.hilights.records;

    annotations::BookAnnotations reopened(scratch.dataFolder);
    settings::ReaderSettings again;
    const annotations::SavedReading restored = reopened.Load(scratch.book, again);
    REQUIRE(restored.restored && restored.position == 7 && restored.chapter == 1);
    REQUIRE(Take(reopened, restored) == before);
    // A store of another version had its runs unread, as its lists: the save makes them
    // readable, and their file's stamp decides whether they are taken.
    REQUIRE(!saved.restored ||
            (restored.runs.units == saved.runs.units && restored.runs.fileSize == saved.runs.fileSize));
    REQUIRE(again.Encode == s.Encode && again.Justify == s.Justify);
    REQUIRE(HoldsTheNote(reopened.store(), noteStream));
    return 0;
}
