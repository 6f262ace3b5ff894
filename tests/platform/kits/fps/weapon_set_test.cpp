// The weapon set as a data file: what a broken one is refused for, and that the refusal is loud.
#include <gtest/gtest.h>

#include "platform/engine/log.h"
#include "platform/engine/world.h"
#include "platform/kits/fps/weapon.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace dw::fps {
namespace {

// The valid entry that the other sets build on. Its name and id 1 are what the duplicate case
// collides with, and its "25" is the text that the shipped-file test replaces.
const char* kKnife = R"({"name": "Knife", "id": 1, "owned": false, "attack": "melee", "damage": 25, "reach": 2,
                         "hitDelay": 0.2, "cooldown": 0.5})";

std::string setOf(const std::string& weapons) { return R"({"about": "test", "weapons": [)" + weapons + "]}"; }

TEST(WeaponSet, AWellFormedSetReadsEveryFigure) {
    WeaponSet set;
    std::string whyNot;
    // Has to stop the test on failure, as the entry is indexed below.
    ASSERT_TRUE(loadAsset(nlohmann::json::parse(setOf(kKnife)), set, whyNot)) << whyNot;
    ASSERT_EQ(set.weapons.size(), 1u);
    const WeaponSpec& knife = set.weapons[0];
    EXPECT_EQ(knife.name, "Knife");
    EXPECT_EQ(knife.id, 1);
    EXPECT_FALSE(knife.owned);
    EXPECT_EQ(knife.attack, AttackKind::Melee);
    EXPECT_FLOAT_EQ(knife.damage, 25.0f);
    EXPECT_FLOAT_EQ(knife.reach, 2.0f);
    EXPECT_FLOAT_EQ(knife.hitDelay, 0.2f);
    EXPECT_FLOAT_EQ(knife.cooldown, 0.5f);
}

// Each case breaks one thing in an otherwise valid set, so the message can only be about that.
TEST(WeaponSet, ABrokenSetIsRefusedNamingTheEntryAtFault) {
    struct Case {
        std::string text;
        const char* why;
    };
    const std::string bow = R"({"name": "Bow", "id": 8, "owned": false, "attack": "ray", "damage": 35, "reach": 40,
                                "hitDelay": 0.5, "cooldown": 1.2})";
    // Changes the first match in a copy of the bow, so cases do not add up. The text in from must
    // occur in the bow, because replace throws when find reports no match. The knife goes first,
    // which is why the messages name weapons[1].
    auto with = [&](const std::string& from, const std::string& to) {
        std::string text = bow;
        text.replace(text.find(from), from.size(), to);
        return setOf(std::string(kKnife) + "," + text);
    };
    // The brackets in the messages matter: a reach of 0 is refused, while a damage of 0 would
    // pass. The lower bound of the cooldown is the weapon's own hitDelay, 0.5 for the bow, so 0.1
    // is too short. An entry without a name is identified by its index alone.
    const Case cases[] = {
        {"[]", "the top is not an object"},
        {R"({"weapons": []})", "weapons: is not a list of weapons"},
        {R"({"weapon": []})", "\"weapon\" is no member of a weapon set"},
        {setOf("3"), "weapons[0]: is not an object"},
        {with(R"("reach": 40)", R"("reach": 0)"), "weapons[1] (\"Bow\").reach: 0 is outside (0 .. 1000]"},
        {with(R"("damage": 35)", R"("damage": -1)"), "weapons[1] (\"Bow\").damage: -1 is outside [0 .. 10000]"},
        {with(R"("damage": 35)", R"("damage": "high")"), "weapons[1] (\"Bow\").damage: is not a number"},
        {with(R"("attack": "ray")", R"("attack": "arrow")"), "weapons[1] (\"Bow\").attack: is \"arrow\", not"},
        {with(R"("cooldown": 1.2)", R"("cooldown": 0.1)"), "weapons[1] (\"Bow\").cooldown: 0.1 is outside [0.5 .. 60]"},
        {with(R"("id": 8)", R"("id": 1.5)"), "weapons[1] (\"Bow\").id: 1.5 is not a whole number from 0 to 999"},
        {with(R"("id": 8)", R"("id": 1)"), "weapons[1] (\"Bow\"): its name or id 1 is also \"Knife\"'s"},
        {with(R"("owned": false)", R"("owned": 0)"), "weapons[1] (\"Bow\").owned: is not true or false"},
        {with(R"("owned": false,)", R"("owned": false, "dammage": 3,)"), "weapons[1] (\"Bow\"): \"dammage\" is no member"},
        {with(R"("name": "Bow", )", ""), "weapons[1].name: is missing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        WeaponSet set;
        // One entry is put in beforehand, so a loader that cleared or filled the set before
        // checking it would be noticed.
        set.weapons.push_back({});
        std::string whyNot;
        EXPECT_FALSE(loadAsset(nlohmann::json::parse(c.text), set, whyNot));
        // rfind with position 0 can match only at the start, so this is a prefix test and the
        // message may go on after the expected text.
        EXPECT_EQ(whyNot.rfind(c.why, 0), 0u) << whyNot;
        EXPECT_EQ(set.weapons.size(), 1u) << "a refused set leaves the old one as it was";
    }
}

// Shipped content that is broken is an error that names the file and the entry; the player
// gets no weapons rather than wrong ones.
TEST(WeaponSet, ABrokenShippedFileIsALoudErrorAndGivesNoWeapons) {
    // The process id keeps test runs going on at the same time out of each other's directory.
    const auto root = std::filesystem::temp_directory_path() / ("driftwood-weapons-" + std::to_string(getpid()));
    std::filesystem::create_directories(root);
    // Turns the damage of 25 into -4. The stream is a temporary, so the file is written out and
    // closed when this statement ends, before anything loads it.
    std::ofstream(root / "Weapons.json") << setOf(std::string(kKnife).replace(std::string(kKnife).find("25"), 2, "-4"));
    World world;
    world.resources().setRoot(root);
    SceneObject& holder = world.createObject("Weapons");
    // Capturing starts just before the call, so the single line counted below comes from loading
    // the weapons.
    log::ScopedCapture capture;
    EXPECT_TRUE(addStandardWeapons(holder).empty());
    const auto lines = capture.lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].level, log::Level::Error);
    EXPECT_EQ(lines[0].text.rfind("broken content: " + (root / "Weapons.json").string() +
                                      ", weapons[0] (\"Knife\").damage: -4 is outside [0 .. 10000]",
                                  0),
              0u)
        << lines[0].text;
    EXPECT_FALSE(lines[0].where.empty());
    std::filesystem::remove_all(root);
}

} // namespace
} // namespace dw::fps
