// The preferences, the network, and what the game has told the outside world.

#include "drive/commands/Commands.h"

namespace solvary {
namespace {

// With a key alone this reads, and with a type and a value it writes. The answer keeps the type
// that is held, so an int comes back as a number and a text as a string; an unset key gives null.
void pref(Driver&, Arguments& arguments, Json& answer) {
    const std::string key = arguments.word();
    if (arguments.empty()) {
        const auto value = prefs().get(key);
        answer["value"] = value ? std::visit([](const auto& held) { return Json(held); }, *value) : Json();
        return;
    }
    const std::string type = arguments.choice({"int", "float", "text"});
    if (type == "int") {
        prefs().setInt(key, arguments.integer());
    } else if (type == "float") {
        prefs().setFloat(key, static_cast<float>(arguments.number()));
    } else {
        // Text takes the rest of the line, blanks included, and may be empty.
        prefs().setString(key, arguments.rest());
    }
}

void reports(Driver& driver, Arguments&, Json& answer) {
    Json& list = answer["reports"] = Json::array();
    // take() empties the list, so each report is answered once, and a second call straight after
    // gives an empty array.
    for (const Report& report : driver.platform.reports.take()) {
        list.push_back({{"to", report.to}, {"name", report.name}, {"values", report.values}});
    }
}

// Goes through the platform and not the device alone, so that the reachability the game sees and
// the HTTP service change together.
void network(Driver& driver, Arguments& arguments, Json&) {
    driver.platform.setOnline(arguments.choice({"on", "off"}) == "on");
}

}  // namespace

void addPlatformCommands(CommandTable& table) {
    table.commands.insert({{"pref", pref}, {"reports", reports}, {"service network", network}});
}

}  // namespace solvary
