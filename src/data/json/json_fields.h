#pragma once

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <concepts>
#include <limits>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "data/json/field_error.h"
#include "engine/core/excerpt.h"
#include "engine/core/math.h"
#include "engine/core/ordered_map.h"
#include "engine/store/saved_text.h"

/// Turns plain structs into JSON and back, from one list of their fields. Reading converts nothing: a value of the
/// wrong type throws a `FieldError`. A member that a struct does not know is an error too, unless the read is given
/// `Changes` to fill: then the member is left out and noted there, as is a number too large for its type.
namespace JsonFields {

using Json = nlohmann::ordered_json;
/// What a read left out or changed, in the order of reading.
using Changes = std::vector<FieldChange>;

/// Specialised for each struct with `static void Fields(auto& record, auto& field)`, which calls `field(name, value)`
/// or `field.Optional(name, value)` for every field.
template <class T>
struct Schema;

/// How `T` is read and written; the general case is a struct with a `Schema`.
template <class T>
struct Codec;

template <class T>
Json Write(const T& value) {
    return Codec<T>::Write(value);
}

template <class T>
void Read(const Json& json, T& value, Changes* changes = nullptr) {
    Codec<T>::Read(json, value, changes);
}

/// Reads a part of something larger, which any error or change then names.
template <class T>
void ReadPart(const Json& json, std::string_view name, T& value, Changes* changes = nullptr) {
    const std::size_t before = changes == nullptr ? 0 : changes->size();
    try {
        Read(json, value, changes);
    } catch (const FieldError& error) {
        throw error.Within(name);
    }
    if (changes == nullptr) return;
    for (std::size_t i = before; i < changes->size(); ++i) {
        auto& path = (*changes)[i].path;
        path.emplace(path.begin(), name);
    }
}

inline void Expect(bool holds, std::string_view expected) {
    if (!holds) throw FieldError({}, "must be " + std::string(expected));
}

/// Reads the member `name` of an object, which must have it.
template <class T>
void ReadMember(const Json& object, std::string_view name, T& value, Changes* changes = nullptr) {
    const auto member = object.find(std::string(name));
    if (member == object.end()) throw FieldError({std::string(name)}, "is missing");
    ReadPart(*member, name, value, changes);
}

template <class T>
struct Codec {
    struct Writer {
        void operator()(const char* name, const auto& value) { object[name] = JsonFields::Write(value); }
        void Optional(const char* name, const auto& value) { (*this)(name, value); }

        Json object = Json::object();
    };
    struct Reader {
        void operator()(const char* name, auto& value) { ReadMember(object, name, value, changes); }
        void Optional(const char* name, auto& value) {
            if (object.contains(name)) ReadMember(object, name, value, changes);
        }

        const Json& object;
        Changes* changes;
    };
    struct Finder {
        void operator()(const char* name, const auto& /*value*/) { found = found || wanted == name; }
        void Optional(const char* name, const auto& value) { (*this)(name, value); }

        std::string_view wanted;
        bool found = false;
    };

