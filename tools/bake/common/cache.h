#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace bake {

/// A fingerprint of everything that a result depends on.
class Hash {
public:
    Hash& Add(std::string_view bytes);
    Hash& Add(double number);
    const std::string& Hex() const { return hex; }

private:
    std::string hex;
};

/// Finished results on disk, by the hash of their inputs; any number of threads and processes may share a folder.
class Cache {
public:
    explicit Cache(std::filesystem::path folder) : folder(std::move(folder)) {}

    /// The bytes stored for `inputs`, made and stored first if there are none.
    std::string Fetch(const Hash& inputs, const std::function<std::string()>& make) const;
    /// Deletes the results that no bake has asked for in a month.
    void Prune() const;

private:
    std::filesystem::path folder;
};

}  // namespace bake
