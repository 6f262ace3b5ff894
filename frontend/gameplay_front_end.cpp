/*
 * Forwards the gameplay layer's sound and graphics requests to the front end. The manager is
 * looked up afresh on each call, so a replaced one is picked up without installing again.
 */
#include "frontend/gameplay_front_end.h"

#include "frontend/graphic_setting.h"
#include "frontend/sound_manager.h"

namespace frontend {
namespace {

// Takes the sound as a member pointer so that the null check is written once.
void onManager(void (SoundManager::*sound)()) {
    if (SoundManager* manager = SoundManager::Instance.get()) (manager->*sound)();
}

} // namespace

void GameplayFrontEnd::ButtonSound() { onManager(&SoundManager::ButtonSound); }
void GameplayFrontEnd::PickUpItemSoundfun() { onManager(&SoundManager::PickUpItemSoundfun); }
void GameplayFrontEnd::EatingSoundfun() { onManager(&SoundManager::EatingSoundfun); }
void GameplayFrontEnd::DrinkingSoundfun() { onManager(&SoundManager::DrinkingSoundfun); }
void GameplayFrontEnd::StartGamePlaySound() { onManager(&SoundManager::StartGamePlaySound); }
void GameplayFrontEnd::StopGamePlaySound() { onManager(&SoundManager::StopGamePlaySound); }
dw::SoundSource* GameplayFrontEnd::musicSource() { return SoundManager::musicSource(); }

void GameplayFrontEnd::applyGraphicChoice(dw::World& world, dw::Dropdown& quality) {
    // The qualification is needed: the bare name would find this method instead of the free
    // function.
    frontend::applyGraphicChoice(world, quality);
}

void installGameplayFrontEnd() {
    // Built on the first call and kept until the program ends, so the installed pointer stays
    // valid and repeated calls install the same object.
    static GameplayFrontEnd frontEnd;
    gameplay::setActiveFrontEnd(&frontEnd);
}

} // namespace frontend
