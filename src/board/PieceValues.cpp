/*
 * Picks the exponent of each new dock block from the first source that applies: a developer's
 * list, the tutorial, the low values after it, or a weighted index counted up from the window's
 * lower end.
 */
#include "board/PieceValues.h"

#include "board/ports/Tutorial.h"
#include "board/rules/NumberList.h"
#include "foundation/state/UIGlobals.h"

namespace solvary {
namespace {

constexpr int startupDraws = 15;
constexpr int startupValues = 3;

}  // namespace

PieceValues::PieceValues(const ExponentWindow& window)
    : complexity(chance().fork()), window(window), random(chance().fork()) {}

int PieceValues::getNewBlockValueExponent() {
    if (const auto forced = getNewDevBlockExp()) return *forced;
    if (auto& tutorial = Tutorial::instance(); tutorial.isRunning()) return tutorial.getBlockExp(0);
    if (useStartupNum) return getStartupNum();
    return window.winMin + complexity.getWeightedRandomIdx();
}

void PieceValues::onTutorialFinish() {
    startupNumCount = 0;
    useStartupNum = true;
}

int PieceValues::getStartupNum() {
    // The counter rises before the test, so calls 1 to 14 pick at random near the window's lower
    // end. Call 15 ends the run and returns `winMin` itself.
    useStartupNum = ++startupNumCount < startupDraws;
    return useStartupNum ? random.range(window.winMin, window.winMin + startupValues) : window.winMin;
}

void PieceValues::onNewDevBlockExpsEntered(std::string_view expString) {
    devNewBlockExps = parseNumberList(expString);
    std::erase_if(devNewBlockExps, [](int exp) { return !isBlockExp(exp); });
    devExpIdx = 0;
}

std::optional<int> PieceValues::getNewDevBlockExp() {
    if (!uiGlobals().isDeveloperUser || devNewBlockExps.empty()) return std::nullopt;
    // The index wraps around: with 1, 12, 2 the fourth call gives 1 again. The check for an empty
    // list above keeps the remainder from dividing by zero.
    return devNewBlockExps[devExpIdx++ % devNewBlockExps.size()];
}

}  // namespace solvary
