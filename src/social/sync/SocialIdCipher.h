#pragma once

#include <string>
#include <string_view>

namespace solvary {

/// The cipher in which older releases stored social ids. This release stores them plain, so everything works
/// without its password, except showing the pictures of players whose ids are still enciphered.
class SocialIdCipher {
public:
    /// Throws when the password or the salt is empty.
    SocialIdCipher(const std::string& password, const std::string& salt);

    std::string Encrypt(std::string_view clearText) const;
    /// Throws when the text is not Base64 or does not decipher.
    std::string Decrypt(std::string_view cipherText) const;

private:
    enum class Direction { Decipher, Encipher };
    std::string transform(std::string_view bytes, Direction direction) const;

    std::string keyAndVector;
};

/// The plain form of a stored social id; empty when it does not decipher with the configured password.
std::string getFacebookId(const std::string& fbId);

}  // namespace solvary
