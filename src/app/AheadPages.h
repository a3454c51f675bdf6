#pragma once
// Pages painted before they are shown: the page after the current one, painted while the
// reader reads, and the page just left. Each is kept with the fingerprint of the paint
// that made it (view::FingerprintCanvas), so a page is only ever taken for a paint that
// would have made exactly the same calls at the same size.

#include <QImage>
#include <array>
#include <cstdint>

namespace app {

class AheadPages {
public:
    // When a kept page has `fingerprint` and the size and pixel ratio of `shown`, swaps it
    // into `shown` and keeps what `shown` held in its place, under `shownFingerprint`, or
    // as nothing when `shownClean` is false (something was drawn over it).
    bool Take(QImage& shown, std::uint64_t fingerprint, bool shownClean,
              std::uint64_t shownFingerprint);
    bool Holds(std::uint64_t fingerprint, const QImage& like) const;
    // An image like `like` to paint the page of `fingerprint` into, in place of the page
    // used least recently.
    QImage& Place(const QImage& like, std::uint64_t fingerprint);

private:
    struct Page {
        QImage image;
        std::uint64_t fingerprint = 0;
        bool valid = false;
        std::uint64_t used = 0;  // when last stored or taken, by the counter below
    };
    static bool Fits(const Page& page, const QImage& like);

    std::array<Page, 2> pages_;
    std::uint64_t clock_ = 0;
};

}  // namespace app
