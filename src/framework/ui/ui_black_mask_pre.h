#pragma once

#include <functional>

#include "engine/ui/image.h"

namespace VelkFrame {

/// Fades the screen to black and back in real time, then parks itself.
class UIBlackMaskPre : public engine::Component {
public:
    /// `blackEvent` runs at full black, `endEvent` once the screen is clear again. Either may be empty.
    void Init(float waitTime, std::function<void()> blackEvent, std::function<void()> endEvent);

    engine::Ref<engine::Image> bg;

private:
    engine::Routine Show(float waitTime, std::function<void()> blackEvent, std::function<void()> endEvent);
    void SetAlpha(float alpha);
};

}  // namespace VelkFrame
