/*
 * Checks which addresses text links and store buttons may open, and that refused ones are logged
 * without raw control characters. In LinksTest a click names a link, HrefManager looks the name up
 * in its entries, and the outcome is read from the world's list of opened URLs and from its log.
 * The store settings supply the privacy link and the store pages; StoreSettingsTest loads such
 * settings from a settings.json written for each case. AndroidStoreManager and GameConstants are
 * shared by the whole process, so a test that changes them has to put them back.
 */
#include "ads/AndroidStoreManager.h"
#include "ads/HrefManager.h"
#include "ads/RegisterAdsTypes.h"
#include "ads/StoreSettings.h"
#include "framework/GameConstants.h"
#include "platform/engine/testing/World.h"
#include "platform/packages/richtext/LinkText.h"
#include "platform/ui/CanvasSystem.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

class LinksTest : public ::testing::Test {
protected:
    LinksTest() {
        registerAdsTypes();
        ui::install(world.engine());
        object = &world.create("Terms");
        object->addComponent<ui::Text>();
        auto& text = object->addComponent<richtext::LinkText>();
        text.text = "<link=\"site\">site</link> <link=\"privacy\">privacy</link> <link=\"twice\">a</link> "
                    "<link=\"bad\">bad</link> <link=\"none\">none</link>";
        href = &object->addComponent<HrefManager>();
        // The "settings:" entry names a store setting instead of an address. The name "twice" has
        // two entries to show which one wins, and the text's "none" link has no entry at all.
        href->hyperLinkDetails = {{"site", "https://sundown-games.example/"},
                                  {"privacy", "settings:PRIVACY_POLICY_URL"},
                                  {"twice", "https://first.example/"},
                                  {"twice", "https://second.example/"},
                                  {"bad", "file:///etc/passwd"}};
        world.step();
    }

    engine::testing::World world;
    engine::GameObject* object = nullptr;
    HrefManager* href = nullptr;
};

TEST_F(LinksTest, LinksOpenTheirAddressByName) {
    struct Case {
        const char* link;
        std::vector<std::string> opened;
    };
    const Case cases[] = {
        {"site", {"https://sundown-games.example/"}},
        {"privacy", {"https://sundown-games.example/privacy"}}, // from the store settings
        {"twice", {"https://first.example/"}},                  // the first entry with the name
        {"none", {}},                                           // no entry: ignored
        {"bad", {}},                                            // not an address the game may open
    };
    for (const Case& c : cases) {
        // The list grows over the whole test, so what this click opened is whatever lies past the
        // old size.
        const std::size_t before = world.openedURLs().size();
        // True for "none" and "bad" as well: the result says that the text has such a link, not
        // that an address was opened.
        EXPECT_TRUE(richtext::LinkText::clickByPath("Terms", c.link));
        std::vector<std::string> opened(world.openedURLs().begin() + static_cast<long>(before),
                                        world.openedURLs().end());
        EXPECT_EQ(opened, c.opened) << c.link;
        EXPECT_TRUE(world.log().contains(std::string("Click on the ") + c.link));
    }
    // Of the five clicks just the refused "bad" address is an error; a link without an entry is
    // not.
    EXPECT_EQ(world.log().count(engine::LogLevel::Error), 1);
    EXPECT_TRUE(world.log().contains("file:///etc/passwd"));
}

// A line break in a refused address must not start a log line of its own.
TEST_F(LinksTest, RefusedAddressesAreLoggedEscaped) {
    const std::string forged = "file:///x\n[error] forged\r\x1b[0m";
    href->hyperLinkDetails = {{"site", forged}};
    // Drops the entries from setting up, so that the count below covers the two refusals alone.
    world.log().clear();
    richtext::LinkText::clickByPath("Terms", "site");
    AndroidStoreManager& store = AndroidStoreManager::GetInstance(); // reads the settings once
    // Set after GetInstance(), because the first call reads the settings and would replace this
    // value.
    GameConstants::MORE_APPS_URL = forged;
    store.OpenMoreAppsLink();
    // The constant is static, and the store page test expects this address whichever test runs
    // first.
    GameConstants::MORE_APPS_URL = "market://search?q=pub:Sundown%20Games";
    EXPECT_EQ(world.log().count(engine::LogLevel::Error), 2);
    for (const engine::LogEntry& entry : world.log().entries()) {
        // Holds for entries of every level, including the one that reports the click.
        EXPECT_EQ(entry.message.find_first_of("\n\r\x1b"), std::string::npos) << entry.message;
        if (entry.level == engine::LogLevel::Error) {
            // Control characters become \x and two hex digits, so a newline reads \x0a; the
            // printable text around them stays as it was.
            EXPECT_NE(entry.message.find("file:///x\\x0a[error] forged\\x0d\\x1b[0m"), std::string::npos)
                << entry.message;
        }
    }
    EXPECT_TRUE(world.openedURLs().empty());
}

