#include "platform/FileRegistry.h"

#include <cerrno>
#include <optional>

#include "platform/AsciiCase.h"
#include "platform/AtomicWrite.h"
#include "platform/FileLock.h"
#include "platform/FileSnapshot.h"
#include "platform/KeepAsBad.h"
#include "platform/RegistryText.h"
#include "platform/XdgFolders.h"

namespace platform {
namespace {

// Far above any real settings file; a larger one is not read into memory at all.
constexpr std::size_t kMaxFileBytes = 64u << 20;

// A change made by this object and not yet flushed: a created key, or a value set.
struct PendingChange {
    RegRoot root;
    std::string key;
    std::optional<std::string> name;
    RegValue value;

    void ApplyTo(RegistryTree& tree) const {
        if (name)
            tree.Set(root, key, *name, value);
        else
            tree.Create(root, key);
    }
};

// What a snapshot holds; a missing or unreadable file holds nothing.
RegistryParse ParseOf(const FileSnapshot& snapshot) {
    if (snapshot.state != FileState::Read) return {};
    return RegistryText::Parse(snapshot.bytes);
}

RegistryTree TreeOf(const FileSnapshot& snapshot) { return ParseOf(snapshot).tree; }

int LastError() { return errno != 0 ? errno : EIO; }


}  // namespace

struct FileRegistry::Impl {
    RegistryTree view;  // the file as last read, with the pending changes on top
    FileStamp stamp;    // of the file as last read
    bool loaded = false;
    std::vector<PendingChange> pending;
    FailureReport report;
    bool failureTold = false;  // the first failure only is reported

    // Rereads the file when it has changed on disk since it was last read.
    void Refresh(const std::string& path) {
        if (loaded && FileStamp::Of(path) == stamp) return;
        FileSnapshot snapshot = FileSnapshot::Read(path, kMaxFileBytes);
        view = TreeOf(snapshot);
        stamp = snapshot.stamp;
        loaded = true;
        for (const PendingChange& change : pending) change.ApplyTo(view);
    }

    void Add(PendingChange change) {
        change.ApplyTo(view);
        pending.push_back(std::move(change));
    }

    // Under the lock: the file as it is now, with this object's changes on top, written
    // back (through a symbolic link); 0 when done, else the reason. A file that cannot be
    // read is not replaced, since that would put only our settings in place of ones we
    // could not see; a folder in its place is moved aside as ".bad". A file with lines
    // that cannot be read is kept as a ".bad" copy first, and its readable values stay.
    int Merge(const std::string& path) {
        const std::string target = WriteTarget(path);
        FileSnapshot current = FileSnapshot::Read(target, kMaxFileBytes);
        if (current.state == FileState::Unreadable) {
            if (current.error != EISDIR || KeepAsBad(target).empty()) return current.error;
            current = FileSnapshot{};
        }
        RegistryParse merged = ParseOf(current);
        if (merged.skippedLines > 0 && KeepCopyAsBad(target, current.bytes).empty()) return LastError();
        for (const PendingChange& change : pending) change.ApplyTo(merged.tree);
        if (!WriteFileAtomically(target, RegistryText::Format(merged.tree))) return LastError();
        view = std::move(merged.tree);
        stamp = FileStamp::Of(path);
        pending.clear();
        return 0;
    }

    int FlushTo(const std::string& path) {
        errno = 0;
        if (!CreateFolders(ParentFolder(path))) return LastError();
        FileLock lock(path + ".lock");
        return lock.Held() ? Merge(path) : LastError();
    }
};

FileRegistry::FileRegistry(std::string filePath)
    : filePath_(std::move(filePath)), impl_(std::make_shared<Impl>()) {}

std::string FileRegistry::DefaultPath() {
    return ConfigHome() + "/quirel/registry.reg";
}

bool FileRegistry::KeyExists(RegRoot root, std::string_view key) {
    impl_->Refresh(filePath_);
    return key.empty() || impl_->view.Find(root, key) != nullptr;
}

bool FileRegistry::CreateKey(RegRoot root, std::string_view key) {
    if (!RegistryTree::IsValidKeyPath(key)) return false;
    if (KeyExists(root, key)) return true;
    impl_->Add({root, std::string(key), std::nullopt, {}});
    return true;
}

bool FileRegistry::QueryValue(RegRoot root, std::string_view key, std::string_view name,
                              RegValue& out) {
    impl_->Refresh(filePath_);
    const RegistryKey* node = impl_->view.Find(root, key);
    if (!node) return false;
    auto it = node->values.find(AsciiLower(name));
    if (it == node->values.end()) return false;
    out = it->second.value;
    return true;
}

bool FileRegistry::SetValue(RegRoot root, std::string_view key, std::string_view name,
                            const RegValue& value) {
    if (!RegistryTree::IsValidValueName(name) || !KeyExists(root, key)) return false;
    impl_->Add({root, std::string(key), std::string(name), value});
    return true;
}

bool FileRegistry::Flush() {
    if (impl_->pending.empty()) return true;
    const int error = impl_->FlushTo(filePath_);
    if (error == 0) return true;
    if (!impl_->failureTold && impl_->report) impl_->report(filePath_, error);
    impl_->failureTold = true;
    return false;
}

void FileRegistry::SetFailureReport(FailureReport report) { impl_->report = std::move(report); }

}  // namespace platform
