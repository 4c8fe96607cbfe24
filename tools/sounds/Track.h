#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "Instruments.h"

namespace solvary::sounds {

/// A note whose pitch, a MIDI number, may slide by `bend` semitones just after it starts. Times are seconds.
struct Note {
    double at = 0;
    double pitch = 0;
    double length = 0.3;
    double gain = 1;
    double bend = 0;
};

/// Noise through a band-pass filter whose centre sweeps between two frequencies: knocks, swishes and rumbles.
struct Noise {
    double at = 0;
    double length = 0.1;
    double fromHz = 1000;
    double toHz = 1000;
    double gain = 1;
    double attack = 0.002;
};

/// A mono recording that grows as sounds are mixed into it.
class Track {
public:
    Track& play(const Instrument& instrument, const Note& note);
    /// Plays `first` once per interval (semitones above its pitch), `step` seconds apart.
    Track& arpeggio(const Instrument& instrument, const Note& first, double step, std::initializer_list<int> intervals);
    Track& add(const Noise& noise);

    /// Adds a few fading repeats, which give a sound its room.
    Track& echo(double delay, double feedback);
    /// Cuts to that length and mixes what rang on into the start, so that the track repeats without a seam.
    Track& loop(double seconds);
    /// Scales the loudest sample to `peak`, where 1 is full scale.
    Track& level(double peak);

    /// Writes a 16-bit WAV file; throws when it cannot.
    void save(const std::string& path) const;

private:
    template <typename Wave>
    void mix(double at, double length, Wave wave);

    std::vector<double> samples;
};

}  // namespace solvary::sounds
