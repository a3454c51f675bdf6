#include "platform/FileRegistry.h"

#include <optional>

#include "platform/AsciiCase.h"
#include "platform/AtomicWrite.h"
#include "platform/FileLock.h"
#include "platform/FileSnapshot.h"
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
RegistryTree TreeOf(const FileSnapshot& snapshot) {
    if (snapshot.state != FileState::Read) return RegistryTree();
    return RegistryText::Parse(snapshot.bytes).tree;
}

}  // namespace

struct FileRegistry::Impl {
    RegistryTree view;  // the file as last read, with the pending changes on top
    FileStamp stamp;    // of the file as last read
    bool loaded = false;
    std::vector<PendingChange> pending;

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
    // back. Nothing is written when the file exists but cannot be read, since that would
    // replace settings we could not see with only ours.
    bool Merge(const std::string& path) {
        FileSnapshot current = FileSnapshot::Read(path, kMaxFileBytes);
        if (current.state == FileState::Unreadable) return false;
        RegistryTree merged = TreeOf(current);
        for (const PendingChange& change : pending) change.ApplyTo(merged);
        if (!WriteFileAtomically(path, RegistryText::Format(merged))) return false;
        view = std::move(merged);
        stamp = FileStamp::Of(path);
        pending.clear();
        return true;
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
    if (!CreateFolders(ParentFolder(filePath_))) return false;
    FileLock lock(filePath_ + ".lock");
    return lock.Held() && impl_->Merge(filePath_);
}

}  // namespace platform
