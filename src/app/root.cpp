/*
 * Builds the lasting tree in one pass: framework systems, audio, interface, managers and joystick.
 * GameManager is the meeting point, for it is handed the canvas, the stick, the store address and
 * the table data that other code reads from it. The order counts, since later steps use nodes that
 * earlier ones made.
 */
#include "app/root.h"

#include "data/config/weapon_star_config.h"
#include "data/gamedata/keys.h"
#include "data/resources/rescoures_manager.h"
#include "engine/input/joystick.h"
#include "engine/ui/canvas.h"
#include "flow/game/game_manager.h"
#include "flow/scenes/shopping_manager.h"
#include "flow/sound/audio_manager.h"
#include "framework/audio/audio_module.h"
#include "framework/dispatch/mono_system.h"
#include "framework/root/velk_frame_root.h"
#include "screens/hud/thumb_stick.h"
#include "screens/overlays.h"

using namespace engine;
using namespace VelkFrame;

namespace {

void BuildAudio(Node& node) {
    auto& audio = node.Add<AudioModule>();
    audio.BGAudioSource = node.AddChild("Music").Add<AudioSource>();
    audio.BGAudioSource->loop = true;
    // A function rather than a value, because the audio is built before GameManager exists and the
    // player can change the volumes later. Until there is an instance it returns nothing.
    audio.volumeFactors = []() -> std::optional<VolumeFactors> {
        if (!GameManager::Instance) return {};
        const GameSettingGZ& player = GameManager::Instance->gameSettingGz;
        return VolumeFactors{player.musicValueCoe, player.soundValueCoe};
    };
}

}  // namespace

void BuildRoot(Node& node, const GameSettings& settings) {
    node.Add<VelkFrameRoot>().FrameSetting = settings.framework;
    node.Add<MonoSystem>();
    BuildAudio(node.AddChild("Audio"));

    Node& interface = node.AddChild("Interface");
    BuildInterface(interface);

    Node& managers = node.AddChild("Managers");
    managers.Add<AudioManager>();
    managers.Add<ShoppingManager>();
    auto& game = managers.Add<GameManager>();
    // Searches the interface for its canvas, so BuildInterface has to run before this.
    game.velkCanvasCamera = interface.GetInTree<Canvas>();
    game.joystickGo = node.AddChild("Joystick");
    // Both slots share a single stick.
    game.joystick1 = game.joystick2 = BuildJoystick(*game.joystickGo);
    game.storeAddress = settings.storeAddress;
    // Read without a null check, which relies on RequireEssentials having demanded this table.
    game.weaponStarDic = RescouresManager::GetConfig<WeaponStarConfig>()->dic;
    for (const std::string_view name : GameData::pickupNames) {
        // The size before the insertion is the key, so an empty dictionary gets 0, 1, 2 and so on
        // in the order of pickupNames.
        game.fallPropDic[static_cast<int>(game.fallPropDic.size())] = name;
    }
}
