#include "screens/overlays.h"

#include <algorithm>

#include "data/resources/rescoures_manager.h"
#include "framework/dispatch/velk_frame_extension.h"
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

constexpr int kInterfaceOrder = 10;
constexpr int kWindowLayers = 5;
constexpr float kBottomTipsInset = 150;
constexpr float kLowBottomTipsInset = 6;
constexpr int kMostBottomTips = 2;
/// As many as fit on the narrowest screen.
constexpr int kNoticesInARow = 3;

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

/// Sends the oldest tips of its area back to their pool when more come than it has room for.
class TipLimit : public Component {
public:
    explicit TipLimit(int room) : most(room) {}

    void LateUpdate() override {
        for (int extra = GetNode().ChildCount() - most; extra > 0; --extra) {
            VelkFrameExtension::GameObjectPushPool(GetNode().Child(0));
        }
    }

    int most;
};

/// Keeps its node out of sight while a window is open above the lowest layer: the music banner would peep out from
/// under a dialog's corner.
class HideUnderDialogs : public Component {
public:
    explicit HideUnderDialogs(CanvasGroup& shown) : group(shown) {}

    void LateUpdate() override {
        const auto& layers = UISystem::Layers();
        const bool isCovered =
            std::any_of(layers.begin() + 1, layers.end(), [](const UILayer& layer) { return layer.count > 0; });
        group->alpha = isCovered ? 0 : 1;
    }

private:
    Ref<CanvasGroup> group;
};

void BuildTip(Node& node) {
    Place(node, Centred({0, 0}, {0, 44}));
    auto& tip = node.Add<UITipsItem>();
    tip.bg = kit::Picture(node, "ui/tip");
    tip.infoText = kit::Value(node, "Text", Centred({0, 0}, {864, 36}), kit::style::label.Sized(24));
    node.Add<HugText>(*tip.infoText, 56.0f);
}

/// Only the rims take the notice's tint, which would muddy the lacquer.
void BuildMiddleTip(Node& node) {
    Place(node, Centred({0, 0}, {310, 78}));
    auto& tip = node.Add<UIBeatuifulTips>();
    tip.cg = node.Add<CanvasGroup>();
    kit::Picture(node, "ui/tag", Fill(44, 9, 8, 11), kit::palette::lacquer);
    tip.bg = kit::Picture(node, "ui/notice", Fill(36, 2, 0, 2));
    tip.iconBg = kit::Picture(node, "ui/notice_disc", At(anchor::left, {0, 0}, Vec2(84)));
    tip.icon = kit::Icon(tip.iconBg->GetNode(), "", Centred({0, 0}, Vec2(0)));
    tip.icon->GetNode().LocalScale() = Vec3(0.8f);
    kit::Caption(node, "Achievements/Earned", Fill(88, 12, 14, 44),
                 kit::style::label.Sized(18).Coloured(kit::palette::gold).Left());
    tip.infoText = kit::Value(node, "Text", Fill(88, 34, 14, 14), kit::style::button.Sized(24).Left());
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
Node& AddTipArea(Node& canvas, std::string_view name, Vec2 point, float inset, int columns = 1) {
    Node& area = AddRect(canvas, name, At(point, {0, point == anchor::top ? -inset : inset}, {0, 0}));
    area.Add<GridLayout>(columns, Vec2(4), point);
    area.Add<CanvasGroup>().blocksPointer = false;
    return area;
}

constexpr Vec2 kBannerSize{460, 42};

/// The banner's strip, which grows from the side of the corner that the banner keeps to.
class BannerStrip : public Component {
public:
    BannerStrip(Node& strip, Label& name) : node(strip), label(name) {}

    void KeepTo(Vec2 corner) {
        const bool isLeft = corner.x < anchor::centre.x;
        Place(*node, At(isLeft ? anchor::left : anchor::right, {0, 0}, {0, kBannerSize.y}));
        // The name keeps to the note, which leads the strip.
        label->style.align = isLeft ? anchor::left : anchor::right;
    }

private:
    Ref<Node> node;
    Ref<Label> label;
};

UI_BGMNamePre& AddMusicBanner(Node& canvas) {
    Node& holder = AddRect(canvas, "MusicBannerPlace");
    auto& shown = holder.Add<CanvasGroup>();
    shown.blocksPointer = false;
    holder.Add<HideUnderDialogs>(shown);
    Node& node = AddRect(holder, "MusicBanner", At(anchor::bottomRight, {-10, 8}, kBannerSize));
    auto& banner = node.Add<UI_BGMNamePre>();
    banner.cg = node.Add<CanvasGroup>();
    banner.cg->alpha = 0;
    banner.cg->blocksPointer = false;
    Node& strip = kit::Picture(node, "ui/tip_strip", At(anchor::right, {0, 0}, {0, kBannerSize.y})).GetNode();
    kit::Icon(strip, "ui/icons/note", At(anchor::left, {12, 0}, Vec2(28)));
    banner.musicNameText = kit::Value(node, "Name", Fill(48, 4, 18, 4), kit::style::label.Sized(20).Right());
    strip.Add<HugText>(*banner.musicNameText, 66.0f);
    node.Add<BannerStrip>(strip, *banner.musicNameText);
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
    system.UITipsItemParentBottom->Add<TipLimit>(kMostBottomTips);
    system.UITipsItemParentBottomSpread = AddTipArea(node, "BottomSpreadTips", anchor::bottom, 258);
    // Achievements are announced together with a battle's outcome, whose window takes the middle of the screen.
    system.UITipsItemParentMiddle = AddTipArea(node, "Notices", anchor::top, 4, kNoticesInARow);
    system.blackMaskArea = AddRect(node, "BlackMasks");

    system.UITipsItemPrefab = kTipKey;
    system.UIBeautifulTipsItemPrefab = kMiddleTipKey;
    system.blackMaskGo = kMaskKey;
    system.tipIcon = RescouresManager::GetSpriteRes;
}

namespace {

Node& BottomTips() {
    return *VelkFrameRoot::RootTransform().GetInTree<UISystem>()->UITipsItemParentBottom;
}

}  // namespace

void LowerBottomTips(bool isLow) {
    Node& area = BottomTips();
    Place(area, At(anchor::bottom, {0, isLow ? kLowBottomTipsInset : kBottomTipsInset}, {0, 0}));
    auto& grid = *area.Get<GridLayout>();
    grid.columns = isLow ? kMostBottomTips : 1;
    grid.align = anchor::bottom;
    area.Get<TipLimit>()->most = kMostBottomTips;
}

void PinBottomTips(Vec2 point) {
    Node& area = BottomTips();
    Place(area, At(anchor::centre, point, {0, 0}));
    auto& grid = *area.Get<GridLayout>();
    grid.columns = 1;
    grid.align = anchor::right;
    area.Get<TipLimit>()->most = 1;
}

void PlaceMusicBanner(Vec2 corner, Vec2 offset) {
    Node& banner = VelkFrameRoot::RootTransform().GetInTree<UISystem>()->bgmPre->GetNode();
    Place(banner, At(corner, offset, kBannerSize));
    banner.Get<BannerStrip>()->KeepTo(corner);
}

void RegisterOverlayTemplates() {
    Store().RegisterTemplate(kTipKey, BuildTip);
    Store().RegisterTemplate(kMiddleTipKey, BuildMiddleTip);
    Store().RegisterTemplate(kMaskKey, BuildMask);
}
