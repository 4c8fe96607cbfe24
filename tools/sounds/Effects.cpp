/*
 * Composes the game's sound effects as tracks, keyed by name. Each recipe layers notes of an
 * instrument, arpeggios and frequency sweeps, may add an echo, and ends by setting its level. The
 * functions group the effects by occasion and fill one shared map, which composeEffects returns.
 * Pitches are note numbers in semitones, where 60 is c4 and 12 more is an octave up.
 */
#include "Effects.h"

namespace solvary::sounds {
namespace {

using Effects = std::map<std::string, Track>;

// Peak levels. What is heard on every move stays in the background, and several effects can overlap without clipping.
constexpr double quiet = 0.25, medium = 0.38, loud = 0.5;

// These accompany the player's own touches, so all but the placing of a block are quiet. Picking a
// block up bends its note by 9 and sending it back bends by -12, so the two go opposite ways.
void addTouches(Effects& effects) {
    effects["click"].play(bubble, {.pitch = g5, .length = 0.07, .bend = 5}).level(quiet);
    effects["block_tap"].play(bubble, {.pitch = g4, .length = 0.09, .bend = 9}).level(quiet);
    effects["block_back_to_dock"]
        .play(bubble, {.pitch = g5, .length = 0.12, .bend = -12})
        .add({.length = 0.12, .fromHz = 2400, .toHz = 900, .gain = 0.35, .attack = 0.03})
        .level(quiet);
    // Three layers make one knock: a struck note, a lower one that bends down, and a sweep of
    // 0.025 seconds at the front.
    effects["block_place"]
        .play(marimba, {.pitch = g4, .length = 0.13, .gain = 0.6})
        .play(bubble, {.pitch = c4, .length = 0.12, .bend = -7})
        .add({.length = 0.025, .fromHz = 1800, .toHz = 900, .gain = 0.5})
        .level(medium);
    effects["powerup_click"].arpeggio(bubble, {.pitch = c5, .length = 0.12, .bend = 7}, 0.06, {0, 5}).level(quiet);
}

void addMerges(Effects& effects) {
    // A pentatonic scale: the merges of a cascade make a rising tune wherever it starts.
    int number = 0;
    // The pitches are 72, 74, 76, 79, 81, 84, 86 and 88, named merge_0 to merge_7. A longer
    // cascade needs more entries here.
    for (const double pitch : {c5, c5 + 2, c5 + 4, g5, g5 + 2, c6, c6 + 2, c6 + 4}) {
        // Each merge spreads over three registers. For merge_0 the bubble is at 53, the marimba at
        // 72 and the chime at 84, entering in that order within 0.06 seconds.
        effects["merge_" + std::to_string(number++)]
            .play(bubble, {.pitch = pitch - 19, .length = 0.08, .gain = 0.5, .bend = 7})
            .play(marimba, {.at = 0.02, .pitch = pitch, .length = 0.38})
            .play(chime, {.at = 0.06, .pitch = pitch + 12, .length = 0.3, .gain = 0.15})
            .echo(0.08, 0.18)
            .level(medium);
    }
    effects["merge_text"]
        .arpeggio(chime, {.pitch = g5, .length = 0.4}, 0.055, {0, 5, 9, 12, 17})
        .echo(0.11, 0.25)
        .level(medium);
    // One call for each praise word of the combo banner, brighter as the words grow.
    int word = 0;
    for (const auto& steps : std::initializer_list<std::initializer_list<int>>{
             {0, 4, 7}, {0, 5, 9, 12}, {0, 7}, {0, 4, 9}, {0, 4, 7, 12, 16}}) {
        // The base pitch climbs by 2 with each word, from 77 for combo_word_0 to 85 for
        // combo_word_4, and the bubble below climbs alike from 60 to 68.
        effects["combo_word_" + std::to_string(word)]
            .arpeggio(chime, {.pitch = g5 + 2.0 * word - 2, .length = 0.35}, 0.06, steps)
            .play(bubble, {.pitch = c4 + 2.0 * word, .length = 0.1, .gain = 0.4, .bend = 9})
            .echo(0.1, 0.22)
            .level(medium);
        // Counted up last, because the pitches above use the number as well as the name does.
        ++word;
    }
    // The notes fall from 84 to 72, by way of 79, 81 and 76, while the sweep falls with them.
    effects["block_elimination"]
        .arpeggio(bubble, {.pitch = c6, .length = 0.1, .bend = -9}, 0.045, {0, -5, -3, -8, -12})
        .add({.length = 0.35, .fromHz = 3000, .toHz = 600, .gain = 0.5})
        .level(medium);
}

void addPowerUps(Effects& effects) {
    // Gains above 1 are no mistake: they weigh the layers against each other, and the closing
    // level sets the peak of the whole. The long sweep down to 70 Hz outweighs the short one that
    // marks the impact.
    effects["bomb"]
        .play(keys, {.pitch = c3 + 4, .length = 0.6, .bend = -20})
        .add({.length = 0.75, .fromHz = 700, .toHz = 70, .gain = 1.6})
        .add({.length = 0.12, .fromHz = 2500, .toHz = 600, .gain = 0.6})
        .level(loud);
    effects["smash"]
        .play(marimba, {.pitch = c4, .length = 0.18, .bend = -12})
        .add({.length = 0.16, .fromHz = 2800, .toHz = 700, .gain = 1.2})
        .arpeggio(chime, {.at = 0.04, .pitch = g6, .length = 0.1, .gain = 0.12}, 0.04, {2, -3, 0})
        .level(loud);
    // The second note is an octave above the first, 79 after 67, twice its frequency.
    effects["block_2x"]
        .arpeggio(keys, {.pitch = g4, .length = 0.3, .bend = 5}, 0.13, {0, 12})
        .echo(0.09, 0.25)
        .level(medium);
    // The six marimba notes start 0.05 apart, the last at 0.25, so the chime at 0.34 answers once
    // the run is complete.
    effects["double_up"]
        .add({.length = 0.45, .fromHz = 500, .toHz = 4000, .gain = 0.8, .attack = 0.3})
        .arpeggio(marimba, {.pitch = c5, .gain = 0.7}, 0.05, {0, 2, 4, 7, 9, 12})
        .arpeggio(chime, {.at = 0.34, .pitch = c6, .length = 0.6, .gain = 0.6}, 0.01, {4, 7})
        .echo(0.1, 0.22)
        .level(medium);
    // Two short ticks, the second one higher, come before the chime at 0.1. Equal start and end
    // frequencies keep each tick from sliding.
    effects["tile_unlock"]
        .add({.length = 0.03, .fromHz = 2200, .toHz = 2200})
        .add({.at = 0.06, .length = 0.03, .fromHz = 3200, .toHz = 3200})
        .arpeggio(chime, {.at = 0.1, .pitch = g5, .length = 0.4, .gain = 0.8}, 0.08, {2, 9})
        .level(medium);
}

void addCelebrations(Effects& effects) {
    effects["ad_break"]
        .arpeggio(marimba, {.pitch = g4, .length = 0.35}, 0.13, {0, 5, 9, 5, 12})
        .echo(0.13, 0.2)
        .level(medium);
    effects["offer"]
        .arpeggio(chime, {.pitch = c5, .length = 0.45, .gain = 0.8}, 0.1, {4, 7, 14})
        .echo(0.12, 0.2)
        .level(medium);
    // Seven notes in quick succession would be intrusive at a higher level, so this stays quiet
    // among the celebrations.
    effects["diamond_collect"]
        .arpeggio(chime, {.pitch = c6, .length = 0.2, .gain = 0.6}, 0.06, {0, 4, 2, 7, 4, 9, 12})
        .level(quiet);
    effects["game_open"]
        .arpeggio(marimba, {.pitch = c5, .length = 0.45}, 0.09, {-5, 0, 4, 7})
        .echo(0.13, 0.22)
        .level(medium);
    effects["confetti"]
        .play(bubble, {.pitch = c4, .length = 0.08, .bend = 19})
        .add({.length = 0.5, .fromHz = 1500, .toHz = 4500, .gain = 0.45})
        .arpeggio(chime, {.at = 0.1, .pitch = c6, .length = 0.25, .gain = 0.2}, 0.06, {12, 7, 16, 9, 14, 4, 12, 7})
        .echo(0.09, 0.25)
        .level(loud);
    // Three horn notes lead up to a chord at 0.35. A spacing of 0 makes its four notes, 60, 72, 76
    // and 79, sound together, and the chime enters just after them.
    effects["new_block_open"]
        .arpeggio(horn, {.pitch = c5, .length = 0.16}, 0.11, {-5, 0, 4})
        .arpeggio(horn, {.at = 0.35, .pitch = c5, .length = 0.8, .gain = 0.5}, 0, {-12, 0, 4, 7})
        .arpeggio(chime, {.at = 0.4, .pitch = c6, .length = 0.6, .gain = 0.35}, 0.07, {0, 4, 7, 12})
        .echo(0.13, 0.22)
        .level(loud);
    // The low note at 65 lies an octave below the first chime note, 77, and so carries the
    // arpeggio.
    effects["block_added"]
        .arpeggio(chime, {.pitch = c5, .length = 0.6}, 0.1, {5, 9, 12, 19})
        .play(keys, {.pitch = c4 + 5, .length = 0.8, .gain = 0.6})
        .echo(0.12, 0.22)
        .level(medium);
    // A name of its own beside block_elimination: here three slow marimba notes fall, 84, 79 and
    // 72, after the sweep has begun.
    effects["block_eliminated"]
        .add({.length = 0.3, .fromHz = 3000, .toHz = 600, .gain = 0.6, .attack = 0.08})
        .arpeggio(marimba, {.at = 0.1, .pitch = c5, .length = 0.45}, 0.11, {12, 7, 0})
        .echo(0.12, 0.22)
        .level(medium);
}

void addSetbacks(Effects& effects) {
    // The same note twice, 0.16 apart and 0.14 long, so a small gap keeps the two apart.
    effects["board_fill_alert"].arpeggio(keys, {.pitch = g5 + 2, .length = 0.14}, 0.16, {0, 0}).level(quiet);
    effects["out_of_moves"].arpeggio(horn, {.pitch = g4, .length = 0.3, .bend = -0.5}, 0.22, {2, -2}).level(medium);
    // Four notes step down, 76, 74, 72 and 71. At 0.85 a low chord of 57, 64 and 69 follows, its
    // notes 0.025 apart as if strummed.
    effects["game_over"]
        .arpeggio(keys, {.pitch = c5, .length = 0.5}, 0.2, {4, 2, 0, -1})
        .arpeggio(keys, {.at = 0.85, .pitch = c4, .length = 1.3, .gain = 0.6}, 0.025, {-3, 4, 9})
        .echo(0.16, 0.22)
        .level(medium);
}

}  // namespace

// The order of the calls does not matter while the names differ. A name used twice would find the
// existing track, and the second recipe would be laid over the first.
Effects composeEffects() {
    Effects effects;
    addTouches(effects);
    addMerges(effects);
    addPowerUps(effects);
    addCelebrations(effects);
    addSetbacks(effects);
    return effects;
}

}  // namespace solvary::sounds
