#pragma once

namespace dw {

class PreferenceStore;

// A store being destroyed while installed uninstalls itself, so prefs() never hands out a
// dangling reference.
void detachIfActive(const PreferenceStore* store);

} // namespace dw
