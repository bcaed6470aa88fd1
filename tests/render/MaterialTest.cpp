/*
 * Checks how renderers share, copy and receive materials, what the library returns for bad names
 * and files, how scene files refer to materials, and which camera counts as the main one. The
 * fixture writes material files to a temporary folder, starts a world on that folder and installs
 * rendering; tests then fetch materials by name from the current library. Renderers given the same
 * name hold one object until one of them calls material(), which gives it its own copy, so the
 * order of such calls decides who sees a later change.
 */
#include "platform/engine/GameObject.h"
#include "platform/engine/testing/World.h"
#include "platform/render/Camera.h"
#include "platform/render/MaterialLibrary.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RegisterRenderTypes.h"
#include "platform/render/RenderSystem.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

// A world whose content folder holds a few materials written by the test.
class Materials : public ::testing::Test {
protected:
    // options() runs while the members are still being initialised, so the files are on disk
    // before the world is constructed.
    Materials() : world(options()) {
        render::registerRenderTypes();
        render::install(world.engine());
    }

    engine::testing::WorldOptions options() {
        std::filesystem::create_directories(content.path() / "materials");
        write("Outlaw", R"({ "mainColor": [0.5, 0.3, 0.2, 1], "mainTexture": "OutlawSkin",
                            "colors": { "_RimColor": [0, 0, 0, 1] } })");
        write("Dissolve", R"({ "floats": { "_SliceAmount": 0 } })");
        // A string where the colour's numbers belong.
        write("Broken", R"({ "mainColor": "brown" })");
        // 1e400 is beyond even a double, whose largest value is about 1.8e308.
        write("Overflowing", R"({ "mainColor": [1e400, 0, 0] })");
        // Both numbers fit a double but not a float, which ends near 3.4e38, so they can go wrong
        // only when narrowed.
        write("TooBright", R"({ "mainColor": [1e300, 0, 0], "floats": { "_SliceAmount": 1e39 } })");
        engine::testing::WorldOptions o;
        o.contentDir = content.path();
        return o;
    }
    void write(const std::string& name, const std::string& text) {
        // The temporary stream closes at the end of the statement, so the file is complete when
        // write() returns.
        std::ofstream(content.path() / "materials" / (name + ".json")) << text;
    }
    render::MeshRenderer& renderer(const char* name, const char* material) {
        auto& r = world.create(name).addComponent<render::MeshRenderer>();
        r.setSharedMaterial(render::MaterialLibrary::current().get(material));
        return r;
    }

    // Must stay declared before the world: members are initialised in this order, and options()
    // uses the folder to build the world. Destruction runs the other way, so the world goes before
    // its folder.
    engine::testing::TempDir content;
    engine::testing::World world;
};

TEST_F(Materials, SharedMaterialChangesShowOnEveryUserButAnOwnCopyStaysApart) {
    auto& a = renderer("A", "Outlaw");
    auto& b = renderer("B", "Outlaw");
    auto& c = renderer("C", "Outlaw");
    ASSERT_EQ(a.sharedMaterial(), b.sharedMaterial());
    EXPECT_EQ(a.sharedMaterial()->mainTexture(), "OutlawSkin");

    // c takes its own copy first; a later flash on the shared material does not reach it.
    c.material().setFloat("_SliceAmount", 0.5f);
    a.sharedMaterial()->setColor("_RimColor", engine::Color::white());
    EXPECT_EQ(b.sharedMaterial()->getColor("_RimColor"), engine::Color::white());
    // Black is the value from the Outlaw file, which c copied before the shared material turned
    // white.
    EXPECT_EQ(c.sharedMaterial()->getColor("_RimColor"), engine::Color::black());
    EXPECT_TRUE(c.hasOwnMaterial());
    // The copy is made once: asking again hands back the same one.
    EXPECT_EQ(&c.material(), &c.material());
    // Once a copy exists, sharedMaterial() returns that copy too, so changes made through it no
    // longer reach a and b.
    EXPECT_EQ(c.sharedMaterial().get(), &c.material());
    EXPECT_FLOAT_EQ(c.material().getFloat("_SliceAmount"), 0.5f);
}

