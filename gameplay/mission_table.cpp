// The story missions 1 to 25: the texts of the task panel and the crafting buttons each opens.
#include "gameplay/mission_table.h"

namespace gameplay {

const std::array<MissionEntry, kMissionCount>& missionTable() {
    // Button text, description, crafting buttons (-1: all of them).
    static const std::array<MissionEntry, kMissionCount> kTable{{
        {"", "", 0},
        {"Find Friends and swim to shore.",
         "Alas! Your ship sank and survived by swimming. Look around to find your partner Linda, save her by swimming to the shore.",
         0},
        {"Collect (10) Fruits",
         "Tutorial Level:-Collect Apples.",
         0},
        {"Collect (4) Coconuts",
         "Tutorial Level:-Collect Coconuts .",
         0},
        {"Go to the Island",
         "Nearby, there is an Island full of resource and wild life. Follow the yellow point that shows in map and reach to the island.",
         0},
        {"Craft Stone Axe and cut 3 Trees.",
         "Stone axe is used for cutting trees. For Crafting ‘Stone Axe’ collect (5) Woods, (3) Stones and (2) Plant Fibre.",
         1},
        {"Craft Pick Axe and break 3 Rocks.",
         "One Pick axe break  (3) Rocks ‘Pick Axe’ is used for breaking Rocks. For Pick axe collect (3) Woods, (5) Stone and (2) Plant Fiber. ",
         2},
        {"Collect 20 Fruits.",
         "Fruits are great source of raw food and energy on this abandoned Island. For Fruits find bushes where you get apples that slowly restore your health.",
         2},
        {"Cut 5 Trees.",
         "Hi, Surviver! To survive on Island you need trees to build cottage. To cut trees, craft 'Stone Axe'. Each 'Stone Axe' can cut upto (3) trees.",
         2},
        {"Craft 5 Ropes.",
         "Ropes are used for binding things to survive on Island. For Ropes you need to find Fibre plants. Each Rope required (3) Fibre Plants.",
         3},
        {"Break 10 Rocks.",
         "To stay alive on this wild Island you break some Rocks! Craft ‘Pick Axe’ to break Rocks. Each ‘Pick Axe’ can break  (3) Rocks.",
         3},
        {"Build a Storage Box",
         "Survivor! At some  point on wild Island you will need ‘Storage Box’ to store things. To craft a ‘Storage Box’ collect (5) Ropes, (5)  Fibre Plants and (10) Woods.",
         4},
        {"Build a Campfire.",
         "You’re alone on Island! To cook raw meat and to keep wild animals away you need ‘Campfire’. To make ‘Campfire’ collect (10) woods, (10) stones, (5) Metal and (3) Ropes.",
         5},
        {"Make a Knife and hunt 2 Rabbit",
         "Staying alive is key on this Island. Knife is used for hunt. For Knife Collect (2) Woods, (2) Metal and (2) Plant Fibre.",
         6},
        {"Hunt 4 Deer and Build a Shelter",
         "Without a ‘Shelter you cannot survive on this lone Island. For Shelter you need to Collect (10) Rope, (10) Plant Fiber, (20) Woods and (4) Rawhide. ",
         7},
        {"Hunt 5 Rabbits.",
         "Rabbit’s meat is an easy source of energy. Hunt Rabbits for Food to restore your energy.",
         7},
        {"Survive from a wave of Crocodile.",
         "Sometimes it is tough to survive on Island.  Crafting a knife would be helpful and use it to save you from crocodiles.",
         7},
        {"Craft a Bow&Arrow and Hunt (5) Deer.",
         "Wild Animals everywhere and you need food to survive! Bow & Arrow is used For Hunt From long distance. For this you need to Collect (10) Woods, (5) Rope and (5) Metal.",
         8},
        {"Make a Tanning Rack and make (5) leather.",
         "Leather is essential while you stay on Island! Tanning Rack is used for making leather. For this you need to Collect (10) Woods and (10) Rope.",
         9},
        {"Hunt 10 Deer’s.",
         "For Hunting Deer  you should have a Bow & Arrow or Knife. Find it in your crafting items or make new one.",
         9},
        {"Make 10 Leathers.",
         "Leathers are used to make Thick Clothes. For this you need to Collect Rawhide and put it into the Tanning Rack.",
         9},
        {"Craft (5) Thick Clothes.",
         "Thick Clothes are used for making Clothes. For this you need to Collect (3) Leather and Plant (3) Fiber.",
         10},
        {"Make Clothes For Eric",
         "Bugs everywhere! To save your skin from bugs you need clothes. To get clothes, Collect (20) Plant Fibre, (10) Leather  and (20) Thick Clothes.",
         11},
        {"Make Clothes For Sophia.",
         "Finally, you found Sophia, your partner! Get her clothes by collecting (20) Plants Fibre,(10) Leather and (20) Thick Clothes.",
         11},
        {"Survive from a wave of Wolves.",
         "Wolves are real challenge here on this silent Island! Keep them away from you. You should Craft a Knife or Bow & Arrow to save yourself from Wolves.",
         11},
        {"Collect 5 Screws.",
         "Seashore brings the screws. Screws are used to build a Boat. Follow the yellow point that shows in map to find Screws.",
         -1},
    }};
    return kTable;
}

const MissionEntry* missionEntry(std::int32_t mission) {
    if (mission < 1 || mission >= kMissionCount) {
        return nullptr;
    }
    return &missionTable()[static_cast<std::size_t>(mission)];
}

} // namespace gameplay
