#pragma once

#include <filesystem>
#include <string>

#include <pugixml.hpp>

#include "art/geometry.h"
#include "common/cache.h"

namespace bake {

/// One SVG file, read and measured.
class Drawing {
public:
    explicit Drawing(const std::filesystem::path& source);

    /// An attribute of the root element.
    std::string Attribute(const char* name, const std::string& fallback = {}) const;
    /// Draws the content, restyled by the style sheet `palette`, on a context whose target is an image.
    void Paint(cairo_t* context, const Transform& toPixels, const std::string& palette) const;

    std::filesystem::path file;
    Hash hash;
    Box viewBox;
    /// From the file's own coordinates to art px.
    Transform toArt;

private:
    pugi::xml_document document;
};

}  // namespace bake
