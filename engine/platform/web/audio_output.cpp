// The page's sound: a Web Audio context at 48 kHz whose worklet node (web/audio-worklet.js)
// plays blocks of samples that the mixer fills on the page's own thread, three blocks of 512
// frames ahead (a sound starts within about 30 ms). Browsers start it only after the player's
// first click, key or touch; until then, and where there is no Web Audio worklet, the game is
// silent.

#include "engine/platform/audio_output.h"

#include <emscripten/emscripten.h>

#include "engine/audio/mixer.h"

extern "C" {
// Called by the page when the node wants a block: fills `frames` mono samples at `out`.
EMSCRIPTEN_KEEPALIVE void tubrix_audio_fill(engine::audio::Mixer* mixer, float* out, int frames) {
    mixer->mix(out, static_cast<std::size_t>(frames), 1);
}
}

// The context, its node, the samples' buffer on the module's heap and the listeners that start
// it are the page's, in Module.tubrixAudio, until closePageAudio. The blocks go to the node and
// come back to be filled again, so playing allocates nothing.
// clang-format off
EM_JS(int, openPageAudio, (void* mixer, int frames, int blocks, int rate), {
    const Context = window.AudioContext || window.webkitAudioContext;
    if (!Context || !window.AudioWorkletNode) return 0;
    let context;
    try {
        context = new Context({sampleRate: rate});
    } catch (error) {
        console.warn('Tubrix: no sound:', error.message);
        return 0;
    }
    const audio = {context, node: null, buffer: Module._malloc(frames * 4), closed: false,
                   sent: 0};  // blocks sent to the node, for the page's test to watch
    const fill = (block) => {
        ++audio.sent;
        Module._tubrix_audio_fill(mixer, audio.buffer, frames);
        block.set(HEAPF32.subarray(audio.buffer >> 2, (audio.buffer >> 2) + frames));
        audio.node.port.postMessage(block, [block.buffer]);
    };
    context.audioWorklet.addModule('audio-worklet.js').then(() => {
        if (audio.closed) return;
        audio.node = new AudioWorkletNode(context, 'tubrix-mixer', {numberOfInputs: 0,
                                                                     outputChannelCount: [2]});
        audio.node.port.onmessage = (event) => fill(event.data);
        for (let i = 0; i < blocks; ++i) fill(new Float32Array(frames));
        audio.node.connect(context.destination);
    }).catch((error) => {
        if (!audio.closed) console.warn('Tubrix: no sound:', error.message);  // else: gone anyway
    });
    audio.resume = () => { if (context.state === 'suspended') context.resume(); };
    for (const type of ['pointerdown', 'pointerup', 'touchend', 'keydown'])
        window.addEventListener(type, audio.resume, true);
    Module.tubrixAudio = audio;
    return 1;
});

EM_JS(void, closePageAudio, (), {
    const audio = Module.tubrixAudio;
    if (!audio) return;
    audio.closed = true;
    for (const type of ['pointerdown', 'pointerup', 'touchend', 'keydown'])
        window.removeEventListener(type, audio.resume, true);
    if (audio.node) {
        audio.node.port.onmessage = null;
        audio.node.disconnect();
    }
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
    constexpr int kFramesPerBlock = 512, kBlocksAhead = 3;
    if (openPageAudio(&mixer_, kFramesPerBlock, kBlocksAhead, kSampleRate))
        native_ = std::make_unique<Native>();
}

AudioOutput::~AudioOutput() {
    if (native_) closePageAudio();
}

}  // namespace engine
