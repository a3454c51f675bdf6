#include "app/WelcomeBook.h"

#include <filesystem>
#include <system_error>

namespace app {

std::string WelcomeBookPath(const std::string& executablePath) {
    namespace fs = std::filesystem;
    const fs::path programs = fs::path(executablePath).parent_path();
    for (const fs::path& candidate : {programs / "../samples/quirel-guide.qrk",
                                      programs / "../share/quirel/quirel-guide.qrk"}) {
        std::error_code error;
        if (fs::is_regular_file(candidate, error)) return fs::weakly_canonical(candidate, error).string();
    }
    return {};
}

}  // namespace app
