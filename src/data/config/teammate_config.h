#pragma once

#include <string>
#include <vector>

#include "data/config/table.h"

/// The hero who carries one weapon kind at one level.
struct TeammateConfigGZ {
    std::string thisName;
    /// The template of the model.
    std::string prefabName;
    /// The portrait.
    std::string avaSprName;
    std::string bodySprName;
    int lv = 0;
    /// The weapon kind.
    std::string bulletKindName;
    int hpMax = 10;
    int att = 10;
    float attCd = 3;
    float attDistance = 10;
    /// A term after "Hero/".
    std::string nameLo;
};

/// The heroes, by weapon kind and then by level. Two more indexes point into `dic`, so it is moved and never copied.
struct TeammateConfig : RowTable<TeammateConfig, engine::OrderedMap<int, TeammateConfigGZ>> {
    static constexpr std::string_view assetName = "TeammateConfig";

    TeammateConfig() = default;
    TeammateConfig(TeammateConfig&&) = default;
    TeammateConfig& operator=(TeammateConfig&&) = default;

    /// Builds the two indexes anew, once `dic` is complete.
    void Reindex();

    engine::OrderedMap<std::string, const TeammateConfigGZ*> dicNameTeam;
    engine::OrderedMap<int, std::vector<const TeammateConfigGZ*>> dicLv;
};
