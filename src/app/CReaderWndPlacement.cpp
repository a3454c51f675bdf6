// The main window's size, place and maximised state, kept from one run to the next.

#include <QGuiApplication>
#include <QScreen>
#include <vector>

#include "app/CReaderWnd.h"
#include "platform/Services.h"
#include "settings/WindowPlacement.h"

namespace app {
namespace {

platform::Rect ToRect(const QRect& area) {
    return {area.left(), area.top(), area.left() + area.width(), area.top() + area.height()};
}

// The screens' usable areas, the primary first, as the placement rules want them.
std::vector<platform::Rect> ScreenAreas() {
    std::vector<platform::Rect> areas;
    QScreen* primary = QGuiApplication::primaryScreen();
    if (primary) areas.push_back(ToRect(primary->availableGeometry()));
    for (QScreen* screen : QGuiApplication::screens())
        if (screen != primary) areas.push_back(ToRect(screen->availableGeometry()));
    return areas;
}

constexpr int kPlacementSaveDelayMs = 500;

}  // namespace

void CReaderWnd::RestorePlacement() {
    platform::Registry* registry = platform::CurrentServices().registry;
    if (!registry) return;
    const std::optional<settings::WindowPlacement> saved = settings::WindowPlacement::Load(*registry);
    if (!saved) return;
    const std::vector<platform::Rect> screens = ScreenAreas();
    const settings::WindowPlacement placed = settings::PlaceOnScreens(*saved, screens);
    const platform::Rect& r = placed.normal;
    normalGeometry_ = QRect(r.left, r.top, r.Width(), r.Height());
    setGeometry(normalGeometry_);
    // Before the window is shown this is only remembered; showing it maximises it.
    if (placed.maximized) setWindowState(windowState() | Qt::WindowMaximized);
}

void CReaderWnd::SavePlacement(platform::Registry& registry) const {
    settings::WindowPlacement placement;
    if (appliedFullScreen_) {
        placement = {ToRect(normalGeometry_), maximizedBeforeFullScreen_};
    } else {
        placement.maximized = isMaximized();
        placement.normal = ToRect(placement.maximized ? normalGeometry() : geometry());
    }
    placement.Save(registry);
}

void CReaderWnd::WatchPlacement() {
    placementTimer_.setSingleShot(true);
    placementTimer_.setInterval(kPlacementSaveDelayMs);
    connect(&placementTimer_, &QTimer::timeout, this, [this] {
        if (platform::Registry* registry = platform::CurrentServices().registry) SavePlacement(*registry);
    });
}

// Before the window is shown its geometry is only being set up.
void CReaderWnd::PlacementChanged() {
    if (isVisible()) placementTimer_.start();
}

void CReaderWnd::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    PlacementChanged();
}

void CReaderWnd::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    PlacementChanged();
}

}  // namespace app
