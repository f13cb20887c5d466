/*
 * Parses an SVG file, measures it and draws it through librsvg. The constructor hashes the raw
 * text, takes the view box and the scale to art px, and throws if the file cannot be parsed or has
 * no positive size. Paint leaves the parsed document alone: it copies the root into a wrapper with
 * a placing transform and the palette and renders that, so one Drawing can be painted again with
 * another palette.
 */
#include "art/drawing.h"

#include <algorithm>
#include <memory>
#include <sstream>
#include <string_view>

#include <fmt/core.h>
#include <librsvg/rsvg.h>

#include "common/error.h"
#include "common/files.h"

namespace bake {
namespace {

void Set(pugi::xml_node element, const char* name, const std::string& value) {
    // Appending alone would leave two attributes of the same name, which is not valid XML.
    element.remove_attribute(name);
    element.append_attribute(name) = value.c_str();
}

void SetSize(pugi::xml_node element, const Box& box) {
    Set(element, "x", fmt::format("{}", box.x));
    Set(element, "y", fmt::format("{}", box.y));
    Set(element, "width", fmt::format("{}", box.width));
    Set(element, "height", fmt::format("{}", box.height));
    Set(element, "viewBox", fmt::format("{} {} {} {}", box.x, box.y, box.width, box.height));
}

}  // namespace

Drawing::Drawing(const std::filesystem::path& source) : file(source) {
    const std::string text = ReadFile(file);
    hash.Add(text);
    // By default pugixml drops text made up only of white space, which can matter between pieces
    // of SVG text.
    const auto parsed = document.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_ws_pcdata);
    if (!parsed) {
        const auto line = 1 + std::ranges::count(std::string_view(text).substr(0, parsed.offset), '\n');
        throw SourceError(file, fmt::format("line {}: {}", line, parsed.description()));
    }
    const auto root = document.child("svg");
    // Without an svg root the attribute is empty and so is the list, which the count below
    // catches.
    const auto view = Blaming(file, [&] { return ParseNumbers(Attribute("viewBox")); });
    if (view.size() != 4) throw SourceError(file, "needs an <svg> root with a viewBox of four numbers");
    viewBox = {view[0], view[1], view[2], view[3]};
    // A missing width or height falls back to the view box. With width 64 and a view box 128 wide,
    // the scale to art px is 0.5.
    const double width = root.attribute("width").as_double(viewBox.width);
    const double height = root.attribute("height").as_double(viewBox.height);
    if (std::min({width, height, viewBox.width, viewBox.height}) <= 0) throw SourceError(file, "has no size");
    toArt = Transform::Scaling(width / viewBox.width, height / viewBox.height);
}

std::string Drawing::Attribute(const char* name, const std::string& fallback) const {
    return document.child("svg").attribute(name).as_string(fallback.c_str());
}

void Drawing::Paint(cairo_t* context, const Transform& toPixels, const std::string& palette) const {
    cairo_surface_t* target = cairo_get_target(context);
    const RsvgRectangle viewport{0, 0, static_cast<double>(cairo_image_surface_get_width(target)),
                                 static_cast<double>(cairo_image_surface_get_height(target))};

    // Each layer is a document of its own, so neither ids nor style rules can leak from one into another. Inside it
    // the file stays a nested <svg>, which keeps its percentages and inherited attributes as they were drawn.
    pugi::xml_document wrapper;
    auto page = wrapper.append_child("svg");
    Set(page, "xmlns", "http://www.w3.org/2000/svg");
    SetSize(page, {0, 0, viewport.width, viewport.height});
    auto placement = page.append_child("g");
    Set(placement, "transform", toPixels.ToSvg());
    auto content = placement.append_copy(document.child("svg"));
    // Placed at its own view box, the nested svg scales by 1, so `toPixels` has to start from the
    // file's own coordinates, not from art px.
    SetSize(content, viewBox);
    // A nested svg clips at its edge by default, which would cut off what reaches beyond the view
    // box.
    Set(content, "overflow", "visible");
    page.append_child("style").text() = palette.c_str();
    std::ostringstream stream;
    wrapper.save(stream, "", pugi::format_raw);

    const std::string_view text = stream.view();
    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error), g_object_unref);
    if (!handle || !rsvg_handle_render_document(handle.get(), context, &viewport, &error)) {
        const std::unique_ptr<GError, decltype(&g_error_free)> owned(error, g_error_free);
        throw SourceError(file, owned->message);
    }
}

}  // namespace bake
