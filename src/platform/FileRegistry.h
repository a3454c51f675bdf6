#pragma once
// The registry kept in one UTF-8 text file in regedit style:
//
//   Quirel Registry 1
//
//   [HKEY_CURRENT_USER\Software\Vantorel\Quirel\Ver1.0]
//   "FontSize"=dword:00000001
//   "FontName"="Tahoma"
//   "Odd"=hex:01,02,03
//
// Each flush takes an advisory lock, re-reads the file, applies this object's changes since
// the last flush on top of what it found, and replaces the file atomically (temporary file,
// fsync, rename), so two copies of the program never undo each other's values and a reader
// never sees half a file. A file that cannot be parsed in part keeps every entry that could.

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

    const std::string& FilePath() const { return filePath_; }

private:
    struct Impl;
    std::string filePath_;
    // Implementation state is defined in FileRegistry.cpp.
    std::shared_ptr<Impl> impl_;
};

}  // namespace platform
