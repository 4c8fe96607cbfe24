/*
 * Checks how records turn into JSON and back, under a strict and a lenient reader. fromJson throws
 * JsonError on input that does not fit, while fromUntrustedJson lays the usable fields over a
 * given record and leaves the others as they were. The same lenient reader builds the changed
 * profiles for isMajorChange, and the last test covers rows of remote features, whose values all
 * become texts.
 */
#include "FoundationTest.h"
#include "foundation/records/DataTypeExtension.h"
#include "foundation/records/RecordJson.h"

namespace solvary {
namespace {

using RecordsTest = FoundationTest;
using testing::HasSubstr;
using testing::Not;

TEST_F(RecordsTest, JsonKeepsTheOrderAndSpellingOfTheFields) {
    const SavedGame game{{3, 0, 1}, 1, 5, 3, 2, -1, 12.5};
    const std::string json =
        R"({"blocksList":[3,0,1],"winMin":1,"winMax":5,"maxBlockExp":3,"newBlockExp1":2,"newBlockExp2":-1,"time":12.5})";
    EXPECT_EQ(toJson(game), json);
    EXPECT_EQ(fromJson<SavedGame>(json), game);

    const std::vector<LockTile> tiles{{10, 0, 4}, {20, 30, 7}};
    const std::string list = R"({"tiles":[{"type":10,"cost":0,"tileIndex":4},{"type":20,"cost":30,"tileIndex":7}]})";
    EXPECT_EQ(listToJson(tiles, LockTileSave::key), list);
    EXPECT_EQ(listFromJson<LockTile>(list, LockTileSave::key), tiles);
    // A null list reads as an empty one and is not an error, unlike a null record in the next
    // test.
    EXPECT_TRUE(listFromJson<LockTile>(R"({"tiles":null})", LockTileSave::key).empty());
}

TEST_F(RecordsTest, MalformedJsonIsRefused) {
    const std::string deep = R"({"x":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}";
    // 4294967297 is 2^32 + 1 and would become 1 if it were cut to 32 bits. The deep case hides
    // 100,000 nested arrays under a key the record does not have, so even skipped values must not
    // exhaust the stack.
    const std::string cases[] = {"",
                                 "{",
                                 "[]",
                                 "null",
                                 R"({"winMin":"x"})",
                                 R"({"winMin":1.5})",
                                 R"({"winMin":4294967297})",
                                 R"({"blocksList":[1,{}]})",
                                 deep};
    for (const std::string& text : cases) EXPECT_THROW(fromJson<SavedGame>(text), JsonError) << text.substr(0, 40);
}

TEST_F(RecordsTest, UntrustedJsonGivesWhatFits) {
    // An array cannot become a number, so stars keeps its default of 100; "12" and 3 are converted
    // to the type of their field, null keeps the default country, and the unknown x is ignored.
    const auto profile =
        fromUntrustedJson(R"({"stars":[],"maxExp":"12","avatar":3,"delete":2,"country":null,"x":1})", newProfile());
    ASSERT_TRUE(profile);
    EXPECT_EQ(profile->stars, 100);
    EXPECT_EQ(profile->maxExp, 12);
    EXPECT_EQ(profile->avatar, "3");
    EXPECT_EQ(profile->delete_, 2);
    EXPECT_EQ(profile->country, "UnKnown");
    EXPECT_FALSE(fromUntrustedJson<UserProfile>("7"));
}

TEST_F(RecordsTest, TheAccessTokenIsNeverWritten) {
    UserProfile profile = newProfile();
    profile.fbAccessToken = "secret";
    // The byte FF is never valid in UTF-8, so this also requires that a damaged name does not stop
    // the profile from being written.
    profile.firstName = "broken \xFF";
    EXPECT_THAT(toJson(profile), HasSubstr(R"("fbAccessToken":null)"));
    EXPECT_THAT(dumpRecord(profile), AllOf(HasSubstr("\nstars: 100\n"), Not(HasSubstr("secret"))));
}

TEST_F(RecordsTest, MajorChangesDependOnBeingSignedIn) {
    const struct {
        const char* change;
        bool forGuest;
        bool forMember;
    } cases[] = {{R"({"maxExp":8})", false, false},     {R"({"maxExp":9})", true, true},
                 {R"({"hideMe":100})", true, true},     {R"({"stars":5})", false, true},
                 {R"({"isAddFree":100})", false, true}, {R"({"score":"9"})", false, false}};
    const UserProfile guest = newProfile();
    UserProfile member = guest;
    // A login type is all that tells the member from the guest, so any difference between the two
    // result columns comes from it.
    member.loginType = "FB";
    for (const auto& each : cases) {
        // The guest is also the base for the change, so the two compared profiles differ in one
        // field at most.
        EXPECT_EQ(isMajorChange(guest, *fromUntrustedJson(each.change, guest)), each.forGuest) << each.change;
        EXPECT_EQ(isMajorChange(member, *fromUntrustedJson(each.change, member)), each.forMember) << each.change;
    }
}

TEST_F(RecordsTest, RemoteFeatureRowsBecomeTexts) {
    const auto rows = DataTypeExtension::ToFeatureConfigs(R"([
        {"type": 19, "tag1": 5, "tag2": true, "tag3": null, "tag4": [1, {"a": 2}], "tag5": "[1]", "tag6": 90.0},
        {"type": 43, "status": 1, "actDt": "2026-03-02T10:00:00"}])");
    ASSERT_EQ(rows.size(), 2u);
    // Numbers lose an empty fraction (90.0 gives "90"), true becomes "True", and nested values
    // stay compact JSON. The text "[1]" keeps its quotes, which tells it from a real array. Dates
    // that are absent become "0".
    EXPECT_EQ(rows[0], (FeaturesConfig{.type = 19,
                                       .tag1 = "5",
                                       .tag2 = "True",
                                       .tag4 = R"([1,{"a":2}])",
                                       .tag5 = R"("[1]")",
                                       .tag6 = "90",
                                       .dt = "0",
                                       .actDt = "0"}));
    // A date is stored as the text of its serial number, so it is compared after being read back.
    EXPECT_EQ(DateTime::fromSerial(rows[1].actDt), options.now);
    for (const char* text : {"{}", "[1]", R"([{"actDt":"soon"}])"}) {
        EXPECT_THROW(DataTypeExtension::ToFeatureConfigs(text), JsonError) << text;
    }
}

}  // namespace
}  // namespace solvary
