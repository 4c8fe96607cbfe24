#pragma once

#include <functional>
#include <string>
#include <vector>

#include "foundation/kit/Kit.h"

namespace solvary {

/// What the developer screens share.
namespace dev {

constexpr float pageWidth = 980;

struct MenuEntry {
    std::string caption;
    Handler handler;
    Color ink = kit::palette::blue;
};

/// Buttons two abreast, for a dialog or a column.
Node& menu(Node& parent, std::vector<MenuEntry> entries, float width = kit::space::dialog);

/// A column that scrolls inside `parent`.
kit::Stack& scrollingColumn(Node& parent);

/// Left-aligned plain text whose height follows what it says.
Label& output(Node& parent, float width);

/// The same handler, with the click sound first.
Handler clicking(Handler handler);

struct Question {
    int minLength = 0;
    int maxLength = 0;
    std::string startingText{};
    std::string title{};
};

/// Opens the input dialog.
void ask(const Question& question, std::function<void(const std::string&)> onSave);

}  // namespace dev

}  // namespace solvary
