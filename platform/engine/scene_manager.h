#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace dw {

class SceneObject;
class World;

using SceneBuilder = std::function<void(World&)>;

// Progress of one background scene load. progress rises to 0.9 while the scene loads and
// reaches 1 when it has been activated (its builder ran and the old scene's objects are gone).
class SceneLoad {
public:
    float progress() const { return m_progress; }
    bool isDone() const { return m_done; }
    const std::string& sceneName() const { return m_sceneName; }
    // While false the load stops at 0.9 and the old scene stays; set true to let it finish.
    bool allowActivation = true;

private:
    friend class SceneManager;
    std::string m_sceneName;
    float m_progress = 0.0f;
    bool m_done = false;
};

// Scenes registered by name with a builder; the build index is the registration position and
// index 0 is the start-up scene. Loading replaces every root object of the current scene except
// those kept across loads.
class SceneManager {
public:
    static constexpr float kLoadStepPerFrame = 0.3f;
    static constexpr int kPersistentSceneId = -1;

    explicit SceneManager(World& world) : m_world(world) {}

    void registerScene(std::string name, SceneBuilder builder);
    bool hasScene(std::string_view name) const;
    int sceneCount() const { return static_cast<int>(m_scenes.size()); }
    // -1 when the name is not registered.
    int buildIndexOf(std::string_view name) const;
    const std::string& sceneNameAt(int buildIndex) const;

    // Replaces the current scene. Inside a frame the switch happens at the frame's end; outside a
    // frame (start-up, tests) at once. Returns false, and logs, for an unknown scene.
    bool loadScene(std::string_view name);
    bool loadScene(int buildIndex);
    // Loads in the background over a few frames; nullptr, and a log line, for an unknown scene.
    std::shared_ptr<SceneLoad> loadSceneAsync(std::string_view name);
    std::shared_ptr<SceneLoad> loadSceneAsync(int buildIndex);

    const std::string& activeSceneName() const { return m_activeName; }
    int activeSceneIndex() const { return buildIndexOf(m_activeName); }
    int activeSceneId() const { return m_activeId; }
    // How many scenes have been activated since start.
    int loadsCompleted() const { return m_loadsCompleted; }

    // Keeps a root object (and its subtree) alive across scene loads.
    void keepAcrossLoads(SceneObject& object);

    // Called by the world at the end of every frame: advances background loads and performs
    // a pending switch.
    void endOfFrame();

private:
    struct Entry {
        std::string name;
        SceneBuilder builder;
    };
    const Entry* entryFor(std::string_view name) const;
    void activate(const Entry& entry);

    World& m_world;
    std::vector<Entry> m_scenes;
    std::string m_activeName;
    int m_activeId = 0;
    int m_loadsCompleted = 0;
    std::string m_pendingSwitch;
    std::vector<std::shared_ptr<SceneLoad>> m_loads;
};

} // namespace dw
