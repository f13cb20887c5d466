/*
 * Supplies the steps and checks shared by the game tests: preparing a run, entering a scene,
 * listing what is heard and shown, and auditing a layout. BeginRun only writes the records, so it
 * comes after Start and before Enter.
 */
#include "support/game_fixture.h"

#include "battle/spawn/record_factories.h"
#include "driver/layout_audit.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "framework/audio/audio_system.h"

void GameFixture::BeginRun(int lv, const std::vector<std::pair<std::string_view, int>>& band) {
    // Marks both tutorials as seen, so that they do not open over the scene under test.
    Game().allGameGz.isTeachOver1 = true;
    Game().allGameGz.isTeachOver2 = true;
    ThisGameGZ& run = Game().thisGameGZ;
    run.isNew = false;
    run.lv = lv;
    run.teamList.clear();
    for (const auto& [kind, rank] : band) run.AddHero(InstanceManager::InsTeammateGz(kind, rank));
}

void GameFixture::Enter(std::string_view scene) {
    GameManager::EnterNewScene(scene);
    FinishLoading();
}

std::vector<std::string> GameFixture::Sounding() {
    std::vector<std::string> keys;
    // Collects one-shot sounds only; music set as a player's own clip is not listed.
    for (const auto& player : VelkFrame::AudioSystem::audioModule->Playing()) {
        for (const engine::AudioClip* clip : player->OneShots()) keys.push_back(clip->key);
    }
    return keys;
}

std::vector<std::string> GameFixture::ShownTexts() {
    std::vector<std::string> texts;
    for (const auto* label : Game().velkCanvasCamera->GetNode().GetAllInTree<engine::Label>()) {
        texts.push_back(label->Text());
    }
    return texts;
}

void GameFixture::ExpectSoundLayout(const engine::Component& screen) {
    engine::World& world = engine::World::Current();
    const engine::Vec2i least = engine::Canvas::LeastScreenSize();
    // The window's own size comes last, so the world is back at it when the loop ends.
    for (const engine::Vec2i size : {engine::Vec2i(960, 720), engine::Vec2i(1680, 720), least, world.WindowSize()}) {
        world.Resize(size);
        world.Step(0);  // Some parts follow the screen's width in their own update.
        EXPECT_THAT(AuditLayout(screen.GetNode()), testing::IsEmpty()) << "at " << size.x << "x" << size.y;
    }
}

void GameFixture::TearDown() {
    // Stops before looking at the logs, so that messages from shutting down fail the test as well.
    Stop();
    EXPECT_THAT(errors, testing::IsEmpty());
    EXPECT_THAT(warnings, testing::IsEmpty());
}
