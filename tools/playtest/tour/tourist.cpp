/*
 * Turns a playtest into numbered screenshots and a list of faults in the driver's `errors`. A
 * snapshot audits the screens and the field at one moment and reports all it finds. `Watch` and
 * the banner check repeat over frames, so both pass through `TellOnce`, which drops what was
 * already said. The banner check hangs on the driver's per-frame hook from construction to
 * destruction, and so also runs while the fight methods wait.
 */
#include "tour/tourist.h"

#include <filesystem>
#include <optional>

#include <fmt/core.h>

#include "battle/managers/battle_manager_base.h"
#include "battle/map/map_pre.h"
#include "campaign/autopilot.h"
#include "driver/layout_audit.h"
#include "driver/open_windows.h"
#include "engine/core/scenes.h"
#include "engine/graphics/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "framework/root/velk_frame_root.h"
#include "framework/ui/ui_bgm_name_pre.h"
#include "framework/ui/ui_system.h"
#include "player/thumb.h"
#include "screens/hud/battle_hud.h"

using namespace engine;
using VelkFrame::UISystem;

namespace {

constexpr float kEntranceSeconds = 1.5f;

/// The frontmost window, and the scene's own canvases.
std::vector<const Node*> ScreensInFront() {
    // The order matters: callers treat the first entry as the front. Without an open window, the
    // first canvas of the active scene takes that place.
    std::vector<const Node*> screens;
    if (const auto windows = OpenWindows(); !windows.empty()) screens.push_back(&windows.back()->GetNode());
    for (const auto& canvas : Canvas::All()) {
        if (&canvas->GetNode().GetScene() == &SceneList().Active()) screens.push_back(&canvas->GetNode());
    }
    return screens;
}

/// What the window manager draws over every window: the tips and the music banner.
std::vector<const Node*> Overlays() {
    const UISystem& system = *VelkFrame::VelkFrameRoot::RootTransform().GetInTree<UISystem>();
    return {&*system.UITipsItemParentTop,          &*system.UITipsItemParentTopSpread, &*system.UITipsItemParentBottom,
            &*system.UITipsItemParentBottomSpread, &*system.UITipsItemParentMiddle,    &system.bgmPre->GetNode()};
}

/// Whether the frontmost window darkens or covers all that lies behind it, as a dialog does.
bool IsFieldHidden() {
    const auto windows = OpenWindows();
    if (windows.empty()) return false;
    const Rect screen = Rect::Around(Vec2(0), Canvas::Size() * 0.5f);
    Canvas::LayOutAll();
    for (const Image* image : windows.back()->GetNode().GetAllInTree<Image>()) {
        const auto* rect = image->GetNode().Get<UiRect>();
        // One image must do the hiding alone, judged by its own colour: alpha 0.6 counts, 0.4 does
        // not.
        if (image->color.a < 0.5f || !rect) continue;
        const Rect area = rect->OnCanvas();
        if (area.Contains(screen.min) && area.Contains(screen.max)) return true;
    }
    return false;
}

/// How opaque a node is drawn, with the groups above it.
float ShownAlpha(const Node& node) {
    // Alphas multiply up to the root, so a group at 0.5 inside another at 0.5 gives 0.25, and a
    // single zero hides everything below it.
    const auto* group = node.Get<CanvasGroup>();
    const float own = group ? group->alpha : 1;
    return node.Parent() ? own * ShownAlpha(*node.Parent()) : own;
}

/// The ground of the battle that is being fought, on the canvas, below the strip along the top that the display's
/// bar claims, down to its pause button; or nothing where there is none or a window hides it.
std::optional<Rect> FieldOnCanvas() {
    const BattleManagerBase* battle = BattleManagerBase::Live();
    const Camera* camera = Camera::Main();
    if (!battle || !camera || IsFieldHidden()) return std::nullopt;
    // `mapSize` serves as a half extent: (10, 6) spans from (-10, -6) to (10, 6).
    const Vec2 half = battle->mapPre->mapSize;
    const Vec2 low = Canvas::FromScreen(camera->WorldToScreen(-half));
    const Vec2 high = Canvas::FromScreen(camera->WorldToScreen(half));
    // Sorting each axis keeps the rectangle's min below its max, whichever way the camera maps the
    // corners.
    Rect field{glm::min(low, high), glm::max(low, high)};
    if (battle->hud) {
        // Y grows upwards, so this lowers the top edge: with the button's bottom at 430, a top of
        // 500 becomes 430, while 400 stays.
        field.max.y = std::min(field.max.y, battle->hud->optionButton->GetNode().Get<UiRect>()->OnCanvas().min.y);
    }
    return field;
}

}  // namespace

