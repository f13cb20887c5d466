/*
 * Expands list files of JSON templates into plain entries. ForEachEntry builds the combinations of
 * an entry's "each" lists, tests "when" against each combination, and passes what Fill makes of
 * the entry to the visitor. Fill works through nested lists and objects, and leaves strings with
 * text around a variable to Substitute. The expansion and the visitor both run inside Blaming,
 * which is given the file.
 */
#include "art/entries.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include <fmt/core.h>

#include "common/error.h"
#include "common/files.h"

namespace bake {
namespace {

/// The value of `name` or `name.field`, or null.
const Json* Find(const Json& variables, std::string_view name) {
    // "a.b.c" looks up "a" and then searches the result for "b.c"; a field of a plain value is not
    // found and gives null.
    const auto dot = name.find('.');
    const auto found = variables.find(name.substr(0, dot));
    if (found == variables.end()) return nullptr;
    return dot == std::string_view::npos ? &*found : Find(*found, name.substr(dot + 1));
}

bool IsWanted(const Json& item, const Json& variables) {
    if (!item.contains("when")) return true;
    for (const auto& [name, allowed] : item["when"].items()) {
        // An unknown variable is an error, while a known one that lacks the asked field merely
        // fails the condition.
        if (!variables.contains(name.substr(0, name.find('.')))) {
            throw std::runtime_error(fmt::format("\"when\" asks for \"{}\", which \"each\" does not give", name));
        }
        const Json* value = Find(variables, name);
        // Compared as text, so 1 and "1" match. It must run only after the null check below.
        const auto matches = [&](const Json& option) { return AsText(option) == AsText(*value); };
        if (!value || std::none_of(allowed.begin(), allowed.end(), matches)) return false;
    }
    return true;
}

Json Fill(const Json& value, const Json& variables) {
    if (value.is_string()) {
        // A string that is nothing but a variable takes that variable's type, so numbers and lists can vary too.
        const auto& text = value.get_ref<const std::string&>();
        // "{a}-{b}" also passes this test, but the lookup of "a}-{b" finds nothing, so it falls
        // through to Substitute.
        const bool braced = text.starts_with('{') && text.ends_with('}');
        const Json* whole = braced ? Find(variables, text.substr(1, text.size() - 2)) : nullptr;
        return whole && !whole->is_string() ? *whole : Json(Substitute(text, variables));
    }
    if (value.is_array()) {
        Json items = Json::array();
        for (const Json& item : value) {
            if (IsWanted(item, variables)) items.push_back(Fill(item, variables));
        }
        return items;
    }
    if (value.is_object()) {
        Json fields = Json::object();
        for (const auto& [name, field] : value.items()) {
            if (name != "each" && name != "when") fields[Substitute(name, variables)] = Fill(field, variables);
        }
        return fields;
    }
    return value;
}

std::vector<Json> Combinations(const Json& each) {
    // One empty combination to start from makes an entry without "each" appear once, while an
    // empty value list leaves none. Lists of 2 and 3 values give 2 * 3 = 6.
    std::vector<Json> combinations{Json::object()};
    for (const auto& [name, values] : each.items()) {
        std::vector<Json> longer;
        for (const Json& combination : combinations) {
            for (const Json& value : values) longer.emplace_back(combination)[name] = value;
        }
        combinations = std::move(longer);
    }
    return combinations;
}

}  // namespace

void ForEachEntry(const std::filesystem::path& folder, std::string_view suffix, const EntryVisitor& visit) {
    for (const auto& file : FindFiles(folder, suffix)) {
        const Json list = ReadJson(file);
        if (!list.is_array()) throw SourceError(file, "must be a list of entries");
        Blaming(file, [&] {
            for (const Json& entry : list) {
                for (const Json& variables : Combinations(entry.value("each", Json::object()))) {
                    if (IsWanted(entry, variables)) visit(Fill(entry, variables), file);
                }
            }
        });
    }
}

std::string Substitute(std::string text, const Json& variables) {
    // Backwards, so that what has been put in is never searched again.
    for (auto open = text.size(); open-- > 0;) {
        // Inner braces come first: with b = 1, "{a{b}}" turns into "{a1}", which is then looked
        // up.
        const auto close = text[open] == '{' ? text.find('}', open) : std::string::npos;
        if (close == std::string::npos) continue;
        if (const Json* value = Find(variables, text.substr(open + 1, close - open - 1))) {
            text.replace(open, close - open + 1, AsText(*value));
        }
    }
    return text;
}

std::string AsText(const Json& value) {
    return value.is_string() ? value.get<std::string>() : value.dump();
}

}  // namespace bake
