// The cloud documents and the sign-in sheets.

#include "drive/commands/Commands.h"
#include "platform/local/LocalServices.h"
#include "platform/services/DocumentStore.h"

namespace solvary {
namespace {

// The collection is read in a statement of its own because it comes first on the line. A document
// that does not exist is answered as null; one that does is parsed, so text that is not JSON
// throws.
void getDocument(Driver&, Arguments& arguments, Json& answer) {
    const std::string collection = arguments.word();
    const auto document = DocumentStore::instance().backend().get(collection, arguments.word());
    answer["value"] = document ? Json::parse(*document) : Json();
}

void putDocument(Driver&, Arguments& arguments, Json&) {
    const std::string collection = arguments.word();
    const std::string id = arguments.word();
    // The document is the rest of the line, stored as it stands, so JSON with blanks in it needs
    // no quoting.
    DocumentStore::instance().backend().set(collection, id, arguments.rest());
}

void cloud(Driver&, Arguments& arguments, Json&) {
    const auto mode = arguments.choice({"ok", "fail", "stall"});
    // Both switches are written for each mode, so no earlier mode lingers: "stall" after "fail"
    // clears failing, and "ok" clears both.
    DocumentStore::instance().failing = mode == "fail";
    DocumentStore::instance().setStalled(mode == "stall");
}

// A Command is a plain function pointer and cannot carry a provider along, so the provider is a
// template argument and each one gets its own function.
template <auto provider>
void answerSheet(Driver&, Arguments& arguments, Json&) {
    const std::string account = arguments.rest();
    if (account.empty()) throw std::invalid_argument("expected an account or cancel");
    (LocalServices::instance().*provider).prompt.scriptedAnswer = account == "cancel" ? "" : account;
}

}  // namespace

void addCloudCommands(CommandTable& table) {
    table.commands.insert({{"doc get", getDocument},
                           {"doc put", putDocument},
                           {"service cloud", cloud},
                           {"service facebook", answerSheet<&LocalServices::facebook>},
                           {"service google", answerSheet<&LocalServices::google>},
                           {"service apple", answerSheet<&LocalServices::apple>}});
}

}  // namespace solvary
