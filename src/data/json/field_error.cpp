#include "data/json/field_error.h"

#include <utility>

#include <fmt/format.h>

FieldError::FieldError(std::vector<std::string> where, std::string what)
    : std::runtime_error(fmt::format("{}{}{}", fmt::join(where, "/"), where.empty() ? "" : " ", what)),
      path(std::move(where)),
      problem(std::move(what)) {}

FieldError FieldError::Within(std::string_view name) const {
    std::vector<std::string> longer = path;
    longer.emplace(longer.begin(), name);
    return {std::move(longer), problem};
}
