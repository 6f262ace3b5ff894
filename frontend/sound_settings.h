#pragma once

class SoundManager;

// Where the stored music settings are applied: the gameplay scene stops the music when it is
// switched off, the main menu merely leaves it unstarted.
enum class MusicOffAction { Stop, LeaveAlone };

// Applies the global keys "Volume" (default 0.7) and "sound" (0 music on, anything else off)
// to the manager's source, as the main menu and the gameplay controller do when they open:
// the volume first; music on enables the source and starts the main track.
void applyStoredSoundSettings(SoundManager& manager, MusicOffAction whenOff);
