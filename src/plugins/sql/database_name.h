#pragma once
// The page names its database by a connection string such as "sqlite:velmar.db"; only a plain file name inside
// the application-data folder ending in ".db" is accepted (no folders, no "..", no URI or in-memory forms, none
// of the folder's other files).
#include <optional>
#include <string>
#include <string_view>

namespace velmar::sql {

// The file name, or nothing when the connection string is refused.
std::optional<std::string> database_file_name(std::string_view connection_string);

}  // namespace velmar::sql
