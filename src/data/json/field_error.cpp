/*
 * Words errors and changes as the path's names joined by slashes, then the problem, with a
 * holder's name put in front each time an error is passed outwards.
 */
#include "data/json/field_error.h"

#include <utility>

#include <fmt/format.h>

#include "engine/core/excerpt.h"

namespace {

/// The names may come from a file that anyone can write.
std::string PathText(const std::vector<std::string>& where) {
    std::vector<std::string> shown;
    for (const std::string& name : where) shown.push_back(engine::Excerpt(name));
    return fmt::format("{}", fmt::join(shown, "/"));
}

std::string Said(const std::vector<std::string>& where, const std::string& what) {
    return fmt::format("{}{}{}", PathText(where), where.empty() ? "" : " ", what);
}

}  // namespace

FieldError::FieldError(std::vector<std::string> where, std::string what)
    : std::runtime_error(Said(where, what)), path(std::move(where)), problem(std::move(what)) {}

FieldError FieldError::Within(std::string_view name) const {
    std::vector<std::string> longer = path;
    // An error at "lv" passed out through "3" and then "items" ends with the path "items/3/lv".
    longer.emplace(longer.begin(), name);
    return {std::move(longer), problem};
}

std::string FieldChange::Text() const {
    // With "5000000000" as the value read, the text is "money 5000000000 is brought to
    // 2147483647".
    return Said(path, was.empty() ? change : was + " " + change);
}
