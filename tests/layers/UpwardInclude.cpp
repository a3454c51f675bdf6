// Compiled with the formats library's include root only: the document is a folder above
// the loaders, so this include must fail.
#include "book/CBookDoc.h"
