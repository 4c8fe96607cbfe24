/*
 * Mixes synthesised notes and noise into one vector of samples, reshapes it and writes it as WAV.
 * play and add each hand mix a function of time, whose values mix adds to what is already there.
 * echo, loop and level rework the whole vector, so they affect just the sounds mixed in before
 * them.
 */
#include "Track.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <limits>
#include <numbers>
#include <random>
#include <stdexcept>

namespace solvary::sounds {
namespace {

constexpr int sampleRate = 44100;
constexpr double fullTurn = 2 * std::numbers::pi;

std::size_t sampleAt(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * sampleRate));
}

double frequencyOf(double pitch) {
    constexpr double concertPitch = 69, concertHz = 440;
    return concertHz * std::exp2((pitch - concertPitch) / 12);
}

/// Rises from silence and returns to it, so that no sound starts or ends with a click.
double envelope(double time, double attack, double length) {
    // The fade-out takes the last 30% of the length: a 1 second note starts to fade at 0.7. The
    // attack must be above zero, or the first sample would be 0 / 0.
    constexpr double releaseShare = 0.3;
    const auto smooth = [](double x) { return x >= 1 ? 1 : x * x * (3 - 2 * x); };
    return smooth(time / attack) * smooth((length - time) / (length * releaseShare));
}

template <typename... Integers>
void writeLittleEndian(std::ostream& out, Integers... values) {
    // The argument's type sets how many bytes are written, so callers must pass the exact field
    // width.
    const auto write = [&](auto value) {
        for (std::size_t byte = 0; byte < sizeof value; ++byte) out.put(static_cast<char>(value >> (8 * byte)));
    };
    (write(values), ...);
}

}  // namespace

template <typename Wave>
void Track::mix(double at, double length, Wave wave) {
    const std::size_t first = sampleAt(at), count = sampleAt(length);
    samples.resize(std::max(samples.size(), first + count));
    // Calls wave once per sample in time order; play and add rely on this, as their functions
    // carry state between calls.
    for (std::size_t i = 0; i < count; ++i) samples[first + i] += wave(static_cast<double>(i) / sampleRate);
}

Track& Track::play(const Instrument& instrument, const Note& note) {
    constexpr double bendSpeed = 5;
    double phase = 0;
    mix(note.at, note.length, [&](double time) {
        const double progress = time / note.length;
        // Summing the phase step by step keeps the wave continuous while the pitch bends. A fifth
        // of the way through, 1 - exp(-1), or 63%, of the bend is done.
        phase += fullTurn * frequencyOf(note.pitch + note.bend * (1 - std::exp(-bendSpeed * progress))) / sampleRate;
        double sum = 0;
        for (const auto& [ratio, gain, damping] : instrument.overtones) {
            sum += gain * std::exp(-damping * progress) * std::sin(phase * ratio);
        }
        return sum * note.gain * envelope(time, instrument.attack, note.length);
    });
    return *this;
}

Track& Track::arpeggio(const Instrument& instrument, const Note& first, double step,
                       std::initializer_list<int> intervals) {
    Note note = first;
    for (const int interval : intervals) {
        note.pitch = first.pitch + interval;
        play(instrument, note);
        note.at += step;
    }
    return *this;
}

Track& Track::add(const Noise& noise) {
    constexpr double damping = 3.5, bandwidth = 0.9;
    std::minstd_rand chance(sampleAt(noise.at) + 1);  // seeded, so that every build sounds the same
    double low = 0, band = 0;
    mix(noise.at, noise.length, [&](double time) {
        const double progress = time / noise.length;
        // Sweeps by equal ratios: from 200 to 800 Hz it passes 400 halfway. Both frequencies must
        // be above zero.
        const double centre = noise.fromHz * std::pow(noise.toHz / noise.fromHz, progress);
        const double tuning = 2 * std::sin(std::numbers::pi * centre / sampleRate);
        const double white = 2.0 * static_cast<double>(chance()) / std::minstd_rand::max() - 1;
        low += tuning * band;
        band += tuning * (white - low - bandwidth * band);
        // A lower band passes less of the noise; the root evens that out.
        return band / std::sqrt(tuning) * noise.gain * std::exp(-damping * progress) *
               envelope(time, noise.attack, noise.length);
    });
    return *this;
}

Track& Track::echo(double delay, double feedback) {
    constexpr int repeats = 3;
    // The copy makes each repeat come from the original sound, not from earlier repeats; feedback
    // 0.26 gives gains of 0.26, 0.068 and 0.018.
    const std::vector<double> dry = samples;
    const std::size_t gap = sampleAt(delay);
    samples.resize(dry.size() + repeats * gap);
    for (int repeat = 1; repeat <= repeats; ++repeat) {
        const double gain = std::pow(feedback, repeat);
        for (std::size_t i = 0; i < dry.size(); ++i) samples[i + repeat * gap] += dry[i] * gain;
    }
    return *this;
}

Track& Track::loop(double seconds) {
    const std::size_t length = sampleAt(seconds);
    // The remainder lets a long tail wrap more than once: with a length of 100 samples, sample 250
    // lands on 50. The length must be at least one sample.
    for (std::size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
    samples.resize(length);
    return *this;
}

Track& Track::level(double peak) {
    const auto [lowest, highest] = std::ranges::minmax(samples);
    // Takes the larger swing of either sign: samples from -0.8 to 0.5 with a peak of 0.4 are
    // halved. Needs at least one sample that is not zero.
    const double scale = peak / std::max(-lowest, highest);
    for (double& sample : samples) sample *= scale;
    return *this;
}

void Track::save(const std::string& path) const {
    constexpr std::uint16_t pcm = 1, channels = 1, frameBytes = 2, sampleBits = 16;
    // headerBytes counts what follows the RIFF size field, up to the samples: 4 for WAVE, 8 + 16
    // for the format chunk and 8 for the data chunk's header.
    constexpr std::uint32_t rate = sampleRate, formatBytes = 16, headerBytes = 36;
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * frameBytes);

    std::ofstream out(path, std::ios::binary);
    writeLittleEndian(out << "RIFF", headerBytes + dataBytes);
    writeLittleEndian(out << "WAVEfmt ", formatBytes, pcm, channels, rate, rate * frameBytes, frameBytes, sampleBits);
    writeLittleEndian(out << "data", dataBytes);
    for (const double sample : samples) {
        // Samples must already lie within -1 to 1, since a larger value would not fit in 16 bits.
        writeLittleEndian(out, static_cast<std::int16_t>(sample * std::numeric_limits<std::int16_t>::max()));
    }
    // A failed open or write leaves the stream in a failed state, so this one check covers them
    // all.
    if (!out.flush()) throw std::runtime_error("cannot write " + path);
}

}  // namespace solvary::sounds
