/*
 * Checks how UISystem opens, keeps, stacks and closes windows. The test windows write their calls
 * into a Hooks object that belongs to the world, so the record outlives any window, and a test can
 * plant functions there that run in the middle of a show or close. The fixture registers both
 * window classes before each test, and Stack turns the state of a layer into a short string such
 * as "1#C".
 */
#include "engine/ui/ui_rect.h"
#include "framework/framework_fixture.h"
#include "framework/root/velk_frame_root.h"

namespace VelkFrame {
namespace {

// onShow runs inside RegisterEventListener and onClose inside CancelEventListener, so either one
// can call UISystem again before the outer call has finished.
struct Hooks {
    std::string calls;
    std::function<void()> onShow;
    std::function<void()> onClose;
};

// Windows are looked up by class, so the flag yields two classes that differ only in whether they
// are kept after closing.
template <bool Cached>
struct NotingWindow : UI_WindowBase {
    static constexpr UIWindowDataAttribute kWindowData{.isCache = Cached, .layerNum = 1};

    void Init() override { hooks.calls += "init "; }
    void OnUpdateLanguage() override { hooks.calls += "language "; }
    void RegisterEventListener() override {
        hooks.calls += "register ";
        if (hooks.onShow) hooks.onShow();
    }
    void CancelEventListener() override {
        hooks.calls += "cancel ";
        if (hooks.onClose) hooks.onClose();
    }

    Hooks& hooks = engine::WorldState<Hooks>();
};
using Cached = NotingWindow<true>;
using Fleeting = NotingWindow<false>;

class WindowTest : public FrameworkTest {
protected:
    WindowTest() {
        Register<Cached>();
        Register<Fleeting>();
    }
    template <class Window>
    static void Register() {
        // Show needs both halves: the entry in the settings, with layer and caching, and a
        // template under the full class name from which the window's node is built.
        VelkFrameRoot::Setting()->RegisterWindow<Window>();
        engine::Store().RegisterTemplate(FullName<Window>(), [](engine::Node& node) { node.Add<Window>(); });
    }
    /// The count, then the children from back to front: a window's letter is a capital while it is active, and the
    /// mask is "#" while it blocks.
    static std::string Stack(int index = 1) {
        const UILayer& layer = UISystem::Layers().at(index);
        std::string stack = std::to_string(layer.count);
        for (const auto& child : layer.root->Children()) {
            if (child->Get<Cached>()) stack += child->IsActive() ? 'C' : 'c';
            // There is no small letter for this one, because closing destroys it.
            if (child->Get<Fleeting>()) stack += 'F';
            if (child->Get<engine::Image>()) stack += layer.maskImage->raycastTarget ? '#' : '.';
        }
        return stack;
    }
    std::string Calls() { return std::exchange(hooks.calls, {}); }

