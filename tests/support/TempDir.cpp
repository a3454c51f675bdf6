#include "support/TempDir.h"

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace testing_support {

namespace fs = std::filesystem;

TempDir::TempDir() {
    std::string pattern = (fs::temp_directory_path() / "quirel-test-XXXXXX").string();
    // mkdtemp overwrites the six X's in place, so pattern then holds the real name.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
}

TempDir::~TempDir() {
    // With an error code, a failed removal is ignored instead of thrown from the destructor.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

std::string TempDir::File(const std::string& name) const { return path_ + "/" + name; }

std::string TempDir::Write(const std::string& name, const std::string& bytes) const {
    std::string path = File(name);
    fs::create_directories(fs::path(path).parent_path());
    // The unnamed stream closes at the end of this statement, before the path is returned.
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<long>(bytes.size()));
    return path;
}

std::string TempDir::Write(const std::string& name, const std::vector<std::uint8_t>& bytes) const {
    return Write(name, std::string(bytes.begin(), bytes.end()));
}

std::string ReadFile(const std::string& path) {
    // A file that cannot be opened reads as an empty string.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool FileExists(const std::string& path) {
    std::error_code ignored;
    return fs::exists(path, ignored);
}

void IsolateUserFolders() {
    static TempDir* home = new TempDir();  // lives until the process ends
    const std::string& root = home->Path();
    for (const char* sub : {"/config", "/data", "/runtime", "/tmp", "/Documents"})
        fs::create_directories(root + sub);
    chmod((root + "/runtime").c_str(), 0700);
    setenv("HOME", root.c_str(), 1);
    setenv("XDG_CONFIG_HOME", (root + "/config").c_str(), 1);
    setenv("XDG_DATA_HOME", (root + "/data").c_str(), 1);
    setenv("XDG_RUNTIME_DIR", (root + "/runtime").c_str(), 1);
    setenv("XDG_DOCUMENTS_DIR", (root + "/Documents").c_str(), 1);
    setenv("TMPDIR", (root + "/tmp").c_str(), 1);
}

}  // namespace testing_support
