#pragma once
// The open book's annotations and its side file. One object for the whole run, owned by the
// main window and reused for every book: Load when a book is opened (LoadAnnotations),
// CloseBook when it is closed (SaveAnnotations, then the store is closed).
//
// Everything here follows the setting LastPage ("Using QRM File"): with it off nothing is
// read or written.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "annotations/AnnotationStore.h"
#include "annotations/BookmarkList.h"
#include "annotations/HilightList.h"
#include "annotations/LinkRecord.h"
#include "annotations/NoteList.h"
#include "annotations/SaveFailureNotice.h"
#include "annotations/SideFileLocation.h"
#include "annotations/StoreContents.h"
#include "annotations/StoreHeader.h"
#include "book/KeptRuns.h"
#include "settings/ReaderSettings.h"

namespace annotations {

// What Load gives the open-book flow besides the lists.
struct SavedReading {
    bool restored = false;          // the side file held a saved state (store version 20)
    std::uint32_t position = 0;     // the start of the page on screen at close (savedPosition)
    std::uint32_t chapter = 0;      // the chapter to load (currentChapter)
    std::uint32_t display = 0;      // the book's orientation (bookDisplay); Display when not restored
    std::vector<LinkRecord> links;  // the link history, most recent first
    book::KeptRuns runs;            // of a long plain text, to be checked against its file
};

// What Save writes besides the lists and the settings.
struct ReadingState {
    std::uint32_t position = 0;          // the start of the page on screen
    std::uint32_t chapter = 0;           // currentChapter
    std::span<const LinkRecord> links;   // the link history, most recent first
    const book::KeptRuns* runs = nullptr;  // of a long plain text; none when null or empty
};

class BookAnnotations {
public:
    // `dataFolder` keeps the side files of books whose own folder cannot take one.
    explicit BookAnnotations(std::string dataFolder = DefaultSideFileFolder());

    // Empties the lists. With LastPage on, opens the book's side file, or creates an empty
    // one when there is none (taken away again if the book keeps nothing, see CloseBook), and
    // restores from it: Encode and Justify go into `settings`
    // at once (the book is decoded with them next), the rest is returned. Stored values the
    // reader does not know (Encode, Justify or Display out of range) leave the setting in
    // force. An existing store is never written here. A file that is not a store is kept
    // beside it with a ".bad" name (see KeepAsBad) and a new store takes its place; one that
    // cannot be read, or moved aside, is left as it is and the book's store is kept in the
    // data folder instead.
    SavedReading Load(const std::string& bookPath, settings::ReaderSettings& settings);

    // For a book that was fully opened: with LastPage on, writes the header (version 20,
    // `state`, Encode, Justify and Display from `settings`, the list counts), the link
    // history, each list whose `changed` flag is set and the runs (a shortcut only: the
    // save stands without them when they do not fit), then replaces the side file with
    // the result in one step. True when written or when LastPage is off. False when there is
    // no store or no place on disk took it; the side file is then as it was before, and a
    // failure to write is told to the user (see SaveFailureNotice).
    bool Save(const settings::ReaderSettings& settings, const ReadingState& state);
    // The store's half of CloseBook: Save when `save` (pass save && bookLoaded), then Close.
    // Returns what Save returned, or true. A side file this open created is removed instead
    // when there is nothing to keep (first page of chapter 0, no annotation, no link, no
    // setting chosen for the book): books only looked into leave none behind.
    bool CloseBook(bool save, const settings::ReaderSettings& settings, const ReadingState& state);
    void Close() { store_.Close(); }
    // The book could not be opened after Load: the store is closed, and a side file Load
    // created for it is removed.
    void CloseUnopened();

    // Writes the store as it stands (a note's content goes to disk this way at once): to the
    // side file, or, when that cannot be written, to the data folder, which is then used.
    // A failure is told to the user, once for each book.
    bool Commit();
    // The user chose Encode or Justify for the book on screen: its side file must keep them.
    void KeepChosenSettings() { settingsChosen_ = true; }
    // The book is open with `settings`: an Encode, Justify or Display other than these at
    // close was chosen for it, and is kept.
    void BookOpened(const settings::ReaderSettings& settings);
    // A note's content the store could not take: the user hears of it as of a failed save.
    void ReportUnsaved();
    // Opens the side file of the book last loaded, or creates one; false when neither can be
    // done (annotations then live in memory only).
    bool OpenStore();
    // LastPage was turned on while the book was open: opens the book's store, or creates
    // one, and takes the lists it holds (the lists are empty while LastPage is off), so that
    // what is added from now on is saved with what was saved before. False when no store
    // could be had.
    bool OpenStoreForOpenBook();
    bool StoreOpen() const { return store_.IsOpen(); }

    // The side file of the book last loaded: the one in use, else the path beside the book.
    // It stays after Close, for the removal of a temporary copy's side file.
    const std::string& SideFile() const { return sideFile_; }
    // The last loaded book's side file beside it and its copy in the data folder, those
    // that have a path.
    std::vector<std::string> SideFilePaths() const;
    // Removes them, after CloseBook. Failures are ignored.
    void RemoveSideFiles();
    // For the note window's content streams; open between Load and CloseBook.
    AnnotationStore& store() { return store_; }

    BookmarkList bookmarks;
    HilightList hilights;
    NoteList notes;

private:
    bool NothingToKeep(const ReadingState& state, const settings::ReaderSettings& settings) const;
    // Closes the store and removes the side file when this open created it.
    bool DiscardCreated();
    bool OpenExisting();
    bool CreateNew();
    bool CreateAt(const std::string& path);
    bool MakeRoom(const std::string& path);
    bool WriteStore();
    bool NoStore();
    // Reads the store; when it holds a saved state, its lists replace the ones in memory.
    bool TakeStoredLists(StoreContents& contents);
    void Restore(settings::ReaderSettings& settings, SavedReading& saved);
    bool WriteState(const settings::ReaderSettings& settings, const ReadingState& state);

    std::string dataFolder_;
    std::string besideBook_;
    std::string inDataFolder_;
    std::string sideFile_;
    AnnotationStore store_;
    // The side files of the book last loaded that are not stores.
    std::vector<std::string> notStores_;
    SaveFailureNotice saveNotice_;
    int createError_ = 0;  // why no store could be created for the book, 0 when one was
    bool createdHere_ = false;     // Load made the side file: the book had none
    bool settingsChosen_ = false;  // see KeepChosenSettings
    std::uint32_t openedEncode_ = 0;   // see BookOpened
    std::uint32_t openedJustify_ = 0;
    std::uint32_t openedDisplay_ = 0;
    // Kept from the last store read, for the two bytes after the version that are written
    // back as they were.
    StoreHeader headerImage_;
    std::int32_t spareValue_ = 0;  // header offset 16: read and written back, never used
};

}  // namespace annotations
