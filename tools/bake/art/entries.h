#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "common/json_file.h"

namespace bake {

using EntryVisitor = std::function<void(const Json& entry, const std::filesystem::path& file)>;

/// Visits the entries of every list file below `folder` whose name ends in `suffix`: each one once for every
/// combination of its `each` variables, with these filled in and without the items whose `when` does not hold.
void ForEachEntry(const std::filesystem::path& folder, std::string_view suffix, const EntryVisitor& visit);

/// Replaces `{name}` and `{name.field}` by the values in the object `variables`; other braces stay.
std::string Substitute(std::string text, const Json& variables);

/// A string as it stands, anything else as JSON.
std::string AsText(const Json& value);

}  // namespace bake
