/*
 * Recognises web addresses by their prefix and percent-encodes text byte by byte.
 */
#include "platform/Http.h"

#include <fmt/core.h>

#include "platform/Text.h"

namespace solvary {

bool isWebAddress(std::string_view address) {
    const std::string lowered = text::lower(address);
    return lowered.starts_with("http://") || lowered.starts_with("https://");
}

std::string urlEncoded(std::string_view text) {
    std::string encoded;
    for (const char c : text) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                           std::string_view("-._~").find(c) != std::string_view::npos;
        if (plain) {
            encoded += c;
        } else {
            // Without the cast, bytes from 80 up could be negative chars and print a minus sign. A
            // two-byte UTF-8 letter becomes two escapes, such as %C3%A9.
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        }
    }
    return encoded;
}

}  // namespace solvary
