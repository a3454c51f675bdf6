#pragma once
// The store of named DWORD and string values that stands in for the handheld's registry.
// Keys are backslash-separated paths below a root ("Software\Vantorel\Quirel\Ver1.0");
// key and value names compare without regard to ASCII case and keep the case they were
// first written with.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class RegRoot { LocalMachine, CurrentUser, ClassesRoot };

// The numbers are the handheld registry's type codes, which the store file also uses.
enum class RegType : std::uint32_t { String = 1, Binary = 3, Dword = 4 };

struct RegValue {
    RegType type = RegType::Binary;
    // The raw bytes as the handheld keeps them: a DWORD is 4 little-endian bytes, a string
    // is UTF-16LE with its terminating NUL unit.
    std::vector<std::uint8_t> bytes;

    static RegValue Dword(std::uint32_t value);
    static RegValue String(std::string_view utf8);
    // The value's bytes as text: UTF-16LE up to the first NUL unit, converted to UTF-8.
    std::string AsString() const;
    // The first 4 bytes little-endian (missing bytes read as 0).
    std::uint32_t AsDword() const;
};

class Registry {
public:
    virtual ~Registry() = default;
    virtual bool KeyExists(RegRoot root, std::string_view key) = 0;
    // Creates the key and every missing parent; true when the key exists afterwards.
    virtual bool CreateKey(RegRoot root, std::string_view key) = 0;
    // False when the key or the value does not exist; `out` is then unchanged.
    virtual bool QueryValue(RegRoot root, std::string_view key, std::string_view name,
                            RegValue& out) = 0;
    // False when the key does not exist.
    virtual bool SetValue(RegRoot root, std::string_view key, std::string_view name,
                          const RegValue& value) = 0;
    // Makes every change since the last flush durable. Changes not flushed are lost at exit.
    virtual bool Flush() = 0;
};

}  // namespace platform
