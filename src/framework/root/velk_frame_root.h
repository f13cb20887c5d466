#pragma once

#include <optional>

#include "engine/core/node.h"
#include "framework/root/velk_frame_setting.h"

namespace VelkFrame {

/// Starts the framework and lasts for the whole game; a second root destroys its own node. It needs its settings, a
/// `MonoSystem` on its node, and an `AudioModule` and a `UISystem` on it or below, and throws when one is missing.
class VelkFrameRoot : public engine::Component {
public:
    /// Throws while there is no root.
    static engine::Node& RootTransform();
    /// Null while there is no root.
    static VelkFrameSetting* Setting();
    /// As `Setting`, but throws while there is no root.
    static VelkFrameSetting& RequireSetting();
    /// The component that a system of the framework cannot do without; throws with its name when it was not found.
    template <class T>
    static T& Require(T* found) {
        if (!found) ThrowMissing(FullName<T>());
        return *found;
    }

    void OnCreate() override;

    static inline engine::Ref<VelkFrameRoot> Instance;
    std::optional<VelkFrameSetting> FrameSetting;

private:
    [[noreturn]] static void ThrowMissing(std::string_view what);
    void InitSystems();
};

}  // namespace VelkFrame
