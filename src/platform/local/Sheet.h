#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Node.h"
#include "platform/engine/Sprite.h"

namespace solvary {

class TextField;

/// A small card above the game, standing in for a dialog of the system or of an outside service.
/// It closes before it answers, and it answers once.
class Sheet : public Node {
public:
    struct Choice {
        /// The button's name in the driver.
        std::string name;
        std::string caption;
        /// Gets what the field holds, trimmed.
        std::function<void(const std::string& typed)> action;
    };

    struct Content {
        Sprite icon{};
        /// A plain white icon needs one, since the card is white too.
        Color iconTint = Color::white();
        std::string title{};
        std::string message{};
        /// Not empty: the sheet has a text field with this hint, and the last choice needs some text in it.
        std::string fieldHint{};
        std::string fieldText{};
        /// Fills a row of its own above the buttons.
        std::function<void(Node& row)> extra{};
        /// From left to right. The back key takes the first; the last is the stressed one, which Enter takes.
        std::vector<Choice> choices{};
    };

    static Sheet& open(Content content);

    explicit Sheet(Content content) : content(std::move(content)) {}
    void onCreate() override;
    bool onBackKey() override;

private:
    Node& addRow(float height);
    void addField();
    void addButtons();
    void choose(std::size_t index);

    Content content;
    Node* card = nullptr;
    TextField* field = nullptr;
    float usedHeight = 0;
};

}  // namespace solvary
