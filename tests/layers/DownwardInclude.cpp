// Compiled with the formats library's include root only: the folders below it and its own
// are there.
#include "formats/PackageState.h"
#include "input/BookInput.h"
