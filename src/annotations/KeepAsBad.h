#pragma once
// A side file that is not a store may be a damaged one or someone else's file: before a new
// store takes its name, it is kept beside it under a name that ends in ".bad".

#include <string>

namespace annotations {

// Renames the file at `path` to path + ".bad", or, when that is taken, to path + ".2.bad",
// ".3.bad", ... (never over an existing file). The new name, or "" when it stays where it
// is (then nothing may take its place).
std::string KeepAsBad(const std::string& path);

}  // namespace annotations
