// Sound on the desktop: every sound class plays a short generated placeholder from its
// SoundDef (a tone for effects, a little looping tune for music) through SDL audio. Without
// an audio device the app runs silent, with one trace line, and channels still play for
// their length so that the app sees the same states.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <map>
#include <string>

#include "runtime/registry.h"
#include "runtime/services.h"
#include "runtime/trace.h"

namespace app {

class ToneSound : public rt::SoundService {
public:
    ToneSound(const rt::Registry& registry, rt::Trace& trace);
    ~ToneSound() override;
    ToneSound(const ToneSound&) = delete;
    ToneSound& operator=(const ToneSound&) = delete;

    rt::ChannelId play(const std::string& cls, bool loop) override;
    void stop(rt::ChannelId channel) override;
    void stopAll() override;
    bool playing(rt::ChannelId channel) const override;

    bool audible() const { return device_ != 0; }

private:
    struct Channel {
        rt::SoundDef def;
        bool loop = false;
        std::uint64_t startMs = 0;  // wall time of the start
        std::int64_t sample = 0;    // samples generated so far
    };
    static void callback(void* self, Uint8* stream, int len);
    void mix(float* out, int frames);
    void dropFinished();

    const rt::Registry& registry_;
    rt::Trace& trace_;
    SDL_AudioDeviceID device_ = 0;
    int rate_ = 44100;
    bool subsystem_ = false;
    rt::ChannelId next_ = 1;
    std::map<rt::ChannelId, Channel> channels_;  // guarded by the audio device lock
};

}  // namespace app
