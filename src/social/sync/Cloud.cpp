#include "social/sync/Cloud.h"

#include "foundation/state/Globals.h"

namespace solvary {

DocumentStore* cloudDatabase() {
    return globals().isFirebaseInit ? DocumentStore::find() : nullptr;
}

}  // namespace solvary
