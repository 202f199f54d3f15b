// The game's sound on the browser's audio thread. The mixer runs on the page's own thread and
// sends its samples here in blocks, through the node's port; they play in turn, and each block
// played asks for the next, so the page stays a few blocks ahead. With no block at hand (the page
// busy for longer than that), the node plays silence rather than waiting.
class TubrixMixer extends AudioWorkletProcessor {
    constructor() {
        super();
        this.blocks = [];
        this.offset = 0;  // into the first block
        this.port.onmessage = (event) => this.blocks.push(event.data);
    }

    process(inputs, outputs) {
        const [left, right] = outputs[0];
        let filled = 0;
        while (filled < left.length && this.blocks.length > 0) {
            const block = this.blocks[0];
            const count = Math.min(left.length - filled, block.length - this.offset);
            left.set(block.subarray(this.offset, this.offset + count), filled);
            filled += count;
            this.offset += count;
            if (this.offset === block.length) {
                this.blocks.shift();
                this.offset = 0;
                this.port.postMessage(block, [block.buffer]);  // played: refill and send back
            }
        }
        left.fill(0, filled);
        if (right) right.set(left);
        return true;
    }
}

registerProcessor('tubrix-mixer', TubrixMixer);
