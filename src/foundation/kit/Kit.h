#pragma once

#include "foundation/kit/Controls.h"
#include "foundation/kit/Dialog.h"
#include "foundation/kit/ExButton.h"
#include "foundation/kit/Page.h"
#include "foundation/kit/Stack.h"
#include "foundation/kit/Style.h"
#include "platform/engine/TextField.h"
#include "platform/engine/Tween.h"

/// What every screen is made of. Each function adds one thing to `parent`, at a sensible size, and returns it.
/// In a dialog, row or column things line up by themselves; elsewhere give them a position.
namespace solvary::kit {

// Frames

/// Dimmer, panel, title band and, when given a handler, the close button. Without a title there is no band, and the
/// column starts under the panel's top edge.
Dialog& dialog(Node& screen, std::optional<std::string> title, Handler close = {});
/// Backdrop, title bar and back button.
Page& page(Node& screen, std::string title, Handler back);
Stack& row(Node& parent, float gap = space::m);
Stack& column(Node& parent, float gap = space::m);
/// An empty area as wide as a dialog, to lay out by hand.
Node& area(Node& parent, float height);

// Surfaces and pictures

Image& image(Node& parent, Sprite sprite, Vec2 position, Vec2 size);
Image& icon(Node& parent, Sprite sprite, float side, Vec2 position = {});
Image& sliced(Node& parent, Sprite sprite, float corner, Vec2 position, Vec2 size);
/// A dark inset, and a raised card.
Image& well(Node& parent, Vec2 position, Vec2 size);
Image& card(Node& parent, Vec2 position, Vec2 size, Color ink = palette::card);
/// A glow with slowly turning rays, to stand behind a prize.
Node& halo(Node& parent, float side, Vec2 position = {}, Color color = palette::gold);

// Text

Label& label(Node& parent, std::string text, const TextStyle& style, Vec2 position = {}, Vec2 size = {});
/// Wrapped text as wide as a dialog, whose height follows what it says.
Label& message(Node& parent, std::string text = {}, const TextStyle& style = type::body);
/// A text field in a well, which is its parent. Above one line's height it wraps.
TextField& textField(Node& parent, Vec2 size = {space::dialog, 120});

// Buttons

ExButton& button(Node& parent, std::string text, Handler handler, Color ink = palette::green,
                 Vec2 size = space::button);
ExButton& iconButton(Node& parent, Sprite icon, Handler handler, Color ink = palette::blue,
                     Vec2 size = space::iconButton);
/// An icon (may be empty), the price and a diamond.
ExButton& priceButton(Node& parent, Sprite icon, Handler handler, Vec2 size = space::button);
ExButton& videoButton(Node& parent, std::string text, Handler handler, Vec2 size = space::button);
/// Only words, for the choice that the screen does not favour.
Button& linkButton(Node& parent, std::string text, Handler handler);
/// A line of small text under a button or picture; it takes no room in a row.
Label& caption(Node& above, std::string text);

// Motion

/// Shakes the node sideways, to say no.
void shake(Node& node);
/// Makes the node breathe without end, to invite a press.
void pulse(Node& node, float scale = 1.05f, float seconds = 0.7f);

}  // namespace solvary::kit
