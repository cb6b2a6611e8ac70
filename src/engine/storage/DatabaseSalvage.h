#pragma once

#include <filesystem>

namespace vc::engine {

// Rebuilds a usable save from a damaged one. Works on a copy, so the damaged file stays as it
// was: first REINDEX (damage confined to indexes), else every readable row of every table is
// copied into a fresh database. A damaged page costs only the rows it holds.
class DatabaseSalvage {
public:
    // `damaged` (with `damaged`-wal beside it when present) is only read. Writes `target`, which
    // must not exist; false (logged) when nothing could be rebuilt and `target` was not made.
    static bool Run(const std::filesystem::path& damaged, const std::filesystem::path& target);
};

}  // namespace vc::engine
