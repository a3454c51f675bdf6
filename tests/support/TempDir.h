#pragma once
// A fresh folder below the system's temporary folder, removed with everything in it when
// the object goes away.

#include <cstdint>
#include <string>
#include <vector>

namespace testing_support {

class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& Path() const { return path_; }
    // Path() + "/" + name.
    std::string File(const std::string& name) const;
    // Writes `bytes` to File(name), creating folders on the way; returns the full path.
    std::string Write(const std::string& name, const std::string& bytes) const;
    std::string Write(const std::string& name, const std::vector<std::uint8_t>& bytes) const;

private:
    std::string path_;
};

std::string ReadFile(const std::string& path);
bool FileExists(const std::string& path);

// Points HOME, XDG_CONFIG_HOME, XDG_DATA_HOME (and so the Trash), XDG_RUNTIME_DIR and
// TMPDIR of this process at a fresh
// folder, so that tests never touch the user's own files. Called once by the test mains.
void IsolateUserFolders();

}  // namespace testing_support
