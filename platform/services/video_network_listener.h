#pragma once

#include <memory>
#include <string>

namespace dw {

enum class VideoInitError { Internal, InvalidGameId };
enum class VideoLoadError { NotInitialized, NoFill, NetworkError, InvalidPlacement, Internal };
enum class VideoShowError { NotInitialized, NotReady, AlreadyShowing, Internal };
enum class VideoCompletion { Completed, Skipped };

const char* toString(VideoInitError error);
const char* toString(VideoLoadError error);
const char* toString(VideoShowError error);

// Receives the video network's answers. Every one arrives on the main thread at the start of a
// frame. A listener that is destroyed receives nothing more: answers still on their way to it are
// dropped, so a component can listen without unsubscribing.
class VideoNetworkListener {
public:
    virtual void onVideoNetworkReady() {}
    virtual void onVideoNetworkFailed(VideoInitError, const std::string& /*message*/) {}
    virtual void onPlacementLoaded(const std::string& /*placementId*/) {}
    virtual void onPlacementFailedToLoad(const std::string& /*placementId*/, VideoLoadError, const std::string& /*message*/) {}
    virtual void onShowFailed(const std::string& /*placementId*/, VideoShowError, const std::string& /*message*/) {}
    virtual void onShowStarted(const std::string& /*placementId*/) {}
    virtual void onShowClicked(const std::string& /*placementId*/) {}
    virtual void onShowCompleted(const std::string& /*placementId*/, VideoCompletion) {}

    // What an answer checks before it is delivered.
    std::weak_ptr<const bool> lifeToken() const { return m_alive; }

protected:
    VideoNetworkListener() = default;
    // A copy is a new listener with its own life.
    VideoNetworkListener(const VideoNetworkListener&) {}
    VideoNetworkListener& operator=(const VideoNetworkListener&) { return *this; }
    virtual ~VideoNetworkListener() = default;

private:
    std::shared_ptr<const bool> m_alive = std::make_shared<const bool>(true);
};

} // namespace dw
