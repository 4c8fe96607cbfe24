/*
 * Builds a modal card from its content, row by row from the top, and closes it with one of the
 * choices. Each row moves `usedHeight` down, and the card gets its real height only after the last
 * row is in. Buttons, the back key and the field's submit all end in choose(), which decides
 * whether the sheet may close and then runs the action.
 */
#include "platform/local/Sheet.h"

#include "platform/Text.h"
#include "platform/engine/Stage.h"
#include "platform/engine/TextField.h"
#include "platform/engine/Tween.h"
#include "platform/local/PlaceholderLook.h"

namespace solvary {
namespace {

using namespace placeholder;

constexpr float cardWidth = 880;
constexpr float margin = 56;
constexpr float rowWidth = cardWidth - 2 * margin;
constexpr float gap = 28;
constexpr float controlHeight = 120;
constexpr std::size_t longestEntry = 64;

}  // namespace

Sheet& Sheet::open(Content content) {
    stage().input().cancelPointer();
    return stage().overlay().add<Sheet>(std::move(content));
}

void Sheet::onCreate() {
    fillParent();
    setTouch(Touch::Block);
    add<Image>(Sprite(), Color::black().withAlpha(0.65f)).fillParent();
    card = &plate(*this, {}, {cardWidth, cardWidth}, paper, margin);
    tag(*card, {}, {300, 60}, "PLACEHOLDER").pin(anchor::top, {});

    // Where the next row begins, counted down from the card's top edge. The extra gap leaves room
    // for the tag.
    usedHeight = margin + gap;
    if (content.icon) addRow(150).addAt<Image>({}, {150, 150}, content.icon, content.iconTint);
    caption(addRow(80), {}, {rowWidth, 80}, content.title, 60, ink);
    auto& message = caption(*card, {}, {}, content.message, 40, faintInk);
    // The text is measured at the full row width first, since its row can only be made once the
    // height is known.
    const float messageHeight = message.preferredSize(rowWidth).y + gap;
    message.setParent(addRow(messageHeight), false);
    message.fillParent();
    if (!content.fieldHint.empty()) addField();
    if (content.extra) content.extra(addRow(controlHeight));
    addButtons();
    // The last row left a gap below it, which gives way to the margin: with 446 used, the card is
    // 446 - 28 + 56 = 474 high.
    card->setSize({cardWidth, usedHeight - gap + margin});

    card->setScale(0.9f);
    tween::scale(*card, 1, 0.2f).unscaled().ease(Ease::OutBack);
}

Node& Sheet::addRow(float height) {
    auto& row = card->addAt({}, {rowWidth, height});
    // Minus half the height because a row is placed by its centre: at 84 used, a row 80 high sits
    // at -124 and the next one starts at 192.
    row.pin(anchor::top, {0, -usedHeight - height / 2});
    usedHeight += height + gap;
    return row;
}

void Sheet::addField() {
    auto& well = plate(addRow(controlHeight), {}, {rowWidth, controlHeight}, shade, gap);
    field = &well.addAt<TextField>({}, {rowWidth - 2 * gap, controlHeight}, TextStyle{}.sized(48).colored(ink));
    field->maxLength = longestEntry;
    field->placeholder().setText(content.fieldHint);
    field->setText(content.fieldText);
    // Submitting counts as the last choice, so a sheet with a field needs at least one.
    field->onSubmit = [this] { choose(content.choices.size() - 1); };
    field->focus();
}

void Sheet::addButtons() {
    auto& row = addRow(controlHeight);
    // One gap is added to the row because the last button has none after it. Two choices give a
    // pitch of (768 + 28) / 2 = 398, buttons 370 wide and centres at -199 and 199.
    const float pitch = (rowWidth + gap) / static_cast<float>(content.choices.size());
    const Vec2 size{pitch - gap, controlHeight};
    for (std::size_t i = 0; i < content.choices.size(); ++i) {
        const auto& choice = content.choices[i];
        const bool stressed = i + 1 == content.choices.size();
        const Vec2 position{(size.x - rowWidth) / 2 + pitch * static_cast<float>(i), 0};
        auto& button = row.addAt<Button>(position, size, Handler{choice.name, [this, i] { choose(i); }});
        plate(button, {}, size, stressed ? accent : shade, controlHeight / 2);
        caption(button, {}, {size.x - margin, size.y}, choice.caption, 46, stressed ? paper : ink);
    }
}

bool Sheet::onBackKey() {
    choose(0);
    return true;
}

// The last choice does nothing while a field holds only blanks; the others accept an empty text.
// The text is copied before destroy(), and the destroyed check keeps a second tap or key from
// answering again.
void Sheet::choose(std::size_t index) {
    const std::string typed(field ? text::trimmed(field->text()) : "");
    if (isDestroyed() || (field && typed.empty() && index + 1 == content.choices.size())) return;
    destroy();
    if (const auto& action = content.choices[index].action) action(typed);
}

}  // namespace solvary
