#pragma once
// Phases that end when a widget has next been painted, for QUIREL_TIMING: what the user
// waits for is the screen, not the work behind it. Does nothing while timing is off.

#include <QObject>
#include <cstdint>
#include <string_view>
#include <vector>

class QWidget;

namespace app {

class PaintTiming : public QObject {
public:
    // `widget` must outlive the object.
    explicit PaintTiming(QWidget* widget);

    // `phase` (a literal) began at `startNs` (platform::MonotonicNanoseconds) and ends with
    // the next paint of the widget; arming a phase again starts it again, so that a step
    // that painted nothing does not count towards the next one.
    void Arm(std::string_view phase, std::int64_t startNs);
    void Disarm(std::string_view phase);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Armed {
        std::string_view phase;
        std::int64_t startNs;
    };
    std::vector<Armed> armed_;
    bool delivering_ = false;
};

}  // namespace app
