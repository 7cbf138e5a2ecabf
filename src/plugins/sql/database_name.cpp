/*
 * Turns a connection string into a database file name by checking the scheme and then the rest
 * against an allow-list of characters and shapes.
 */
#include "plugins/sql/database_name.h"

#include <algorithm>
#include <cctype>

namespace velmar::sql {

std::optional<std::string> database_file_name(std::string_view connection_string) {
  constexpr std::string_view scheme = "sqlite:";
  if (!connection_string.starts_with(scheme)) return std::nullopt;
  const std::string_view name = connection_string.substr(scheme.size());
  const auto allowed = [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '.' || c == '_' || c == '-';
  };
  // Starting with a letter or digit rules out ".db" alone and names that open with a dash.
  if (name.empty() || name.size() > 200 || std::isalnum(static_cast<unsigned char>(name.front())) == 0 ||
      !std::all_of(name.begin(), name.end(), allowed) || name.find("..") != std::string_view::npos ||
      !name.ends_with(".db")) {
    return std::nullopt;
  }
  return std::string(name);
}

}  // namespace velmar::sql
