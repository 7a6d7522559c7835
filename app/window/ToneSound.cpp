/*
 * Plays each sound class as a synthesised tone, computed sample by sample while SDL asks for
 * audio. play() and the stop calls change the channel map on the caller's side while mix() reads
 * and advances it on the audio thread, so the map is touched only with the device locked. Sound
 * output follows each channel's sample counter, but playing() and the clearing of old channels
 * follow the millisecond clock. Channels therefore start and end on time even when no device could
 * be opened.
 */
#include "app/window/ToneSound.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace app {

namespace {

constexpr double kTwoPi = 6.283185307179586;
constexpr std::uint64_t kTailMs = 100;  // a one-shot's channel is kept this long past its end

// The placeholder of one sound class at sample `n`: effects are a plucked tone at the
// class's pitch; music loops a four-note figure over the class's length.
float voice(const rt::SoundDef& def, std::int64_t n, int rate) {
    // At least 50 ms, so the divisions by the length below cannot meet a zero.
    double lengthS = std::max(def.durationMs, 50) / 1000.0;
    double t = static_cast<double>(n) / rate;
    if (def.music) {
        static const double steps[4] = {1.0, 1.25, 1.5, 1.25};
        double local = std::fmod(t, lengthS);
        double noteLen = lengthS / 4;
        // A 2000 ms class at 440 Hz has 500 ms notes of 440, 550, 660 and 550 Hz; 1.2 s in, the
        // note is 2. The min keeps rounding at the very end of the loop from giving index 4.
        int note = std::min(3, static_cast<int>(local / noteLen));
        double inNote = local - note * noteLen;
        double f = def.pitchHz * steps[note];
        // Fades each note in over 20 ms and out over 30 ms, since a jump in level is heard as a
        // click.
        double env = std::min(1.0, inNote / 0.02) * std::min(1.0, (noteLen - inNote) / 0.03);
        double phase = std::fmod(t * f, 1.0);
        double tri = 4 * std::abs(phase - 0.5) - 1;  // a soft triangle wave
        return static_cast<float>(0.12 * env * tri);
    }
    double local = std::fmod(t, lengthS);
    // Rises over 5 ms, then decays to about 2% (e to the -4) at the end of the length. It uses the
    // looped time, so a looping effect is plucked anew each round.
    double env = std::min(1.0, local / 0.005) * std::exp(-4.0 * local / lengthS);
    return static_cast<float>(0.25 * env * std::sin(kTwoPi * def.pitchHz * t));
}

}  // namespace

ToneSound::ToneSound(const rt::Registry& registry, rt::Trace& trace) : registry_(registry), trace_(trace) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        trace_.line(std::string("sound: no audio device (") + SDL_GetError() + "); running silent");
        return;
    }
    subsystem_ = true;
    SDL_AudioSpec want{}, have{};
    want.freq = 44100;
    want.format = AUDIO_F32SYS;
    want.channels = 1;
    want.samples = 1024;
    want.callback = &ToneSound::callback;
    want.userdata = this;
    // With no changes allowed, SDL converts for the hardware itself, so the callback gets the mono
    // floats asked for.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device_ == 0) {
        trace_.line(std::string("sound: no audio device (") + SDL_GetError() + "); running silent");
        return;
    }
    rate_ = have.freq;
    // A device opens paused; it is started only after rate_ is set, because mix() depends on it.
    SDL_PauseAudioDevice(device_, 0);
}

ToneSound::~ToneSound() {
    // Closing comes first: it ends the callbacks, which use this object.
    if (device_) SDL_CloseAudioDevice(device_);
    if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void ToneSound::callback(void* self, Uint8* stream, int len) {
    static_cast<ToneSound*>(self)->mix(reinterpret_cast<float*>(stream), len / static_cast<int>(sizeof(float)));
}

// Runs on the audio thread with the device locked by SDL.
void ToneSound::mix(float* out, int frames) {
    std::fill(out, out + frames, 0.0f);
    for (auto& [id, ch] : channels_) {
        // Widened before multiplying: 60000 ms * 44100 would overflow an int.
        std::int64_t length = static_cast<std::int64_t>(ch.def.durationMs) * rate_ / 1000;
        for (int i = 0; i < frames; ++i) {
            std::int64_t n = ch.sample + i;
            if (!ch.loop && n >= length) break;
            out[i] += voice(ch.def, n, rate_);
        }
        // Advances by the whole buffer even past the end, so a finished one-shot stays silent.
        ch.sample += frames;
    }
    // Channels are summed, so several loud ones together can leave the range of -1 to 1.
    for (int i = 0; i < frames; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

// The caller must hold the device lock, as play() does. An effect of 500 ms started at 1000 stops
// counting as playing at 1500 but is dropped only from 1600, which lets the mixer, running a
// buffer behind the clock, finish its last samples.
void ToneSound::dropFinished() {
    std::uint64_t now = SDL_GetTicks64();
    for (auto it = channels_.begin(); it != channels_.end();) {
        const Channel& ch = it->second;
        if (!ch.loop && now >= ch.startMs + static_cast<std::uint64_t>(std::max(ch.def.durationMs, 0)) + kTailMs)
            it = channels_.erase(it);
        else
            ++it;
    }
}

rt::ChannelId ToneSound::play(const std::string& cls, bool loop) {
    const rt::SoundDef* def = registry_.sound(cls);
    if (!def) {
        trace_.line("sound: unknown sound class '" + cls + "'");
        return 0;
    }
    Channel ch;
    // The definition is copied, so the audio thread never reaches into the registry.
    ch.def = *def;
    ch.loop = loop;
    ch.startMs = SDL_GetTicks64();
    rt::ChannelId id = next_++;
    if (device_) SDL_LockAudioDevice(device_);
    dropFinished();
    channels_[id] = ch;
    if (device_) SDL_UnlockAudioDevice(device_);
    return id;
}

void ToneSound::stop(rt::ChannelId channel) {
    if (device_) SDL_LockAudioDevice(device_);
    channels_.erase(channel);
    if (device_) SDL_UnlockAudioDevice(device_);
}

void ToneSound::stopAll() {
    if (device_) SDL_LockAudioDevice(device_);
    channels_.clear();
    if (device_) SDL_UnlockAudioDevice(device_);
}

// A loop plays until it is stopped; an id that was stopped, dropped or never given out is not
// playing.
bool ToneSound::playing(rt::ChannelId channel) const {
    if (device_) SDL_LockAudioDevice(device_);
    bool result = false;
    auto it = channels_.find(channel);
    if (it != channels_.end())
        result = it->second.loop ||
                 SDL_GetTicks64() < it->second.startMs + static_cast<std::uint64_t>(std::max(it->second.def.durationMs, 0));
    if (device_) SDL_UnlockAudioDevice(device_);
    return result;
}

}  // namespace app
