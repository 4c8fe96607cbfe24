#pragma once

#include "platform/engine/Node.h"

namespace solvary {

class Label;

/// The card that says what to do. It stands on its position.
class TutorialCaption : public Node {
public:
    TutorialCaption();

    /// The header may be empty.
    void setTexts(const std::string& header, const std::string& subText);
    void fadeOut();
    void hideTexts();

private:
    Node& textsBackground;
    Label& headText;
    Label& subTextOne;
};

}  // namespace solvary
