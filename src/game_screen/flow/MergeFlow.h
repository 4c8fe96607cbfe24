#pragma once

#include "platform/Owner.h"

namespace solvary {

class GameUIManager;
class Node;

/// What a merge cycle came to.
struct Cascade {
    int mergeCount;
    int comboCount;
    Node& lastBlockRect;
};

/// Says which ordinary merge completions are followed by a save.
class SaveCadence {
public:
    enum class Save { None, Local, OnServer };

    Save countCompletion();

private:
    int profileUpdateLocalCounter = 0;
    int profileUpdateServerCounter = 0;
};

/// What follows an ordinary merge cycle: a prompt, an ad break or praise, and now and then a save.
class MergeFlow : private Owner {
public:
    explicit MergeFlow(GameUIManager& ui) : ui(ui) {}

    void OnMergeCompletion(const Cascade& cascade);
    void CheckAndShowDialogsAndAnimation(const Cascade& cascade);

private:
    void checkDoSaveGameAndProfile();
    void takeAdBreak();
    void showAdBreakScreen();
    void showIntersialInGamePlay();

    GameUIManager& ui;
    SaveCadence cadence;
};

}  // namespace solvary
