#pragma once

#include <string>

#include "platform/engine/Singleton.h"

namespace solvary {

/// Ends the session when the application goes to the background, and starts a new one when it returns.
class NativeEventManager : public engine::Singleton<NativeEventManager> {
public:
    NativeEventManager() : Singleton("NativeEventManager") {}

    void onPause(bool paused) override;
    void onQuit() override;
    /// The system's warning of low memory; nothing sends it here.
    void ReceivedMemoryWarning(const std::string& message);
};

/// Listens for the system's warning of low memory; nothing sends it one.
class MemoryManager : public engine::Singleton<MemoryManager> {
public:
    MemoryManager() : Singleton("MemoryManager") {}

    void ReceivedMemoryWarning(const std::string& message);
};

}  // namespace solvary
