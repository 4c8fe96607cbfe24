#pragma once

#include "platform/engine/Button.h"
#include "platform/engine/Image.h"
#include "platform/engine/Label.h"

namespace solvary::kit {

/// The plump button with a lip: an icon, a text and a second icon in a row, any of which may be absent.
/// It sinks when pressed and turns grey while it is not interactable.
class ExButton : public Button {
public:
    ExButton(Handler handler, std::string text, Color ink, Sprite icon = {}, Sprite trailingIcon = {});

    void setText(std::string text);
    /// With thousands separators.
    void setPrice(int diamonds);
    void setIcon(Sprite icon);
    void setTrailingIcon(Sprite icon);
    void setInk(Color ink);

    const Label& label() const { return *label_; }
    Image& icon() { return *leading; }
    /// What sinks with the face; add anything else that lies on it here.
    Node& content() { return *content_; }

    void onCreate() override { layOut(); }
    void onResize() override { layOut(); }

protected:
    void onStateChange() override;

private:
    void layOut();

    Color ink_;
    Image* face;
    Node* content_;
    Image* leading;
    Label* label_;
    Image* trailing;
};

}  // namespace solvary::kit
