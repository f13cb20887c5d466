#pragma once

/// Registers every template, window, scene and material of the game with the current world.
void RegisterContent();

/// Registers the content and loads the first scene; the game starts with the world's next step.
/// Throws if the assets are too damaged for that.
void StartGame();
