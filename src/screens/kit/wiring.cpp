/*
 * Registers a control's hover and click sounds with the AudioManager, and for buttons binds the
 * action first.
 */
#include "screens/kit/wiring.h"

#include "engine/ui/toggle.h"
#include "flow/sound/audio_manager.h"

namespace kit {

void WireSounds(engine::Control& control, int enterSound, int clickSound) {
    AudioManager::Instance->MouseEnterAudioEventAdd(control, enterSound);
    // The call is chosen at compile time by the argument's type, so a toggle has to be passed on
    // as a Toggle to be treated as one.
    if (auto* toggle = dynamic_cast<engine::Toggle*>(&control)) {
        AudioManager::Instance->MouseClickAudioEventAdd(*toggle, clickSound);
    } else {
        AudioManager::Instance->MouseClickAudioEventAdd(control, clickSound);
    }
}

void Wire(engine::Button& button, std::function<void()> action, int enterSound, int clickSound) {
    button.onClick.AddListener(std::move(action));
    WireSounds(button, enterSound, clickSound);
}

}  // namespace kit
