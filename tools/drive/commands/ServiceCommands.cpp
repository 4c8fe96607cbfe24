// The stand-ins for adverts, reports and prompts.

#include "drive/commands/Commands.h"
#include "platform/local/LocalServices.h"

namespace solvary {
namespace {

/// No sheet waits for a script that does not expect it.
void attachToStandIns(Driver& driver) {
    auto& services = LocalServices::instance();
    services.push.scriptedAnswer = true;
    services.review.behaviour = LocalStoreReview::Behaviour::Answered;
    // The journal pointer is copied into each observer, since the loop variable is gone by the
    // time an entry is written. The driver is held by reference, so the observers must be removed
    // or fall silent before it goes away. An entry's values must be JSON text, or the parse
    // throws.
    for (auto* journal : {&services.analytics.journal, &services.attribution.journal, &services.crashes.journal}) {
        journal->observer = [&driver, journal](const std::string& entry, const std::string& values) {
            driver.platform.reports.add({journal->name, entry, Json::parse(values)});
        };
    }
}

void video(Driver&, Arguments& arguments, Json&) {
    using enum LocalMediation::Outcome;
    // The words stand here and in choice() below, and both lists must agree: a word that only
    // choice() knows would make at() throw. Only the rewarded format is changed.
    const std::map<std::string, LocalMediation::Outcome> outcomes{
        {"reward", Plays}, {"skip", Skipped}, {"fail", Fails}, {"none", NoFill}};
    LocalServices::instance().mediation.outcomes[AdFormat::Rewarded] =
        outcomes.at(arguments.choice({"reward", "skip", "fail", "none"}));
}

void notifications(Driver&, Arguments& arguments, Json&) {
    const std::string answer = arguments.choice({"allow", "deny", "ask"});
    // Three states: "allow" stores true, "deny" stores false, and "ask" clears the script. The
    // explicit optional keeps a stored false apart from no answer at all.
    LocalServices::instance().push.scriptedAnswer = answer == "ask" ? std::nullopt : std::optional(answer == "allow");
}

void review(Driver&, Arguments& arguments, Json&) {
    using enum LocalStoreReview::Behaviour;
    const std::map<std::string, LocalStoreReview::Behaviour> behaviours{
        {"answer", Answered}, {"ask", Ask}, {"withhold", Withheld}, {"fail", Fail}, {"break", FailAfterShowing}};
    LocalServices::instance().review.behaviour =
        behaviours.at(arguments.choice({"answer", "ask", "withhold", "fail", "break"}));
}

}  // namespace

void addServiceCommands(CommandTable& table) {
    // The table is built without a driver, so the wiring is only registered here and runs once a
    // game exists.
    table.attachments.push_back(attachToStandIns);
    table.commands.insert(
        {{"service video", video}, {"service notifications", notifications}, {"service review", review}});
}

}  // namespace solvary
