/*
 * Builds the parts that the developer pages are made of: button menus, a scrolling column, an
 * output label and an input dialog. A page usually asks for the column first and then adds menus
 * and the label to it. As these change the column's height, the column passes its new length on to
 * the scroll view around it.
 */
#include "devtools/DevWidgets.h"

#include "platform/engine/ScrollView.h"
#include "shell/SoundController.h"
#include "shell/screens/ScreensManager.h"
#include "shell/screens/data/DialogData.h"

namespace solvary {

namespace dev {
namespace {

constexpr float buttonHeight = 108;
constexpr float tallestOutput = 20'000;

/// Keeps its scroll view as long as itself.
class ScrolledStack : public kit::Stack {
public:
    explicit ScrolledStack(ScrollView& view) : Stack(Axis::Down, kit::space::s), view(view) {
        setAnchor(anchor::top);
        setPivot(anchor::top);
        setY(-kit::space::m);
    }

    // The column starts one margin below the top, so the content needs its height plus two
    // margins: one above, one below.
    void onResize() override { view.setContentLength(size().y + 2 * kit::space::m); }

private:
    ScrollView& view;
};

}  // namespace

Node& menu(Node& parent, std::vector<MenuEntry> entries, float width) {
    auto& rows = kit::column(parent, kit::space::s);
    Node* row = nullptr;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // Every even index opens a row, so five entries give three rows, the last with one button.
        if (i % 2 == 0) row = &kit::row(rows, kit::space::s);
        auto& [caption, handler, ink] = entries[i];
        // Two buttons and the gap between them add up to exactly the given width. The entries are
        // this function's own copy, so their captions and handlers can be moved out.
        kit::button(*row, std::move(caption), std::move(handler), ink, {(width - kit::space::s) / 2, buttonHeight});
    }
    return rows;
}

kit::Stack& scrollingColumn(Node& parent) {
    auto& view = parent.add<ScrollView>();
    view.fillParent();
    return view.content().add<ScrolledStack>(view);
}

Label& output(Node& parent, float width) {
    const auto style = kit::type::caption.colored(kit::palette::text).aligned(TextAnchor::UpperLeft).wrapped().plain();
    // The height starts at 0 because the automatic height below replaces it; only the width is
    // fixed.
    auto& label = kit::label(parent, "", style, {}, {width, 0});
    label.setAutoHeight(style.size, tallestOutput);
    return label;
}

Handler clicking(Handler handler) {
    // The name passes through unchanged and only the action is wrapped.
    return {std::move(handler.name), [action = std::move(handler.action)] {
                sounds().playClickEffects();
                action();
            }};
}

void ask(const Question& question, std::function<void(const std::string&)> onSave) {
    // The dialog answers after this function has returned, so a callback that uses its owner must
    // be guarded by the caller.
    screens().pushScreen(ScreenType::InputDialogSmall, InputDialogData{
                                                           .title = question.title,
                                                           .minCharLimit = question.minLength,
                                                           .maxCharLimit = question.maxLength,
                                                           .invalidVals = {"err"},
                                                           .onSave = std::move(onSave),
                                                           .inputFieldText = question.startingText,
                                                       });
}

}  // namespace dev

}  // namespace solvary
