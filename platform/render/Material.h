#pragma once

#include "platform/engine/Math.h"

#include <nlohmann/json.hpp>

#include <map>
#include <string>
#include <string_view>

namespace render {

// Surface settings shared by the renderers that use it: named float, colour and texture
// properties. The main colour and main texture are the properties "_Color" and "_MainTex".
//
// Named materials (content/materials/<Name>.json) are shared: every renderer naming one draws with
// the same object, so a change to it shows on all of them. Renderer::material() gives a renderer
// its own copy instead.
class Material {
public:
    Material() = default;
    explicit Material(std::string name) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    engine::Color mainColor() const { return mainColor_; }
    void setMainColor(engine::Color color) { mainColor_ = color; }
    const std::string& mainTexture() const { return mainTexture_; }
    void setMainTexture(std::string texture) { mainTexture_ = std::move(texture); }

    // A property never set reads as 0, black and no texture.
    bool hasFloat(std::string_view property) const;
    float getFloat(std::string_view property) const;
    void setFloat(std::string_view property, float value);
    bool hasColor(std::string_view property) const;
    engine::Color getColor(std::string_view property) const;
    void setColor(std::string_view property, engine::Color color);
    std::string getTexture(std::string_view property) const;
    void setTexture(std::string_view property, std::string texture);

    const std::map<std::string, float, std::less<>>& floats() const { return floats_; }
    const std::map<std::string, engine::Color, std::less<>>& colors() const { return colors_; }

    // Reads { "mainColor": [r,g,b,a], "mainTexture": "Name", "floats": { "_SliceAmount": 0 },
    // "colors": { "_RimColor": [0,0,0,1] }, "textures": { … } }. False, with `error` set, on any
    // value of the wrong kind; nothing is changed then.
    bool read(const nlohmann::json& data, std::string& error);

private:
    std::string name_;
    engine::Color mainColor_ = engine::Color::white();
    std::string mainTexture_;
    std::map<std::string, float, std::less<>> floats_;
    std::map<std::string, engine::Color, std::less<>> colors_;
    std::map<std::string, std::string, std::less<>> textures_;
};

} // namespace render
