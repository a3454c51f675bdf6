#pragma once
// The package and members a MOBI or AZW3 book becomes for the markup book reader. KF8
// parts are chapters as they stand. The old MOBI flow is one document: it is cut into
// chapters at its page breaks (mbp:pagebreak), or at its headings when it has none, and
// its links and contents entries, which name places by the whole flow's anchors, are made
// to name the chapter that holds each anchor.

#include <memory>
#include <string>
#include <vector>

#include "formats/BookMembers.h"
#include "formats/EpubPackage.h"
#include "formats/MobiFile.h"

namespace formats {

struct MarkupSource {
    std::unique_ptr<MemoryMembers> members;
    EpubPackage package;
};

// Takes the parts and pictures out of `book`.
MarkupSource MobiPackage(MobiFile& book);

// The pieces of an old MOBI flow, in order; a piece without text or picture goes with the
// one after it. The whole flow when it has neither page breaks nor headings.
std::vector<std::string> SplitOldFlow(const std::string& markup);

}  // namespace formats
