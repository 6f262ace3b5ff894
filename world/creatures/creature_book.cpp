/*
 * Reads the creature asset from JSON into a CreatureBook and copies a kind's numbers into a
 * creature. loadAsset fills a local book, kinds before herds, because each herd's animal is looked
 * up among the kinds already read. The caller's book is replaced only when readContent reports
 * success, so a failed load leaves its former content in place.
 */
#include "world/creatures/creature_book.h"

#include "gameplay/content_reader.h"

namespace world {

void CreatureKind::applyTo(dw::fps::Creature& creature) const {
    creature.temper = temper;
    creature.maximumHitPoints = hitPoints;
    creature.walkSpeed = walkSpeed;
    creature.runSpeed = runSpeed;
    creature.senseRange = senseRange;
    // A prey kind may list a biteDamage in the asset; it is dropped here, so only predators pass
    // one on.
    creature.biteDamage = temper == dw::fps::CreatureTemper::Predator ? biteDamage : 0.0f;
    creature.biteCooldown = biteCooldown;
    creature.runEndurance = runEndurance;
    creature.windedTime = windedTime;
}

// Exact, case-sensitive match; nullptr when no kind has the name. The result points into kinds, so
// adding a kind can invalidate it.
const CreatureKind* CreatureBook::kind(std::string_view name) const {
    for (const CreatureKind& k : kinds) {
        if (k.name == name) return &k;
    }
    return nullptr;
}

namespace {

constexpr float kFar = 1000.0f;

CreatureKind readKind(const gameplay::ContentNode& node) {
    CreatureKind kind;
    kind.name = node.at("name").text();
    kind.model = node.at("model").text();
    kind.temper = node.at("temper").choice({"prey", "predator"}) == 0 ? dw::fps::CreatureTemper::Prey
                                                                        : dw::fps::CreatureTemper::Predator;
    kind.hitPoints = node.at("hitPoints").real(1.0f, 10000.0f);
    kind.walkSpeed = node.at("walkSpeed").real(0.1f, 50.0f);
    kind.runSpeed = node.at("runSpeed").real(0.1f, 50.0f);
    kind.senseRange = node.at("senseRange").real(0.0f, kFar);
    kind.biteDamage = node.realOr("biteDamage", 0.0f, 0.0f, 1000.0f);
    kind.biteCooldown = node.realOr("biteCooldown", 1.5f, 0.1f, 60.0f);
    kind.runEndurance = node.realOr("runEndurance", 0.0f, 0.0f, 600.0f);
    kind.windedTime = node.realOr("windedTime", 3.0f, 0.0f, 600.0f);
    kind.hitRadius = node.realOr("hitRadius", 0.6f, 0.05f, 10.0f);
    // An omitted biteDamage reads as 0, so this also catches a predator that never names one.
    if (kind.temper == dw::fps::CreatureTemper::Predator && kind.biteDamage <= 0.0f) {
        node.refuse("a predator needs a biteDamage above 0");
    }
    return kind;
}

} // namespace

bool loadAsset(const nlohmann::json& in, CreatureBook& out, std::string& whyNot) {
    CreatureBook book;
    const bool ok = gameplay::readContent(in, whyNot, [&](const gameplay::ContentNode& top) {
        book.returnDelay = top.at("returnDelay").real(0.0f, 3600.0f);
        book.returnDistance = top.at("returnDistance").real(0.0f, kFar);
        for (const gameplay::ContentNode& node : top.at("kinds").elements()) {
            CreatureKind kind = readKind(node);
            // Looked up before the push_back, so the name is compared with earlier kinds and not
            // with itself.
            if (book.kind(kind.name)) node.at("name").refuse("\"" + kind.name + "\" is listed twice");
            book.kinds.push_back(std::move(kind));
        }
        for (const gameplay::ContentNode& node : top.at("herds").elements()) {
            Herd herd;
            herd.animal = node.at("animal").text();
            if (!book.kind(herd.animal)) node.at("animal").refuse("\"" + herd.animal + "\" is no kind of this file");
            herd.count = node.at("count").whole(0, 100);
            // Falls back to count and takes count as its lower bound: a herd of 4 accepts 4 to
            // 100, so a hunt never shrinks it.
            herd.huntCount = node.wholeOr("huntCount", herd.count, herd.count, 100);
            herd.nearest = node.at("nearest").real(0.0f, kFar);
            // Using nearest as the lower bound keeps the band from turning inside out: nearest 30
            // allows 30 to 1000.
            herd.farthest = node.at("farthest").real(herd.nearest, kFar);
            herd.shore = node.at("ground").choice({"inland", "shore"}) == 1;
            herd.centre = node.wholeOr("centre", herd.centre, 0, 25);
            book.herds.push_back(std::move(herd));
        }
    });
    if (ok) out = std::move(book);
    return ok;
}

} // namespace world
