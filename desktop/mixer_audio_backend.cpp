/*
 * Plays clips on SDL_mixer channels and hands out voice ids for them. A channel is reused once its
 * sound ends, so an id alone does not prove that a voice still sounds. Two tables settle this: one
 * maps each voice to its channel and chunk, the other maps each channel to the voice last started
 * on it. Calls on a voice act on the channel only when the two agree.
 */
#include "desktop/mixer_audio_backend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <dlfcn.h>

#include <algorithm>
#include <cmath>

#include "platform/audio/audio_clip.h"
#include "platform/engine/log.h"

namespace desktop {
namespace {

// The number at the start; startVoice() doubles it when all are busy.
constexpr int kChannels = 32;

// The system's sound library writes its own complaints to the terminal when there is no sound
// card; we say it once ourselves, so its chatter is turned off (when that library is there at all).
extern "C" void ignoreAlsa(const char*, int, const char*, int, const char*, ...) {}

// The library is looked up at run time, so nothing here links to it. It is never closed, and being
// static it is opened only once.
void quietSystemSoundLibrary() {
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    static void* const library = dlopen("libasound.so.2", RTLD_LAZY);
    if (!library) return;
    if (auto set = reinterpret_cast<int (*)(Handler)>(dlsym(library, "snd_lib_error_set_handler"))) set(&ignoreAlsa);
}

// Maps 0 to 1 onto the mixer's 0 to 128, so 0.5 gives 64; values outside are clamped first.
int mixerVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

} // namespace

MixerAudioBackend::MixerAudioBackend() {
    quietSystemSoundLibrary();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        m_error = SDL_GetError();
        return;
    }
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        m_error = Mix_GetError();
        // Undoes the initialisation above, since the destructor does nothing while m_open is
        // false.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    // One slot per channel, where 0 means no voice yet; real ids start at 1.
    m_channelVoice.assign(static_cast<std::size_t>(Mix_AllocateChannels(kChannels)), 0);
    m_open = true;
}

MixerAudioBackend::~MixerAudioBackend() {
    if (!m_open) return;
    // Playback stops before the chunks are freed, because channels read from them while they play.
    Mix_HaltChannel(-1);
    for (auto& [file, chunk] : m_chunks) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Chunks stay loaded until the destructor, so voices may keep plain pointers to them. Null means
// no file or a failed load.
Mix_Chunk* MixerAudioBackend::chunkFor(const dw::AudioClip& clip) {
    const std::string file = clip.file().string();
    if (file.empty()) return nullptr;
    if (auto it = m_chunks.find(file); it != m_chunks.end()) return it->second;
    Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
    if (!chunk) dw::log::error("sound '{}' ({}) cannot be played: {}", clip.name(), file, Mix_GetError());
    // Remember failures too, so a broken file logs once rather than at every button press.
    m_chunks.emplace(file, chunk);
    return chunk;
}

// False once a later voice has taken the channel.
bool MixerAudioBackend::owns(dw::VoiceId voice, const Voice& v) const {
    return v.channel >= 0 && static_cast<std::size_t>(v.channel) < m_channelVoice.size() &&
           m_channelVoice[static_cast<std::size_t>(v.channel)] == voice;
}

// Run at each start, so voices that ended by themselves do not pile up in the map.
void MixerAudioBackend::forgetFinished() {
    for (auto it = m_voices.begin(); it != m_voices.end();) {
        it = isVoicePlaying(it->first) ? std::next(it) : m_voices.erase(it);
    }
}

// Returns 0 when nothing could be played. The kind of voice makes no difference here.
dw::VoiceId MixerAudioBackend::startVoice(const dw::AudioClip& clip, float volume, bool loop, dw::VoiceKind) {
    if (!m_open) return 0;
    Mix_Chunk* chunk = chunkFor(clip);
    if (!chunk) return 0;
    forgetFinished();
    // The first -1 asks for any free channel; the last argument counts repeats, -1 for endless and
    // 0 for playing once.
    int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0) {
        // Every channel busy: make room rather than drop the sound.
        m_channelVoice.resize(static_cast<std::size_t>(Mix_AllocateChannels(static_cast<int>(m_channelVoice.size()) * 2)), 0);
        // The doubling, such as 32 to 64, leaves free channels, so the second try normally
        // succeeds.
        channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
        if (channel < 0) return 0;
    }
    // A channel keeps the volume of its previous sound, so it is set at every start.
    Mix_Volume(channel, mixerVolume(volume));
    const dw::VoiceId id = ++m_next;
    m_channelVoice[static_cast<std::size_t>(channel)] = id;
    m_voices[id] = {channel, chunk};
    return id;
}

void MixerAudioBackend::stopVoice(dw::VoiceId voice) {
    const auto it = m_voices.find(voice);
    if (it == m_voices.end()) return;
    // Without this check, stopping a finished voice would cut off the newer sound on its channel.
    if (owns(voice, it->second)) Mix_HaltChannel(it->second.channel);
    m_voices.erase(it);
}

void MixerAudioBackend::setVoiceVolume(dw::VoiceId voice, float volume) {
    const auto it = m_voices.find(voice);
    if (it != m_voices.end() && owns(voice, it->second)) Mix_Volume(it->second.channel, mixerVolume(volume));
}

bool MixerAudioBackend::isVoicePlaying(dw::VoiceId voice) const {
    const auto it = m_voices.find(voice);
    if (it == m_voices.end() || !owns(voice, it->second)) return false;
    return Mix_Playing(it->second.channel) != 0 && Mix_GetChunk(it->second.channel) == it->second.chunk;
}

} // namespace desktop
