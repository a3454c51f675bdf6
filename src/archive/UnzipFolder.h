#pragma once
// The folder UnzipPath, where chosen members are unpacked and stay until they are deleted.

#include <string>

namespace archive {

// Creates the folder `unzipPath` names (its trailing '/' aside); only the last level is
// created. True when it is there afterwards.
bool CreateUnzipFolder(const std::string& unzipPath);

// Deletes every file in `unzipPath`; folders inside and the folder itself stay, and a
// missing folder or a file that cannot be deleted is passed over. A symbolic link is
// removed, never what it points at.
void DeleteTempUnzipFiles(const std::string& unzipPath);

// "Delete Temp. Unzip File...": asks string 40017 and, on Yes, deletes the files of
// `unzipPath` (the setting UnzipPath).
void AskDeleteTempUnzipFiles(const std::string& unzipPath);

}  // namespace archive
