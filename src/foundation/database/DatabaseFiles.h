#pragma once

#include "platform/Sqlite.h"

/// Puts the database's files in place and keeps their schema current.
namespace solvary::database_files {

/// Opens the working database, a copy of the packaged one at first, and adds missing tables and columns.
/// A damaged file is moved aside. Throws when the file is locked or unwritable.
Sqlite open();

/// Brings an older database to the current version. A failure is logged, not thrown, and leaves the version as it
/// was, so that the next start tries again.
void upgrade(Sqlite& database);

int version(Sqlite& database);

/// An untouched copy of the packaged database, from which an upgrade takes its rows.
std::string pristinePath();

}  // namespace solvary::database_files