    Hooks& hooks = engine::WorldState<Hooks>();
};

TEST_F(WindowTest, ACachedWindowIsKeptAndAnyOtherDestroyed) {
    const Cached* cached = UISystem::Show<Cached>();
    UISystem::Close<Cached>();
    EXPECT_EQ(UISystem::GetWindow<Cached>(), cached);
    // The same window comes back, so it is not initialised again; only the language and the
    // listeners are renewed.
    EXPECT_EQ(UISystem::Show<Cached>(), cached);
    EXPECT_EQ(Calls(), "init language register cancel language register ");

    const engine::Ref<Fleeting> fleeting = UISystem::Show<Fleeting>();
    UISystem::Close<Fleeting>();
    // The reference empties itself when the window is destroyed, and the next Show builds a new
    // one that starts with init.
    EXPECT_FALSE(fleeting);
    EXPECT_EQ(UISystem::GetWindow<Fleeting>(), nullptr);
    UISystem::Show<Fleeting>();
    EXPECT_EQ(Calls(), "init language register cancel init language register ");
}

TEST_F(WindowTest, TheMaskLiesBeneathTheTopmostWindow) {
    UISystem::Show<Cached>();
    EXPECT_EQ(Stack(), "1#C");
    UISystem::Show<Fleeting>();
    EXPECT_EQ(Stack(), "2C#F");
    // Showing a window that is already open brings it to the front and does not count it twice, so
    // the count stays 2.
    UISystem::Show<Cached>();
    EXPECT_EQ(Stack(), "2F#C");
    // The closed window stays in the layer but goes behind the mask, which now lies beneath the
    // one still open.
    UISystem::Close<Cached>();
    EXPECT_EQ(Stack(), "1c#F");

    // The argument overrides the window's own layer. The open window moves over and takes its
    // count along, so layer 1 drops to 0 and its mask stops blocking.
    UISystem::Show<Fleeting>(0);
    EXPECT_EQ(Stack(0) + " " + Stack(1), "1#F 0.c");
    UISystem::Show<Cached>();
    UISystem::CloseAllWindow();
    EXPECT_EQ(Stack(0) + " " + Stack(1), "0. 0.c");
}

TEST_F(WindowTest, TheCountsHoldWhenHooksShowAndCloseWindows) {
    // The window is closed again before its own Show has finished, so there is nothing to return
    // and nothing to count.
    hooks.onShow = UISystem::CloseAllWindow;
    EXPECT_EQ(UISystem::Show<Fleeting>(), nullptr);
    EXPECT_EQ(Stack(), "0.");

    // Assigning the whole struct also removes the earlier onShow. The window closes itself a
    // second time from within Close, and must be counted off only once.
    hooks = {.onClose = UISystem::CloseAllWindow};
    UISystem::Show<Fleeting>();
    UISystem::Close<Fleeting>();
    EXPECT_EQ(Stack(), "0.");

    // A window opened while all are being closed is new and stays open.
    hooks = {.onClose = [] { UISystem::Show<Cached>(); }};
    UISystem::Show<Fleeting>();
    UISystem::CloseAllWindow();
    EXPECT_EQ(Stack(), "1#C");
}

TEST_F(WindowTest, MisuseIsLoggedAndCountsNothing) {
    EXPECT_EQ(UISystem::Show("Nothing"), nullptr);
    UISystem::Close("Nothing");
    UISystem::Show<Cached>();
    UISystem::Close<Cached>();
    UISystem::Close<Cached>();
    // This entry is wrong twice over: it asks for a window in advance without caching it, and it
    // names a template that is not registered.
    UISystem::AddUIWindowData("Bare", {false, "NoTemplate", 1}, true);
    EXPECT_EQ(UISystem::Show("Bare"), nullptr);
    EXPECT_EQ(Stack(), "0.c");
    // One entry for each misuse, in order: the unknown Show, the unknown Close, the second Close,
    // the contradictory entry and the missing template.
    EXPECT_THAT(Logged(), ElementsAre("[Log]  VelkFrame:不存在Nothing的UIWindowData",
                                      HasSubstr("[Warning]  VelkFrame:未查询到UIWindowData"),
                                      HasSubstr("[Warning]  VelkFrame:您需要关闭的窗口不存在或已经关闭"),
                                      HasSubstr("isCache=false，但instantiateAtOnce=true!"), HasSubstr("NoTemplate")));
}

TEST_F(WindowTest, AnEntryAddedAtRunTimeCanWaitReadyAndGoesWithItsWindow) {
    // The last argument builds the window at once, so init runs here and not at the first Show.
    // Adding the same key again builds no second window.
    UISystem::AddUIWindowData("Extra", {true, FullName<Cached>(), 1}, true);
    UISystem::AddUIWindowData("Extra", {true, FullName<Cached>(), 0}, true);
    EXPECT_EQ(Calls(), "init ");
    // The entry's template makes a Cached window, so a caller asking for Fleeting gets null even
    // though the window is shown.
    EXPECT_EQ(UISystem::Show<Fleeting>("Extra"), nullptr) << "it is of another class, but opens all the same";
    EXPECT_EQ(Calls(), "language register ");

    UISystem::Close("Extra");
    EXPECT_TRUE(UISystem::RemoveUIWindowData("Extra"));
    EXPECT_FALSE(UISystem::RemoveUIWindowData("Extra"));
    Step();
    // No "c" is left: removing the entry has destroyed the cached window too.
    EXPECT_EQ(Stack(), "0.");
}

}  // namespace
}  // namespace VelkFrame