// Switching the object off and switching the component off both count as disabling, and enabling
// again does not bring the links back. The second click checks that they stay silent.
TEST_F(LinksTest, LinksStopOpeningOnceTheManagerHasBeenDisabled) {
    object->setActive(false);
    object->setActive(true);
    world.step();
    richtext::LinkText::clickByPath("Terms", "site");
    href->setEnabled(false);
    href->setEnabled(true);
    richtext::LinkText::clickByPath("Terms", "site");
    EXPECT_TRUE(world.openedURLs().empty());
}

TEST_F(LinksTest, StorePagesComeFromTheSettings) {
    AndroidStoreManager& store = AndroidStoreManager::GetInstance();
    EXPECT_EQ(&store, &AndroidStoreManager::GetInstance());
    store.OpenMoreAppsLink();
    store.OpenRateUsLink();
    // Adds no address: the list below holds just the two pages opened before it.
    store.ShowBanner();
    EXPECT_EQ(world.openedURLs(), (std::vector<std::string>{"market://search?q=pub:Sundown%20Games",
                                                            "market://details?id=com.sundown.game&hl=en"}));
}

} // namespace

namespace {

TEST(StoreSettingsTest, AddressesTheGameMayNotOpenAreRefusedAndTheBuiltInOnesStay) {
    struct Case {
        const char* settings;
        StoreSettings expected;
        int errors;
    };
    // A refused field costs one error and is not carried over: the third case has an "&" in the
    // package name and a number where text belongs, so two. A file without "store" costs one in
    // all. In the last case 1e400 is too large for a double, so even the valid address beside it
    // is not taken, yet nothing is logged at error level.
    const Case cases[] = {
        {R"json({"store":{"MORE_APPS_URL":"https://apps.example/","PACKAGE_NAME":"com.example.game",
                      "APP_DETAILS_PAGE":"market://details","PRIVACY_POLICY_URL":"https://p.example/"}})json",
         {"https://apps.example/", "com.example.game", "market://details", "https://p.example/"},
         0},
        {R"json({"store":{"MORE_APPS_URL":"javascript:alert(1)","PRIVACY_POLICY_URL":"file:///etc/passwd"}})json",
         {"", "", "", ""},
         2},
        {R"json({"store":{"PACKAGE_NAME":"com.game&id=evil","APP_DETAILS_PAGE":7}})json",
         {"", "", "", ""},
         2},
        {R"json({"nothing":"here"})json", {"", "", "", ""}, 1},
        {R"json({"store":{"MORE_APPS_URL":"https://a.example/\n[error] forged","PACKAGE_NAME":"a\nb"}})json",
         {"", "", "", ""},
         2},
        {R"json({"store":{"MORE_APPS_URL":"https://a.example/"},"x":1e400})json", {"", "", "", ""}, 0},
    };
    for (const Case& c : cases) {
        engine::testing::TempDir content;
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before the world and Load() come to read it.
        std::ofstream(content.path() / "settings.json") << c.settings;
        engine::testing::WorldOptions options;
        options.contentDir = content.path();
        engine::testing::World world(options);
        // Load() is given no path, so the world made with this content folder has to exist first.
        StoreSettings s = StoreSettings::Load();
        EXPECT_EQ(s.moreAppsUrl, c.expected.moreAppsUrl) << c.settings;
        EXPECT_EQ(s.packageName, c.expected.packageName) << c.settings;
        EXPECT_EQ(s.appDetailsPage, c.expected.appDetailsPage) << c.settings;
        EXPECT_EQ(s.privacyPolicyUrl, c.expected.privacyPolicyUrl) << c.settings;
        EXPECT_EQ(world.log().count(engine::LogLevel::Error), c.errors) << c.settings;
        for (const engine::LogEntry& entry : world.log().entries())
            EXPECT_EQ(entry.message.find('\n'), std::string::npos) << entry.message;
    }
}

} // namespace
