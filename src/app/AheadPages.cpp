/*
 * Keeps two painted pages and trades them with the shown image by swapping, so that a page turn
 * copies no pixels and the page just left stays at hand. Place and Take stamp an entry from one
 * counter, and Place gives up the entry with the lower stamp.
 */
#include "app/AheadPages.h"

#include <algorithm>

namespace app {

bool AheadPages::Fits(const Page& page, const QImage& like) {
    return page.valid && page.image.size() == like.size() &&
           page.image.devicePixelRatio() == like.devicePixelRatio() &&
           page.image.format() == like.format();
}

bool AheadPages::Holds(std::uint64_t fingerprint, const QImage& like) const {
    return std::any_of(pages_.begin(), pages_.end(), [&](const Page& page) {
        return page.fingerprint == fingerprint && Fits(page, like);
    });
}

bool AheadPages::Take(QImage& shown, std::uint64_t fingerprint, bool shownClean,
                      std::uint64_t shownFingerprint) {
    for (Page& page : pages_) {
        if (page.fingerprint != fingerprint || !Fits(page, shown)) continue;
        shown.swap(page.image);
        page.fingerprint = shownFingerprint;
        page.valid = shownClean;
        page.used = ++clock_;
        return true;
    }
    return false;
}

QImage& AheadPages::Place(const QImage& like, std::uint64_t fingerprint) {
    Page& page = *std::min_element(pages_.begin(), pages_.end(),
                                   [](const Page& a, const Page& b) { return a.used < b.used; });
    // A buffer that fits is reused with its old pixels, and the entry counts as valid from here
    // on, so the caller has to paint it in full before the next Take.
    if (page.image.size() != like.size() || page.image.format() != like.format())
        page.image = QImage(like.size(), like.format());
    page.image.setDevicePixelRatio(like.devicePixelRatio());
    page.fingerprint = fingerprint;
    page.valid = true;
    page.used = ++clock_;
    return page.image;
}

}  // namespace app
