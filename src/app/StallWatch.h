#pragma once
// With QUIREL_TIMING: how late the event loop answers while a book opens, measured by a
// repeating timer whose ticks come late by as long as the loop was busy.

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <cstdint>

namespace app {

class StallWatch : public QObject {
public:
    explicit StallWatch(QObject* parent);

    // Begins a watch (nothing without QUIREL_TIMING); a watch in progress starts afresh.
    void Start();
    // Ends the watch and writes its phase `longest-stall`; nothing when none runs.
    void Stop();

private:
    void Tick();

    static constexpr int kPeriodMs = 5;
    QTimer timer_;
    QElapsedTimer clock_;
    std::int64_t lastTickNs_ = 0;
    std::int64_t longestNs_ = 0;
};

}  // namespace app