    static Json Write(const T& record) {
        Writer writer;
        Schema<T>::Fields(record, writer);
        return std::move(writer.object);
    }
    static void Read(const Json& json, T& record, Changes* changes) {
        Expect(json.is_object(), "an object");
        for (const auto& member : json.items()) {
            Finder finder{member.key()};
            Schema<T>::Fields(record, finder);
            if (finder.found) continue;
            if (changes == nullptr) throw FieldError({member.key()}, "is unknown");
            changes->push_back({{}, "", "leaves out \"" + engine::Excerpt(member.key()) + '"'});
        }
        Reader reader{json, changes};
        Schema<T>::Fields(record, reader);
    }
};

template <>
struct Codec<bool> {
    static Json Write(bool value) { return value; }
    static void Read(const Json& json, bool& value, Changes* /*changes*/) {
        Expect(json.is_boolean(), "true or false");
        value = json.get<bool>();
    }
};

/// A number too large for its type becomes the largest that fits, for the reader's own limits to catch. Rounding to
/// the nearest float is no change: the game reads no finer.
template <class Number>
    requires std::same_as<Number, int> || std::same_as<Number, float>
struct Codec<Number> {
    static Json Write(Number value) { return value; }
    static void Read(const Json& json, Number& value, Changes* changes) {
        if constexpr (std::integral<Number>) Expect(json.is_number_integer(), "a whole number");
        Expect(json.is_number() && !std::isnan(json.get<double>()), "a number");
        using Limits = std::numeric_limits<Number>;
        const double read = json.get<double>();
        const double fitted = std::clamp<double>(read, Limits::lowest(), Limits::max());
        value = static_cast<Number>(fitted);
        if (changes != nullptr && fitted != read) {
            changes->push_back({{}, json.dump(), fmt::format("is brought to {}", value)});
        }
    }
};

template <>
struct Codec<std::string> {
    static Json Write(const std::string& value) { return value; }
    static void Read(const Json& json, std::string& value, Changes* /*changes*/) {
        Expect(json.is_string(), "a text");
        value = json.get<std::string>();
    }
};

template <class T>
struct Codec<std::vector<T>> {
    static Json Write(const std::vector<T>& list) {
        Json json = Json::array();
        for (const T& element : list) json.push_back(JsonFields::Write(element));
        return json;
    }
    static void Read(const Json& json, std::vector<T>& list, Changes* changes) {
        Expect(json.is_array(), "a list");
        list.clear();
        for (std::size_t i = 0; i < json.size(); ++i) {
            ReadPart(json[i], std::to_string(i), list.emplace_back(), changes);
        }
    }
};

template <class T, std::size_t Size>
struct Codec<std::array<T, Size>> {
    static Json Write(const std::array<T, Size>& list) { return list; }
    static void Read(const Json& json, std::array<T, Size>& list, Changes* changes) {
        Expect(json.is_array() && json.size() == Size, "a list of " + std::to_string(Size));
        for (std::size_t i = 0; i < Size; ++i) ReadPart(json[i], std::to_string(i), list[i], changes);
    }
};

template <>
struct Codec<engine::Vec2> {
    static Json Write(engine::Vec2 vector) { return Json::array({vector.x, vector.y}); }
    static void Read(const Json& json, engine::Vec2& vector, Changes* changes) {
        std::array<float, 2> pair{};
        JsonFields::Read(json, pair, changes);
        vector = {pair[0], pair[1]};
    }
};

template <class Key, class Value>
struct Codec<engine::OrderedMap<Key, Value>> {
    // The keys of a map differ, and so do those of a JSON object, and their names are the keys' only spellings: so
    // each entry goes to the end unsought, and a map of any size is written in a time that grows with it.
    static Json Write(const engine::OrderedMap<Key, Value>& map) {
        Json json = Json::object();
        auto& members = json.get_ref<Json::object_t&>();
        members.reserve(map.size());
        for (const auto& [key, value] : map) engine::AppendUnsought(members, NameOf(key), JsonFields::Write(value));
        return json;
    }
    static void Read(const Json& json, engine::OrderedMap<Key, Value>& map, Changes* changes) {
        Expect(json.is_object(), "an object");
        map.clear();
        for (const auto& member : json.items()) {
            ReadPart(member.value(), member.key(), map.AddDistinct(KeyOf(member.key())), changes);
        }
    }

private:
    static std::string NameOf(int key) { return std::to_string(key); }
    static std::string NameOf(const std::string& key) { return key; }
    static Key KeyOf(const std::string& name) {
        if constexpr (std::integral<Key>) {
            Key key = 0;
            std::from_chars(name.data(), name.data() + name.size(), key);
            if (NameOf(key) != name) throw FieldError({name}, "must be a whole number");
            return key;
        } else {
            return name;
        }
    }
};

}  // namespace JsonFields
