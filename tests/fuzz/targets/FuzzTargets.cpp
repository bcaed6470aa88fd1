/*
 * Holds the table of fuzz targets and the functions behind it, each of which hands one input to
 * one loader. A caller gets a Target from targets() or find(), which also registers the engine
 * types on first use, then calls run with the bytes. Loaders that need a file get it through the
 * scratch folder, under a fixed name that the next input overwrites. A refused input simply
 * returns; a broken promise calls std::abort, which ends the process, so neither driver can
 * mistake it for a refusal. seedFiles() and corpusFolder() tell the drivers where starting inputs
 * lie.
 */
#include "FuzzTargets.h"

#include "FuzzProbe.h"
#include "FuzzScratch.h"

#include "ads/StoreSettings.h"
#include "app/RegisterAll.h"
#include "framework/SoundHandler.h"
#include "platform/anim/AnimationLibrary.h"
#include "platform/audio/WavFile.h"
#include "platform/engine/InputTimeline.h"
#include "platform/engine/JsonFile.h"
#include "platform/engine/Log.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/testing/World.h"
#include "platform/mesh/MeshLibrary.h"
#include "platform/nav/NavBakeFile.h"
#include "platform/packages/richtext/LinkMarkup.h"
#include "platform/render/Material.h"
#include "platform/services/ads/Network.h"
#include "platform/terrain/Terrain.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#ifndef SUNDOWN_FUZZ_CORPUS_DIR
// A relative fallback, resolved against the working directory; the build can define another path.
#define SUNDOWN_FUZZ_CORPUS_DIR "tests/fuzz/corpus"
#endif

