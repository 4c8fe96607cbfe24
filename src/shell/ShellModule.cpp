/*
 * Hangs the listeners on the stage's persistent node, so the stage must exist first; the profiler
 * gets debug logs only for the exact setting "true".
 */
#include "shell/ShellModule.h"

#include "platform/AppSettings.h"
#include "platform/engine/Stage.h"
#include "shell/lifecycle/NativeEventManager.h"
#include "shell/lifecycle/PerformanceProfilerScript.h"

namespace solvary {

ShellModule::ShellModule() {
    stage().persistent().add<NativeEventManager>();
    stage().persistent().add<MemoryManager>();
    stage().persistent().add<PerformanceProfilerScript>(setting("profiler.debugLogs") == "true");
}

}  // namespace solvary
