#pragma once

#include <functional>
#include <string>

#include "platform/engine/Image.h"
#include "platform/engine/Label.h"

namespace solvary {

/// Editable plain text with a caret. A wrapping style makes it take several lines. It has no background.
class TextField : public Node {
public:
    explicit TextField(const TextStyle& style);

    std::string text() const;
    /// Puts the caret at the end and runs `onChange`.
    void setText(std::string_view text);
    /// Shown while the field is empty.
    Label& placeholder() { return *placeholder_; }
    /// Takes the keyboard, or gives it up.
    void focus();
    void blur();
    bool hasFocus() const;

    /// In characters; what is typed or pasted beyond it is dropped.
    std::size_t maxLength = 1000;
    std::function<void(const std::string&)> onChange;
    /// Enter in a field of one line.
    Action onSubmit;

    void onCreate() override { refresh(); }
    void onResize() override { refresh(); }
    void update(float seconds) override;
    void onPointerDown(const Pointer& pointer) override;
    void onText(std::string_view utf8) override;
    void onKey(Key key) override;

private:
    bool isMultiline() const { return label->style().wrap; }
    Vec2 penAt(std::size_t index) const;
    void edited();
    void refresh();

    Label* placeholder_;
    Label* label;
    Image* caret;
    std::u32string characters;
    std::size_t caretIndex = 0;
    float blinkTime = 0;
};

}  // namespace solvary
