#pragma once
// How a content document says that a link leads to a note and that an element is one:
// EPUB's structural semantics (epub:type) and ARIA roles (role="doc-…"), and, for books
// whose markup lost both (old MOBI flows, converted EPUB 2), a link whose text is only a
// note's mark.

#include <libxml/tree.h>

namespace formats {

// A link the book marks as a note reference (noteref, doc-noteref, a FictionBook note link).
bool IsMarkedNoteReference(const xmlNode* link);
// A link whose whole text is a note's mark ("1", "[12]", "*", "†"), raised, bracketed or
// of a note reference's class: the way books without semantics mark their references.
bool LooksLikeNoteReference(const xmlNode* link);
// An element the book marks as a footnote, endnote, rearnote or note.
bool IsMarkedNote(const xmlNode* element);
// A note the book keeps out of its text's flow: an aside marked as a note, which is only
// read through the links to it.
bool IsAsideNote(const xmlNode* element);

}  // namespace formats
