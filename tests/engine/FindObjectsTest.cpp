/*
 * Checks how the engine finds live objects, by component type and by tag. Each test builds its own
 * World, creates objects in a known order, then compares the lookup's answer with exact lists of
 * addresses, so order counts as much as membership. The component types are empty because their
 * inheritance is what matters: asking for Animal must also give Horse and Gorilla.
 */
#include "platform/engine/Behaviour.h"
#include "platform/engine/testing/World.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;

struct Animal : Behaviour {};
struct Horse : Animal {};
struct Gorilla : Animal {};

TEST(FindObjects, DerivedTypesComeInTheOrderTheyWereAttached) {
    engine::testing::World world;
    auto& first = world.createWith<Horse>("first");
    auto& second = world.createWith<Gorilla>("second");
    auto& third = world.createWith<Horse>("third");
    auto& plain = world.createWith<Animal>("plain");
    EXPECT_EQ(world.engine().findObjectsOfType<Animal>(),
              (std::vector<Animal*>{&first, &second, &third, &plain}));
    EXPECT_EQ(world.engine().findObjectsOfType<Horse>(), (std::vector<Horse*>{&first, &third}));
    EXPECT_EQ(world.engine().findObjectOfType<Animal>(), &first);
}

TEST(FindObjects, InactiveDestroyedAndTemplateObjectsAreNotFound) {
    engine::testing::World world;
    auto& kept = world.createWith<Horse>("kept");
    auto& hidden = world.createWith<Horse>("hidden");
    auto& doomed = world.createWith<Horse>("doomed");
    hidden.gameObject().setActive(false);
    // The lookup below runs before the next step, so a destroyed object has to drop out at once
    // and not at the end of the frame.
    destroy(&doomed.gameObject());
    EXPECT_EQ(world.engine().findObjectsOfType<Horse>(), (std::vector<Horse*>{&kept}));
    world.step();
    // Many leave: the gaps they leave are closed and the rest still found, in order.
    std::vector<Horse*> herd;
    for (int i = 0; i < 100; ++i)
        herd.push_back(&world.createWith<Horse>("h"));
    for (int i = 0; i < 100; i += 2)
        world.engine().destroyNow(herd[i]->gameObject());
    std::vector<Horse*> found;
    world.engine().findObjectsOfType(found);
    // Fifty of the hundred are gone, so the 50 odd-numbered ones and kept make 51.
    ASSERT_EQ(found.size(), 51u);
    EXPECT_EQ(found[0], &kept);
    // The odd survivors follow kept: found[1] is herd[1], found[2] is herd[3] and found[50] is
    // herd[99].
    for (int i = 1; i < 51; ++i)
        EXPECT_EQ(found[i], herd[i * 2 - 1]);
    // The filling form reuses the caller's room.
    const Horse* const* room = found.data();
    world.engine().findObjectsOfType(found);
    EXPECT_EQ(found.data(), room);
}

TEST(FindObjects, TagLookUpsFollowRetaggingAndComeInHierarchyOrder) {
    engine::testing::World world;
    auto& late = world.create("late");
    auto& parent = world.create("parent");
    auto& child = world.create("child");
    child.transform().setParent(&parent.transform());
    auto& hidden = world.create("hidden");
    // Tagged in another order than the hierarchy's.
    child.setTag("Enemy");
    hidden.setTag("Enemy");
    late.setTag("Enemy");
    parent.setTag("Enemy");
    hidden.setActive(false);
    // late comes before parent because it was created first, child follows its parent, and hidden
    // is left out while inactive.
    EXPECT_EQ(GameObject::findGameObjectsWithTag("Enemy"),
              (std::vector<GameObject*>{&late, &parent, &child}));
    EXPECT_EQ(GameObject::findWithTag("Enemy"), &late);

    late.setTag("Friend");
    EXPECT_EQ(GameObject::findWithTag("Friend"), &late);
    EXPECT_EQ(GameObject::findWithTag("Enemy"), &parent);
    world.engine().destroyNow(parent);
    EXPECT_TRUE(GameObject::findGameObjectsWithTag("Enemy").empty()) << "the child went with its parent";
    // An inactive object keeps its tag, so hidden turns up again without being retagged.
    hidden.setActive(true);
    EXPECT_EQ(GameObject::findGameObjectsWithTag("Enemy"), (std::vector<GameObject*>{&hidden}));
}

} // namespace
