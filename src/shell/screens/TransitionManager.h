#pragma once

#include "platform/engine/Node.h"

/// How screens come and go. They are never switched off: a hidden one is parked to the right of the canvas.
namespace solvary::TransitionManager {

float offScreenXPos();

void pushIn(Node& screen, Action onComplete);
void pushInDialog(Node& screen, Action onComplete);
void popOut(Node& screen);
void setOffScreenPos(Node& screen);

}  // namespace solvary::TransitionManager
