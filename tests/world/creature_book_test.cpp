// The creature data file: what it holds and how it refuses broken content.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>

#include "platform/engine/resources.h"
#include "world/creatures/creature_book.h"

namespace {

// The valid base for the tests below, with Rabbit at index 0 and Wolf at index 1 in both lists.
// The gaps are deliberate: the prey has no biteDamage and the wolf herd no huntCount, and both
// must be accepted.
const char* kGood = R"({
  "returnDelay": 15, "returnDistance": 35,
  "kinds": [
    {"name": "Rabbit", "model": "Rabbit", "temper": "prey", "hitPoints": 20, "walkSpeed": 1.2, "runSpeed": 5.5,
     "senseRange": 8, "runEndurance": 3},
    {"name": "Wolf", "model": "Wolf", "temper": "predator", "hitPoints": 50, "walkSpeed": 1.5, "runSpeed": 6,
     "senseRange": 16, "biteDamage": 5}
  ],
  "herds": [{"animal": "Rabbit", "count": 5, "huntCount": 8, "nearest": 8, "farthest": 40, "ground": "inland"},
            {"animal": "Wolf", "count": 2, "nearest": 45, "farthest": 90, "ground": "shore"}]
})";

TEST(CreatureBook, ReadsKindsHerdsAndTheReturnOfTheDead) {
    world::CreatureBook book;
    std::string why;
    ASSERT_TRUE(world::loadAsset(nlohmann::json::parse(kGood), book, why)) << why;
    ASSERT_NE(book.kind("Rabbit"), nullptr);
    EXPECT_FLOAT_EQ(book.kind("Rabbit")->runEndurance, 3.0f);
    // Left out of the file, the bite falls back to 0. Only for a predator is that refused, as the
    // cases below show.
    EXPECT_FLOAT_EQ(book.kind("Rabbit")->biteDamage, 0.0f);
    EXPECT_EQ(book.kind("rabbit"), nullptr) << "names match exactly";
    ASSERT_EQ(book.herds.size(), 2u);
    EXPECT_EQ(book.herds[0].huntCount, 8);
    EXPECT_EQ(book.herds[1].huntCount, 2) << "without huntCount the herd keeps its size";
    // The ground is kept as a flag, set here by the word "shore".
    EXPECT_TRUE(book.herds[1].shore);
    EXPECT_FLOAT_EQ(book.returnDelay, 15.0f);
}

TEST(CreatureBook, RefusesBrokenContentNamingTheEntry) {
    struct Case {
        const char* path;  // a JSON pointer into the good file
        nlohmann::json value;
        // Text that the message must contain, not the whole message.
        const char* named;
    };
    // Some values are wrong in themselves, such as a negative speed or a count of 2.5. Others only
    // clash with a neighbour: huntCount 1 is below the herd's count of 5, farthest 2 is below
    // nearest 8, and "Bear" is not among the kinds.
    const Case cases[] = {
        {"/kinds/1/runSpeed", -2, "kinds[1].runSpeed"},
        {"/kinds/1/temper", "angry", "kinds[1].temper"},
        {"/kinds/1/biteDamage", 0, "kinds[1]: a predator needs"},
        {"/kinds/1/name", "Rabbit", "kinds[1].name: \"Rabbit\" is listed twice"},
        {"/herds/0/animal", "Bear", "herds[0].animal"},
        {"/herds/1/count", 2.5, "herds[1].count"},
        {"/herds/0/huntCount", 1, "herds[0].huntCount"},
        {"/herds/0/farthest", 2, "herds[0].farthest"},
        {"/returnDelay", "soon", "returnDelay"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // Parsed anew for each case, so that one broken value is the only reason to refuse the
        // file.
        nlohmann::json doc = nlohmann::json::parse(kGood);
        doc[nlohmann::json::json_pointer(c.path)] = c.value;
        world::CreatureBook book;
        std::string why;
        EXPECT_FALSE(world::loadAsset(doc, book, why));
        EXPECT_NE(why.find(c.named), std::string::npos) << why;
        EXPECT_TRUE(book.kinds.empty()) << "nothing is kept from a refused file";
    }
    nlohmann::json missing = nlohmann::json::parse(kGood);
    // A pointer can only replace a value, so the missing key is tested apart, and here against the
    // whole message.
    missing["kinds"][0].erase("model");
    world::CreatureBook book;
    std::string why;
    EXPECT_FALSE(world::loadAsset(missing, book, why));
    EXPECT_EQ(why, "kinds[0].model: missing");
}

TEST(CreatureBook, TheGamesOwnFileIsWhole) {
    dw::Resources resources;
    const auto book = resources.load<world::CreatureBook>("Creatures");
    // Must stop the test on failure, because the loop below uses the book.
    ASSERT_NE(book, nullptr);
    // Names match exactly, capitals included, so renaming a kind in the data file breaks this
    // check.
    for (const char* hunted : {"Rabbit", "Stag", "CROCODILE", "Wolf"}) EXPECT_NE(book->kind(hunted), nullptr) << hunted;
}

} // namespace
