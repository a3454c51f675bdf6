#include "app/PaintTiming.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <algorithm>

#include "platform/PhaseTimer.h"

namespace app {

PaintTiming::PaintTiming(QWidget* widget) : QObject(widget) {
    if (platform::PhaseTimingOn()) widget->installEventFilter(this);
}

void PaintTiming::Arm(std::string_view phase, std::int64_t startNs) {
    if (!platform::PhaseTimingOn()) return;
    auto same = [phase](const Armed& a) { return a.phase == phase; };
    auto found = std::find_if(armed_.begin(), armed_.end(), same);
    if (found == armed_.end())
        armed_.push_back({phase, startNs});
    else
        found->startNs = startNs;
}

void PaintTiming::Disarm(std::string_view phase) {
    std::erase_if(armed_, [phase](const Armed& a) { return a.phase == phase; });
}

bool PaintTiming::eventFilter(QObject* watched, QEvent* event) {
    if (delivering_ || armed_.empty() || event->type() != QEvent::Paint) return false;
    // The widget paints first, so that the phases end with the pixels, not before them.
    // It is sent again rather than handed to the widget, so that the filters after this one
    // see it: a view's viewport is painted by its scroll area's filter.
    delivering_ = true;
    QCoreApplication::sendEvent(watched, event);
    delivering_ = false;
    for (const Armed& a : armed_) platform::ReportPhase(a.phase, a.startNs);
    armed_.clear();
    return true;
}

}  // namespace app