TEST_F(Materials, GivingARendererAMaterialGivesItAnInstanceOfIt) {
    auto& body = renderer("Body", "Outlaw");
    auto dissolve = render::MaterialLibrary::current().get("Dissolve");
    // The dissolve step: main texture copied over, material given, slice set on the instance.
    dissolve->setMainTexture(body.material().mainTexture());
    // The texture has to be set before this call: the renderer gets an instance, and later changes
    // to the library's object would not reach it.
    body.setMaterial(*dissolve);
    body.material().setFloat("_SliceAmount", 0.02f);
    EXPECT_EQ(body.material().mainTexture(), "OutlawSkin");
    // The library's material keeps the 0 from its file, so other users of Dissolve are not
    // affected by this body's slice.
    EXPECT_FLOAT_EQ(dissolve->getFloat("_SliceAmount"), 0);
    EXPECT_FLOAT_EQ(body.sharedMaterial()->getFloat("_SliceAmount"), 0.02f);
}

TEST_F(Materials, MissingOrMalformedMaterialsDrawPlainAndSaySo) {
    for (const char* name : {"Broken", "Overflowing", "TooBright", "Nowhere", "../escape"}) {
        // Cleared for every name, so that the single error counted below belongs to this one.
        world.log().clear();
        auto material = render::MaterialLibrary::current().get(name);
        ASSERT_NE(material, nullptr) << name;
        // Plain white also shows that no half-read colour from a bad file is kept.
        EXPECT_EQ(material->mainColor(), engine::Color::white()) << name;
        EXPECT_EQ(world.log().count(engine::LogLevel::Error), 1) << name;
    }
    // A renderer without any material still has one to draw with.
    auto& bare = world.create("Bare").addComponent<render::MeshRenderer>();
    EXPECT_NE(bare.sharedMaterial(), nullptr);
}

TEST_F(Materials, SceneFilesNameMaterialsAndRefuseUnknownOnes) {
    std::string errors;
    ASSERT_TRUE(world.loadScene(R"({ "format": 1, "objects": [
        { "name": "Rider", "components": [ { "type": "MeshRenderer", "mesh": "Capsule", "materials": ["Outlaw"] } ] },
        { "name": "Horse", "components": [ { "type": "MeshRenderer", "materials": ["Outlaw"] } ] } ] })",
                                &errors))
        << errors;
    auto* rider = world.scene().find("Rider")->getComponent<render::MeshRenderer>();
    auto* horse = world.scene().find("Horse")->getComponent<render::MeshRenderer>();
    EXPECT_EQ(rider->mesh, render::PrimitiveMesh::Capsule);
    // Compares pointers: naming the same material twice in a scene gives both renderers one
    // object.
    EXPECT_EQ(rider->sharedMaterial(), horse->sharedMaterial());

    // Stricter than asking the library, which falls back to a plain material: here an unknown name
    // fails the whole load.
    EXPECT_FALSE(world.loadScene(R"({ "format": 1, "objects": [
        { "name": "Rider", "components": [ { "type": "MeshRenderer", "materials": ["Nowhere"] } ] } ] })",
                                 &errors));
    EXPECT_NE(errors.find("Nowhere"), std::string::npos) << errors;
}

TEST_F(Materials, TheMainCameraIsTheTaggedOneElseTheFirstEnabled) {
    EXPECT_EQ(render::Camera::main(), nullptr);
    auto& first = world.create("First").addComponent<render::Camera>();
    auto& tagged = world.create("Tagged").addComponent<render::Camera>();
    // With no tag set, the camera created first wins.
    EXPECT_EQ(render::Camera::main(), &first);
    tagged.gameObject().setTag("MainCamera");
    EXPECT_EQ(render::Camera::main(), &tagged);
    // The tag alone is not enough: a disabled camera is passed over and the choice falls back to
    // the first.
    tagged.setEnabled(false);
    EXPECT_EQ(render::Camera::main(), &first);
    // An inactive object rules its camera out just as disabling does, and the tagged one is still
    // disabled, so none is left.
    first.gameObject().setActive(false);
    EXPECT_EQ(render::Camera::main(), nullptr);
}

} // namespace
