// Runs an SQL script into a new database file: packdb SCRIPT DATABASE
#include <sqlite3.h>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>

int main(int argc, char** argv) {
    std::ostringstream script;
    if (argc != 3 || !(script << std::ifstream(argv[1]).rdbuf())) {
        std::cerr << "usage: packdb SCRIPT DATABASE\n";
        return 2;
    }

    // Not through the game's wrapper: a packaged file must stand alone, without a write-ahead log.
    std::remove(argv[2]);
    sqlite3* handle = nullptr;
    const int opened = sqlite3_open(argv[2], &handle);
    const std::unique_ptr<sqlite3, decltype(&sqlite3_close)> database(handle, sqlite3_close);
    if (opened == SQLITE_OK && sqlite3_exec(handle, script.str().c_str(), nullptr, nullptr, nullptr) == SQLITE_OK)
        return 0;

    std::cerr << argv[1] << ": " << sqlite3_errmsg(handle) << '\n';
    std::remove(argv[2]);
    return 1;
}
