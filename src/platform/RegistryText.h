#pragma once
// The text form of the registry file, one UTF-8 line per section or value:
//
//   Quirel Registry 1
//
//   [HKEY_CURRENT_USER\Software\Vantorel\Quirel\Ver1.0]
//   "FontSize"=dword:00000001
//   "FontName"="Tahoma"
//   "Odd"=hex:01,02,03
//   "Other"=hex(7):41,00,00,00
//
// Roots are HKEY_LOCAL_MACHINE, HKEY_CURRENT_USER and HKEY_CLASSES_ROOT; a section names a
// key by its full path, and a key that only has subkeys needs no section. Names and string
// data are quoted; inside the quotes \\ is a backslash, \" a quote, \n \r \t the usual
// controls and \xHH (two hex digits, 01 to 7F) any other character below U+0020 or U+007F,
// which never appear raw. A DWORD of exactly 4 bytes is dword: with 8 hex digits; a string
// whose bytes are exactly what its text gives back (UTF-16LE, one final NUL) is quoted text;
// every other value is its bytes as two-digit hex, after hex: for REG_BINARY and hex(N):
// with the type number N in hex for any other type, so that type and bytes come back.
// Every line ends with LF (a CR before it is accepted). Reading never fails: a line that
// is not well formed is skipped, and so is every value line under a section that is not.

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/RegistryTree.h"

namespace platform {

inline constexpr std::string_view kRegistryFileHeader = "Quirel Registry 1";

struct RegistryParse {
    RegistryTree tree;
    // Lines that were not kept: malformed ones, values outside a valid section, and a last
    // line without its LF, which is taken for a write that was cut short.
    std::size_t skippedLines = 0;
};

namespace RegistryText {
RegistryParse Parse(std::string_view text);
std::string Format(const RegistryTree& tree);
}  // namespace RegistryText

}  // namespace platform
