// The page's sound: a Web Audio context at 48 kHz pulling 1,024 frames at a time from the
// mixer, on the page's own thread. Browsers start it only after the player's first click or
// key; until then, and where there is no Web Audio, the game is silent.

#include "engine/platform/audio_output.h"

#include <emscripten/emscripten.h>

#include "engine/audio/mixer.h"

extern "C" {
// Called by the page's audio node: fills `frames` mono samples at `out`.
EMSCRIPTEN_KEEPALIVE void tubrix_audio_fill(engine::audio::Mixer* mixer, float* out, int frames) {
    mixer->mix(out, static_cast<std::size_t>(frames), 1);
}
}

// The node, its context, the samples it reads (on the module's heap) and the listeners that
// start it are the page's, in Module.tubrixAudio, until closePageAudio.
// clang-format off
EM_JS(int, openPageAudio, (void* mixer, int frames, int rate), {
    const Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) return 0;
    let context;
    try {
        context = new Context({sampleRate: rate});
    } catch (error) {
        console.warn('Tubrix: no sound:', error.message);
        return 0;
    }
    const buffer = Module._malloc(frames * 4);
    const node = context.createScriptProcessor(frames, 0, 2);
    node.onaudioprocess = (e) => {
        Module._tubrix_audio_fill(mixer, buffer, frames);
        const samples = HEAPF32.subarray(buffer >> 2, (buffer >> 2) + frames);
        e.outputBuffer.getChannelData(0).set(samples);
        e.outputBuffer.getChannelData(1).set(samples);
    };
    node.connect(context.destination);
    const resume = () => { if (context.state === 'suspended') context.resume(); };
    for (const type of ['pointerdown', 'keydown']) window.addEventListener(type, resume, true);
    Module.tubrixAudio = {context, node, buffer, resume};
    return 1;
});

EM_JS(void, closePageAudio, (), {
    const audio = Module.tubrixAudio;
    if (!audio) return;
    for (const type of ['pointerdown', 'keydown'])
        window.removeEventListener(type, audio.resume, true);
    audio.node.onaudioprocess = null;
    audio.node.disconnect();
    audio.context.close();
    Module._free(audio.buffer);
    delete Module.tubrixAudio;
});
// clang-format on

namespace engine {

// The page keeps its node itself: this only says that there is one.
struct AudioOutput::Native {};

AudioOutput::AudioOutput(audio::Mixer& mixer, std::function<void()> prepare) : mixer_(mixer) {
    if (prepare) prepare();  // a page has no threads here, and its node waits for a gesture anyway
    if (openPageAudio(&mixer_, kFramesPerBuffer, kSampleRate)) native_ = std::make_unique<Native>();
}

AudioOutput::~AudioOutput() {
    if (native_) closePageAudio();
}

}  // namespace engine
