#pragma once

#include <algorithm>
#include <iterator>
#include <span>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/random.h"

/// Chances, picks and shuffles, drawn from the world's random numbers.
namespace GameData {

/// Passes with the chance `coe`; 1 always passes.
bool IsTrigger(float coe);

/// An index, picked by weight; -1 only when no weight is above 0.
int CircleTableAlgorithm(std::span<const int> array);
/// The index that the random value `roll`, from 0 to 1, stands for.
int CircleTableAlgorithm(std::span<const int> array, float roll);

/// Up, down, left or right.
engine::Vec2 GetRandomFaction();
/// A quarter turn from `nowFaction` that is not `notTurnDirection`. Off the axes it logs an error and gives zero.
engine::Vec2 GetRandomFaction(engine::Vec2 nowFaction, engine::Vec2 notTurnDirection);

/// A point of the rectangle with this half size around the origin.
engine::Vec2 GetRandomMapPos(engine::Vec2 mapSideReally);

/// Throws `std::out_of_range` for an empty list.
template <class List>
const auto& GetRandomList(const List& randomList) {
    if (std::empty(randomList)) throw std::out_of_range("nothing to pick from");
    return *std::next(std::begin(randomList), engine::Rng().Range(0, static_cast<int>(std::size(randomList))));
}

template <class Array>
const auto& GetRandomArray(const Array& randomArray) {
    return GetRandomList(randomArray);
}

template <class Map>
const auto& GetRandomDicKey(const Map& randomDic) {
    return GetRandomList(randomDic).first;
}

/// Up to `count` elements, none of them twice.
template <class Collection>
auto SelectRandomSubset(const Collection& collection, int count) {
    std::vector<typename Collection::value_type> rest(collection.begin(), collection.end());
    decltype(rest) chosen;
    while (std::ssize(chosen) < count && !rest.empty()) {
        const auto pick = rest.begin() + engine::Rng().Range(0, static_cast<int>(rest.size()));
        chosen.push_back(std::move(*pick));
        rest.erase(pick);
    }
    return chosen;
}

template <class T>
std::vector<T>& Swap(std::vector<T>& list, int index1, int index2) {
    std::swap(list.at(static_cast<std::size_t>(index1)), list.at(static_cast<std::size_t>(index2)));
    return list;
}

/// Moves the elements from `swapIndex` on to the front; an index outside the list changes nothing.
template <class T>
std::vector<T>& SwapList(std::vector<T>& list, int swapIndex) {
    if (swapIndex > 0 && swapIndex < std::ssize(list)) std::rotate(list.begin(), list.begin() + swapIndex, list.end());
    return list;
}

}  // namespace GameData
