#pragma once

/// A scene's entry point. Exactly one component below the scene's root node "Manager" is one.
class IEnterNewSceneFirstInitManagerIE {
public:
    /// Runs once the scene stands and the loading bar is gone.
    virtual void Init() = 0;

protected:
    ~IEnterNewSceneFirstInitManagerIE() = default;
};