namespace fuzz {
namespace fs = std::filesystem;

namespace {

// A loader that reads its file through the content folder gets a content folder of its own.
engine::testing::WorldOptions scratchContent() {
    engine::testing::WorldOptions options;
    // This is the folder writeScratch reaches through paths that begin with "content/", so the two
    // spellings must stay in step.
    options.contentDir = scratchFolder() / "content";
    fs::create_directories(options.contentDir);
    return options;
}

void registerTypesOnce() {
    // The static's initialiser runs the lambda once per process, however often the function is
    // called.
    static bool done = [] {
        // Loaders log what they refuse; thousands of runs a second would flood the terminal.
        // SUNDOWN_FUZZ_VERBOSE=1 shows it, for looking into one input.
        engine::Log::setQuiet(!std::getenv("SUNDOWN_FUZZ_VERBOSE"));
        // Every type of the game, so the game's own scenes load and run as seeds.
        app::registerAllTypes();
        registerProbeTypes();
        return true;
    }();
    (void)done;
}

// The loaders, each fed the input as its file.

void preferences(std::string_view input) {
    const fs::path folder = scratchFolder() / "prefs";
    std::error_code ec;
    // Clears what the previous input and its save() left behind, so the outcome depends on this
    // input alone.
    fs::remove_all(folder, ec);
    writeScratch("prefs/prefs.json", input);
    writeScratch("prefs/prefs.json.bak", input);
    engine::Preferences prefs(folder);
    (void)prefs.getInt("CurrentLevelNo");
    (void)prefs.getFloat("Sound");
    (void)prefs.getString("Name");
    // Set after the reads, so the reads see the input's own values and the save has a known value
    // to check.
    prefs.setInt("CurrentLevelNo", 7);
    if (!prefs.save()) std::abort();
    // What was saved reads back, whatever the file held before.
    if (engine::Preferences(folder).getInt("CurrentLevelNo") != 7) std::abort();
}

void scene(std::string_view input) {
    engine::testing::WorldOptions options;
    options.contentDir = contentFolder(); // templates come from the game's content
    engine::testing::World world(options);
    app::installSystems(world.engine(), true);
    std::string errors;
    if (world.loadScene(input, &errors, "FuzzScene"))
        world.steps(3);
    else if (std::getenv("SUNDOWN_FUZZ_VERBOSE"))
        std::fprintf(stderr, "refused: %s\n", errors.c_str());
}

void buildList(std::string_view input) {
    engine::SceneManager scenes;
    std::string error;
    if (scenes.loadBuildList(writeScratch("build.json", input), error))
        for (const std::string& name : scenes.buildList())
            (void)scenes.buildIndexOf(name);
}

void inputTimeline(std::string_view input) {
    std::string error;
    auto timeline = engine::InputTimeline::parse(std::string(input), error);
    if (!timeline) return;
    engine::Input state;
    // Feeds at 0, 0.25 and so on up to 3.75, so a timeline that never finishes still ends after 16
    // calls.
    for (double at = 0; at < 4 && !timeline->finished(); at += 0.25)
        timeline->feed(state, at);
}

void settings(std::string_view input) {
    // Load() is given no path: the World's content folder is what leads it to the file written
    // next.
    engine::testing::World world(scratchContent());
    writeScratch("content/settings.json", input);
    (void)StoreSettings::Load();
    (void)StoreSettings::Address("PRIVACY_POLICY_URL");
}

void adNetwork(std::string_view input) {
    engine::testing::World world(scratchContent());
    writeScratch("content/ads/network.json", input);
    // Installed only once the file is in place, then stepped so the network also runs with what it
    // read.
    ads::installNetwork(world.engine());
    world.steps(2);
}

void material(std::string_view input) {
    std::string error;
    auto json = engine::JsonFile::parse(input, "materials/Fuzz.json", error);
    if (!json) return;
    render::Material material("Fuzz");
    // The colour below is asked for whatever read() made of the JSON, so a half-filled material is
    // exercised too.
    material.read(*json, error);
    (void)material.getColor("_RimColor");
}

void soundList(std::string_view input) {
    engine::testing::World world(scratchContent());
    writeScratch("content/resources/FuzzSounds.json", input);
    (void)SoundHandler::Load("FuzzSounds");
}

void animationClip(std::string_view input) {
    engine::testing::World world(scratchContent());
    writeScratch("content/animations/Fuzz.json", input);
    std::string error;
    auto clip = anim::AnimationLibrary::current().clip("Fuzz", error);
    if (!clip) return;
    int events = 0;
    // Covers a time before the start, the start itself and one far past any ordinary end. With 0
    // as the other bound, the event range is backwards for -1 and empty for 0.
    for (float at : {-1.0f, 0.0f, 0.5f, 3.0f, 1e6f}) {
        (void)clip->wrap(at);
        clip->forEachEvent(0, at, true, [&](const auto&) { ++events; });
    }
}

void animationController(std::string_view input) {
    // Its clips come from the game's content.
    engine::testing::WorldOptions options;
    options.contentDir = contentFolder();
    engine::testing::World world(options);
    std::string error;
    (void)anim::AnimationLibrary::current().addController("Fuzz", input, error);
}

void mesh(std::string_view input) {
    engine::testing::World world(scratchContent());
    writeScratch("content/meshes/Fuzz.json", input);
    // Every input uses the same folder and name, so without this the second input would be given
    // the first one's mesh.
    mesh::MeshLibrary::clear(); // the library keeps what it built by folder and name
    if (auto built = mesh::MeshLibrary::get("Fuzz"))
        for (std::uint32_t index : built->indices)
            if (index >= built->positions.size()) std::abort();
    mesh::MeshLibrary::clear();
}

void heightmap(std::string_view input) {
    engine::testing::World world(scratchContent());
    writeScratch("content/terrain/Fuzz.png", input);
    engine::GameObject& ground = world.create("Ground");
    ground.setActive(false); // built here, by hand, without a collider
    terrain::Terrain& land = ground.addComponent<terrain::Terrain>();
    land.resolution = 33;
    land.collider = false;
    land.heightmap = "Fuzz";
    // Comes after the fields above, which it builds from. The height must be finite afterwards
    // even when the picture was refused.
    land.rebuild();
    if (!std::isfinite(land.heightAt(10, -20))) std::abort();
}

void linkMarkup(std::string_view input) {
    richtext::LinkMarkup markup;
    std::string error;
    const bool parsed = richtext::LinkMarkup::parse(input, markup, error);
    if (!parsed && markup.shown != input) std::abort(); // refused text is shown as written
    // Checked after a refusal as well. A link may be empty or end at the text's end: in 5
    // characters, 0 to 5 passes and 2 to 6 aborts.
    for (const richtext::LinkSpan& link : markup.links)
        if (link.begin > link.end || link.end > markup.shown.size()) std::abort();
}

void wav(std::string_view input) {
    // A view of the input, not a copy, so it is valid only while the input is.
    auto bytes = std::span(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
    audio::WavReadResult result = audio::WavFile::parse(bytes, "Fuzz");
    if (result) (void)audio::WavFile::encode(*result.clip);
}

// The bake's own checksum (FNV-1a with the bake format's offset), so mutated bakes get past it.
std::uint64_t bakeChecksum(std::string_view bytes) {
    std::uint64_t h = 1469598103934665603ull;
    for (char c : bytes) {
        // The cast matters where char is signed: byte 0xFF would otherwise widen to all ones and
        // flip the upper bits of the hash too. The multiplication wraps modulo 2^64 by design.
        h ^= static_cast<unsigned char>(c);
        h *= 1099511628211ull;
    }
    return h;
}

void navBake(std::string_view input) {
    std::string error;
    (void)nav::NavBakeFile::parse(std::string(input), "scenes/Fuzz.nav", error);
    // A hostile file carries a checksum that matches: read the input as one too.
    if (input.size() < sizeof(std::uint64_t)) return;
    // The last 8 bytes give way to the checksum, so the length stays the same: of 100 bytes, 92
    // are kept and hashed. An input of exactly 8 bytes becomes an empty body with its checksum.
    std::string sealed(input.substr(0, input.size() - sizeof(std::uint64_t)));
    const std::uint64_t sum = bakeChecksum(sealed);
    sealed.append(reinterpret_cast<const char*>(&sum), sizeof sum);
    if (auto tiles = nav::NavBakeFile::parse(sealed, "scenes/Fuzz.nav", error)) (void)tiles;
}

} // namespace

// Each row gives a name, a function and seed patterns relative to the content folder; with no
// patterns, only the corpus supplies inputs. The name also serves as corpus folder and test name,
// so keep it to letters, digits and underscores, and unique, as find() returns the first match.
const std::vector<Target>& targets() {
    static const std::vector<Target> table = {
        {"preferences", preferences, {}},
        {"scene", scene, {"scenes/*.json", "templates/*.json"}},
        {"buildlist", buildList, {"build.json"}},
        {"timeline", inputTimeline, {}},
        {"settings", settings, {"settings.json"}},
        {"adnetwork", adNetwork, {"ads/*.json"}},
        {"material", material, {"materials/*.json"}},
        {"soundlist", soundList, {"resources/SoundHandler.json"}},
        {"clip", animationClip, {"animations/*.json"}},
        {"controller", animationController, {"animators/*.json"}},
        {"mesh", mesh, {"meshes/*.json"}},
        {"heightmap", heightmap, {"terrain/*.png"}},
        {"linkmarkup", linkMarkup, {}},
        {"wav", wav, {"sounds/Button.wav", "sounds/BowDraw.wav"}},
        {"navbake", navBake, {"scenes/*.nav"}},
    };
    // Done here because find() also comes through this function, so a target obtained from either
    // has its types registered before it runs.
    static const bool registered = (registerTypesOnce(), true);
    (void)registered;
    return table;
}

// Returns null for an unknown name. Otherwise the pointer stays valid until exit, as the table is
// static and constant.
const Target* find(std::string_view name) {
    for (const Target& t : targets())
        if (name == t.name) return &t;
    return nullptr;
}

std::vector<fs::path> seedFiles(const Target& target, const fs::path& contentDir) {
    std::vector<fs::path> files;
    for (const std::string& pattern : target.seeds) {
        const fs::path relative(pattern);
        const std::string name = relative.filename().string();
        // Only the first star in the file name is a wildcard; the folder part is taken literally.
        const auto star = name.find('*');
        const fs::path folder = contentDir / relative.parent_path();
        if (star == std::string::npos) {
            // A named seed that doesn't exist is passed over without an error.
            if (fs::is_regular_file(contentDir / relative)) files.push_back(contentDir / relative);
            continue;
        }
        // If the folder can't be opened, the iterator starts at its end and the pattern adds
        // nothing.
        std::error_code ec;
        for (const auto& entry : fs::directory_iterator(folder, ec)) {
            const std::string candidate = entry.path().filename().string();
            // The length test must come first: it keeps the subtraction below from wrapping and
            // the parts around the star from overlapping. For "*.json", "abc" fails it (4 < 6),
            // while "a.json" passes and its last 5 characters are compared with ".json".
            if (entry.is_regular_file() && candidate.size() + 1 >= name.size() &&
                candidate.compare(0, star, name, 0, star) == 0 &&
                candidate.compare(candidate.size() - (name.size() - star - 1), std::string::npos, name,
                                  star + 1) == 0)
                files.push_back(entry.path());
        }
    }
    // Directory order is unspecified; sorting gives the same sequence on every run.
    std::sort(files.begin(), files.end());
    return files;
}

fs::path corpusFolder(const Target& target) {
    return fs::path(SUNDOWN_FUZZ_CORPUS_DIR) / target.name;
}

fs::path contentFolder() {
    return engine::Assets::defaultContentDir();
}

} // namespace fuzz
