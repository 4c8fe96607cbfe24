/*
 * Compares the game's own JSON reader with the library's for results, and pins down what it adds:
 * time that grows with the length of the text, a limit on nesting, and comments only on request.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/JsonText.h"

namespace solvary {
namespace {

/// As much as the largest reply that the game accepts, 8 MiB.
constexpr std::size_t replyCap = 8 << 20;

TEST(JsonText, ReadsAReplyAtTheCapOfWhatCostsMostInOnePass) {
    // Many values that close beside each other, and many keys in one object: quadratic readers take hours here.
    std::string adjacent = "[{}";
    while (adjacent.size() < replyCap - 4) adjacent += ",{}";
    // Each element takes three characters, so the loop ends at 2796202 elements, and with the
    // closing bracket the text is one byte below the cap.
    EXPECT_EQ(parseJson(adjacent + "]").size(), (replyCap - 4) / 3 + 1);

    std::string keys = "{";
    int count = 0;
    while (keys.size() < replyCap - 20) keys += "\"" + std::to_string(count++) + "\":0,";
    // Key "0" comes a second time, so the object must still have count members, not count + 1.
    keys += R"("0":1})";
    const auto object = parseJson(keys);
    EXPECT_EQ(object.size(), count);
    EXPECT_EQ(object.begin().key(), "0");
    EXPECT_EQ(object.front(), 1) << "a repeated key keeps its first place and its last value";
}

TEST(JsonText, ReadsAsTheLibraryDoesButRefusesDeepNesting) {
    for (const std::string text : {R"({"b": [1, {"c": null}], "a": "x", "b": 2.5})", R"([true, "\u00e9", -7, [[]]])",
                                   R"({"k0":0,"k1":1,"k2":2,"k3":3,"k4":4,"k5":5,"k6":6,"k7":7,"k8":8,"k9":9,)"
                                   R"("k10":0,"k11":1,"k12":2,"k13":3,"k14":4,"k15":5,"k16":6,"k17":7,"k3":33})"}) {
        // Equality of ordered objects takes the order of keys into account, so a repeated key must
        // also keep its place.
        EXPECT_EQ(parseJson(text), nlohmann::ordered_json::parse(text)) << text;
    }
    EXPECT_EQ(parseJson("// a note\n{}", JsonComments::Ignored), nlohmann::ordered_json::object());
    // Depth 32 is the last one accepted. At 300000 levels a reader that recursed without a limit
    // would exhaust the stack before it could refuse.
    const auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    EXPECT_NO_THROW(parseJson(nested(32)));
    for (const std::string& bad :
         {nested(33), nested(300'000), std::string("[1,"), std::string("{} {}"), std::string("// a note\n{}")}) {
        EXPECT_THROW(parseJson(bad), JsonError) << bad.substr(0, 40);
    }
}

}  // namespace
}  // namespace solvary
