#pragma once

/// Puts the hero, and the model of every weapon kind at every level, in the store. A model's key is "hero/sword_1".
void RegisterHeroTemplates();
