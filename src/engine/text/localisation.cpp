/*
 * Reads the languages and terms from a JSON file, starts in the language of the system's locale
 * and looks terms up in the current one. A language's place in the list is also the place of its
 * text within each term, so the two orders in the file have to agree.
 */
#include "engine/text/localisation.h"

#include <algorithm>
#include <filesystem>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/core/console.h"
#include "engine/store/assets.h"
#include "engine/store/files.h"

namespace engine {
namespace {

constexpr std::string_view kFallbackLocale = "en";

}  // namespace

Localisation::Localisation() {
    const std::string path = Assets::PathOf("terms.json");
    if (std::filesystem::exists(path)) ReadTerms(path);
    // `current` indexes this list unchecked, so it has to hold at least one language, even when
    // the file is absent or faulty.
    if (languages.empty()) languages.push_back({"English", std::string(kFallbackLocale)});
    current = RegionIndex();
}

void Localisation::ReadTerms(const std::string& path) {
    try {
        // A key that is not there throws as a syntax error does; languages that were read before
        // the fault are kept.
        const auto file = nlohmann::json::parse(ReadFile(path));
        for (const auto& language : file.at("languages")) {
            languages.push_back({language.at("name"), language.at("locale")});
        }
        for (const auto& [term, texts] : file.at("terms").items())
            terms.emplace(term, texts.get<std::vector<std::string>>());
    } catch (const std::exception& error) {
        console::Error(fmt::format("Cannot read {}: {}", path, error.what()));
    }
}

const std::string& Localisation::Translate(std::string_view term) {
    const auto found = terms.find(term);
    // A term with too few texts counts as missing: with two texts, the third language gets the
    // term itself.
    if (found != terms.end() && current < found->second.size()) return found->second[current];
    const auto [entry, fresh] = missing.try_emplace(std::string(term), term);
    if (fresh) console::Error(fmt::format("The term \"{}\" is not in terms.json", term));
    return entry->second;
}

const std::string& Localisation::Language() const {
    return languages[current].name;
}

void Localisation::SetLanguage(std::string_view name) {
    const auto found = std::ranges::find(languages, name, &LanguageInfo::name);
    if (found == languages.end()) {
        if (!terms.empty()) console::Error(fmt::format("The language \"{}\" is not in terms.json", name));
        return;
    }
    const auto index = static_cast<std::size_t>(found - languages.begin());
    // Choosing the current language again leaves the revision as it is.
    if (std::exchange(current, index) != index) ++revision;
}

const std::string& Localisation::CurrentRegion() const {
    return languages[RegionIndex()].name;
}

std::size_t Localisation::RegionIndex() const {
    const std::string_view locale = World::Current().Settings().locale;
    // A locale of "pt_BR.UTF-8" is cut to "pt", and one without a separator is taken whole. If
    // neither it nor English is listed, the first language serves.
    for (const std::string_view wanted : {locale.substr(0, locale.find_first_of("_-.@")), kFallbackLocale}) {
        const auto found = std::ranges::find(languages, wanted, &LanguageInfo::locale);
        if (found != languages.end()) return static_cast<std::size_t>(found - languages.begin());
    }
    return 0;
}

}  // namespace engine
