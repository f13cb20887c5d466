#pragma once

#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

/// A small dictionary that keeps the order of insertion. Adding or erasing moves its entries.
template <class K, class V>
class OrderedMap {
public:
    using key_type = K;
    using mapped_type = V;
    using value_type = std::pair<K, V>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> pairs) : entries(pairs) {}

    auto begin() { return entries.begin(); }
    auto end() { return entries.end(); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }
    std::size_t size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }
    void clear() { entries.clear(); }

    auto find(const auto& key) { return std::find_if(begin(), end(), HasKey(key)); }
    auto find(const auto& key) const { return std::find_if(begin(), end(), HasKey(key)); }
    bool contains(const auto& key) const { return find(key) != end(); }
    /// Throws `std::out_of_range`, naming the key, when it is missing.
    V& at(const auto& key) { return At(*this, key); }
    const V& at(const auto& key) const { return At(*this, key); }
    V& operator[](const auto& key) {
        const auto found = find(key);
        return found != end() ? found->second : entries.emplace_back(K(key), V()).second;
    }
    /// False, and nothing changes, when the key is there already.
    bool insert(const auto& key, V value) {
        if (contains(key)) return false;
        entries.emplace_back(K(key), std::move(value));
        return true;
    }
    /// For a key that is known to be missing, such as one of a set of distinct keys: adds it, unsought.
    V& AddDistinct(K key) { return entries.emplace_back(std::move(key), V()).second; }
    bool erase(const auto& key) { return std::erase_if(entries, HasKey(key)) > 0; }
    bool operator==(const OrderedMap&) const = default;

private:
    static auto HasKey(const auto& key) {
        return [&key](const value_type& entry) { return entry.first == key; };
    }
    static auto& At(auto& map, const auto& key) {
        const auto found = map.find(key);
        if (found != map.end()) return found->second;
        if constexpr (std::is_arithmetic_v<K>) {
            throw std::out_of_range("missing key " + std::to_string(key));
        } else {
            throw std::out_of_range("missing key \"" + std::string(key) + "\"");
        }
    }

    std::vector<value_type> entries;
};

}  // namespace engine
