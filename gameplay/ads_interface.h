#pragma once
// What the gameplay scene and the interface's dialogs ask of the ad controller. The controller itself lives for the whole
// run and installs itself here; until one is installed the requests are logged and dropped, so a
// scene started without it (tests, the developer's --mission start) still plays.

#include <string>
#include <vector>

namespace gameplay {

class AdsInterface {
public:
    virtual ~AdsInterface() = default;
    virtual void ShowInterstitial() = 0;
    // The advert of the pause button's pause.
    virtual void CompleteAds() = 0;
    // The advert step of the pause and level-complete dialogs.
    virtual void LevelPauseCompletePanel() = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
};

// Installing nullptr removes the active controller. Not owned.
void setActiveAds(AdsInterface* ads);
// The installed controller, or nullptr.
AdsInterface* activeAds();

// Game-stopping dialogs (the pause, the failure dialog) hold game time still while they are up;
// an advert that ends gives game time back only while none does, so the pause stays paused.
void holdGameTime(bool hold);
bool gameTimeHeld();
// Back to no dialog holding game time; tests call it between cases.
void releaseGameTime();

// Keeps the requests in order, by operation name, for tests and headless runs.
class RecordingAds : public AdsInterface {
public:
    void ShowInterstitial() override { calls.emplace_back("ShowInterstitial"); }
    void CompleteAds() override { calls.emplace_back("CompleteAds"); }
    void LevelPauseCompletePanel() override { calls.emplace_back("LevelPauseCompletePanel"); }
    void ShowBanner() override { calls.emplace_back("ShowBanner"); }
    void HideBanner() override { calls.emplace_back("HideBanner"); }
    std::vector<std::string> calls;
};

} // namespace gameplay
