// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/audio/channel_mix.h"

#include <array>
#include <cmath>

namespace engine {

namespace {

// Turns interleaved clips of three or more channels into stereo. The two speaker functions
// translate a format's channel order into positions, weightsOf gives each position its share of
// the left and right outputs, and mixDownToStereo scales those shares and sums each frame with
// them. The speaker list must be in the same order as the channels of the samples.
constexpr float kSideWeight = 0.70710678f;  // -3 dB

// The speaker of each bit of a WAV channel mask, in bit order.
constexpr std::array<Speaker, 18> kMaskSpeakers = {
    Speaker::FrontLeft, Speaker::FrontRight, Speaker::Centre, Speaker::LowFrequency,  // FL FR FC LFE
    Speaker::Left,      Speaker::Right,                                               // back left, right
    Speaker::Left,      Speaker::Right,                                               // left, right of centre
    Speaker::Centre,                                                                  // back centre
    Speaker::Left,      Speaker::Right,                                               // side left, right
    Speaker::Centre,                                                                  // top centre
    Speaker::Left,      Speaker::Centre,     Speaker::Right,                          // top front
    Speaker::Left,      Speaker::Centre,     Speaker::Right,                          // top back
};

struct Weights {
    float left = 0;
    float right = 0;
};

Weights weightsOf(Speaker s) {
    switch (s) {
        case Speaker::FrontLeft:
            return {1, 0};
        case Speaker::FrontRight:
            return {0, 1};
        case Speaker::Centre:
            return {kSideWeight, kSideWeight};
        case Speaker::LowFrequency:
            return {0, 0};
        case Speaker::Left:
            return {kSideWeight, 0};
        case Speaker::Right:
            return {0, kSideWeight};
    }
    // Reached only by a value outside the enumerators, which then adds nothing to the mix.
    return {0, 0};
}

}  // namespace

// Walks the mask from its lowest bit, as the channels are stored in that order. Mask 0x33 with
// four channels gives FrontLeft, FrontRight, Left, Right. Bits beyond the table are ignored, and
// channels left without a bit become Centre, so the list has one entry per channel.
std::vector<Speaker> wavSpeakers(int channels, std::uint32_t mask) {
    std::vector<Speaker> out;
    for (std::size_t bit = 0; bit < kMaskSpeakers.size() && static_cast<int>(out.size()) < channels; ++bit)
        if (mask == 0 || (mask & (1u << bit)) != 0) out.push_back(kMaskSpeakers[bit]);
    while (static_cast<int>(out.size()) < channels) out.push_back(Speaker::Centre);
    return out;
}

std::vector<Speaker> vorbisSpeakers(int channels) {
    using enum Speaker;
    switch (channels) {
        case 3:
            return {FrontLeft, Centre, FrontRight};
        case 4:
            return {FrontLeft, FrontRight, Left, Right};
        case 5:
            return {FrontLeft, Centre, FrontRight, Left, Right};
        case 6:
            return {FrontLeft, Centre, FrontRight, Left, Right, LowFrequency};
        case 7:
            return {FrontLeft, Centre, FrontRight, Left, Right, Centre, LowFrequency};
        case 8:
            return {FrontLeft, Centre, FrontRight, Left, Right, Left, Right, LowFrequency};
        default:
            return wavSpeakers(channels, 0);  // mono, stereo, or an order of the stream's own
    }
}

void mixDownToStereo(PcmClipData& pcm, const std::vector<Speaker>& speakers) {
    const int channels = pcm.channels;
    if (channels <= 2) return;
    std::vector<Weights> weights(static_cast<std::size_t>(channels));
    Weights total;
    for (int c = 0; c < channels; ++c) {
        const auto u = static_cast<std::size_t>(c);
        // A list shorter than the channel count is allowed: the rest are heard in the middle.
        weights[u] = weightsOf(u < speakers.size() ? speakers[u] : Speaker::Centre);
        total.left += weights[u].left;
        total.right += weights[u].right;
    }
    // Makes the weights of each side add up to 1, so a sum cannot exceed the loudest input. For
    // six Vorbis channels the left total is 1 + 0.707 + 0.707 = 2.414, giving front left 0.414,
    // centre and left 0.293 each. A side that no speaker feeds has total 0 and stays silent
    // instead of dividing by zero.
    for (auto& w : weights) {
        w.left = total.left > 0 ? w.left / total.left : 0;
        w.right = total.right > 0 ? w.right / total.right : 0;
    }
    const std::size_t frames = pcm.frames();
    std::vector<std::int16_t> stereo(frames * 2);
    for (std::size_t f = 0; f < frames; ++f) {
        const std::int16_t* in = pcm.samples.data() + f * static_cast<std::size_t>(channels);
        float left = 0;
        float right = 0;
        for (int c = 0; c < channels; ++c) {
            left += weights[static_cast<std::size_t>(c)].left * in[c];
            right += weights[static_cast<std::size_t>(c)].right * in[c];
        }
        stereo[2 * f] = static_cast<std::int16_t>(std::lround(left));
        stereo[2 * f + 1] = static_cast<std::int16_t>(std::lround(right));
    }
    // Samples and channel count change together; the number of frames and the sample rate stay as
    // they were.
    pcm.samples = std::move(stereo);
    pcm.channels = 2;
}

}  // namespace engine
