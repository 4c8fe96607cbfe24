#include "social/sync/Cloud.h"

#include "services/suite/FirebaseManager.h"

namespace solvary {

DocumentStore* cloudDatabase() {
    return FirebaseManager::firestore();
}

}  // namespace solvary
