#pragma once

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/core/ordered_map.h"
#include "framework/root/singleton.h"

/// Holds a scene's shared colours, and floats damage numbers over the enemies that heroes hit.
class CanvaManager : public VelkFrame::SingletonMonoSerialized<CanvaManager> {
public:
    /// Larger for a hero of a higher level `lv`, and in that level's colour.
    static void InsBattleValueUiPre(int value, int lv, engine::Vec3 pos, bool isVampire);

    /// Behind the song that is playing, and behind the others.
    engine::Color audioGreen = engine::Color::Hex(0x35b88f);
    engine::Color audioBlue = engine::Color::Hex(0x3d4f8f);
    engine::OrderedMap<int, engine::Vec2i> resolutionDic;
    /// By hero level: the colours of the ranks' cloth, lightened to read on dark ground.
    engine::OrderedMap<int, engine::Color> lvColorDic{
        {1, engine::Color::Hex(0xffffff)}, {2, engine::Color::Hex(0x7df09a)}, {3, engine::Color::Hex(0x74bcff)},
        {4, engine::Color::Hex(0xcf96ff)}, {5, engine::Color::Hex(0xffb84d)}, {6, engine::Color::Hex(0xff6a5c)},
    };
};

void BuildBattleValueText(engine::Node& root);
