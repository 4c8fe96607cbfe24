/*
 * Holds the text as decoded characters and a caret index from 0 to their count, and shows both
 * through a label and a caret image. Typing, pasting and setText all pass through onText, which
 * filters and limits the input. Edits end in edited, which refreshes the view and then runs
 * onChange; mere caret moves call refresh alone. The caret's place is read from the label's
 * layout, so the label must hold the current text first.
 */
#include "platform/engine/TextField.h"

#include <algorithm>
#include <cmath>

#include "platform/Device.h"
#include "platform/Text.h"
#include "platform/engine/Stage.h"

namespace solvary {
namespace {

constexpr float blinkPeriod = 1;
constexpr float caretWidth = 4;
/// From the baseline to the middle of a line, in ems.
constexpr float lineMiddle = 0.35f;

// Covers codes below the space and 0x7F to 0x9F, so a tab is dropped too.
bool isControl(char32_t code) {
    return code < ' ' || (code >= 0x7F && code < 0xA0);
}

}  // namespace

TextField::TextField(const TextStyle& style) {
    setClips(true);
    setTouch(Touch::Press);
    // With tags off, a typed "<size=90>" stays text and glyph i is character i, which penAt relies
    // on.
    const TextStyle plain = style.plain().aligned(style.wrap ? TextAnchor::UpperLeft : TextAnchor::MiddleLeft);
    placeholder_ = &add<Label>("", plain.colored(style.color.faded(0.4f)));
    placeholder_->fillParent(Insets::all(caretWidth));
    // Zero turns off both shrinking and the ellipsis; refresh slides the label instead.
    label = &add<Label>("", plain.with(&TextStyle::shrinkTo, 0.f));
    label->fillParent(Insets::all(caretWidth));
    // As a child of the label, the caret slides along with the text.
    caret = &label->addAt<Image>({}, {caretWidth, style.size}, Sprite(), style.color);
    caret->setActive(false);
}

std::string TextField::text() const {
    return text::encode(characters);
}

void TextField::setText(std::string_view text) {
    characters.clear();
    caretIndex = 0;
    onText(text);
}

void TextField::focus() {
    stage().input().setKeyboardFocus(this);
    blinkTime = 0;
}

void TextField::blur() {
    if (hasFocus()) stage().input().setKeyboardFocus(nullptr);
}

bool TextField::hasFocus() const {
    return stage().input().keyboardFocus() == this;
}

void TextField::update(float seconds) {
    blinkTime = std::fmod(blinkTime + seconds, blinkPeriod);
    caret->setActive(hasFocus() && blinkTime < blinkPeriod / 2);
}

Vec2 TextField::penAt(std::size_t index) const {
    const TextLayout& layout = label->layout();
    // The index after the last character has no glyph, so the layout's end stands in for it.
    const Vec2 pen = index < layout.glyphs.size() ? layout.glyphs[index].pen : layout.end;
    return pen + Vec2{0, label->style().size * lineMiddle};
}

void TextField::onPointerDown(const Pointer& pointer) {
    focus();
    const Vec2 point = label->toLocal(pointer.position);
    // The nearest line counts for more than the nearest column.
    const auto cost = [&](std::size_t index) { return length((penAt(index) - point) * Vec2{1, 100}); };
    // Includes the place after the last character. At size 48 and spacing 1.2 the next line is
    // 57.6 units away and costs 5760, so a column on the right line wins up to that distance.
    for (std::size_t i = 0; i <= characters.size(); ++i)
        if (cost(i) < cost(caretIndex)) caretIndex = i;
    refresh();
}

void TextField::onText(std::string_view utf8) {
    for (const char32_t code : text::decode(utf8)) {
        if (characters.size() >= maxLength) break;
        // In a field of one line, a pasted "a\nb" becomes "ab".
        if (!isControl(code) || (code == '\n' && isMultiline())) characters.insert(caretIndex++, 1, code);
    }
    edited();
}

void TextField::onKey(Key key) {
    switch (key) {
        case Key::Backspace:
            if (caretIndex > 0) characters.erase(--caretIndex, 1);
            return edited();
        // At the end of the text this erases nothing; erase accepts an index equal to the length.
        case Key::Delete: characters.erase(caretIndex, 1); return edited();
        case Key::Paste: return onText(device().clipboard());
        case Key::Enter:
            if (isMultiline()) return onText("\n");
            if (onSubmit) onSubmit();
            return;
        // The index is unsigned, so going below 0 would wrap to a huge value.
        case Key::Left: caretIndex -= caretIndex > 0 ? 1 : 0; break;
        case Key::Right: caretIndex = std::min(caretIndex + 1, characters.size()); break;
        case Key::Home: caretIndex = 0; break;
        case Key::End: caretIndex = characters.size(); break;
    }
    refresh();
}

void TextField::edited() {
    refresh();
    if (onChange) onChange(text());
}

void TextField::refresh() {
    label->setText(text());
    placeholder_->setActive(characters.empty());
    blinkTime = 0;

    // Slide the text so that the caret stays in view.
    const Vec2 pen = penAt(caretIndex);
    const Rect box = label->rect();
    caret->setPosition(pen);
    // With the right edge at 200, a caret at 260 moves the label by -60, and one at 150 leaves it
    // at 0. Several lines move up in the same way, with half an em kept below the caret's middle.
    if (isMultiline())
        label->setPosition({0, std::max(0.f, box.min.y + label->style().size / 2 - pen.y)});
    else
        label->setPosition({std::min(0.f, box.max.x - pen.x), 0});
}

}  // namespace solvary
