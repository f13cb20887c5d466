#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

/// A piece of text from outside, fit to quote in a message of one line: no more than `most` of its bytes, cut where
/// a character ends and followed by "…" when anything is left out, with its control characters escaped.
std::string Excerpt(std::string_view text, std::size_t most = 40);

}  // namespace engine
