/*
 * Turns a weapon set's JSON into checked specs, and those into Weapon components on child objects.
 * loadAsset walks the list and readWeapon reads one entry through an EntryReader; the first failed
 * check throws a Refusal, which loadAsset catches and hands back as text. addWeapons builds
 * objects from a finished set and does no checking of its own.
 */
#include "platform/kits/fps/weapon.h"

#include "platform/engine/world.h"

#include <spdlog/fmt/fmt.h>

#include <algorithm>
#include <cstdint>
#include <iterator>

namespace dw::fps {

const std::string& Weapon::weaponName() const { return object().name(); }

namespace {

// The first thing wrong with one member of one weapon; thrown by the checks below and turned
// into the loader's refusal, so each check reads as one line.
struct Refusal {
    std::string why;
};

// Reads the members of one JSON entry by name; a getter either returns a value that passed its
// check or throws. It keeps a reference to the entry, not a copy, so the entry must outlive the
// reader.
class EntryReader {
public:
    EntryReader(const nlohmann::json& entry, std::string where) : m_entry(entry), m_where(std::move(where)) {}

    const nlohmann::json& member(const char* name) const {
        const auto found = m_entry.find(name);
        // refuse never returns, so the dereference below cannot see the end iterator.
        if (found == m_entry.end()) refuse(name, "is missing");
        return *found;
    }
    float number(const char* name, float lowest, float highest, bool lowestAllowed = true) const {
        const nlohmann::json& value = member(name);
        if (!value.is_number()) refuse(name, "is not a number");
        const double number = value.get<double>();
        // Compared as a double, before narrowing: 1000.00000001 against a highest of 1000 is
        // refused, though as a float it would round to exactly 1000. With lowestAllowed false the
        // lowest value itself is refused as well, so a reach of 0 fails.
        if (number < lowest || (!lowestAllowed && number == lowest) || number > highest) {
            refuse(name, fmt::format("{} is outside {}{} .. {}]", value.dump(), lowestAllowed ? "[" : "(", lowest, highest));
        }
        return static_cast<float>(number);
    }
    int whole(const char* name, int lowest, int highest) const {
        const nlohmann::json& value = member(name);
        // A number written as 3.0 is a float to the JSON library and is refused. The range is
        // checked in 64 bits, so 4294967297 is turned away instead of wrapping to 1 in an int.
        if (!value.is_number_integer() || value.get<std::int64_t>() < lowest || value.get<std::int64_t>() > highest) {
            refuse(name, fmt::format("{} is not a whole number from {} to {}", value.dump(), lowest, highest));
        }
        return value.get<int>();
    }
    std::string text(const char* name) const {
        const nlohmann::json& value = member(name);
        if (!value.is_string() || value.get_ref<const std::string&>().empty()) refuse(name, "is not a text");
        return value.get<std::string>();
    }
    bool flag(const char* name) const {
        const nlohmann::json& value = member(name);
        if (!value.is_boolean()) refuse(name, "is not true or false");
        return value.get<bool>();
    }
    [[noreturn]] void refuse(std::string_view name, std::string_view why) const {
        throw Refusal{fmt::format("{}.{}: {}", m_where, name, why)};
    }

private:
    const nlohmann::json& m_entry;
    std::string m_where;
};

WeaponSpec readWeapon(const nlohmann::json& entry, std::size_t index) {
    std::string where = fmt::format("weapons[{}]", index);
    if (!entry.is_object()) throw Refusal{where + ": is not an object"};
    // The name joins the place text only when it is a string; a missing or mistyped one is refused
    // further down, under the index alone.
    if (const auto name = entry.find("name"); name != entry.end() && name->is_string()) {
        where += fmt::format(" (\"{}\")", name->get_ref<const std::string&>());
    }
    // Unknown members are refused before any is read, so a misspelt "cooldwn" is reported under
    // that spelling and not as a missing cooldown.
    static constexpr const char* kMembers[] = {"name", "id", "owned", "attack", "damage", "reach", "hitDelay", "cooldown"};
    for (const auto& [key, value] : entry.items()) {
        if (std::find(std::begin(kMembers), std::end(kMembers), key) == std::end(kMembers)) {
            throw Refusal{fmt::format("{}: \"{}\" is no member of a weapon", where, key)};
        }
    }
    const EntryReader read(entry, where);
    WeaponSpec weapon;
    weapon.name = read.text("name");
    weapon.id = read.whole("id", 0, 999);
    weapon.owned = read.flag("owned");
    const std::string attack = read.text("attack");
    if (attack != "melee" && attack != "ray") read.refuse("attack", "is \"" + attack + "\", not \"melee\" or \"ray\"");
    weapon.attack = attack == "ray" ? AttackKind::Ray : AttackKind::Melee;
    weapon.damage = read.number("damage", 0.0f, 10000.0f);
    weapon.reach = read.number("reach", 0.0f, 1000.0f, false);
    weapon.hitDelay = read.number("hitDelay", 0.0f, 10.0f);
    // The lower limit is the hitDelay just read, so that line must come first: a hitDelay of 0.5
    // refuses a cooldown of 0.25.
    weapon.cooldown = read.number("cooldown", weapon.hitDelay, 60.0f);
    return weapon;
}

} // namespace

bool loadAsset(const nlohmann::json& in, WeaponSet& out, std::string& whyNot) {
    try {
        if (!in.is_object()) throw Refusal{"the top is not an object"};
        for (const auto& [key, value] : in.items()) {
            if (key != "weapons" && key != "about") throw Refusal{fmt::format("\"{}\" is no member of a weapon set", key)};
        }
        const auto list = in.find("weapons");
        if (list == in.end() || !list->is_array() || list->empty()) throw Refusal{"weapons: is not a list of weapons"};
        // Built apart from out, which is assigned only after the last entry has passed; a refused
        // file leaves the caller's set as it was.
        WeaponSet set;
        for (std::size_t i = 0; i < list->size(); ++i) {
            WeaponSpec weapon = readWeapon((*list)[i], i);
            // Names and ids must be unique within the set: the switcher's lookup returns the first
            // weapon with a number, so a second one could not be selected. The later entry is the
            // one refused, and the message names the earlier one.
            for (const WeaponSpec& earlier : set.weapons) {
                if (earlier.name == weapon.name || earlier.id == weapon.id) {
                    throw Refusal{fmt::format("weapons[{}] (\"{}\"): its name or id {} is also \"{}\"'s", i, weapon.name,
                                              weapon.id, earlier.name)};
                }
            }
            set.weapons.push_back(std::move(weapon));
        }
        out = std::move(set);
        return true;
    } catch (const Refusal& refusal) {
        whyNot = refusal.why;
        return false;
    }
}

std::vector<Weapon*> addWeapons(SceneObject& holder, const WeaponSet& set) {
    World::ConstructionScope scope(holder.world());
    // Plain pointers that own nothing; the components live on the objects created below.
    std::vector<Weapon*> made;
    for (const WeaponSpec& w : set.weapons) {
        SceneObject& obj = holder.world().createObject(w.name, &holder);
        // Each weapon starts hidden, owned or not, until the switcher's hold() shows the chosen
        // one.
        obj.setActive(false);
        Weapon& weapon = obj.addComponent<Weapon>();
        weapon.weaponId = w.id;
        weapon.owned = w.owned;
        weapon.attack = w.attack;
        weapon.damage = w.damage;
        weapon.reach = w.reach;
        weapon.hitDelay = w.hitDelay;
        weapon.cooldown = w.cooldown;
        made.push_back(&weapon);
    }
    return made;
}

std::vector<Weapon*> addStandardWeapons(SceneObject& holder) {
    const std::shared_ptr<WeaponSet> set = holder.world().resources().load<WeaponSet>("Weapons");
    // A set that did not load gives an empty list, so callers must cope with having no weapons.
    if (!set) return {};
    return addWeapons(holder, *set);
}

} // namespace dw::fps
