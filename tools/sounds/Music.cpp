/*
 * Turns a table of sixteen bars into one repeating track. For each bar, playBar layers a bass
 * note, a held chord, the same chord broken up and a tune onto the shared track. composeMusic
 * moves the start time on bar by bar, then finishes the whole mix.
 */
#include "Music.h"

namespace solvary::sounds {
namespace {

constexpr double beat = 0.8;
constexpr int beatsPerBar = 4;
constexpr double barLength = beat * beatsPerBar;
// Far outside the offsets in the score, where 0 and small negative numbers are real notes.
constexpr int rest = -100;

/// Semitones above C: of the second octave for the bass, the fourth for the chord and the fifth for the tune.
struct Bar {
    int bass;
    std::array<int, 3> chord;
    std::array<int, beatsPerBar> tune;
};

constexpr Bar score[] = {
    {12, {-5, -1, 4}, {4, rest, 7, 2}},  {9, {-5, 0, 4}, {0, rest, rest, rest}},
    {5, {-3, 0, 4}, {-3, 0, 4, 9}},      {7, {-5, -1, 2}, {7, rest, rest, rest}},
    {12, {-5, -1, 4}, {4, rest, 7, 11}}, {9, {-5, 0, 4}, {9, rest, 4, rest}},
    {14, {-3, 0, 5}, {5, 4, 0, -3}},     {7, {-5, -1, 2}, {2, rest, rest, rest}},
    {5, {-3, 0, 4}, {rest, 9, 12, 9}},   {4, {-5, -1, 2}, {7, rest, 2, rest}},
    {14, {-3, 0, 5}, {rest, 5, 9, 5}},   {9, {-5, 0, 4}, {4, rest, rest, rest}},
    {5, {-3, 0, 4}, {rest, 0, 4, 7}},    {4, {-5, 0, 2}, {7, rest, 0, rest}},
    {14, {-3, 0, 5}, {2, rest, -3, 0}},  {7, {-5, -1, 2}, {-1, rest, rest, rest}},
};

void playBar(Track& track, const Bar& bar, double start) {
    const auto play = [&](const Instrument& instrument, double onBeat, double pitch, double beats, double gain) {
        track.play(instrument, {.at = start + onBeat * beat, .pitch = pitch, .length = beats * beat, .gain = gain});
    };
    // Bass and chord outlast the bar's four beats, so they overlap the next bar.
    play(keys, 0, c2 + bar.bass, 4.5, 0.55);
    for (const int tone : bar.chord) play(pad, 0, c4 + tone, 5.5, 0.1);

    double offBeat = 0.5;
    for (const int tone : {0, 1, 2, 1}) play(marimba, offBeat++, c4 + bar.chord[tone], 1.5, 0.24);

    for (int onBeat = 0; onBeat < beatsPerBar; ++onBeat) {
        if (bar.tune[onBeat] != rest) play(keys, onBeat, c5 + bar.tune[onBeat], 2.5, 0.36);
    }
}

}  // namespace

Track composeMusic() {
    Track track;
    double time = 0;
    for (const Bar& bar : score) {
        playBar(track, bar, time);
        time += barLength;
    }
    // Echo precedes loop so that repeats past the end, at 16 * 3.2 = 51.2 seconds, also fold into
    // the start. Level comes last because both steps change the peak.
    return track.echo(0.75 * beat, 0.26).loop(time).level(0.3);
}

}  // namespace solvary::sounds
