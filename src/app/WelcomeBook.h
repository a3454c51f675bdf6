#pragma once
// The welcome book that comes with the reader: packed beside the build's programs, or
// installed with them below share/quirel.

#include <string>

namespace app {

// Its path for the program at `executablePath`; empty when neither place has it.
std::string WelcomeBookPath(const std::string& executablePath);

}  // namespace app
