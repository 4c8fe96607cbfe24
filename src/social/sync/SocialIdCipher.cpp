/*
 * Turns social ids into their enciphered form and back. One buffer of key and vector is derived
 * from the password and salt when the cipher is made, and both directions run through the same
 * transform. A text becomes UTF-16 little-endian bytes, then AES-256-CBC, then Base64, and gets a
 * marker at the end; deciphering undoes these steps in reverse. getFacebookId tells the two forms
 * of a stored id apart by that marker, and turns the exceptions of the other steps into an empty
 * id.
 */
#include "social/sync/SocialIdCipher.h"

#include <openssl/evp.h>

#include <memory>
#include <stdexcept>

#include "platform/AppSettings.h"
#include "platform/Log.h"
#include "platform/Text.h"

namespace solvary {
namespace {

constexpr std::string_view marker = "==";
constexpr int keyBytes = 32;
constexpr int blockBytes = 16;
constexpr int keyIterations = 1000;

constexpr char32_t highSurrogates = 0xD800;
constexpr char32_t lowSurrogates = 0xDC00;
constexpr char32_t firstPaired = 0x10000;
constexpr char32_t surrogateBits = 0x3FF;

const unsigned char* input(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* output(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

int length(std::string_view bytes) {
    return static_cast<int>(bytes.size());
}

std::string toUtf16Le(std::string_view utf8) {
    std::string bytes;
    const auto add = [&](char32_t unit) { bytes += {static_cast<char>(unit & 0xFF), static_cast<char>(unit >> 8)}; };
    for (const char32_t letter : text::decode(utf8)) {
        // A letter from U+10000 on becomes two units: for U+1F3B2, 0xF3B2 >> 10 is 0x3C, which
        // gives 0xD83C and then 0xDFB2. The low half needs no subtraction, as the lowest ten bits
        // of 0x10000 are zero.
        if (letter >= firstPaired) add(highSurrogates + ((letter - firstPaired) >> 10));
        add(letter >= firstPaired ? lowSurrogates + (letter & surrogateBits) : letter);
    }
    return bytes;
}

std::string fromUtf16Le(std::string_view bytes) {
    if (bytes.size() % 2 != 0) throw std::runtime_error("The deciphered id is no text");
    std::u32string letters;
    for (std::size_t i = 0; i < bytes.size(); i += 2) {
        const char32_t unit = input(bytes)[i] | input(bytes)[i + 1] << 8;
        // A low surrogate joins the letter before it only if that is a high one; without its
        // partner it stays a letter of its own.
        const bool endsPair = (unit & ~surrogateBits) == lowSurrogates && !letters.empty() &&
                              (letters.back() & ~surrogateBits) == highSurrogates;
        if (endsPair) {
            letters.back() = firstPaired + ((letters.back() & surrogateBits) << 10) + (unit & surrogateBits);
        } else {
            letters += unit;
        }
    }
    return text::encode(letters);
}

std::string toBase64(std::string_view bytes) {
    // EVP_EncodeBlock also writes a closing null, so 16 bytes get 25 places: 24 characters and the
    // null, which the resize cuts off.
    std::string encoded(bytes.size() / 3 * 4 + 5, '\0');
    encoded.resize(EVP_EncodeBlock(output(encoded), input(bytes), length(bytes)));
    return encoded;
}

std::string fromBase64(std::string_view encoded) {
    std::string bytes(encoded.size(), '\0');
    // OpenSSL counts the padding as bytes.
    const int padding = encoded.ends_with("==") ? 2 : encoded.ends_with('=') ? 1 : 0;
    // 24 characters ending in two equals signs count as 18 bytes, of which 16 are real. A failure
    // is -1 and stays negative after the subtraction.
    const int size = EVP_DecodeBlock(output(bytes), input(encoded), length(encoded)) - padding;
    if (size < 0) throw std::runtime_error("The id is not Base64");
    bytes.resize(size);
    return bytes;
}

}  // namespace

SocialIdCipher::SocialIdCipher(const std::string& password, const std::string& salt)
    : keyAndVector(keyBytes + blockBytes, '\0') {
    // Yields 48 bytes, the first 32 for the key and the rest for the vector. Another iteration
    // count or split would make ids that are already stored undecipherable.
    if (password.empty() || salt.empty() ||
        !PKCS5_PBKDF2_HMAC_SHA1(password.data(), length(password), input(salt), length(salt), keyIterations,
                                length(keyAndVector), output(keyAndVector))) {
        throw std::runtime_error("The cipher of social ids has no password or salt");
    }
}

std::string SocialIdCipher::Encrypt(std::string_view clearText) const {
    return toBase64(transform(toUtf16Le(clearText), Direction::Encipher)).append(marker);
}

std::string SocialIdCipher::Decrypt(std::string_view cipherText) const {
    if (cipherText.size() <= marker.size()) return std::string(cipherText);
    cipherText.remove_suffix(marker.size());
    return fromUtf16Le(transform(fromBase64(cipherText), Direction::Decipher));
}

std::string SocialIdCipher::transform(std::string_view bytes, Direction direction) const {
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    const unsigned char* key = input(keyAndVector);
    // Padding can add up to a whole block: 16 bytes encipher to 32. The final call writes behind
    // what the update wrote, and when deciphering it fails on wrong padding.
    std::string result(bytes.size() + blockBytes, '\0');
    int body = 0;
    int tail = 0;
    if (!context ||
        !EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, key, key + keyBytes,
                           direction == Direction::Encipher) ||
        !EVP_CipherUpdate(context.get(), output(result), &body, input(bytes), length(bytes)) ||
        !EVP_CipherFinal_ex(context.get(), output(result) + body, &tail)) {
        throw std::runtime_error("The id does not decipher");
    }
    result.resize(body + tail);
    return result;
}

std::string getFacebookId(const std::string& fbId) {
    constexpr std::size_t shortestEnciphered = 4;
    // An id without the marker is returned as it is, before the settings are even read.
    if (fbId.size() < shortestEnciphered || !fbId.ends_with(marker)) return fbId;
    try {
        return SocialIdCipher(setting("socialIds.password"), setting("socialIds.salt")).Decrypt(fbId);
    } catch (const std::runtime_error& error) {
        log::debug("getFacebookId: {}", error.what());
        return {};
    }
}

}  // namespace solvary
