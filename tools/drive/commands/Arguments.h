#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace solvary {

/// Takes the words of a command line off its front. Each throws when the word is missing or of the wrong kind.
class Arguments {
public:
    explicit Arguments(std::string_view line);

    std::string word();
    int integer();
    double number();
    /// One of those words.
    std::string choice(std::initializer_list<std::string_view> words);
    /// All that is left, blanks included; may be empty.
    std::string rest();
    bool empty() const;

private:
    std::string_view line;
};

}  // namespace solvary
