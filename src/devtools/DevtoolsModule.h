#pragma once

#include "devtools/ProfileDevPanel.h"
#include "social/ports/DeveloperPanel.h"

namespace solvary {

/// Gives every profile screen its developer panel.
class DevtoolsModule : public DeveloperPanel {
public:
    Action attach(const Host& host) override {
        auto& panel = host.screen.add<ProfileDevPanel>(host);
        return panel.guarded([&panel] { panel.refresh(); });
    }
};

}  // namespace solvary
