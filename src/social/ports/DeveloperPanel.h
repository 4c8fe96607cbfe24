#pragma once

#include "platform/Owner.h"
#include "platform/Singleton.h"
#include "platform/engine/Node.h"

namespace solvary {

/// The developers' corner of the profile screen. A build without developer tools has none, so use `find()`.
class DeveloperPanel : public Singleton<DeveloperPanel> {
public:
    /// What the profile screen lends. Both places are empty nodes that already have their size.
    struct Host {
        /// The panel covers this, in front of everything else on the screen.
        Node& screen;
        /// For the invisible button that unlocks developer mode.
        Node& unlockPlace;
        /// For the button that opens the panel.
        Node& buttonPlace;
        /// Closes the profile screen as its back button does.
        Action closeScreen;
    };

    virtual ~DeveloperPanel() = default;

    /// Called once per profile screen. The screen runs the returned action whenever it opens and whenever the player
    /// may have changed: it shows or hides the tools by `UIGlobals::isDeveloperUser`.
    virtual Action attach(const Host& host) = 0;
};

}  // namespace solvary
