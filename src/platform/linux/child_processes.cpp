/*
 * Walks /proc and collects the pids whose recorded parent is this process, leaving out dead ones
 * and those whose name lacks the prefix.
 */
#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/platform.h"

namespace velmar::platform {

// Each /proc/<pid>/stat reads "<pid> (<name>) <state> <parent pid> ..."; the name may hold spaces and brackets.
std::vector<int> running_children(std::string_view name_prefix) {
  std::vector<int> children;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator("/proc", error)) {
    const std::string pid = entry.path().filename().string();
    if (pid.empty() || !std::isdigit(static_cast<unsigned char>(pid.front()))) continue;
    std::ifstream file(entry.path() / "stat");
    std::string stat;
    if (!std::getline(file, stat)) continue;  // gone meanwhile
    const auto open = stat.find('(');
    // The last bracket ends the name, so "7 (a) b) S 1" gives the name "a) b"; from there the
    // state sits two places on and the parent pid four.
    const auto close = stat.rfind(')');
    if (open == std::string::npos || close == std::string::npos || close + 4 > stat.size()) continue;
    const std::string_view name(stat.data() + open + 1, close - open - 1);
    const char state = stat[close + 2];
    const int parent = std::atoi(stat.c_str() + close + 4);
    // The kernel cuts a program's name to 15 characters, so a longer prefix matches nothing.
    // Zombies (Z) still have an entry until they are reaped.
    if (parent == getpid() && state != 'Z' && state != 'X' && name.substr(0, name_prefix.size()) == name_prefix) {
      children.push_back(std::stoi(pid));
    }
  }
  return children;
}

}  // namespace velmar::platform
