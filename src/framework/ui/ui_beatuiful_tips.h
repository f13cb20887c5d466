#pragma once

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace VelkFrame {

/// A tinted notice with an icon that fades in, holds, fades out and parks itself, all in real time.
class UIBeatuifulTips : public engine::Component {
public:
    void Init(std::string_view info, std::string_view iconName, engine::Color color, float waitTime);

    engine::Ref<engine::Image> bg;
    engine::Ref<engine::Image> iconBg;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Label> infoText;
    engine::Ref<engine::CanvasGroup> cg;

private:
    engine::Routine Show(float waitTime);
    void SetAlpha(float alpha);
};

}  // namespace VelkFrame
