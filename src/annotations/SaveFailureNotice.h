#pragma once
// Telling the user that a side file could not be written, so that notes and bookmarks are
// never lost without a word. Every save of a book's store (at its close, at a note's Done
// or deletion) passes its failure here; the user hears of it once for each book opened.

namespace annotations {

class SaveFailureNotice {
public:
    // A new book: its first failure is told again.
    void Reset() { told_ = false; }
    // Shows "Cannot save notes and bookmarks: " and the system's reason for `error` (an
    // errno value), unless this book's failure has been told already.
    void Report(int error);
    bool Told() const { return told_; }

private:
    bool told_ = false;
};

}  // namespace annotations
