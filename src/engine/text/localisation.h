#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/string_map.h"
#include "engine/core/world.h"

namespace engine {

/// The game's words, by term, in the current language.
class Localisation {
public:
    Localisation();

    /// A missing term is logged as an error, once, and stands for itself.
    const std::string& Translate(std::string_view term);
    bool Has(std::string_view term) const { return terms.contains(term); }

    /// Languages go by their own names, such as "English".
    const std::string& Language() const;
    void SetLanguage(std::string_view name);
    /// The language that the system's locale asks for; English if the game does not speak it.
    const std::string& CurrentRegion() const;
    /// Goes up at every change of language.
    int Revision() const { return revision; }

private:
    struct LanguageInfo {
        std::string name;
        std::string locale;
    };

    void ReadTerms(const std::string& path);
    std::size_t RegionIndex() const;

    std::vector<LanguageInfo> languages;
    StringMap<std::vector<std::string>> terms;
    /// The terms that were asked for in vain, each standing for itself.
    StringMap<std::string> missing;
    std::size_t current = 0;
    int revision = 0;
};

inline Localisation& Words() {
    return WorldState<Localisation>();
}

inline const std::string& Translate(std::string_view term) {
    return Words().Translate(term);
}

}  // namespace engine
