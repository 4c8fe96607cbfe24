#include "devtools/screens/DeveloperInputDialog.h"

#include <fmt/format.h>

#include "platform/Log.h"
#include "platform/Text.h"
#include "shell/screens/data/DialogData.h"

namespace solvary {
namespace {

std::vector<int> numbersIn(std::string_view list) {
    std::vector<int> numbers;
    for (const auto& part : text::split(list, ',')) {
        if (const auto number = text::toInt(part)) numbers.push_back(*number);
    }
    return numbers;
}

}  // namespace

void DeveloperInputDialog::build() {
    auto& panel = kit::dialog(*this, std::nullopt);
    fields = &kit::column(panel, kit::space::s);
    dev::menu(panel, {{"Cancel", HANDLER(onBtnCancelClick)}, {"OK", HANDLER(onBtnOkClick), kit::palette::green}});
}

void DeveloperInputDialog::onOpen() {
    fields->destroyChildren();
    inputFieldList.clear();
    lastValues = data.inputFieldIntValues;
    for (const auto& values : lastValues) {
        inputFieldList.push_back(&kit::textField(*fields));
        inputFieldList.back()->setText(fmt::to_string(fmt::join(*values, ",")));
        log::debug("Values: {}", inputFieldList.back()->text());
    }
}

void DeveloperInputDialog::onBtnOkClick() {
    playClick();
    std::optional<std::size_t> wrongList;
    for (std::size_t i = 0; i < lastValues.size(); ++i) {
        std::vector<int> numbers = numbersIn(inputFieldList[i]->text());
        if (numbers.size() == lastValues[i]->size()) {
            *lastValues[i] = std::move(numbers);
            continue;
        }
        log::debug("Count is not equal");
        wrongList = i;
    }

    const auto onSave = data.onSave;
    close();
    if (wrongList) {
        screens().pushScreen(ScreenType::InfoDialog,
                             InfoData{
                                 .title = "ERROR",
                                 .infoText = fmt::format("Error in input values index: {}", *wrongList),
                                 .textAlignment = TextAnchor::LowerCenter,
                             });
    } else if (onSave) {
        onSave(lastValues);
    }
}

}  // namespace solvary
