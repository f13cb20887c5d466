#pragma once

#include <vector>

#include "engine/core/ordered_map.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

/// The two roofed cabinets of the main menu, with a column of alcoves for each weapon kind and a shelf for each level.
class HeroWall : public engine::Component {
public:
    /// A figure has to shrink by this much for its hat to stay below the next shelf.
    static constexpr float kFigureScale = 0.68f;

    static HeroWall& AddTo(engine::Node& screen);

    /// Where a kind's models go: level 1 stands on its origin, and the shelves are one unit apart.
    engine::Node& Column(std::string_view kind) const { return *columns.at(kind).models; }
    /// Lights a kind's alcoves up to that level, and locks the rest.
    void ShowOpen(std::string_view kind, int openLv);

private:
    struct Alcove {
        engine::Ref<engine::Image> back;
        engine::Ref<engine::Image> light;
        engine::Ref<engine::Node> lock;
    };
    struct KindColumn {
        engine::Ref<engine::Node> models;
        std::vector<Alcove> alcoves;
        engine::Ref<engine::Label> count;
    };

    void AddCabinet(float side, std::size_t firstKind);
    void AddColumn(engine::Node& cabinet, std::string_view kind, float x);

    engine::OrderedMap<std::string, KindColumn> columns;
};
