#pragma once

#include <filesystem>

namespace bake {

/// Renders music/*.abc and sound/*.sounds below `sourceAssets` into Ogg files and their list, sounds.json.
/// Throws a SourceError that names the source to mend.
void BakeSounds(const std::filesystem::path& sourceAssets, const std::filesystem::path& output,
                const std::filesystem::path& cache);

}  // namespace bake
