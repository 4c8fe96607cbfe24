#pragma once

#include <string>

/// Opens the system's share sheet. Nobody learns whether the player went on to share.
namespace solvary::NativeShareOlder {

/// The link to the game's web page follows the text on a line of its own.
void imageShare(const std::string& shareText, const std::string& imagePath);
void textShare(const std::string& shareText, const std::string& subject);

/// The path of the game's own picture for sharing, which is written once for each installation.
std::string promotionalPicture();

}  // namespace solvary::NativeShareOlder
