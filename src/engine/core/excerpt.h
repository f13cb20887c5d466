#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

/// A piece of text from outside, fit to quote in a message of one line: no more than `most` of its bytes, cut where
/// a character ends and followed by "…" when anything is left out. Control characters, those of Latin-1 among them,
/// are escaped, and so is every byte that is not part of a character in UTF-8.
std::string Excerpt(std::string_view text, std::size_t most = 40);

/// The whole of such a text, escaped the same way: for a path, say, which is quoted as it stands.
std::string Printable(std::string_view text);

}  // namespace engine
