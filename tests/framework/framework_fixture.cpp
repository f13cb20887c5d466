/*
 * Sets up the world that the framework tests run in. The constructor registers the node templates,
 * builds the root with its audio and interface, and keeps a reference to the UISystem found in
 * that tree. Console lines are gathered in a list throughout. Tests take them out with Logged, and
 * the destructor fails a test that leaves some behind.
 */
#include "framework/framework_fixture.h"

#include "engine/core/scenes.h"
#include "framework/dispatch/mono_system.h"
#include "framework/root/velk_frame_root.h"
#include "framework/ui/ui_beatuiful_tips.h"
#include "framework/ui/ui_bgm_name_pre.h"
#include "framework/ui/ui_black_mask_pre.h"
#include "framework/ui/ui_tips_item.h"

namespace VelkFrame {
namespace {

using engine::AddRect;
using engine::Node;

// The names "Tip", "Notice" and "Mask" are the ones BuildInterface gives the UISystem as prefabs,
// so both places have to change together. Each builder sets the component's references by hand.
void RegisterTemplates() {
    engine::Store().RegisterTemplate(AudioModule::kAudioPlayKey, AudioModule::BuildAudioPlay);
    engine::Store().RegisterTemplate("Tip", [](Node& node) {
        auto& tip = node.Add<UITipsItem>();
        tip.bg = AddRect(node, "Back").Add<engine::Image>();
        tip.infoText = AddRect(node, "Text").Add<engine::Label>();
    });
    engine::Store().RegisterTemplate("Notice", [](Node& node) {
        auto& tip = node.Add<UIBeatuifulTips>();
        tip.bg = AddRect(node, "Back").Add<engine::Image>();
        tip.iconBg = AddRect(node, "IconBack").Add<engine::Image>();
        tip.icon = AddRect(node, "Icon", {}).Add<engine::Image>();
        tip.infoText = AddRect(node, "Text").Add<engine::Label>();
        tip.cg = node.Add<engine::CanvasGroup>();
    });
    engine::Store().RegisterTemplate(
        "Mask", [](Node& node) { node.Add<UIBlackMaskPre>().bg = AddRect(node, "Black").Add<engine::Image>(); });
}

UISystem& BuildInterface(Node& canvas) {
    canvas.Add<engine::Canvas>();
    auto& ui = canvas.Add<UISystem>();
    // Each layer gets a mask image of its own, as a child of that layer.
    for (int i = 0; i < 2; ++i) {
        Node& layer = AddRect(canvas, "Layer");
        ui.uiLayers.push_back({.root = layer, .maskImage = AddRect(layer, "Mask").Add<engine::Image>()});
    }
    ui.UITipsItemPrefab = "Tip";
    ui.UIBeautifulTipsItemPrefab = "Notice";
    ui.blackMaskGo = "Mask";
    // Goes through the addresses of the members, so that the assignment reaches the UISystem
    // itself and each member gets an area of its own.
    for (auto* area : {&ui.UITipsItemParentBottom, &ui.UITipsItemParentTop, &ui.UITipsItemParentBottomSpread,
                       &ui.UITipsItemParentTopSpread, &ui.UITipsItemParentMiddle, &ui.blackMaskArea}) {
        *area = AddRect(canvas, "Area");
    }
    Node& banner = AddRect(canvas, "Banner");
    ui.bgmPre = banner.Add<UI_BGMNamePre>();
    ui.bgmPre->cg = banner.Add<engine::CanvasGroup>();
    ui.bgmPre->musicNameText = banner.Add<engine::Label>();
    return ui;
}

}  // namespace

// Members are initialised in the order of their declaration: the folder before the world that
// stores its data there, and the list before the capture that fills it. The capture precedes the
// world, so lines logged while the world starts are kept too.
FrameworkTest::FrameworkTest()
    : capture([this](engine::console::Level, std::string_view line) { logged.emplace_back(line); }),
      world({.dataFolder = folder.path}) {
    RegisterTemplates();
    ui = BuildRoot().GetInTree<UISystem>();
}

FrameworkTest::~FrameworkTest() {
    // Runs after the test body, so a test that expects log lines has to fetch them with Logged
    // first.
    EXPECT_THAT(logged, IsEmpty());
}

Node& FrameworkTest::BuildRoot() {
    engine::BuildScope scope;
    Node& root = Node::Create("Root");
    // Without time and trace a logged line is the same on each run, and tests can compare it
    // whole.
    root.Add<VelkFrameRoot>().FrameSetting.emplace().LogConfig = {.writeTime = false, .writeTrace = false};
    root.Add<MonoSystem>();
    auto& audio = root.AddChild("Audio").Add<AudioModule>();
    audio.BGAudioSource = audio.GetNode().Add<engine::AudioSource>();
    // Reads the member at each call, so a test can change or reset playerVolumes while the world
    // runs.
    audio.volumeFactors = [this] { return playerVolumes; };
    BuildInterface(root.AddChild("Canvas"));
    // Comes after all references are set, so the scope ends on a fully wired tree.
    scope.Finish();
    return root;
}

void FrameworkTest::Step(int frames, float seconds) {
    for (int i = 0; i < frames; ++i) world.Step(seconds);
}

void FrameworkTest::LoadEmptyScene() {
    engine::SceneList().Register("Empty", [](engine::Scene&) {});
    engine::SceneList().Load("Empty");
}

}  // namespace VelkFrame
