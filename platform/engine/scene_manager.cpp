/*
 * Keeps a list of named scene builders and swaps the world's content by running one of them.
 * Direct loads made inside a frame are stored by name and carried out in endOfFrame, where
 * background loads also queue and gain progress call by call. Both paths end in activate, which
 * clears the old roots before building. The index overloads check the range and then go through
 * the name.
 */
#include "platform/engine/scene_manager.h"

#include <algorithm>

#include "platform/engine/log.h"
#include "platform/engine/world.h"

namespace dw {

void SceneManager::registerScene(std::string name, SceneBuilder builder) {
    for (auto& entry : m_scenes) {
        if (entry.name == name) {
            // Replacing the builder in place keeps the scene's build index and keeps names unique.
            entry.builder = std::move(builder);
            return;
        }
    }
    m_scenes.push_back({std::move(name), std::move(builder)});
}

bool SceneManager::hasScene(std::string_view name) const { return entryFor(name) != nullptr; }

int SceneManager::buildIndexOf(std::string_view name) const {
    for (std::size_t i = 0; i < m_scenes.size(); ++i) {
        if (m_scenes[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

const std::string& SceneManager::sceneNameAt(int buildIndex) const {
    // Gives the returned reference something that outlives the call when the index is out of
    // range.
    static const std::string kNone;
    if (buildIndex < 0 || buildIndex >= sceneCount()) return kNone;
    return m_scenes[static_cast<std::size_t>(buildIndex)].name;
}

const SceneManager::Entry* SceneManager::entryFor(std::string_view name) const {
    for (const auto& entry : m_scenes) {
        if (entry.name == name) return &entry;
    }
    return nullptr;
}

bool SceneManager::loadScene(std::string_view name) {
    const Entry* entry = entryFor(name);
    if (!entry) {
        log::warn("no scene named '{}' is registered; the current scene stays", name);
        return false;
    }
    if (m_world.inFrame()) {
        // A later request in the same frame overwrites this one, so the last one wins.
        m_pendingSwitch = entry->name;
    } else {
        activate(*entry);
    }
    return true;
}

bool SceneManager::loadScene(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= sceneCount()) {
        log::warn("no scene has build index {}; the current scene stays", buildIndex);
        return false;
    }
    return loadScene(m_scenes[static_cast<std::size_t>(buildIndex)].name);
}

std::shared_ptr<SceneLoad> SceneManager::loadSceneAsync(std::string_view name) {
    const Entry* entry = entryFor(name);
    if (!entry) {
        log::warn("no scene named '{}' is registered; nothing is loaded", name);
        return nullptr;
    }
    auto load = std::make_shared<SceneLoad>();
    load->m_sceneName = entry->name;
    m_loads.push_back(load);
    return load;
}

std::shared_ptr<SceneLoad> SceneManager::loadSceneAsync(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= sceneCount()) {
        log::warn("no scene has build index {}; nothing is loaded", buildIndex);
        return nullptr;
    }
    return loadSceneAsync(m_scenes[static_cast<std::size_t>(buildIndex)].name);
}

void SceneManager::keepAcrossLoads(SceneObject& object) {
    if (object.parent()) {
        // Only whole trees survive a load; lift the object to a root first.
        object.setParent(nullptr, true);
    }
    object.m_sceneId = kPersistentSceneId;
}

void SceneManager::endOfFrame() {
    if (!m_pendingSwitch.empty()) {
        // Emptied before activation, so that a switch requested by the builder is not wiped
        // afterwards.
        const std::string name = std::exchange(m_pendingSwitch, {});
        if (const Entry* entry = entryFor(name)) activate(*entry);
    }
    // Only the oldest background load advances; the others queue behind it.
    if (m_loads.empty()) return;
    auto load = m_loads.front();
    if (load->m_progress < 0.9f) {
        // Progress goes 0.3, 0.6, 0.9 over three calls, and the fourth activates if
        // allowActivation is set. While it is not, the loads queued behind wait too.
        load->m_progress = std::min(0.9f, load->m_progress + kLoadStepPerFrame);
        return;
    }
    if (!load->allowActivation) return;
    // Leaves the queue before the builder runs; the local shared_ptr keeps the load alive until it
    // is marked done.
    m_loads.erase(m_loads.begin());
    if (const Entry* entry = entryFor(load->m_sceneName)) activate(*entry);
    load->m_progress = 1.0f;
    load->m_done = true;
}

void SceneManager::activate(const Entry& entry) {
    m_world.destroySceneRoots(true);
    // Name and id change before the builder runs, so code it calls already sees the new scene as
    // the active one.
    m_activeName = entry.name;
    ++m_activeId;
    {
        World::ConstructionScope scope(m_world);
        if (entry.builder) entry.builder(m_world);
    }
    ++m_loadsCompleted;
    log::info("scene '{}' is active", entry.name);
}

} // namespace dw
