/*
 * Keeps results in files named by the hash of their inputs; Fetch renews a file's date and Prune
 * deletes by it.
 */
#include "common/cache.h"

#include <chrono>
#include <memory>

#include <fmt/core.h>
#include <glib.h>

#include "common/files.h"

namespace bake {

namespace fs = std::filesystem;

Hash& Hash::Add(std::string_view bytes) {
    const std::unique_ptr<GChecksum, decltype(&g_checksum_free)> sum(g_checksum_new(G_CHECKSUM_SHA1), g_checksum_free);
    // Hashing the previous digest along with the new bytes makes order and boundaries count: "ab",
    // "c" differs from "a", "bc", and even an empty string changes the result.
    for (const std::string_view part : {std::string_view(hex), bytes}) {
        g_checksum_update(sum.get(), reinterpret_cast<const guchar*>(part.data()), std::ssize(part));
    }
    hex = g_checksum_get_string(sum.get());
    return *this;
}

Hash& Hash::Add(double number) {
    return Add(fmt::format("{}", number));
}

std::string Cache::Fetch(const Hash& inputs, const std::function<std::string()>& make) const {
    const fs::path file = folder / inputs.Hex();
    // Renewing the date both finds the entry and saves it from the next pruning.
    std::error_code absent;
    fs::last_write_time(file, fs::file_time_type::clock::now(), absent);
    if (!absent) return ReadFile(file);
    std::string bytes = make();
    WriteFile(file, bytes);
    return bytes;
}

void Cache::Prune() const {
    const auto limit = fs::file_time_type::clock::now() - std::chrono::days(30);
    for (const auto& file : FindFiles(folder, "")) {
        std::error_code gone;
        // On failure the date returned is the earliest possible, which would pass as old, hence
        // the check of `gone`.
        if (fs::last_write_time(file, gone) < limit && !gone) fs::remove(file, gone);
    }
}

}  // namespace bake
