#pragma once
// The folder UnzipPath, where chosen members are unpacked and stay until they are deleted.

#include <string>

namespace archive {

// Creates the folder `unzipPath` names (its trailing '/' aside) with every missing parent:
// the default lies in the documents folder, which an account may not have. 0 when it is
// there afterwards, else the reason (an errno value).
int CreateUnzipFolder(const std::string& unzipPath);

// Tells the user that `unzipPath` could not be created, with the path and the reason.
void ReportNoUnzipFolder(const std::string& unzipPath, int error);

// Deletes every file in `unzipPath` and in its folders at any depth, and the folders this
// empties; the folder itself stays, and a missing folder or a file that cannot be deleted
// is passed over. A symbolic link is removed, never what it points at.
void DeleteTempUnzipFiles(const std::string& unzipPath);

// "Delete Temp. Unzip File...": asks string 40017 and, on Yes, deletes the files of
// `unzipPath` (the setting UnzipPath).
void AskDeleteTempUnzipFiles(const std::string& unzipPath);

}  // namespace archive
