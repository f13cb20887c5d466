/*
 * Loads scenes through the engine's scene list, either at once or as a load followed by a
 * coroutine. The plain calls pass the name or build index and the mode straight on. The
 * asynchronous ones hand the engine's load object to `Watch`, which looks at its progress once a
 * frame and passes it first to the caller's callback, then to the event bus.
 */
#include "framework/scene/scene_system.h"

#include <memory>
#include <utility>

#include "framework/dispatch/coroutine_tool.h"
#include "framework/dispatch/mono_system.h"
#include "framework/event/event_system.h"

namespace VelkFrame {
namespace {

enum class Report { OnChange, EveryFrame };

// Takes its arguments by value, because they have to live in the coroutine across frames. A null
// load ends it without any event, not even the one for success.
engine::Routine Watch(std::shared_ptr<const engine::SceneLoad> load, SceneSystem::ProgressCallback callBack,
                      Report report) {
    if (!load) co_return;
    // Starting from 0 means that under `OnChange` a load still at 0 reports nothing. Progress read
    // as 0, 0.4, 0.4, 1 gives two reports, 0.4 and 1, where `EveryFrame` gives four.
    float progress = 0;
    while (true) {
        if (load->progress != progress || report == Report::EveryFrame) {
            progress = load->progress;
            if (callBack) callBack(progress);
            EventSystem::EventTrigger(SceneSystem::kLoadingSceneProgress, progress);
            // Leaves before the wait, so that success follows in the same frame as the last
            // report.
            if (progress >= 1) break;
        }
        co_await CoroutineTool::WaitForFrames(1);
    }
    EventSystem::EventTrigger(SceneSystem::kLoadSceneSucceed);
}

}  // namespace

void SceneSystem::LoadScene(std::string_view sceneName, Mode mode) {
    engine::SceneList().Load(sceneName, mode);
}

void SceneSystem::LoadScene(int sceneBuildIndex, Mode mode) {
    engine::SceneList().Load(sceneBuildIndex, mode);
}

engine::Scene* SceneSystem::LoadScene(std::string_view sceneName, LoadSceneParameters parameters) {
    return engine::SceneList().Load(sceneName, parameters.mode);
}

engine::Scene* SceneSystem::LoadScene(int sceneBuildIndex, LoadSceneParameters parameters) {
    return engine::SceneList().Load(sceneBuildIndex, parameters.mode);
}

void SceneSystem::LoadSceneAsync(std::string_view sceneName, ProgressCallback callBack, Mode mode) {
    MonoSystem::Start_Coroutine(
        Watch(engine::SceneList().LoadAsync(sceneName, mode), std::move(callBack), Report::OnChange));
}

void SceneSystem::LoadSceneAsync(int sceneBuildIndex, ProgressCallback callBack, Mode mode) {
    MonoSystem::Start_Coroutine(
        Watch(engine::SceneList().LoadAsync(sceneBuildIndex, mode), std::move(callBack), Report::EveryFrame));
}

}  // namespace VelkFrame
