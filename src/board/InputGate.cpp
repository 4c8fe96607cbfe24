/*
 * Flips the flag that the pointer handlers ask before they act, and announces each change on the
 * event bus, once the flag is already set.
 */
#include "board/InputGate.h"

#include "foundation/events/EventBusManager.h"
#include "platform/engine/Tween.h"

namespace solvary {
namespace {

constexpr float failSafeSeconds = 4;

}  // namespace

void InputGate::disableInputs() {
    open = false;
    EventBusManager::publishEvent(EvtType::OnInputsDisabled);
    dropPending();
    // Any ordinary reopening comes sooner and drops this timer.
    tween::after(*this, failSafeSeconds, [this] { enableInputs(); });
}

void InputGate::enableInputs() {
    open = true;
    dropPending();
    EventBusManager::publishEvent(EvtType::OnInputsEnabled);
}

}  // namespace solvary
