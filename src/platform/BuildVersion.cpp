/*
 * Returns the version text that the build defines as a macro.
 */
#include "platform/BuildVersion.h"

namespace solvary {

std::string_view buildVersion() {
    return SOLVARY_VERSION;
}

}  // namespace solvary
