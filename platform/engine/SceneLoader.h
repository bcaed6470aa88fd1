#pragma once

#include "platform/engine/Assets.h"
#include "platform/engine/TypeInfo.h"

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace engine {

class Engine;
class GameObject;
class Scene;
class Transform;

// A scene file read and, once validated, with its templates expanded: ready to be created.
struct SceneData {
    std::string name;
    std::string file;
    Json root;
};

// Reads, validates and creates scene files and templates.
//
// Validation covers the whole file before anything is created: malformed JSON, a wrong format
// version, unknown component types, fields, methods and keys, wrong value types, references that
// name no object, scene events whose method or argument does not fit, and nesting or size over the
// limits. Every error names the file, the object path and the field; any error refuses the load.
class SceneLoader {
public:
    static constexpr int formatVersion = 1;
    static constexpr int maximumDepth = 64;
    static constexpr std::size_t maximumObjects = 200000;
    static constexpr std::uintmax_t maximumFileBytes = 64u * 1024u * 1024u;
    // Arrays and objects inside one another in one file: each object level takes two (the object and
    // its "children" list), and fields need a few more.
    static constexpr int maximumJsonDepth = 2 * maximumDepth + 16;

    // "scenes/<name>.json", the file of a scene under the content folder.
    static std::string fileOf(const std::string& name);
    // The text of content/scenes/<name>.json; empty with `error` when missing, not a file,
    // unreadable or over the size limit.
    static std::optional<std::string> readText(const Assets& assets, const std::string& name,
                                               std::string& error);
    // content/scenes/<name>.json, read and parsed.
    static std::unique_ptr<SceneData> read(const Assets& assets, const std::string& name, std::string& error);
    // Parses a scene's text; `name` names it in errors and becomes its name and file.
    static std::unique_ptr<SceneData> parse(const std::string& text, const std::string& name,
                                            std::string& error);
    // Expands templates and checks everything; null with every error (one a line) when refused.
    static std::unique_ptr<SceneData> validate(std::unique_ptr<SceneData> data, const Assets& assets,
                                               std::string& error);

    // Creates a validated scene, makes it the active one (the old one is unloaded) and runs it.
    static void replaceActive(Engine& engine, const SceneData& data, int buildIndex);
    // Creates the objects of a validated scene into `scene` without activating them.
    static void build(const SceneData& data, Scene& scene);

    // The template content/templates/<name>.json as a stored, never-active object (built on first
    // use); null, with a logged error, if it is missing or invalid.
    static GameObject* templateObject(const std::string& name);

    // Copies an object and its subtree into `scene` under `parent`; references inside the subtree
    // point at the copies. The copy is activated at the end if it and its parent chain are active.
    static GameObject& clone(const GameObject& original, Scene& scene, Transform* parent);
};

} // namespace engine
