/*
 * Checks the text helpers at their limits: numbers, digit groups, UTF-8 and file names made from
 * foreign text. The number readers take the whole text or nothing, while the decoder accepts any
 * bytes and marks the bad ones.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/Files.h"
#include "platform/Text.h"

namespace solvary {
namespace {

TEST(Text, ReadsOnlyWholeNumbers) {
    EXPECT_EQ(text::toInt(" +42 "), 42);
    EXPECT_EQ(text::toInt("-2147483648"), -2147483648);
    // 2147483648 is one more than an int holds and is refused, not clamped or wrapped.
    for (const char* bad : {"", " ", "4x", "1.5", "+-1", "2147483648"}) EXPECT_FALSE(text::toInt(bad)) << bad;
    EXPECT_EQ(text::toDouble("1.5"), 1.5);
    for (const char* bad : {"nan", "inf", "1e999", "1,5"}) EXPECT_FALSE(text::toDouble(bad)) << bad;
}

TEST(Text, GroupsDigits) {
    EXPECT_EQ(text::grouped(999), "999");
    // The sign is no digit: counting it would put a comma right after it.
    EXPECT_EQ(text::grouped(-123456), "-123,456");
    EXPECT_EQ(text::grouped(1234567), "1,234,567");
}

TEST(Text, ReplacesInvalidUtf8) {
    const std::string everyLength = "aé∞🙂";
    EXPECT_EQ(text::decode(everyLength), U"aé∞🙂");
    EXPECT_EQ(text::encode(U"aé∞🙂"), everyLength);
    // The characters take one to four bytes. In UTF-16 the last one needs a surrogate pair, so 1 +
    // 1 + 1 + 2 = 5.
    EXPECT_EQ(text::utf16Length(everyLength), 5u);
    // A stray continuation, a cut sequence, an overlong form, a surrogate, beyond the last plane.
    for (const std::string bad : {"\x80", "\xE2\x88", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80"}) {
        // A bad sequence becomes one replacement character whatever its length, and the bracket
        // after it is not swallowed.
        EXPECT_EQ(text::decode("<" + bad + ">"), U"<\uFFFD>");
    }
}

TEST(Text, SafeNamesStayInTheirFolderAndApart) {
    EXPECT_EQ(files::safeName("user-17.png"), "user-17.png");
    const std::string longText(400, 'a');
    // "a/b", "a_b" and "a%2Fb" would collide if the slash were simply replaced. The last two
    // differ only in their final character, which a plain cut to the length limit would lose.
    const std::vector<std::string> texts{"", ".", "..", "../x", "a/b", "a_b", "a%2Fb", longText + "1", longText + "2"};
    std::set<std::string> names;
    for (const std::string& text : texts) {
        const std::string name = files::safeName(text);
        EXPECT_TRUE(!name.empty() && name.size() < 240 && name[0] != '.' && name.find('/') == name.npos) << name;
        EXPECT_TRUE(names.insert(name).second) << name;
    }
}

}  // namespace
}  // namespace solvary
