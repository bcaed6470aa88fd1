/*
 * Holds a material's named properties and fills them from JSON. The main colour and main texture
 * have fields of their own, and the named accessors route "_Color" and "_MainTex" to them, so both
 * ways of access see one value. Reading works on a copy that replaces the material only once the
 * whole object has been accepted.
 */
#include "platform/render/Material.h"

#include <cmath>
#include <limits>

namespace render {

namespace {

constexpr std::string_view mainColorName = "_Color";
constexpr std::string_view mainTextureName = "_MainTex";

// The limit is tested as a double, before the narrowing to float: 1e39 is a valid JSON number but
// is refused here because a float cannot hold it.
bool isFloat(const nlohmann::json& v) {
    return v.is_number() && std::isfinite(v.get<double>()) &&
           std::fabs(v.get<double>()) <= double(std::numeric_limits<float>::max());
}

// Writes `out` only after every element has passed, so a refused colour leaves it as it was. Three
// elements get alpha 1.
bool readColor(const nlohmann::json& j, engine::Color& out) {
    if (!j.is_array() || j.size() < 3 || j.size() > 4) return false;
    for (const auto& v : j)
        if (!isFloat(v)) return false;
    out = {j[0].get<float>(), j[1].get<float>(), j[2].get<float>(), j.size() == 4 ? j[3].get<float>() : 1.0f};
    return true;
}

} // namespace

bool Material::hasFloat(std::string_view property) const {
    return floats_.find(property) != floats_.end();
}

// The maps' transparent comparator lets find() take the string_view without building a string. An
// unset property and one set to 0 both read as 0; hasFloat() tells them apart.
float Material::getFloat(std::string_view property) const {
    auto it = floats_.find(property);
    return it == floats_.end() ? 0 : it->second;
}

void Material::setFloat(std::string_view property, float value) {
    floats_[std::string(property)] = value;
}

// The main colour always has a value, so "_Color" is reported even when nobody has set it.
bool Material::hasColor(std::string_view property) const {
    return property == mainColorName || colors_.find(property) != colors_.end();
}

engine::Color Material::getColor(std::string_view property) const {
    if (property == mainColorName) return mainColor_;
    auto it = colors_.find(property);
    // Unset colours have alpha 0 as well, so they are transparent black.
    return it == colors_.end() ? engine::Color{0, 0, 0, 0} : it->second;
}

void Material::setColor(std::string_view property, engine::Color color) {
    if (property == mainColorName)
        mainColor_ = color;
    else
        colors_[std::string(property)] = color;
}

std::string Material::getTexture(std::string_view property) const {
    if (property == mainTextureName) return mainTexture_;
    auto it = textures_.find(property);
    return it == textures_.end() ? std::string() : it->second;
}

void Material::setTexture(std::string_view property, std::string texture) {
    if (property == mainTextureName)
        mainTexture_ = std::move(texture);
    else
        textures_[std::string(property)] = std::move(texture);
}

bool Material::read(const nlohmann::json& data, std::string& error) {
    if (!data.is_object()) {
        error = "a material is a JSON object";
        return false;
    }
    // Starting from the current values means that properties the JSON does not mention keep
    // theirs, and so does the name.
    Material next = *this;
    // nlohmann::json visits object keys in sorted order. If a colour is given both ways,
    // "mainColor" comes after "colors" and wins; for textures, "textures" comes after
    // "mainTexture", so its "_MainTex" wins.
    for (const auto& [key, value] : data.items()) {
        if (key == "mainColor") {
            if (!readColor(value, next.mainColor_)) {
                error = "\"mainColor\" must be [r, g, b] or [r, g, b, a]";
                return false;
            }
        } else if (key == "mainTexture") {
            if (!value.is_string()) {
                error = "\"mainTexture\" must be a texture name";
                return false;
            }
            next.mainTexture_ = value.get<std::string>();
        } else if (key == "floats" || key == "colors" || key == "textures") {
            if (!value.is_object()) {
                error = "\"" + key + "\" must be an object of named properties";
                return false;
            }
            for (const auto& [property, v] : value.items()) {
                engine::Color color;
                // Each test pairs the group with its value type, so a mismatch such as a string
                // under "floats" falls through to the error. The setters also route the main
                // properties to their fields.
                if (key == "floats" && isFloat(v))
                    next.setFloat(property, v.get<float>());
                else if (key == "colors" && readColor(v, color))
                    next.setColor(property, color);
                else if (key == "textures" && v.is_string())
                    next.setTexture(property, v.get<std::string>());
                else {
                    error = "property \"" + property + "\" in \"" + key + "\" has the wrong kind of value";
                    return false;
                }
            }
        } else if (key != "format") {
            // A misspelt key fails the whole read instead of being skipped; "format" is accepted
            // but its value is not looked at.
            error = "unknown key \"" + key + "\"";
            return false;
        }
    }
    *this = std::move(next);
    return true;
}

} // namespace render
