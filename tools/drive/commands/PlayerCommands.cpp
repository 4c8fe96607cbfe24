// What a player does and sees, whatever the screen.

#include "drive/commands/Commands.h"
#include "platform/engine/Label.h"
#include "platform/engine/Stage.h"

namespace solvary {
namespace {

// The braces matter: a braced list is evaluated from left to right, so "540 960" gives x = 540 and
// y = 960. Function arguments would have no fixed order.
Vec2 windowPoint(Arguments& arguments) {
    return stage().toCanvas({static_cast<float>(arguments.number()), static_cast<float>(arguments.number())});
}

void wait(Driver& driver, Arguments& arguments, Json&) {
    const double seconds = arguments.number();
    if (seconds < 0) throw std::invalid_argument("time does not run backwards");
    driver.wait(seconds);
}

void shot(Driver& driver, Arguments& arguments, Json&) {
    // rest() does not throw when nothing is left, so the missing name is caught here. The name may
    // hold blanks.
    if (arguments.empty()) throw std::invalid_argument("a file name is missing");
    files::write(arguments.rest(), driver.platform.pictures.encodePng(driver.platform.photograph()));
}

void where(Driver&, Arguments& arguments, Json& answer) {
    // The answer is in window pixels, the same units that "down" and "move" take, so it can be
    // passed on to them. The casts drop the fraction: 540.9 becomes 540.
    const Vec2 pixel = stage().toWindow(Finger::reach(arguments.rest()));
    answer = {{"x", static_cast<int>(pixel.x)}, {"y", static_cast<int>(pixel.y)}};
}

void describe(Driver& driver, Json& state) {
    state["scene"] = stage().sceneName();
    state["buttons"] = Finger::buttons();
    state["errors"] = driver.platform.log.caughtMessages();
    Json& texts = state["texts"] = Json::array();
    for (const Node* node : stage().nodesInSight()) {
        // Nodes in sight that are not labels are passed over, so "texts" follows the order of
        // nodesInSight() with one entry for each label.
        if (const auto* label = dynamic_cast<const Label*>(node)) texts.push_back(label->plainText());
    }
}

}  // namespace

void addPlayerCommands(CommandTable& table) {
    // The lambdas capture nothing, as they must to convert to the plain function pointer of
    // Command; what they need comes in through the driver. Names and typed text use rest(), so
    // they may hold blanks.
    table.commands.insert({
        {"wait", wait},
        {"shot", shot},
        {"where", where},
        {"state", [](Driver& driver, Arguments&, Json& answer) { answer = driver.state(); }},
        {"tap", [](Driver& driver, Arguments& arguments, Json&) { driver.finger.tap(arguments.rest()); }},
        {"type", [](Driver& driver, Arguments& arguments, Json&) { driver.finger.type(arguments.rest()); }},
        {"down", [](Driver& driver, Arguments& arguments, Json&) { driver.finger.down(windowPoint(arguments)); }},
        {"move", [](Driver& driver, Arguments& arguments, Json&) { driver.finger.move(windowPoint(arguments)); }},
        {"up", [](Driver& driver, Arguments&, Json&) { driver.finger.up(); }},
        {"back", [](Driver& driver, Arguments&, Json&) { driver.finger.back(); }},
        {"background", [](Driver& driver, Arguments& arguments, Json&) { driver.background(arguments.number()); }},
        {"quit", [](Driver& driver, Arguments&, Json&) { driver.platform.device.quit(); }},
    });
    // Adds this topic's fields to those that the other topics put into the same state object.
    table.stateFields.push_back(describe);
}

}  // namespace solvary
