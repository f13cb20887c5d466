#include "screens/overlays.h"

#include "data/resources/rescoures_manager.h"
#include "framework/root/velk_frame_root.h"
#include "framework/ui/ui_beatuiful_tips.h"
#include "framework/ui/ui_bgm_name_pre.h"
#include "framework/ui/ui_black_mask_pre.h"
#include "framework/ui/ui_system.h"
#include "framework/ui/ui_tips_item.h"
#include "screens/kit/kit.h"

using namespace engine;
using namespace VelkFrame;

namespace {

constexpr int kJoystickOrder = 5;
constexpr int kInterfaceOrder = 10;
constexpr int kWindowLayers = 5;
constexpr float kBottomTipsInset = 150;
constexpr float kLowBottomTipsInset = 6;

constexpr std::string_view kTipKey = "UITipsItem";
constexpr std::string_view kMiddleTipKey = "UIBeatuifulTips";
constexpr std::string_view kMaskKey = "UIBlackMaskPre";

/// Keeps its node's rectangle as wide as a text, plus some padding.
class HugText : public Component {
public:
    HugText(Label& hugged, float extraWidth) : label(hugged), padding(extraWidth) {}

    void LateUpdate() override { GetNode().Get<UiRect>()->size.x = label->Measure().x + padding; }

private:
    Ref<Label> label;
    float padding;
};

void BuildTip(Node& node) {
    Place(node, Centred({0, 0}, {920, 44}));
    auto& tip = node.Add<UITipsItem>();
    tip.bg = kit::Picture(node, "ui/tip", Centred({0, 0}, {0, 44}));
    tip.infoText = kit::Value(node, "Text", Fill(28, 4, 28, 4), kit::style::label.Sized(24));
    tip.bg->GetNode().Add<HugText>(*tip.infoText, 56.0f);
}

void BuildMiddleTip(Node& node) {
    Place(node, Centred({0, 0}, {500, 96}));
    auto& tip = node.Add<UIBeatuifulTips>();
    tip.cg = node.Add<CanvasGroup>();
    tip.bg = kit::Picture(node, "ui/notice", Fill(40, 5, 0, 5));
    tip.iconBg = kit::Picture(node, "ui/notice_disc", At(anchor::left, {0, 0}, Vec2(104)));
    tip.icon = kit::Icon(tip.iconBg->GetNode(), "", Centred({0, 0}, Vec2(64)));
    kit::Caption(node, "Achievements/Earned", Fill(112, 14, 20, 56), kit::style::label.Sized(19).Left());
    tip.infoText = kit::Value(node, "Text", Fill(112, 40, 20, 17), kit::style::title.Sized(28).Left());
}

void BuildMask(Node& node) {
    kit::FillScreen(node);
    Image& black = node.Add<Image>();
    black.color = colors::black;
    black.raycastTarget = true;
    node.Add<UIBlackMaskPre>().bg = black;
}

UILayer AddLayer(Node& canvas, int index) {
    Node& root = AddRect(canvas, "Layer" + std::to_string(index));
    Image& mask = AddRect(root, "Mask").Add<Image>();
    mask.color = colors::clear;
    // The lowest layer holds the battle's displays, and the joystick lies beneath them.
    return {.root = root, .enableMask = index > 0, .maskImage = mask};
}

/// Tips stack up from `point`, `inset` units in from that edge of the screen.
Node& AddTipArea(Node& canvas, std::string_view name, Vec2 point, float inset) {
    Node& area = AddRect(canvas, name, At(point, {0, point == anchor::top ? -inset : inset}, {0, 0}));
    area.Add<ColumnLayout>(4.0f, point);
    area.Add<CanvasGroup>().blocksPointer = false;
    return area;
}

UI_BGMNamePre& AddMusicBanner(Node& canvas) {
    Node& node = AddRect(canvas, "MusicBanner", At(anchor::bottomRight, {-10, 8}, {460, 42}));
    auto& banner = node.Add<UI_BGMNamePre>();
    banner.cg = node.Add<CanvasGroup>();
    banner.cg->alpha = 0;
    banner.cg->blocksPointer = false;
    Node& strip = kit::Picture(node, "ui/tip_strip", At(anchor::right, {0, 0}, {0, 42})).GetNode();
    kit::Icon(strip, "ui/icons/note", At(anchor::left, {12, 0}, Vec2(28)));
    banner.musicNameText = kit::Value(node, "Name", Fill(48, 4, 18, 4), kit::style::label.Sized(20).Right());
    strip.Add<HugText>(*banner.musicNameText, 66.0f);
    return banner;
}

}  // namespace

void BuildInterface(Node& node) {
    node.Add<Canvas>(kInterfaceOrder);
    auto& system = node.Add<UISystem>();
    for (int index = 0; index < kWindowLayers; ++index) {
        system.uiLayers.push_back(AddLayer(node, index));
        // Just above the battle's displays, so that a dialog covers it.
        if (index == 0) system.bgmPre = AddMusicBanner(node);
    }
    // These insets clear the bars along the top of a battle and the buttons along the bottom of the menus.
    system.UITipsItemParentTop = AddTipArea(node, "TopTips", anchor::top, 132);
    system.UITipsItemParentTopSpread = AddTipArea(node, "TopSpreadTips", anchor::top, 240);
    system.UITipsItemParentBottom = AddTipArea(node, "BottomTips", anchor::bottom, kBottomTipsInset);
    system.UITipsItemParentBottomSpread = AddTipArea(node, "BottomSpreadTips", anchor::bottom, 258);
    system.UITipsItemParentMiddle = AddTipArea(node, "MiddleTips", anchor::centre, 0);
    system.blackMaskArea = AddRect(node, "BlackMasks");

    system.UITipsItemPrefab = kTipKey;
    system.UIBeautifulTipsItemPrefab = kMiddleTipKey;
    system.blackMaskGo = kMaskKey;
    system.tipIcon = RescouresManager::GetSpriteRes;
}

void LowerBottomTips(bool isLow) {
    Node& area = *VelkFrameRoot::RootTransform().GetInTree<UISystem>()->UITipsItemParentBottom;
    area.localPosition.y = isLow ? kLowBottomTipsInset : kBottomTipsInset;
}

void RegisterOverlayTemplates() {
    Store().RegisterTemplate(kTipKey, BuildTip);
    Store().RegisterTemplate(kMiddleTipKey, BuildMiddleTip);
    Store().RegisterTemplate(kMaskKey, BuildMask);
}

Joystick& BuildJoystick(Node& node) {
    node.Add<Canvas>(kJoystickOrder);
    Node& area = AddRect(node, "TouchArea");
    area.Add<CanvasGroup>().alpha = 0.6f;
    const Placement atRest{anchor::bottomLeft, anchor::bottomLeft, anchor::centre, {94, 94}, Vec2(152)};
    Node& base = kit::Picture(area, "ui/joystick_base", atRest).GetNode();
    Node& knob = kit::Picture(base, "ui/joystick_knob", Centred({0, 0}, Vec2(70))).GetNode();
    auto& joystick = area.Add<Joystick>();
    joystick.base = base;
    joystick.knob = knob;
    return joystick;
}
