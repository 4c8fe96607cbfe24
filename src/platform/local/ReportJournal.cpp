/*
 * Turns each event into one JSON line, appends it to the service's file, then hands the same
 * values to the observer, even if the line was dropped. The file is opened by the first write and
 * stays open until it is full.
 */
#include "platform/local/ReportJournal.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <stdexcept>

#include "platform/Clock.h"
#include "platform/Files.h"

namespace solvary {
namespace {

using Json = nlohmann::ordered_json;

/// Exception messages and players' texts need not be valid UTF-8.
std::string compact(const Json& json) {
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace

// `name` is declared before `path`, so it is already set when the path is built from it.
ReportJournal::ReportJournal(std::string service)
    : name(std::move(service)), path(dataPath("reports/" + name + ".jsonl")) {}

void ReportJournal::write(const std::string& entry, const EventParameters& values) {
    if (failing) throw std::runtime_error("The " + name + " service has failed");
    auto object = Json::object();
    for (const auto& parameter : values) {
        std::visit([&](const auto& value) { object[parameter.first] = value; }, parameter.second);
    }
    append(compact({{"time", now().toString()}, {"name", entry}, {"values", object}}) + '\n');
    if (observer) observer(entry, compact(object));
}

void ReportJournal::append(const std::string& line) {
    if (!file) {
        std::error_code ignored;
        std::filesystem::create_directories(dataPath("reports"), ignored);
        file.reset(files::openToAppend(path));
        if (!file) return;
    }
    std::fputs(line.c_str(), file.get());
    std::fflush(file.get());
    // Checked after the write, so a full file ends with a whole line and may exceed the limit by
    // part of it.
    if (std::ftell(file.get()) < maxBytes) return;

    // Closed before it is renamed; the next append() then starts a new file under the old path.
    file.reset();
    std::rename(path.c_str(), (path + ".1").c_str());
}

}  // namespace solvary
