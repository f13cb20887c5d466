#pragma once

#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace VelkFrame {

/// A line of text that fades in, holds, fades out and parks itself, all in real time.
class UITipsItem : public engine::Component {
public:
    void Init(std::string_view info, float waitTime);

    engine::Ref<engine::Image> bg;
    engine::Ref<engine::Label> infoText;

private:
    engine::Routine Show(float waitTime);
    void SetAlpha(float alpha);
};

}  // namespace VelkFrame
