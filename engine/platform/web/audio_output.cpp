// The page's sound: a Web Audio context at 48 kHz pulling 1,024 frames at a time from the
// mixer, on the page's own thread. Browsers start it only after the player's first click or
// key; until then, and where there is no Web Audio, the game is silent.

#include "engine/platform/audio_output.h"

#include <emscripten/emscripten.h>

#include <vector>

#include "engine/audio/mixer.h"

namespace {

constexpr int kFrames = 1024;

}  // namespace

extern "C" {
// Called by the page's audio node: fills `frames` mono samples at `out`.
EMSCRIPTEN_KEEPALIVE void tubrix_audio_fill(engine::audio::Mixer* mixer, float* out, int frames) {
    mixer->mix(out, static_cast<std::size_t>(frames), 1);
}
}

// clang-format off
EM_JS(int, ouvrirSonDeLaPage, (void* mixer, float* buffer, int frames, int rate), {
    const Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) return 0;
    const context = new Context({sampleRate: rate});
    const node = context.createScriptProcessor(frames, 0, 2);
    node.onaudioprocess = (e) => {
        Module._tubrix_audio_fill(mixer, buffer, frames);
        const samples = HEAPF32.subarray(buffer >> 2, (buffer >> 2) + frames);
        e.outputBuffer.getChannelData(0).set(samples);
        e.outputBuffer.getChannelData(1).set(samples);
    };
    node.connect(context.destination);
    const resume = () => { if (context.state !== 'running') context.resume(); };
    for (const type of ['pointerdown', 'keydown']) window.addEventListener(type, resume, true);
    Module.tubrixAudio = {context, node};
    return 1;
});

EM_JS(void, fermerSonDeLaPage, (), {
    if (!Module.tubrixAudio) return;
    Module.tubrixAudio.node.disconnect();
    Module.tubrixAudio.context.close();
    delete Module.tubrixAudio;
});
// clang-format on

namespace engine {

AudioOutput::AudioOutput(audio::Mixer& mixer) : mixer_(mixer), samples_(kFrames) {
    device_ =
        static_cast<unsigned>(ouvrirSonDeLaPage(&mixer_, samples_.data(), kFrames, kSampleRate));
}

AudioOutput::~AudioOutput() {
    if (device_ != 0) fermerSonDeLaPage();
}

}  // namespace engine
