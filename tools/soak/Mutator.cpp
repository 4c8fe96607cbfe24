/*
 * Turns sound input into slightly spoilt input and supplies awkward texts for typing. Input that
 * parses as a JSON object or array is mostly changed as a tree and written out again; the rest is
 * changed as bytes. Both ways draw on the same awkward values, and strings inside the tree go
 * through the whole process again, so JSON nested in text is reached too.
 */
#include "soak/Mutator.h"

#include <limits>

#include "soak/Soak.h"

namespace solvary {
namespace {

using soak::pick;

// The reference stays valid, since the list is static.
const Json& awkwardNumber(Random& random) {
    using Int = std::numeric_limits<int>;
    using Long = std::numeric_limits<std::int64_t>;
    static const Json numbers{0,    1,    -1,         2,          43,          44,          99,  100,   -100,  999,
                              1000, 1001, Int::max(), Int::min(), Long::max(), Long::min(), 0.5, 1e300, -1e300};
    return pick(numbers, random);
}

// A quarter of the draws are texts, a quarter odd shapes and half numbers.
Json awkwardValue(Random& random) {
    static const Json shapes{nullptr, true, Json::array(), Json::object(), Json::array({nullptr})};
    switch (random.range(0, 4)) {
        case 0: return awkwardText(random);
        case 1: return pick(shapes, random);
        default: return awkwardNumber(random);
    }
}

std::string textOf(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Walks down from the root by random members and changes one spot. In a filled container a roll of
// 0 replaces it whole, 1 erases a member, 2 repeats one if it is an array, and the rest go deeper.
// Booleans, nulls and empty containers have no milder change and are replaced.
void mutateValue(Json& value, Random& random) {
    constexpr int copies = 60;
    const int roll = random.range(0, 12);
    if (value.is_structured() && !value.empty() && roll > 0) {
        const auto member = std::next(value.begin(), random.range(0, static_cast<int>(value.size())));
        if (roll == 1) {
            value.erase(member);
        } else if (roll == 2 && value.is_array()) {
            // Puts 1 to 59 copies in front of the member, which makes lists longer than their
            // readers may expect.
            value.insert(member, random.range(1, copies), Json(*member));
        } else {
            mutateValue(*member, random);
        }
    } else if (value.is_string() && roll < 9) {
        // Texts often hold numbers, lists or more JSON.
        value = roll < 4 ? textOf(awkwardNumber(random)) : mutated(value, random);
    } else if (value.is_number() && roll < 6) {
        // Half of the numbers stay small, from -2 to 49, and so can pass for real ones.
        value = random.range(-2, 50);
    } else {
        value = awkwardValue(random);
    }
}

void mutateBytes(std::string& bytes, Random& random) {
    const int size = static_cast<int>(bytes.size());
    // The position lies before the end, as erase, insert and substr throw beyond it. Their lengths
    // may overshoot and are cut off at the end.
    const int at = random.range(0, size);
    switch (random.range(0, 5)) {
        case 0: bytes.resize(at); break;
        case 1: bytes.erase(at, random.range(1, 16)); break;
        case 2: bytes.insert(at, bytes.substr(random.range(0, size), random.range(1, 64))); break;
        case 3: bytes.insert(at, awkwardText(random)); break;
        default: bytes.replace(at, 1, 1, static_cast<char>(random.next()));
    }
}

}  // namespace

std::string mutated(std::string input, Random& random) {
    Json value = Json::parse(input, nullptr, /*allow_exceptions=*/false);
    // Failed parsing gives a discarded value, which is not structured, so such input goes by
    // bytes. So does a bare number or string, and one in six of the structured inputs.
    const bool byValue = value.is_structured() && random.range(0, 6) > 0;
    for (int changes = random.range(1, 5); changes > 0; --changes) {
        byValue ? mutateValue(value, random) : mutateBytes(input, random);
    }
    // Writing the tree out again also drops the spacing of the input.
    return byValue ? textOf(value) : input;
}

std::string awkwardText(Random& random) {
    // The length given for the text with a zero byte keeps what follows that byte.
    static const std::string texts[] = {"",
                                        " ",
                                        "Ada",
                                        "-1",
                                        "2147483647",
                                        "1,,-2,99999999999",
                                        "{} {0} %s %n",
                                        "'; DROP TABLE UserProfile; --",
                                        "../../escape",
                                        "<size=1e30>big</size>",
                                        "<size=-5><space=nan><indent=999999%>",
                                        "</size></indent><",
                                        "\xFF\xC0\xAF\xED\xA0\x80",
                                        "\u202Eمرحبا 你好 🙂",
                                        std::string("a\0b", 3),
                                        std::string(300, 'W'),
                                        std::string(400, '9'),
                                        std::string(3000, '[')};
    return pick(texts, random);
}

}  // namespace solvary
