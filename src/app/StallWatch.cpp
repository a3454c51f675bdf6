/*
 * Keeps the largest delay between timer ticks and reports it once, when the watch stops.
 */
#include "app/StallWatch.h"

#include <algorithm>

#include "platform/PhaseTimer.h"

namespace app {

StallWatch::StallWatch(QObject* parent) : QObject(parent) {
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setInterval(kPeriodMs);
    connect(&timer_, &QTimer::timeout, this, [this] { Tick(); });
}

void StallWatch::Start() {
    if (!platform::PhaseTimingOn()) return;
    clock_.start();
    lastTickNs_ = 0;
    longestNs_ = 0;
    timer_.start();
}

void StallWatch::Tick() {
    const std::int64_t now = clock_.nsecsElapsed();
    // A tick 45 ms after the last counts as a 40 ms stall; an early one never lowers the maximum.
    longestNs_ = std::max(longestNs_, now - lastTickNs_ - std::int64_t{kPeriodMs} * 1000000);
    lastTickNs_ = now;
}

void StallWatch::Stop() {
    if (!timer_.isActive()) return;
    // Counts the delay since the last tick too.
    Tick();
    timer_.stop();
    platform::ReportPhaseLength("longest-stall", longestNs_);
}

}  // namespace app
