/*
 * Drops the shared sound manager reference, leaving none registered.
 */
#include "frontend/class_values.h"

#include "frontend/sound_manager.h"

namespace frontend {

void resetClassValues() { SoundManager::Instance = nullptr; }

} // namespace frontend
