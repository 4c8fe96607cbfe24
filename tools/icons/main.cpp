// Rasterises the application's icon into an icon theme's folders, one square size an argument. The build runs it.

#include <fmt/core.h>

#include <exception>
#include <iostream>
#include <string>

#include "platform/Files.h"
#include "platform/desktop/SdlPictures.h"
#include "platform/desktop/drawing/Art.h"

int main(int argc, char** argv) try {
    using namespace solvary;
    if (argc < 5) throw std::invalid_argument("usage: solvary-icons ASSETS THEME_FOLDER NAME SIDE...");
    const Folders folders("", argv[1]);
    const std::string theme = argv[2], name = argv[3];
    SdlPictures pictures(nullptr);

    for (int argument = 4; argument < argc; ++argument) {
        // std::stoi throws when an argument has no number at its start; the handler around main
        // then prints the message and answers 1, while the sizes already written stay.
        const int side = std::stoi(argv[argument]);
        const Picture icon = art::rasterise("ui/app_icon", Color::white().rgb(), side, side);
        if (icon.pixels.empty()) throw std::runtime_error("the icon cannot be drawn");
        // With the theme folder out/hicolor, the name solvary and the side 48, the icon lands in
        // out/hicolor/48x48/apps/solvary.png.
        files::write(fmt::format("{}/{}x{}/apps/{}.png", theme, side, side, name), pictures.encodePng(icon));
    }
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
