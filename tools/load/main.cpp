// solvary-load: many installs at once on one hosted backend, and what the backend holds afterwards.
#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <map>
#include <memory>

#include "drive/ChildProcess.h"
#include "drive/Driver.h"
#include "drive/platform/TemporaryFolder.h"
#include "foundation/records/Codes.h"
#include "load/Install.h"
#include "platform/services/DocumentStore.h"
#include "social/signin/Account.h"

using namespace solvary;
using nlohmann::json;

namespace {

// The cloud's score may be padded and the game's is not, so both are compared as plain digits:
// "00120" becomes "120", and "000" and the empty text both become "0".
std::string withoutLeadingZeros(const std::string& digits) {
    const auto first = digits.find_first_not_of('0');
    return first == std::string::npos ? "0" : digits.substr(first);
}

// Takes the nearest rank and sorts its own copy. For 48 reads the median is ceil(24) - 1, index
// 23, and the 99th percentile is ceil(47.52) - 1, index 47, which is the largest value. No reads
// at all give 0.
double percentile(std::vector<double> values, double share) {
    if (values.empty()) return 0;
    std::ranges::sort(values);
    const auto rank = static_cast<std::size_t>(std::ceil(share * static_cast<double>(values.size()))) - 1;
    return values[std::min(rank, values.size() - 1)];
}

/// Every account has one profile in the cloud, and it is the one that its install saved last.
std::vector<std::string> checkCloud(const std::string& cloud, const std::vector<json>& results,
                                    const std::string& folder) {
    RunOptions options;
    // A folder of its own, beside those of the installs, keeps the checker from opening the data
    // of a player it checks.
    options.dataFolder = folder + "/checker";
    options.cloud = cloud;
    Driver checker(options);
    checker.platform.log.printed = false;
    DocumentBackend& backend = DocumentStore::instance().backend();

    std::vector<std::string> faults;
    for (const json& result : results) {
        // As the game looks an account up when it signs in.
        const Account account{LoginTypes::Facebook, result["account"].get<std::string>()};
        const auto profiles = backend.query(account.profilesQuery()).size();
        // No profile at all is not reported here; the loop below finds that case when it asks for
        // the last userId.
        if (profiles > 1) faults.push_back(fmt::format("{} profiles for the account {}", profiles, account.key));
    }
    for (const json& result : results) {
        const json last = result["rounds"].back();
        const auto document = backend.get("UserProfile", last["userId"]);
        if (!document) {
            faults.push_back(fmt::format("install {}: its profile is lost", result["install"].get<int>()));
            continue;
        }
        const json stored = json::parse(*document);
        // The cloud calls "stars" what the game's state calls "diamonds". A missing "stars" reads
        // as -1, so it cannot pass for a player who has 0; a missing score reads as "0".
        if (withoutLeadingZeros(stored.value("maxScore", "")) != last["maxScore"] ||
            stored.value("stars", -1) != last["diamonds"]) {
            faults.push_back(fmt::format("install {}: the cloud has {} where it saved {}", result["install"].get<int>(),
                                         stored.dump(), last.dump()));
        }
        for (const json& round : result["rounds"]) {
            if (round["userId"] != last["userId"]) faults.push_back("an account changed its user id between rounds");
        }
    }
    return faults;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app("Plays many installs at once against one hosted backend, then checks what it holds.");
    load::Plan plan;
    int installs = 8;
    app.add_option("--cloud", plan.cloud, "the backend's address")->envname("SOLVARY_TEST_SERVER")->required();
    app.add_option("--installs", installs, "how many installs play at once")->capture_default_str();
    app.add_option("--rounds", plan.rounds, "sign-ins of each install")->capture_default_str();
    app.add_option("--moves", plan.moves, "moves in each round")->capture_default_str();
    app.add_option("--seed", plan.seed, "decides the failures and the moves")->capture_default_str();
    int profiles = 0;
    app.add_option("--profiles", profiles, "other players added to the backend's database first, through psql")
        ->capture_default_str();
    // Returns from main on a bad option or on --help, before the database is filled or a process
    // started.
    CLI11_PARSE(app, argc, argv);

    if (profiles > 0) {
        // ON_ERROR_STOP makes psql exit with an error at the first statement that fails; without
        // it a half-run script could still answer 0. -X leaves out the user's own psql startup
        // file.
        const auto fill = fmt::format("psql -X -q -v ON_ERROR_STOP=1 -v profiles={} -f '{}/tools/load/profiles.sql'",
                                      profiles, SOLVARY_SOURCES);
        if (std::system(fill.c_str()) != 0) {
            fmt::print("The profiles could not be added\n");
            return 1;
        }
    }

    // Declared before the processes, so it is destroyed after them and their data folders outlast
    // the process objects.
    TemporaryFolder folder;
    std::vector<std::unique_ptr<ChildProcess>> processes;
    for (int install = 0; install < installs; ++install) {
        load::Plan own = plan;
        own.install = install;
        own.folder = folder / ("install" + std::to_string(install));
        // The lambda copies its plan, as the loop's variable is gone by the next turn. The result
        // is dumped without indentation and so fills exactly one line, which is what the parent
        // reads back; std::endl flushes it.
        processes.push_back(
            std::make_unique<ChildProcess>([own] { std::cout << load::playOneInstall(own) << std::endl; }));
    }

    std::vector<json> results;
    std::vector<double> reads;
    std::vector<std::string> faults;
    std::map<int, int> failures;
    // Every process was created before the first line is read, so a slow install delays only the
    // reading and not the play of the others.
    for (auto& process : processes) {
        const auto line = process->readLine();
        // An install that broke off adds a fault but no result, so its reads are not counted and
        // checkCloud() does not look for its profile.
        if (!process->succeeded() || !line) {
            faults.push_back("an install stopped before it had played");
            continue;
        }
        json result = json::parse(*line);
        for (const json& error : result["errors"]) faults.push_back("an install caught: " + error.get<std::string>());
        for (const double read : result["reads"]) reads.push_back(read);
        for (const int failure : result["failures"]) ++failures[failure];
        results.push_back(std::move(result));
    }
    for (std::string& fault : checkCloud(plan.cloud, results, folder.path())) faults.push_back(std::move(fault));

    fmt::print("{} installs, {} rounds each: {} leaderboard reads, median {:.0f} ms, p99 {:.0f} ms, most {:.0f} ms\n",
               installs, plan.rounds, reads.size(), percentile(reads, 0.5), percentile(reads, 0.99),
               percentile(reads, 1));
    // The indices are the numbers of the Failure values in Install.cpp and have to keep their
    // order. A failure that never came up is created by the lookup as 0.
    fmt::print(
        "rounds without a failure {}, offline while playing {}, cloud failing at the leaderboards {}, at signing out "
        "{}\n",
        failures[0], failures[1], failures[2], failures[3]);
    for (const std::string& fault : faults) fmt::print("FAULT: {}\n", fault);
    fmt::print("The load trial {}\n", faults.empty() ? "passed" : "failed");
    return faults.empty() ? 0 : 1;
}
