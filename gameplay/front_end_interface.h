#pragma once
// What the gameplay controller asks of the front end above it: the sounds of play and the
// menus' music, on the one sound manager of the run, and the pause menu's graphics choice,
// which the main menu makes the same way. The front end installs itself here when its sound
// manager is made; until then the requests are dropped, so a scene started without it (tests of
// the controller alone) still plays, silently.

namespace dw {
class Dropdown;
class SoundSource;
class World;
} // namespace dw

namespace gameplay {

class FrontEndInterface {
public:
    virtual ~FrontEndInterface() = default;
    // Effects, once each over the music.
    virtual void ButtonSound() = 0;
    virtual void PickUpItemSoundfun() = 0;
    virtual void EatingSoundfun() = 0;
    virtual void DrinkingSoundfun() = 0;
    // The play music: starts from its beginning, or stops.
    virtual void StartGamePlaySound() = 0;
    virtual void StopGamePlaySound() = 0;
    // The source the music plays on (its volume and switch), or nullptr while there is none.
    virtual dw::SoundSource* musicSource() = 0;
    // The graphics quality list was used: apply and store the option pressed.
    virtual void applyGraphicChoice(dw::World& world, dw::Dropdown& quality) = 0;
};

// Installing nullptr removes it. Not owned.
void setActiveFrontEnd(FrontEndInterface* frontEnd);
// The installed front end, or nullptr.
FrontEndInterface* activeFrontEnd();

} // namespace gameplay
