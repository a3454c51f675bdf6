#include "archive/LargeMember.h"

#include "archive/UnpackMember.h"
#include "platform/Services.h"
#include "resources/LargeMemberTexts.h"

namespace archive {
namespace {

// Rounds to the nearest million: 1,499,999 bytes give "1" and 1,500,000 give "2".
std::string Megabytes(std::uint64_t size) { return std::to_string((size + 500'000) / 1'000'000); }

}  // namespace

bool MayUnpack(std::uint64_t size, const std::string& folder) {
    using namespace resources;
    // Checked before the question, so the user is never asked about a member that cannot fit.
    if (!FolderHasRoomFor(folder, size)) {
        platform::ShowMessageText(std::string(kMemberLargerThanFreeSpace) + Megabytes(size) +
                                      std::string(kMemberLargerThanFreeSpaceEnd) + folder,
                                  platform::MessageIcon::Error);
        return false;
    }
    // Exactly 512,000,000 bytes still pass unasked.
    if (size <= kAskAboveBytes) return true;
    const std::string question =
        std::string(kAskUnpackLargeMember) + Megabytes(size) + std::string(kAskUnpackLargeMemberEnd);
    // An answer other than Yes counts as a refusal.
    return platform::ShowMessageText(question, platform::MessageIcon::Question, platform::MessageButtons::YesNo) ==
           platform::MessageAnswer::Yes;
}

}  // namespace archive
