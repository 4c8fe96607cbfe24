/*
 * Reads the values from a file on a worker and posts the parsed result to the main queue, where
 * the callback runs.
 */
#include "platform/local/LocalRemoteConfig.h"

#include "platform/Files.h"
#include "platform/local/Later.h"

namespace solvary {

void LocalRemoteConfig::fetch(std::function<void(const Result&)> onFetched) {
    if (isOffline()) return later(*this, [onFetched] { onFetched({Status::Unreachable, {}, {}}); });
    worker.run([path = dataPath("remote_config.json"), onFetched = guarded(std::move(onFetched))]() mutable {
        // An unreadable file is parsed as "{}", so the callback still gets a result.
        MainQueue::instance().post([onFetched = std::move(onFetched),
                                    result = parse(files::read(path).value_or("{}"))] { onFetched(result); });
    });
}

}  // namespace solvary
