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

// The file that marks a folder of `unzipPath` as one the reader made to unpack an archive
// into; only such folders are ever deleted.
inline constexpr char kUnpackStamp[] = ".quirel-unpacked";

// Writes the stamp into `archiveFolder` (a folder name directly inside `unzipPath`, which
// exists and is no link). True when the stamp is there afterwards.
bool StampArchiveFolder(const std::string& unzipPath, const std::string& archiveFolder);

// Deletes the stamped archive folders directly inside the absolute folder `unzipPath`,
// with everything in them at any depth. The folder itself and whatever else lies in it
// stay; a missing folder, a relative path or a file that cannot be deleted is passed
// over (its folder keeps its stamp). A symbolic link is removed, never followed.
void DeleteTempUnzipFiles(const std::string& unzipPath);

// "Delete Temp. Unzip File...": asks string 40017 and, on Yes, deletes the files of
// `unzipPath` (the setting UnzipPath).
void AskDeleteTempUnzipFiles(const std::string& unzipPath);

}  // namespace archive
