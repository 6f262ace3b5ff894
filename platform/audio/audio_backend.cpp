/*
 * Holds the one audio output shared by the program, falling back to a silent recorder while none
 * is installed.
 */
#include "platform/audio/audio_backend.h"

#include "platform/audio/recording_audio_backend.h"

namespace dw {

namespace {

struct ActiveBackend {
    RecordingAudioBackend silent{false};
    AudioBackend* current = nullptr;
    std::uint64_t generation = 1;
};

ActiveBackend& active() {
    static ActiveBackend state;
    return state;
}

} // namespace

void setAudioBackend(AudioBackend* backend) {
    active().current = backend;
    // Counts up on each call, even if the same pointer is installed again, so voices started
    // earlier stop counting as current.
    ++active().generation;
}

AudioBackend& audioBackend() {
    ActiveBackend& state = active();
    return state.current ? *state.current : state.silent;
}

std::uint64_t audioBackendGeneration() { return active().generation; }

} // namespace dw
