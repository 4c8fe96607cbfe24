/*
 * Checks a text against length limits and a list of refused values, and returns the first error,
 * or nothing if it passes.
 */
#include "shell/dialogs/InputRules.h"

#include <algorithm>

#include "foundation/state/Texts.h"
#include "platform/Text.h"

namespace solvary {

std::optional<std::string> inputError(const std::string& input, int minCharLimit, int maxCharLimit,
                                      const std::vector<std::string>& invalidVals) {
    // Spaces do not count, so "a b" has length 2. A character outside the basic Unicode plane,
    // such as many emoji, counts as 2.
    const auto count = static_cast<int>(text::utf16Length(text::replaced(input, " ", "")));
    if (count < minCharLimit)
        return text::replaced(Texts::inputDlgMinSizeErrorMsg, "xxx", std::to_string(minCharLimit));
    if (count > maxCharLimit)
        return text::replaced(Texts::inputDlgMaxSizeErrorMsg, "xxx", std::to_string(maxCharLimit));
    // Compares the text as typed, spaces and case included.
    if (std::find(invalidVals.begin(), invalidVals.end(), input) != invalidVals.end())
        return Texts::inputDlgInvalidErrorMsg;
    return std::nullopt;
}

}  // namespace solvary
