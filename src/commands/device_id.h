#pragma once
// The installation identifier for usage telemetry, kept in the application-data folder.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "bridge/invoke.h"

namespace velmar {

struct DeviceIdSources {
  std::function<std::optional<std::filesystem::path>()> app_data_dir;
  std::function<std::optional<std::string>()> machine_identity;
};

// The platform's application-data folder and machine identity.
DeviceIdSources platform_device_id_sources();

// The stored identifier, or a new one derived and stored; nullopt on any failure.
std::optional<std::string> platform_device_id(const DeviceIdSources& sources);

// The raw identity when the machine has none: unique per process and moment.
std::string fallback_installation_identity();

// Lower-case hexadecimal SHA-256 of the versioned prefix followed by the identity.
std::string installation_id_for(const std::string& identity);

Json get_platform_device_id_command(const Json& args);

}  // namespace velmar
