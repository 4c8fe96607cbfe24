#include "platform/local/LocalRemoteConfig.h"

#include "platform/Files.h"
#include "platform/local/Later.h"

namespace solvary {

void LocalRemoteConfig::fetch(std::function<void(const Result&)> onFetched) {
    later(*this, [onFetched] {
        onFetched(isOffline() ? Result{Status::Unreachable, {}}
                              : parse(files::read(dataPath("remote_config.json")).value_or("{}")));
    });
}

}  // namespace solvary
