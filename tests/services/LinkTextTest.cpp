/*
 * Checks link markup on two levels. The parser is tried alone first, from source text to shown
 * text, link names and character positions. A LinkText is then placed beside a Text in a world,
 * clicked by name or by pointer, and heard through onLinkClicked. The pointer test depends on the
 * fixture's rectangle and font size, which fix where a character lies on screen.
 */
#include "platform/packages/richtext/LinkText.h"
#include "platform/engine/testing/World.h"
#include "platform/packages/richtext/LinkMarkup.h"
#include "platform/packages/richtext/RegisterRichTextTypes.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasSystem.h"
#include "platform/ui/ElementRect.h"
#include "platform/ui/RegisterUiTypes.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

namespace {

TEST(LinkMarkup, SplitsShownTextFromLinksAndKeepsMalformedTextAsWritten) {
    struct Case {
        const char* source;
        bool ok;
        const char* shown;
        std::vector<std::string> names;
    };
    // The refused cases are an unclosed link, a stray close, an empty name and a link inside a
    // link. In those the whole source comes back as shown text, with no links and an error
    // message, so a player would see the mistake and not an empty label.
    const Case cases[] = {
        {"plain text", true, "plain text", {}},
        {"Read our <link=\"privacy\">privacy policy</link>.", true, "Read our privacy policy.", {"privacy"}},
        {"<link=\"a\">A</link> and <link=\"b\">B</link>", true, "A and B", {"a", "b"}},
        {"broken <link=\"a\">never closed", false, "broken <link=\"a\">never closed", {}},
        {"stray </link> close", false, "stray </link> close", {}},
        {"<link=\"\">nameless</link>", false, "<link=\"\">nameless</link>", {}},
        {"<link=\"a\">outer <link=\"b\">inner</link></link>",
         false,
         "<link=\"a\">outer <link=\"b\">inner</link></link>",
         {}},
    };
    for (const Case& c : cases) {
        richtext::LinkMarkup m;
        std::string error;
        EXPECT_EQ(richtext::LinkMarkup::parse(c.source, m, error), c.ok) << c.source;
        EXPECT_EQ(m.shown, c.shown);
        std::vector<std::string> names;
        for (auto& l : m.links)
            names.push_back(l.name);
        EXPECT_EQ(names, c.names) << c.source;
        if (!c.ok) {
            EXPECT_FALSE(error.empty());
        }
    }
    richtext::LinkMarkup m;
    std::string error;
    richtext::LinkMarkup::parse("Read our <link=\"privacy\">privacy policy</link>.", m, error);
    // Positions count characters of the shown text, without the markup. "Read our " takes 9 and
    // "privacy policy" 14, so the link covers 9 to 22, and 8 and 23 lie just outside it.
    EXPECT_EQ(m.linkAt(8), nullptr);
    ASSERT_NE(m.linkAt(9), nullptr);
    EXPECT_EQ(m.linkAt(9)->name, "privacy");
    EXPECT_EQ(m.linkAt(22)->name, "privacy");
    EXPECT_EQ(m.linkAt(23), nullptr);
}

class LinkTextTest : public ::testing::Test {
protected:
    LinkTextTest() {
        ui::registerUiTypes();
        richtext::registerRichTextTypes();
        ui::install(world.engine());
        engine::GameObject& canvas = world.create("Canvas");
        canvas.addComponent<ui::Canvas>();
        engine::GameObject& body = world.create("Body", &canvas);
        auto& rect = body.addComponent<ui::ElementRect>();
        // Zero anchors and pivot put the text's corner at the canvas origin, so pointer positions
        // in the tests can be read as positions in the text.
        rect.anchorMin = rect.anchorMax = rect.pivot = {0, 0};
        rect.size = {400, 100};
        label = &body.addComponent<ui::Text>();
        label->fontSize = 20; // 10 px a character, 24 px a line
        link = &body.addComponent<richtext::LinkText>();
        link->text = "Go <link=\"store\">here</link>\nor <link=\"privacy\">there</link>";
        link->onLinkClicked.add<&LinkTextTest::heard>(this);
        // LinkText writes the label's text, so a frame runs before a test reads it.
        world.step();
    }
    // The measure is static and would outlast this fixture, so it is reset here and not left to
    // the next test.
    ~LinkTextTest() override { richtext::LinkText::setMeasure(nullptr); }
    void heard(const std::string& name) { clicked.push_back(name); }

    engine::testing::World world;
    ui::Text* label = nullptr;
    richtext::LinkText* link = nullptr;
    std::vector<std::string> clicked;
};

TEST_F(LinkTextTest, ShowsTheTextWithoutMarkupAndClicksByPathAndName) {
    EXPECT_EQ(label->text, "Go here\nor there");
    EXPECT_TRUE(richtext::LinkText::clickByPath("Canvas/Body", "privacy"));
    EXPECT_FALSE(richtext::LinkText::clickByPath("Canvas/Body", "nowhere"));
    EXPECT_FALSE(richtext::LinkText::clickByPath("Canvas/Nobody", "privacy"));
    EXPECT_EQ(clicked, (std::vector<std::string>{"privacy"}));
    // The unknown link and the unknown object are warned about once each; the successful click
    // logs nothing.
    EXPECT_EQ(world.log().count(engine::LogLevel::Warning), 2);
}

TEST_F(LinkTextTest, PointerReleasedOverAShownLinkClicksIt) {
    struct Tap {
        engine::Vector2 at;
        std::vector<std::string> expected;
    };
    // At 10 px a character, x 15 falls on character 1, the o of "Go", and x 35 on character 3, the
    // h of "here".
    const Tap taps[] = {
        {{35, 10}, {"store"}},   // "here" spans x 30..70 on the first line
        {{15, 10}, {}},          // "Go"
        {{45, 30}, {"privacy"}}, // "there" on the second line
        {{45, 45}, {}},          // below the text
    };
    for (const Tap& tap : taps) {
        clicked.clear();
        world.input().setPointer(tap.at);
        // Press and release go into separate frames, since a button set down and up before a
        // single step would never be seen as held.
        world.input().setMouseButton(0, true);
        world.step();
        world.input().setMouseButton(0, false);
        world.step();
        EXPECT_EQ(clicked, tap.expected) << tap.at.x << "," << tap.at.y;
    }
}

TEST_F(LinkTextTest, InactiveLinkTextClicksNothing) {
    // Disabling the component has to stop direct calls to click as well as the pointer, and the
    // listener must stay silent.
    link->setEnabled(false);
    EXPECT_FALSE(link->click("store"));
    EXPECT_TRUE(clicked.empty());
}

} // namespace
