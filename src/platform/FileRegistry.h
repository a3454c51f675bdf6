#pragma once
// The registry kept in one UTF-8 text file in regedit style (the format: RegistryText.h):
//
//   Quirel Registry 1
//
//   [HKEY_CURRENT_USER\Software\Vantorel\Quirel\Ver1.0]
//   "FontSize"=dword:00000001
//   "FontName"="Tahoma"
//   "Odd"=hex:01,02,03
//
// Reads see the file as last read, reread whenever it has changed on disk, with this
// object's unflushed changes on top. Each flush takes an advisory lock, re-reads the file,
// applies this object's changes since the last flush on top of what it found, and replaces
// the file atomically (temporary file, fsync, rename), so two copies of the program never
// undo each other's values and a reader never sees half a file. A file that cannot be parsed in
// part keeps every entry that could, and its first flush keeps what it was as a ".bad" copy
// beside it (see KeepAsBad). A file that exists but cannot be read reads as empty, and Flush
// then fails rather than replace it; a folder in its place is moved aside as ".bad". A
// symbolic link is written through. The first Flush that fails is reported (see
// SetFailureReport); later ones fail quietly. The lock is flock on FilePath() + ".lock", kept next
// to the file.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/Registry.h"

namespace platform {

class FileRegistry : public Registry {
public:
    explicit FileRegistry(std::string filePath);
    // $XDG_CONFIG_HOME/quirel/registry.reg, with ~/.config when XDG_CONFIG_HOME is unset.
    static std::string DefaultPath();

    bool KeyExists(RegRoot root, std::string_view key) override;
    bool CreateKey(RegRoot root, std::string_view key) override;
    bool QueryValue(RegRoot root, std::string_view key, std::string_view name,
                    RegValue& out) override;
    bool SetValue(RegRoot root, std::string_view key, std::string_view name,
                  const RegValue& value) override;
    bool Flush() override;

    // Receives the file's path and the reason (an errno value) when a Flush fails, the
    // first time only, for this object and its copies.
    using FailureReport = std::function<void(const std::string& path, int error)>;
    void SetFailureReport(FailureReport report);

    const std::string& FilePath() const { return filePath_; }

private:
    struct Impl;
    std::string filePath_;
    // Copies share one state, so a copy never holds changes the other has already flushed.
    std::shared_ptr<Impl> impl_;
};

}  // namespace platform
