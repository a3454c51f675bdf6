#include "book/OpenFailure.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "book/BookPath.h"
#include "book/FormatLoaders.h"
#include "platform/HeldNotices.h"
#include "platform/MessageLead.h"
#include "platform/Services.h"
#include "resources/DesktopTexts.h"
#include "resources/ShowMessage.h"
#include "resources/StringTable.h"

namespace book {

// systemError is written only when stat or open fails; otherwise the caller's value stays, so the
// callers here start it at 0.
OpenProblem WhyNotOpened(const std::string& path, int* systemError) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        if (systemError) *systemError = errno;
        // ENOTDIR counts as missing too: where a.txt is a plain file, the path a.txt/b.txt leads
        // nowhere.
        return errno == ENOENT || errno == ENOTDIR ? OpenProblem::kMissing : OpenProblem::kUnreadable;
    }
    if (S_ISDIR(st.st_mode)) return OpenProblem::kFolder;
    // Without O_NONBLOCK, opening a FIFO that has no writer would hang here.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        if (systemError) *systemError = errno;
        return OpenProblem::kUnreadable;
    }
    ::close(fd);
    if (!FindFormatLoader(ExtensionOf(FileNameOf(path))) && !HasZipExtension(path))
        return OpenProblem::kTypeNotRead;
    return OpenProblem::kDamaged;
}

std::string CannotOpenLine(std::string_view path) {
    std::string line = resources::Shown(resources::kTextCannotOpen);
    line += path;
    line += resources::Shown(resources::kTextCannotOpenEnd);
    return line;
}

namespace {

std::string WithReason(const std::string& path, OpenProblem problem, int error) {
    std::string text = CannotOpenLine(path) + "\n";
    switch (problem) {
        case OpenProblem::kMissing: return text += resources::Shown(resources::kTextFileMissing);
        case OpenProblem::kUnreadable:
            return text += resources::Shown(resources::kTextFileUnreadable) + std::strerror(error) + ".";
        case OpenProblem::kFolder: return text += resources::Shown(resources::kTextIsFolder);
        case OpenProblem::kTypeNotRead: return text += resources::Shown(resources::kTextTypeNotRead);
        case OpenProblem::kDamaged: break;
    }
    return text += resources::Shown(resources::kTextFileDamaged);
}

}  // namespace

std::string FailedOpenText(const std::string& path) {
    int error = 0;
    const OpenProblem problem = WhyNotOpened(path, &error);
    return WithReason(path, problem, error);
}

// What a load says on the way is shown once it is known whether the book opened: a damaged
// book that does open is not announced as one that cannot be.
bool OpenOrTell(const std::string& path, const std::function<bool()>& open) {
    {
        platform::HeldNotices notices("\"" + path + "\"");
        const bool opened = open();
        notices.ShowHeld(opened ? "\"" + path + "\"" : CannotOpenLine(path));
        if (opened) return true;
        if (notices.any()) return false;
    }
    platform::ShowMessageText(FailedOpenText(path), platform::MessageIcon::Error);
    return false;
}

void TellArchiveNotOpened(const std::string& path) {
    int error = 0;
    const OpenProblem problem = WhyNotOpened(path, &error);
    if (problem != OpenProblem::kDamaged) {
        platform::ShowMessageText(WithReason(path, problem, error), platform::MessageIcon::Error);
        return;
    }
    platform::MessageLead lead(CannotOpenLine(path));
    resources::ShowMessage(resources::kStrZipFileError, platform::MessageIcon::Error);
}

}  // namespace book
