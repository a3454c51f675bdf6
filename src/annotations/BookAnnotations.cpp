#include "annotations/BookAnnotations.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <utility>

#include "platform/KeepAsBad.h"
#include "annotations/KeptRunsStream.h"
#include "annotations/ListStream.h"
#include "annotations/StoreContents.h"
#include "book/BookPath.h"
#include "codec/Decoders.h"
#include "layout/PageGeometry.h"
#include "platform/AtomicWrite.h"

namespace annotations {
namespace {

struct ExistingFile {
    std::string path;
    timespec modified{};
};

// Whole seconds decide first and nanoseconds only between equal seconds, so 10 s + 5 ns is newer
// than 10 s + 3 ns but older than 11 s + 0 ns.
bool Newer(const ExistingFile& a, const ExistingFile& b) {
    if (a.modified.tv_sec != b.modified.tv_sec) return a.modified.tv_sec > b.modified.tv_sec;
    return a.modified.tv_nsec > b.modified.tv_nsec;
}

// The paths that hold a non-empty regular file, the most recently written first: when the
// book's folder could not take a save, the data folder's copy is the later one.
std::vector<ExistingFile> ExistingNewestFirst(std::initializer_list<const std::string*> paths) {
    std::vector<ExistingFile> files;
    for (const std::string* path : paths) {
        struct stat st {};
        if (::stat(path->c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0)
            files.push_back({*path, st.st_mtim});
    }
    // Being stable, the sort keeps the caller's order for equal times, so the copy beside the book
    // wins a tie.
    std::stable_sort(files.begin(), files.end(), Newer);
    return files;
}

// Nothing there, or an empty file: a new store may take the path without loss.
bool IsFree(const std::string& path) {
    struct stat st {};
    // lstat looks at a symbolic link itself, so a link, even a dangling one, is not free. Only
    // ENOENT proves that nothing is there; after another error, such as a folder that cannot be
    // searched, the path counts as taken.
    if (::lstat(path.c_str(), &st) != 0) return errno == ENOENT;
    return S_ISREG(st.st_mode) && st.st_size == 0;
}

// The sign is tested before the cast, because -1 would turn into 4294967295.
bool InRange(std::int32_t value, std::uint32_t last) {
    return value >= 0 && static_cast<std::uint32_t>(value) <= last;
}

}  // namespace

BookAnnotations::BookAnnotations(std::string dataFolder) : dataFolder_(std::move(dataFolder)) {}

// The paths are set even with LastPage off, because OpenStoreForOpenBook needs them if the setting
// is turned on later. createError_ stays 0 in that case, which keeps NoStore silent.
SavedReading BookAnnotations::Load(const std::string& bookPath, settings::ReaderSettings& settings) {
    store_.Close();
    bookmarks.Reset();
    hilights.Reset();
    hilights.cursor = 0;
    notes.Reset();
    notes.cursor = -1;
    notStores_.clear();
    saveNotice_.Reset();
    createError_ = 0;
    createdHere_ = false;
    settingsChosen_ = false;
    // Taken before Restore can change Encode and Justify, and before the early returns, so
    // NothingToKeep does not compare with the previous book's values.
    BookOpened(settings);
    besideBook_ = book::SideFilePath(bookPath);
    inDataFolder_ = DataFolderSideFile(dataFolder_, bookPath);
    sideFile_ = besideBook_;
    SavedReading saved;
    saved.display = settings.Display;
    if (!settings.LastPage) return saved;
    if (!OpenExisting()) {
        // A foreign file moved aside is no side file made for nothing: the new one stays.
        createdHere_ = CreateNew() && notStores_.empty();
        return saved;
    }
    Restore(settings, saved);
    return saved;
}

void BookAnnotations::CloseUnopened() {
    if (!DiscardCreated()) Close();
}

// Removes a file only while createdHere_ is set and the store is open, so a side file that was
// there before Load is not touched. The flag is cleared first, so a second call does nothing.
bool BookAnnotations::DiscardCreated() {
    if (!createdHere_ || !store_.IsOpen()) return false;
    createdHere_ = false;
    Close();
    ::unlink(sideFile_.c_str());
    sideFile_ = besideBook_;
    return true;
}

void BookAnnotations::BookOpened(const settings::ReaderSettings& settings) {
    openedEncode_ = settings.Encode;
    openedJustify_ = settings.Justify;
    openedDisplay_ = settings.Display;
}

// settingsChosen_ counts even if the user went back to the opened values: having chosen is enough
// to keep the file.
bool BookAnnotations::NothingToKeep(const ReadingState& state, const settings::ReaderSettings& settings) const {
    const bool sameSettings = settings.Encode == openedEncode_ && settings.Justify == openedJustify_ &&
                              settings.Display == openedDisplay_;
    return state.position == 0 && state.chapter == 0 && state.links.empty() && !settingsChosen_ &&
           sameSettings && bookmarks.size() == 0 && hilights.size() == 0 && notes.size() == 0;
}

bool BookAnnotations::OpenStore() { return OpenExisting() || CreateNew(); }

// createdHere_ is not set here, unlike in Load. Only the lists are taken from the store: the
// position and settings it holds are ignored, since the book is already on screen with its own.
bool BookAnnotations::OpenStoreForOpenBook() {
    if (store_.IsOpen()) return true;
    notStores_.clear();
    if (!OpenExisting()) return CreateNew();
    StoreContents contents;
    TakeStoredLists(contents);
    return true;
}

// Falls through to the older copy when the newest cannot be opened. Only files recognised as no
// store are remembered; one that failed for another reason is not, and MakeRoom will therefore
// refuse its path.
bool BookAnnotations::OpenExisting() {
    for (const ExistingFile& file : ExistingNewestFirst({&besideBook_, &inDataFolder_})) {
        const CRecordFile::OpenResult result = store_.Open(file.path);
        if (result == CRecordFile::OpenResult::kOpened) {
            sideFile_ = file.path;
            return true;
        }
        if (result == CRecordFile::OpenResult::kNotRecordFile) notStores_.push_back(file.path);
    }
    return false;
}

bool BookAnnotations::CreateNew() {
    if (CreateAt(besideBook_)) return true;
    if (platform::CreateFolders(dataFolder_) && CreateAt(inDataFolder_)) return true;
    // EIO stands in when errno is 0, so that createError_ is nonzero after a failure and NoStore
    // has something to report.
    createError_ = errno != 0 ? errno : EIO;
    sideFile_ = besideBook_;
    return false;
}

bool BookAnnotations::CreateAt(const std::string& path) {
    if (!MakeRoom(path) || !store_.Create(path)) return false;
    sideFile_ = path;
    return true;
}

// A new store may take a path that holds nothing, or a file found not to be a store once
// that file is kept aside.
bool BookAnnotations::MakeRoom(const std::string& path) {
    if (IsFree(path)) return true;
    // A taken path that OpenExisting did not list may hold a store that merely could not be read,
    // so it is refused and CreateNew goes on to the data folder.
    if (std::find(notStores_.begin(), notStores_.end(), path) == notStores_.end()) return false;
    return !platform::KeepAsBad(path).empty();
}

// On false the lists in memory stay as they were. On true they have been moved out of `contents`,
// which still holds the links and runs for Restore.
bool BookAnnotations::TakeStoredLists(StoreContents& contents) {
    contents = ReadStoreContents(store_);
    headerImage_ = contents.header;
    if (headerImage_.version() != kStoreVersion) return false;
    spareValue_ = headerImage_.Get(StoreHeader::kSpareAt);
    bookmarks.records = std::move(contents.bookmarks);
    hilights.records = std::move(contents.hilights);
    notes.records = std::move(contents.notes);
    return true;
}

void BookAnnotations::Restore(settings::ReaderSettings& settings, SavedReading& saved) {
    StoreContents contents;
    if (!TakeStoredLists(contents)) return;
    const StoreHeader& h = headerImage_;
    saved.restored = true;
    saved.position = h.U32(StoreHeader::kPositionAt);
    // A negative stored chapter becomes 0, so -3 opens the first chapter.
    saved.chapter = static_cast<std::uint32_t>(std::max(0, h.Get(StoreHeader::kChapterAt)));
    if (const std::int32_t encode = h.Get(StoreHeader::kEncodeAt); InRange(encode, codec::kUtf8))
        settings.Encode = static_cast<std::uint32_t>(encode);
    if (const std::int32_t justify = h.Get(StoreHeader::kJustifyAt); InRange(justify, 1))
        settings.Justify = static_cast<std::uint32_t>(justify);
    // The orientation is returned in `saved`, not put into `settings`; out of range, it leaves the
    // value Load set there from settings.Display.
    const std::int32_t display = h.Get(StoreHeader::kDisplayAt);
    if (InRange(display, static_cast<std::uint32_t>(layout::Orientation::Landscape)))
        saved.display = static_cast<std::uint32_t>(display);
    saved.links = std::move(contents.links);
    saved.runs = std::move(contents.runs);
}

// Fills in the header image kept from the last store read, so bytes not set here are written back
// as they were. The link history is written each time, a list only when changed, and the first
// failure stops the writes after it.
bool BookAnnotations::WriteState(const settings::ReaderSettings& settings, const ReadingState& state) {
    StoreHeader& h = headerImage_;
    h.SetVersion(kStoreVersion);
    h.SetU32(StoreHeader::kPositionAt, state.position);
    h.SetU32(StoreHeader::kEncodeAt, settings.Encode);
    h.SetU32(StoreHeader::kJustifyAt, settings.Justify);
    h.Set(StoreHeader::kSpareAt, spareValue_);
    h.SetU32(StoreHeader::kDisplayAt, settings.Display);
    h.SetU32(StoreHeader::kBookmarkCountAt, static_cast<std::uint32_t>(bookmarks.size()));
    h.SetU32(StoreHeader::kHilightCountAt, static_cast<std::uint32_t>(hilights.size()));
    h.SetU32(StoreHeader::kNoteCountAt, static_cast<std::uint32_t>(notes.size()));
    h.SetU32(StoreHeader::kChapterAt, state.chapter);
    h.SetU32(StoreHeader::kLinkCountAt, static_cast<std::uint32_t>(state.links.size()));
    bool ok = store_.WriteHeader(h) && WriteRecords(store_, kLinkStream, state.links);
    if (bookmarks.changed) ok = ok && WriteRecords<BookmarkRecord>(store_, kBookmarkStream, bookmarks.records);
    if (hilights.changed) ok = ok && WriteRecords<HilightRecord>(store_, kHilightStream, hilights.records);
    if (notes.changed) ok = ok && WriteRecords<NoteRecord>(store_, kNoteStream, notes.records);
    // The runs come last and their result is ignored, so they cannot take room from the
    // annotations or fail the save.
    if (ok && state.runs && !state.runs->empty()) WriteKeptRuns(store_, *state.runs);
    return ok;
}

bool BookAnnotations::Save(const settings::ReaderSettings& settings, const ReadingState& state) {
    if (!settings.LastPage) return true;
    if (!store_.IsOpen()) return NoStore();
    // A write the store could not take is not committed: the file keeps its last save.
    if (WriteState(settings, state)) return Commit();
    saveNotice_.Report(EFBIG);
    return false;
}

bool BookAnnotations::CloseBook(bool save, const settings::ReaderSettings& settings,
                                const ReadingState& state) {
    // DiscardCreated stands last because it acts: it must run only once the other tests have shown
    // that there is nothing to keep. If it finds no store of this open's making, the normal save
    // follows.
    if (save && settings.LastPage && NothingToKeep(state, settings) && DiscardCreated()) return true;
    const bool saved = !save || Save(settings, state);
    Close();
    return saved;
}

std::vector<std::string> BookAnnotations::SideFilePaths() const {
    std::vector<std::string> paths;
    for (const std::string* path : {&besideBook_, &inDataFolder_})
        if (!path->empty()) paths.push_back(*path);
    return paths;
}

void BookAnnotations::RemoveSideFiles() {
    for (const std::string& path : SideFilePaths()) ::unlink(path.c_str());
}

bool BookAnnotations::Commit() {
    if (!store_.IsOpen()) return NoStore();
    if (WriteStore()) return true;
    // errno still comes from the failed write, so no other call may be put between WriteStore and
    // this line.
    saveNotice_.Report(errno);
    return false;
}

void BookAnnotations::ReportUnsaved() {
    if (!store_.IsOpen()) {
        NoStore();
        return;
    }
    saveNotice_.Report(EFBIG);  // the one reason a write into an open store fails
}

// No side file could be had for the book when it opened: what was added since lives in
// memory only, and the user must hear that it cannot be kept.
bool BookAnnotations::NoStore() {
    // With no creation error on record, as when LastPage was off at Load, nothing is said. The
    // result is false either way, so callers can return it directly.
    if (createError_ != 0) saveNotice_.Report(createError_);
    return false;
}

bool BookAnnotations::WriteStore() {
    if (store_.Commit()) return true;
    // A store already in the data folder has no second place to go, so the failure stands. One
    // beside the book is written to the data folder instead, and sideFile_ follows only once that
    // has worked.
    if (store_.path() == inDataFolder_) return false;
    if (!platform::CreateFolders(dataFolder_) || !store_.CommitAs(inDataFolder_)) return false;
    sideFile_ = inDataFolder_;
    return true;
}

}  // namespace annotations
