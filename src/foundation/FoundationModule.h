#pragma once

#include "foundation/events/EventBusManager.h"
#include "foundation/kit/ThemeManager.h"
#include "foundation/state/Globals.h"
#include "foundation/state/UIGlobals.h"

namespace solvary {

/// The process-wide state and the event bus. It needs the platform's clock, device and settings.
/// The DatabaseManager belongs to the shell's start-up, which opens and upgrades it.
struct FoundationModule {
    Globals globals;
    UIGlobals uiGlobals;
    EventBusManager eventBus;
    ThemeManager theme;
};

}  // namespace solvary
