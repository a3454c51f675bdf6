#pragma once
// Removing a book's files from disk. Failures are ignored: a file that is already gone
// or cannot be removed leaves nothing to do.

#include <string>

#include "settings/ReaderSettings.h"

namespace book {

// A temporary copy unpacked from a zip archive: with IsZip and AutoDel on in `s`, deletes
// its LastFile, and with DelQRM on its side file `sideFilePath` too. Only a file inside
// UnzipPath counts as such a copy, so a real book is never removed because IsZip was
// left on from an earlier run.
void DeleteTempCopy(const settings::ReaderSettings& s, const std::string& sideFilePath);

// "Delete This Book": the book file and its side file. The caller closes the book first.
void DeleteBookFiles(const std::string& bookPath, const std::string& sideFilePath);

}  // namespace book
