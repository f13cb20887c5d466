#pragma once

#include <memory>
#include <stdexcept>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/ordered_map.h"

namespace VelkFrame {

/// A dictionary that a slot save can hold: it is stored as a list of keys and a list of values. Copies of it share
/// the dictionary.
template <class K, class V>
class Serialized_Dic {
public:
    using Map = engine::OrderedMap<K, V>;

    Serialized_Dic() = default;
    /// Wraps that very dictionary.
    explicit Serialized_Dic(std::shared_ptr<Map> wrapped) : dictionary(std::move(wrapped)) {}

    Map& Dictionary() const { return *dictionary; }

    friend void to_json(nlohmann::json& json, const Serialized_Dic& dic) {
        std::vector<K> keyList;
        std::vector<V> valueList;
        for (const auto& [key, value] : dic.Dictionary()) {
            keyList.push_back(key);
            valueList.push_back(value);
        }
        json = {{"keyList", keyList}, {"valueList", valueList}};
    }
    /// Throws when a key comes twice or has no value.
    friend void from_json(const nlohmann::json& json, Serialized_Dic& dic) {
        const auto keyList = json.at("keyList").get<std::vector<K>>();
        const auto valueList = json.at("valueList").get<std::vector<V>>();
        auto read = std::make_shared<Map>();
        for (std::size_t i = 0; i < keyList.size(); ++i) {
            if (i >= valueList.size() || !read->insert(keyList[i], valueList[i])) {
                throw std::runtime_error("a stored dictionary has a key twice or without a value");
            }
        }
        dic.dictionary = std::move(read);
    }

private:
    std::shared_ptr<Map> dictionary = std::make_shared<Map>();
};

}  // namespace VelkFrame
