// SPDX-License-Identifier: GPL-3.0-or-later
#include "synth.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <numbers>

namespace pack {

// Builds short synthetic sounds from a kind name and a seed. makeCall looks the name up in a table
// pairing a buffer length with a recipe, seeds one Random, draws a pitch factor, then lets the
// recipe add tones, filtered noise or plucked strings into a Mix. Overlapping events simply sum,
// so levels may pass 1 until makeCall scales the peak to 0.8 and fades the edges. All randomness
// comes from that one generator in call order, so adding, removing or moving a draw changes the
// later random values of the same sound.
uint64_t Random::next() {
    // splitmix64
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    // Multiplication carries bits upward only, so each shift and xor first folds the high bits
    // back into the low ones. The unsigned arithmetic wraps on purpose.
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

double Random::uniform(double lo, double hi) {
    // Dropping 11 bits leaves 53, which a double holds exactly; dividing by 2^53 gives a fraction
    // from 0 up to but not including 1. With lo 350, hi 900 and a fraction of 0.5 the result is
    // 625. Each call uses up exactly one next().
    return lo + (hi - lo) * static_cast<double>(next() >> 11) / 9007199254740992.0;
}

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;
// The rate as a double, so that converting between seconds and samples is done in floating point.
constexpr double kRate = kMadeRate;

// A buffer that sound events are added into.
struct Mix {
    std::vector<double> buf;
    // The buffer starts silent and never grows: 1.0 seconds gives 44100 zeros.
    explicit Mix(double seconds) : buf(static_cast<size_t>(seconds * kRate)) {}
    // A negative time is clamped to the first sample, since casting a negative double to size_t is
    // undefined.
    size_t index(double t) const { return static_cast<size_t>(std::max(0.0, t) * kRate); }
    void add(size_t i, double v) {
        // Samples beyond the end are dropped, so recipes may schedule events that overrun the
        // buffer.
        if (i < buf.size()) buf[i] += v;
    }
};

// Attack-decay envelope: rises over `attack`, then falls exponentially with time constant `decay`.
double env(double t, double attack, double decay) {
    if (t < 0) return 0;
    // Half a cosine wave, reaching 1 exactly where the decay starts from exp(0) = 1, so the two
    // parts join without a jump. With attack 0.004 the value at 0.002 is 0.5.
    if (t < attack) return 0.5 - 0.5 * std::cos(std::numbers::pi * t / attack);
    // This never quite reaches 0, so the event must last several decay times or it ends on an
    // audible step.
    return std::exp(-(t - attack) / decay);
}

// Smooth bump over [0, len]: 0 at both ends, 1 in the middle.
double bump(double t, double len) {
    // Beyond len the sine would turn negative, which would flip an amplitude or push a sweep below
    // its base frequency.
    if (t < 0 || t > len) return 0;
    return std::sin(std::numbers::pi * t / len);
}

// A tone whose frequency follows freq(t) for `len` seconds, with amplitude amp(t)
// and a few harmonics of the given weights.
void tone(Mix& m, double start, double len, const std::function<double(double)>& freq,
          const std::function<double(double)>& amp, std::initializer_list<double> harmonics = {1.0}) {
    double phase = 0;
    const size_t n = static_cast<size_t>(len * kRate);
    const size_t s = m.index(start);
    for (size_t i = 0; i < n; ++i) {
        // Time counts from the start of the event, not of the buffer, so freq and amp are written
        // as if each event began at 0.
        const double t = static_cast<double>(i) / kRate;
        // The phase is summed step by step because sin(2 pi f t) with a changing f would not sound
        // at f; summing also keeps the wave continuous through a sweep.
        phase += kTwoPi * freq(t) / kRate;
        double v = 0;
        int k = 1;
        // The first weight belongs to the fundamental, the second to twice its frequency, and so
        // on: {1.0, 0.3} adds the octave at 0.3. The weights are not normalised.
        for (const double h : harmonics) v += h * std::sin(phase * k++);
        m.add(s + i, v * amp(t));
    }
}

// A two-pole resonant band-pass over white noise, its centre following centre(t).
void noise(Mix& m, Random& rng, double start, double len, const std::function<double(double)>& centre,
           double q, const std::function<double(double)>& amp) {
    double y1 = 0, y2 = 0;
    const size_t n = static_cast<size_t>(len * kRate);
    const size_t s = m.index(start);
    for (size_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / kRate;
        // The cap of 0.45 of the rate, 19845 Hz, keeps the centre below half the sample rate,
        // above which it would fold back. The centre must also stay above 0, or r becomes 1 and
        // the filter stops decaying.
        const double w = kTwoPi * std::min(centre(t), kRate * 0.45) / kRate;
        // The pole radius, below 1 for a positive centre; a higher q moves it nearer to 1 and
        // narrows the band. A centre of 3000 Hz with q 1 gives about 0.81.
        const double r = std::exp(-w / (2.0 * q));
        // One draw per sample, so the length of a noise also decides which random values later
        // events receive.
        const double x = rng.uniform(-1.0, 1.0);
        // The factor 1 - r weakens the input as the resonance sharpens, which offsets the filter's
        // growing gain.
        const double y = x * (1.0 - r) + 2.0 * r * std::cos(w) * y1 - r * r * y2;
        y2 = y1;
        y1 = y;
        m.add(s + i, y * amp(t) * 3.0);
    }
}

// A Karplus-Strong plucked string.
void pluck(Mix& m, Random& rng, double start, double freq, double len, double level) {
    // The delay line holds one period, cut to whole samples: 392 Hz gives 112. At least two cells
    // keep the neighbour read below distinct from the current cell.
    const auto period = static_cast<size_t>(kRate / freq);
    std::vector<double> line(std::max<size_t>(period, 2));
    for (double& v : line) v = rng.uniform(-1.0, 1.0);
    const size_t n = static_cast<size_t>(len * kRate);
    const size_t s = m.index(start);
    size_t p = 0;
    for (size_t i = 0; i < n; ++i) {
        const size_t q = (p + 1) % line.size();
        const double v = line[p];
        // Averaging neighbours dulls the high partials first, as on a real string, and 0.996 adds
        // a small loss on each pass round the line.
        line[p] = 0.996 * 0.5 * (line[p] + line[q]);
        p = q;
        // The first cell holds a random value, so the level ramps up over 40 samples, about 1 ms,
        // to avoid a click.
        m.add(s + i, v * level * std::min(1.0, static_cast<double>(i) / 40.0));
    }
}

using Maker = std::function<void(Mix&, Random&, double pitch)>;

// Maps each kind to its buffer length in seconds and its recipe. The table is built once, on the
// first call. Recipes multiply their frequencies by p, and their start times are in seconds from
// the start of the buffer.
const std::map<std::string, std::pair<double, Maker>>& makers() {
    static const std::map<std::string, std::pair<double, Maker>> kMakers = {
        {"bubbles",
         {1.6,
          [](Mix& m, Random& r, double p) {
              for (int i = 0; i < 9; ++i) {
                  const double t0 = r.uniform(0.05, 1.35), f0 = r.uniform(350, 900) * p,
                               len = r.uniform(0.04, 0.09);
                  // The pitch reaches 3.5 times f0 at t = len and keeps climbing through the extra
                  // 0.05 seconds: 600 Hz with len 0.05 passes 2100 and ends near 3600.
                  tone(
                      m, t0, len + 0.05, [=](double t) { return f0 * (1.0 + 2.5 * t / len); },
                      [=](double t) { return 0.5 * env(t, 0.004, len * 0.5); });
              }
          }}},
        {"plop",
         {0.9,
          [](Mix& m, Random& r, double p) {
              for (int i = 0; i < 2; ++i) {
                  // The first drop always starts at 0.05 because i is 0, though its draw is still
                  // consumed; the second starts between 0.35 and 0.45.
                  const double t0 = 0.05 + i * r.uniform(0.3, 0.4), f0 = (i == 0 ? 720 : 560) * p;
                  tone(
                      m, t0, 0.3, [=](double t) { return f0 * std::exp(-t * 9.0) + 180 * p; },
                      [](double t) { return 0.8 * env(t, 0.005, 0.06); });
              }
          }}},
        {"click",
         {1.1,
          [](Mix& m, Random& r, double p) {
              double t0 = 0.05;
              for (int i = 0; i < 9; ++i) {
                  const double f0 = r.uniform(2200, 3400) * p;
                  tone(
                      m, t0, 0.05, [=](double) { return f0; },
                      [](double t) { return 0.7 * env(t, 0.0008, 0.006); }, {1.0, 0.3});
                  // Random gaps add up, so the ninth click can start as late as 0.05 + 8 * 0.14 =
                  // 1.17, past the 1.1 second buffer, where Mix::add discards it.
                  t0 += r.uniform(0.07, 0.14);
              }
          }}},
        {"hiss",
         {1.3,
          [](Mix& m, Random& r, double p) {
              noise(
                  m, r, 0.05, 1.2, [=](double t) { return (4200 + 1500 * t) * p; }, 1.2,
                  [](double t) { return 0.35 * bump(t, 1.2) * (0.8 + 0.2 * std::sin(t * 19)); });
          }}},
        {"hum",
         {1.7,
          [](Mix& m, Random&, double p) {
              tone(
                  m, 0.05, 1.6,
                  [=](double t) { return (190 + 12 * std::sin(t * 3) + 4 * std::sin(t * 31)) * p; },
                  [](double t) { return 0.45 * bump(t, 1.6); }, {1.0, 0.45, 0.25, 0.12});
          }}},
        {"whoosh",
         {1.4,
          [](Mix& m, Random& r, double p) {
              for (int i = 0; i < 2; ++i) {
                  noise(
                      m, r, 0.05 + i * 0.6, 0.55, [=](double t) { return (500 + 1400 * bump(t, 0.55)) * p; },
                      0.8, [](double t) { return 0.5 * bump(t, 0.55); });
              }
          }}},
        {"squeak",
         {1.0,
          [](Mix& m, Random& r, double p) {
              for (int i = 0; i < 3; ++i) {
                  const double f0 = r.uniform(2000, 2600) * p, len = r.uniform(0.08, 0.13);
                  tone(
                      m, 0.06 + i * 0.26, len, [=](double t) { return f0 * (1.0 + 0.35 * bump(t, len)); },
                      [=](double t) { return 0.5 * bump(t, len); }, {1.0, 0.2});
              }
          }}},
        {"snort",
         {1.0,
          [](Mix& m, Random& r, double p) {
              for (int i = 0; i < 2; ++i) {
                  noise(
                      m, r, 0.05 + i * 0.42, 0.3, [=](double t) { return (380 - 300 * t) * p; }, 1.5,
                      [](double t) { return 0.8 * env(t, 0.02, 0.08); });
              }
          }}},
        {"rattle",
         {1.0,
          [](Mix& m, Random& r, double p) {
              noise(
                  m, r, 0.05, 0.85, [=](double) { return 3000 * p; }, 1.0,
                  [](double t) {
                      // Clipping the sine silences half of each cycle and the fourth power narrows
                      // what remains, giving 28 separate bursts a second.
                      return 0.6 * bump(t, 0.85) * std::pow(std::max(0.0, std::sin(t * kTwoPi * 28)), 4.0);
                  });
          }}},
        {"pluck",
         {1.6,
          [](Mix& m, Random& r, double p) {
              const double notes[] = {392, 523.25, 659.25};
              // Each string rings for 1.1 seconds but starts only 0.32 after the one before, so
              // they overlap; the last would end at 1.79 and is cut at 1.6.
              for (int i = 0; i < 3; ++i) pluck(m, r, 0.05 + i * 0.32, notes[i] * p, 1.1, 0.6);
          }}},
        {"splash",
         {1.4,
          [](Mix& m, Random& r, double p) {
              noise(
                  m, r, 0.03, 1.0, [=](double t) { return (3500 * std::exp(-t * 3) + 400) * p; }, 0.7,
                  [](double t) { return 0.9 * env(t, 0.01, 0.22); });
              for (int i = 0; i < 4; ++i) {
                  const double t0 = r.uniform(0.3, 1.1), f0 = r.uniform(500, 900) * p;
                  tone(
                      m, t0, 0.1, [=](double t) { return f0 * (1 + 20 * t); },
                      [](double t) { return 0.25 * env(t, 0.003, 0.03); });
              }
          }}},
        {"cry",
         {1.6,
          [](Mix& m, Random&, double p) {
              for (int i = 0; i < 2; ++i) {
                  tone(
                      m, 0.05 + i * 0.7, 0.55,
                      [=](double t) { return (1900 - 700 * t / 0.55 + 40 * std::sin(t * 80)) * p; },
                      [](double t) { return 0.4 * bump(t, 0.55); }, {1.0, 0.35, 0.12});
              }
          }}},
        {"snuffle",
         {1.1,
          [](Mix& m, Random& r, double p) {
              for (int i = 0; i < 5; ++i) {
                  noise(
                      m, r, 0.05 + i * 0.19, 0.12, [=](double) { return 1400 * p; }, 0.9,
                      [](double t) { return 0.6 * bump(t, 0.12); });
              }
          }}},
        {"howl",
         {2.3,
          [](Mix& m, Random&, double p) {
              tone(
                  m, 0.05, 2.2,
                  [=](double t) {
                      // The bump peaks at 0.8 seconds, lifting 380 to 640 Hz before p. Holding t
                      // at 1.4 stops the fall near 480 Hz instead of letting it sink back to 380.
                      return (380 + 260 * bump(std::min(t, 1.4), 1.6) + 6 * std::sin(t * 34)) * p;
                  },
                  [](double t) { return 0.45 * bump(t, 2.2); }, {1.0, 0.3, 0.1});
          }}},
        {"knock",
         {1.2,
          [](Mix& m, Random& r, double p) {
              for (int i = 0; i < 14; ++i) {
                  // Taps come 0.055 seconds apart and fade from 0.9 to about 0.32 at the
                  // fourteenth.
                  const double t0 = 0.05 + i * 0.055, level = 0.9 * std::exp(-i * 0.08);
                  tone(
                      m, t0, 0.05, [=](double) { return 900 * p; },
                      [=](double t) { return level * env(t, 0.0008, 0.008); }, {1.0, 0.5, 0.3});
                  // A very short noise burst on each tap's onset; its centre is fixed and does not
                  // follow p.
                  noise(
                      m, r, t0, 0.01, [](double) { return 2500.0; }, 0.7,
                      [=](double t) { return level * 0.3 * env(t, 0.0005, 0.003); });
              }
          }}},
        {"purr",
         {1.9,
          [](Mix& m, Random& r, double p) {
              noise(
                  m, r, 0.05, 1.8, [=](double) { return 160 * p; }, 2.0,
                  [](double t) {
                      // Pulses 24 times a second between 0.35 and 1, so unlike "rattle" it never
                      // falls silent between pulses.
                      return 1.6 * bump(t, 1.8) *
                             (0.35 + 0.65 * std::pow(0.5 + 0.5 * std::sin(t * kTwoPi * 24), 2.0));
                  });
          }}},
        {"whistle",
         {1.3,
          [](Mix& m, Random&, double p) {
              for (int i = 0; i < 2; ++i) {
                  tone(
                      m, 0.05 + i * 0.6, 0.45, [=](double t) { return (1900 + 900 * t / 0.45) * p; },
                      [](double t) { return 0.4 * bump(t, 0.45); });
              }
          }}},
        {"peep",
         {1.2,
          [](Mix& m, Random& r, double p) {
              for (int i = 0; i < 5; ++i) {
                  const double f0 = r.uniform(2300, 2700) * p;
                  tone(
                      m, 0.05 + i * 0.22, 0.09, [=](double t) { return f0 * (1.0 + 1.5 * t); },
                      [](double t) { return 0.45 * bump(t, 0.09); }, {1.0, 0.15});
              }
          }}},
        {"chirp",
         {1.1,
          [](Mix& m, Random& r, double p) {
              for (int i = 0; i < 4; ++i) {
                  const double f0 = r.uniform(1700, 2300) * p;
                  tone(
                      m, 0.05 + i * 0.24, 0.12, [=](double t) { return f0 * (1.0 + 3.0 * t); },
                      [](double t) { return 0.45 * bump(t, 0.12); }, {1.0, 0.25});
              }
          }}},
        {"giggle",
         {1.5,
          [](Mix& m, Random&, double p) {
              for (int i = 0; i < 6; ++i) {
                  const double f0 = (880 - i * 30) * p;
                  tone(
                      m, 0.05 + i * 0.22, 0.16, [=](double t) { return f0 * (1.0 + 0.6 * t); },
                      [](double t) { return 0.4 * bump(t, 0.16); }, {1.0, 0.5, 0.25});
              }
          }}},
        {"hop",
         {1.3,
          [](Mix& m, Random&, double p) {
              for (int i = 0; i < 3; ++i) {
                  tone(
                      m, 0.05 + i * 0.38, 0.3, [=](double t) { return (140 * std::exp(-t * 8) + 70) * p; },
                      [](double t) { return 1.0 * env(t, 0.004, 0.07); }, {1.0, 0.3});
              }
          }}},
        {"flutter",
         {1.3,
          [](Mix& m, Random& r, double p) {
              noise(
                  m, r, 0.05, 1.1, [=](double) { return 900 * p; }, 0.8,
                  [](double t) {
                      return 0.7 * bump(t, 1.1) * std::pow(std::max(0.0, std::sin(t * kTwoPi * 11)), 3.0);
                  });
              const double notes[] = {1318.5, 1568.0, 1975.5};
              for (int i = 0; i < 3; ++i) {
                  // The last note starts at 0.7 and lasts 0.6, ending right at the 1.3 second
                  // buffer length.
                  tone(
                      m, 0.2 + i * 0.25, 0.6, [=](double) { return notes[i] * p; },
                      [](double t) { return 0.12 * env(t, 0.003, 0.15); });
              }
          }}},
        {"boom",
         {1.9,
          [](Mix& m, Random&, double p) {
              for (int i = 0; i < 3; ++i) {
                  tone(
                      m, 0.05 + i * 0.58, 0.5, [=](double) { return 120 * p; },
                      [](double t) { return 0.8 * bump(t, 0.5); }, {1.0, 0.5, 0.2});
              }
          }}},
    };
    return kMakers;
}

// The mix scaled so that its loudest sample is at 0.8, its edges faded in and out.
Sound normalised(const Mix& mix, double fadeIn, double fadeOut) {
    Sound sound;
    sound.rate = kMadeRate;
    sound.samples.resize(mix.buf.size());
    double top = 1e-9;
    for (const double v : mix.buf) top = std::max(top, std::abs(v));
    for (size_t i = 0; i < mix.buf.size(); ++i) sound.samples[i] = static_cast<float>(mix.buf[i] / top * 0.8);
    fadeEdges(sound, fadeIn, fadeOut);
    return sound;
}

}  // namespace

Sound makeCall(const std::string& kind, uint64_t seed) {
    const auto found = makers().find(kind);
    if (found == makers().end()) return {};
    Random rng(seed);
    const double pitch = rng.uniform(0.88, 1.12);
    Mix mix(found->second.first);
    found->second.second(mix, rng, pitch);
    return normalised(mix, 0.01, 0.04);
}

Sound makeGameSound(const std::string& kind) {
    // A soft bell: a quick rise and an exponential fall, with a little of the octave and twelfth.
    const auto bell = [](Mix& m, double start, double frequency, double length, double level) {
        tone(
            m, start, length, [=](double) { return frequency; },
            [=](double t) { return level * env(t, 0.006, length / 4); }, {1.0, 0.25, 0.08});
    };
    double seconds = 0;
    std::function<void(Mix&)> draw;
    if (kind == "right") {
        seconds = 0.6;
        draw = [&](Mix& m) {
            bell(m, 0.0, 784.0, 0.35, 0.8);    // G5
            bell(m, 0.11, 1174.7, 0.45, 0.9);  // D6
        };
    } else if (kind == "wrong") {
        seconds = 0.5;
        draw = [](Mix& m) {
            // Two round, low notes that fall a little: a gentle "uh-oh".
            for (int i = 0; i < 2; ++i) {
                const double f = i == 0 ? 349.2 : 293.7;  // F4, D4
                tone(
                    m, 0.02 + 0.2 * i, 0.24, [=](double t) { return f * (1.0 - 0.04 * t); },
                    [](double t) { return 0.7 * bump(t, 0.24); }, {1.0, 0.12});
            }
        };
    } else if (kind == "cheer") {
        seconds = 1.5;
        draw = [&](Mix& m) {
            const double run[] = {523.3, 659.3, 784.0, 1046.5};  // C5 E5 G5 C6
            for (int i = 0; i < 4; ++i) bell(m, 0.1 * i, run[i], 0.5, 0.7);
            for (const double f : run) bell(m, 0.45, f * 2, 1.0, 0.25);  // the chord rings on an octave up
            Random rng(29);
            for (int i = 0; i < 9; ++i) bell(m, 0.4 + 0.09 * i, rng.uniform(2200, 3400), 0.2, 0.18);
        };
    } else {
        return {};
    }
    Mix mix(seconds);
    draw(mix);
    return normalised(mix, 0.005, 0.08);
}

}  // namespace pack
