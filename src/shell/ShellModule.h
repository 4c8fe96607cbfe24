#pragma once

#include "shell/AppManager.h"
#include "shell/Economy.h"
#include "shell/PopupRules.h"
#include "shell/SchedulerManager.h"
#include "shell/SoundController.h"

namespace solvary {

/// The shell's long-lived objects. It needs the stage and the foundation, but none of the ports yet.
class ShellModule {
public:
    /// Also adds the listeners that outlive every scene to the stage.
    ShellModule();

private:
    SchedulerManager scheduler;
    SoundController soundController;
    Economy economy;
    PopupRules popupRules;
    AppManager appManager;
};

}  // namespace solvary
