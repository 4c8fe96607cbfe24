#pragma once

#include "platform/engine/Button.h"
#include "platform/engine/Image.h"
#include "platform/engine/Label.h"

namespace solvary::kit {

/// The player's diamonds in a pill. With a handler it is a button and wears a plus.
class DiamondCounter : public Button {
public:
    static constexpr Vec2 defaultSize{330, 92};

    explicit DiamondCounter(Handler handler = {});

    void setAmount(int diamonds);
    Image& icon() { return *icon_; }
    Label& label() { return *label_; }

private:
    Image* icon_;
    Label* label_;
};

/// A sliding on/off switch.
class Switch : public Toggle {
public:
    explicit Switch(Handler handler);

protected:
    void onStateChange() override { refresh(); }

private:
    void refresh();

    Image* track;
    Image* knob;
};

class ProgressBar : public Node {
public:
    explicit ProgressBar(Vec2 size, Color ink);

    /// From 0 to 1.
    void setProgress(float share);

private:
    Image* bar;
};

}  // namespace solvary::kit
