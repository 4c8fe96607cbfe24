// The settings file that `--settings` lays over the packaged one.
#include "fuzz/FuzzGame.h"
#include "platform/AppSettings.h"
#include "platform/Files.h"

namespace solvary::fuzz {
namespace {

/// The texts and lists of a settings object, each path as the game asks for it.
std::vector<std::string> everyValue(const AppSettings& settings, const std::vector<std::string>& paths) {
    std::vector<std::string> values;
    for (const std::string& path : paths) {
        values.push_back(settings.text(path));
        for (std::string& item : settings.list(path)) values.push_back(std::move(item));
    }
    return values;
}

/// Paths that the game reads, and some that nest deeper or differ only in case.
const std::vector<std::string> paths{
    "links.webHost",  "geolocation.url",   "cloud.location",       "cloud.applicationId", "socialIds.password",
    "developer.ids",  "developer.country", "adverts.units.banner", "profiler.debugLogs",  "backend.ZORVAPIServerURL",
    "Cloud.location", "a.b.c.d.e.f.g.h"};

}  // namespace

std::vector<std::string> seeds(FuzzGame&) {
    return {files::read(assetPath("settings.json")).value_or("{}"),
            R"({"developer": {"ids": ["u-1", "u-2"], "country": "Peru"}})",
            R"({"cloud": {"location": "http://127.0.0.1:1337/parse"}, "profiler": {"debugLogs": true}})"};
}

/// A file that cannot be used stops the start with a message; one that can changes only what it names.
void readInput(FuzzGame&, std::string_view input) {
    AppSettings settings;
    settings.merge(files::read(assetPath("settings.json")).value());
    try {
        settings.merge(input);
    } catch (const std::exception&) {
        return;
    }
    AppSettings again;
    again.merge(files::read(assetPath("settings.json")).value());
    again.merge(input);
    require(everyValue(again, paths) == everyValue(settings, paths), "the same file gives other settings");
}

}  // namespace solvary::fuzz
