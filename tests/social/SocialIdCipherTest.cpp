#include "social/sync/SocialIdCipher.h"
#include "support/PlatformTest.h"

namespace solvary {
namespace {

using SocialIdCipherTest = PlatformTest;

// Made with the openssl command:
//   openssl kdf -keylen 48 -kdfopt digest:SHA1 -kdfopt pass:testpass -kdfopt 'salt:Testing salts' -kdfopt iter:1000
//   PBKDF2 printf ID | iconv -t UTF-16LE | openssl enc -aes-256-cbc -K FIRST_32_BYTES -iv LAST_16_BYTES -base64 -A
const std::pair<std::string, std::string> vectors[] = {
    {"10203040506070809", "a1rPMf1i+0jjSpQafmUl1kz97yPqMqfRCZuDpwC3mghT3/mESHwcanX8dpqnGb0F=="},
    {"102030405060708", "a1rPMf1i+0jjSpQafmUl1nPxOVnjv+NUieQB1LCmls8==="},
    {"é🎲", "tn/+6l2toxyKRgo/e3VhBA===="},
};

TEST_F(SocialIdCipherTest, AgreesWithOpenSsl) {
    const SocialIdCipher cipher("testpass", "Testing salts");
    for (const auto& [id, stored] : vectors) {
        EXPECT_EQ(cipher.Encrypt(id), stored);
        EXPECT_EQ(cipher.Decrypt(stored), id);
        EXPECT_ANY_THROW(SocialIdCipher("another", "Testing salts").Decrypt(stored));
    }
}

TEST_F(SocialIdCipherTest, StoredIdsAreReadPlainDecipheredOrNotAtAll) {
    const auto& [id, enciphered] = vectors[0];
    EXPECT_EQ(getFacebookId(id), id);
    EXPECT_EQ(getFacebookId(enciphered), "") << "there is no built-in password";

    AppSettings::instance().merge(R"({"socialIds": {"password": "testpass", "salt": "Testing salts"}})");
    const std::pair<std::string, std::string> cases[] = {
        {enciphered, id},      {id, id},       {"", ""},     {"a==", "a=="},
        {"not base64!==", ""}, {"AAAA==", ""}, {"====", ""}, {"======", ""}};
    for (const auto& [stored, plain] : cases) EXPECT_EQ(getFacebookId(stored), plain) << stored;
}

}  // namespace
}  // namespace solvary