Tourist::Tourist(GameDriver& driver, std::string pictureFolder) : game(driver), folder(std::move(pictureFolder)) {
    std::filesystem::create_directories(folder);
    game.afterEachFrame = [this] { WatchBanner(); };
}

Tourist::~Tourist() {
    // The hook captured `this`, so it must go before the object does; the driver has to outlive
    // the tourist.
    game.afterEachFrame = nullptr;
}

void Tourist::WatchBanner() {
    const auto* system = VelkFrame::VelkFrameRoot::RootTransform().GetInTree<UISystem>();
    if (!system || !system->bgmPre) return;
    const Node& banner = system->bgmPre->GetNode();
    if (!banner.IsActiveInTree() || ShownAlpha(banner) <= 0) return;
    std::optional<Rect> field = FieldOnCanvas();
    for (const Node* screen : ScreensInFront()) {
        for (std::string& fault : AuditCover(banner, *screen, field)) {
            TellOnce(fmt::format("{}: {}", screen->name, fault));
        }
        // The field goes with the first screen only, or its faults would be told again under each
        // further screen's name.
        field.reset();
    }
}

void Tourist::TellOnce(std::string fault) {
    // The whole text is the key, prefix included, so the same fault under another name is told
    // again.
    if (watched.insert(fault).second) game.errors.push_back(std::move(fault));
}

void Tourist::Photograph(std::string_view name) {
    // The counter rises before use, so the first picture, named "shop", ends in `01_shop.png`.
    const std::string path = fmt::format("{}/{:02}_{}.png", folder, ++pictureCount, name);
    game.SaveScreenshot(path);
    fmt::print("{}\n", path);
}

void Tourist::Snap(std::string_view name) {
    Photograph(name);
    const auto report = [&](const std::vector<std::string>& faults) {
        for (const std::string& fault : faults) game.errors.push_back(fmt::format("{}: {}", name, fault));
    };
    // The overlays lie over the frontmost screen, and are audited once, with it.
    const std::vector<const Node*> overlays = Overlays();
    bool isFront = true;
    for (const Node* screen : ScreensInFront()) {
        report(AuditLayout(*screen, isFront ? overlays : std::vector<const Node*>{}));
        isFront = false;
    }
    report(AuditField());
}

void Tourist::Watch(std::string_view name) {
    for (const std::string& fault : AuditField()) TellOnce(fmt::format("{}: {}", name, fault));
}

std::vector<std::string> Tourist::AuditField() const {
    std::vector<std::string> faults;
    if (IsFieldHidden()) return faults;
    for (const auto& root : SceneList().Active().Roots()) {
        for (std::string& fault : AuditFigures(*root)) faults.push_back(std::move(fault));
    }
    return faults;
}

void Tourist::Admire(std::string_view name) {
    game.Run(kEntranceSeconds);
    Snap(name);
}

void Tourist::FightUntil(const std::function<bool(float seconds)>& done) {
    // A battle must be live on entry, and remain so until the wait ends.
    const BattleManagerBase& battle = *BattleManagerBase::Live();
    Autopilot pilot(random);
    Thumb thumb;
    WaitUntil(game, "the battle to go on", [&] {
        // With `lvTime` 60 and `lvTimePro` 45, `done` receives 15. A decided battle ends the wait
        // without asking `done`, and no further push follows.
        if (battle.isWin || battle.isOver || done(battle.lvTime - battle.lvTimePro)) return true;
        thumb.Push(pilot.Steer());
        return false;
    });
    thumb.Lift();
}

void Tourist::FightFor(float seconds) {
    // Seconds count from the start of the level, not from this call: at 12 seconds in,
    // `FightFor(20)` fights 8 more, and `FightFor(10)` returns at the first check.
    FightUntil([seconds](float soFar) { return soFar >= seconds; });
}

void Tourist::FightToTheEnd() {
    FightUntil([](float) { return false; });
}
