#pragma once

#include <filesystem>
#include <ostream>
#include <string>

namespace analytics {

// Prints the events of one session of a store, one line each ("#3 2026-12-22T23:51:40.123Z
// progression Start 4"), under a header naming the session. An empty `session` means the latest
// one; "all" prints every session. Returns false, with the reason printed to `errors`, when the
// store cannot be read or holds no such session. Never changes the store.
bool printEvents(std::ostream& out, std::ostream& errors, const std::filesystem::path& storeFile,
                 const std::string& session = "");

} // namespace analytics
