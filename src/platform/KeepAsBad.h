#pragma once
// A file the reader cannot read as its own (a side file that is not a store, a settings
// file with lines it cannot read) may be a damaged one or someone else's: before a new
// file takes its name, it is kept beside it under a name that ends in ".bad".

#include <string>
#include <string_view>

namespace platform {

// Renames the file at `path` to path + ".bad", or, when that is taken, to path + ".2.bad",
// ".3.bad", ... (never over an existing file). The new name, or "" when it stays where it
// is (then nothing may take its place).
std::string KeepAsBad(const std::string& path);

// Writes `bytes` (what was read of the file at `path`) to the first of those names that
// is free, synced, leaving the file itself where it is. The name, or "" when no copy
// could be written (errno tells why).
std::string KeepCopyAsBad(const std::string& path, std::string_view bytes);

}  // namespace platform
