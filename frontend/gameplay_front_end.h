#pragma once

#include "gameplay/front_end_interface.h"

namespace frontend {

// The front end as the gameplay controller reaches it: the sound manager that registered last
// (nothing plays while there is none) and the menus' graphics choice. Installed by the sound
// manager when it is made; it keeps no state, so it stays installed for the rest of the run.
class GameplayFrontEnd : public gameplay::FrontEndInterface {
public:
    void ButtonSound() override;
    void PickUpItemSoundfun() override;
    void EatingSoundfun() override;
    void DrinkingSoundfun() override;
    void StartGamePlaySound() override;
    void StopGamePlaySound() override;
    dw::SoundSource* musicSource() override;
    void applyGraphicChoice(dw::World& world, dw::Dropdown& quality) override;
};

// Installs the one front end of the run for the gameplay layer.
void installGameplayFrontEnd();

} // namespace frontend
