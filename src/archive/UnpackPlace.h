#pragma once
// Where in UnzipPath a member is unpacked. Every archive has its own folder there, named
// after the archive and its full path, and a member keeps its own folders below it: two
// archives that each hold "book.txt", or one that holds "a/1.txt" and "b/1.txt", unpack
// to different files, and each copy has a side file of its own.

#include <cstdint>
#include <string>
#include <string_view>

namespace archive {

// The archive's folder name: its file name (cut to 200 bytes at a character boundary),
// "-" and eight hex digits of a hash of its full path, e.g. "novels.zip-1f0c33a9".
std::string ArchiveFolderName(const std::string& archivePath);

// The stored name's folders, converted as the shown name is (see ConvertZipName), each
// followed by '/': "a/b/1.txt" gives "a/b/". Empty parts, "." and ".." and parts that
// are no plain file name are left out, so nothing leads out of the archive's folder.
std::string MemberFolders(std::string_view storedName, bool utf8Flag, std::uint32_t unzipEncode);

// Creates `folders` ("a/b/", each part a plain file name) below the existing folder
// `base`, one level at a time; a level that is a symbolic link or a file fails.
bool CreateMemberFolders(const std::string& base, std::string_view folders);

}  // namespace archive
