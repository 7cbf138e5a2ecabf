#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <regex>

#include "commands/device_id.h"
#include "commands_test_support.h"
#include "core/config.h"
#include "platform/linux/machine_identity.h"
#include "platform/platform.h"

namespace {

namespace fs = std::filesystem;
using velmar::testing::TempDir;

constexpr const char* machine_id = "0123456789abcdef0123456789abcdef";
// SHA-256 of "velmar-analytics-v1:" followed by the machine id above, computed independently.
constexpr const char* machine_installation_id = "00aeb12f27de430692d28620a19bfa98e0b1d35654ae049ee1b8686261a177b7";

std::string read_file(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

void write_file(const fs::path& path, std::string_view content) { std::ofstream(path, std::ios::binary) << content; }

class DeviceIdTest : public ::testing::Test {
 protected:
  std::optional<std::string> device_id() {
    return velmar::platform_device_id({[this] { return folder_; }, [this] { return identity_; }});
  }

  fs::path id_file() const { return *folder_ / "analytics_device_id.txt"; }

  TempDir root_;
  std::optional<fs::path> folder_ = root_.path() / "data" / "com.example.velmar";
  std::optional<std::string> identity_ = std::string(machine_id);
};

struct StoredCase {
  std::string label;
  std::string content;
  std::string answer;
};

class StoredIdentifier : public DeviceIdTest, public ::testing::WithParamInterface<StoredCase> {};

TEST_P(StoredIdentifier, IsAnsweredTrimmedAndLeftByteIdentical) {
  fs::create_directories(*folder_);
  write_file(id_file(), GetParam().content);
  EXPECT_EQ(device_id(), GetParam().answer);
  EXPECT_EQ(read_file(id_file()), GetParam().content);
}

INSTANTIATE_TEST_SUITE_P(DeviceId, StoredIdentifier,
                         ::testing::Values(StoredCase{"spaces_and_crlf", "  abc\r\n", "abc"},
                                           StoredCase{"unicode_spaces", "\xC2\xA0id-1\xE2\x80\x83\t", "id-1"},
                                           StoredCase{"inner_space_kept", " a b ", "a b"},
                                           StoredCase{"full_identifier", machine_installation_id,
                                                      machine_installation_id}),
                         [](const auto& info) { return info.param.label; });

class UnusableStoredFile : public DeviceIdTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(UnusableStoredFile, IsReplacedByTheDerivedIdentifier) {
  fs::create_directories(*folder_);
  write_file(id_file(), GetParam());
  EXPECT_EQ(device_id(), machine_installation_id);
  EXPECT_EQ(read_file(id_file()), machine_installation_id) << "64 digits and no line end";
}

INSTANTIATE_TEST_SUITE_P(DeviceId, UnusableStoredFile,
                         ::testing::Values(std::string(), std::string(" \r\n\t"), std::string("\xE2\x80\x83"),
                                           std::string("\xFF\xFE not utf-8")));

TEST_F(DeviceIdTest, MachineIdentityGivesTheSameIdentifierAfterTheFileIsDeleted) {
  EXPECT_EQ(device_id(), machine_installation_id);
  EXPECT_EQ(velmar::installation_id_for(machine_id), machine_installation_id);
  fs::remove(id_file());
  EXPECT_EQ(device_id(), machine_installation_id);
  EXPECT_EQ(read_file(id_file()), machine_installation_id);
}

TEST_F(DeviceIdTest, WithoutMachineIdentityEachDerivationIsNew) {
  identity_.reset();
  const auto first = device_id();
  ASSERT_TRUE(first);
  EXPECT_TRUE(std::regex_match(*first, std::regex("[0-9a-f]{64}")));
  EXPECT_EQ(device_id(), first) << "read back while the file exists";
  fs::remove(id_file());
  const auto second = device_id();
  ASSERT_TRUE(second);
  EXPECT_NE(second, first);

  const std::string fallback = velmar::fallback_installation_identity();
  EXPECT_TRUE(
      std::regex_match(fallback, std::regex("native-installation:" + std::to_string(getpid()) + ":[1-9][0-9]{18,}")))
      << fallback;
}

TEST_F(DeviceIdTest, FolderThatCannotBeCreatedAnswersNull) {
  // Running as root ignores permission bits, so the folder is put below a regular file.
  write_file(root_.path() / "plain-file", "x");
  folder_ = root_.path() / "plain-file" / "com.example.velmar";
  EXPECT_EQ(device_id(), std::nullopt);
}

TEST_F(DeviceIdTest, FailedWriteAnswersNullAndLeavesNoTemporaryFile) {
  fs::create_directories(id_file());  // the file's place is taken by a folder
  EXPECT_EQ(device_id(), std::nullopt);
  EXPECT_EQ(std::distance(fs::directory_iterator(*folder_), fs::directory_iterator()), 1);
}

TEST_F(DeviceIdTest, UnresolvableFolderAnswersNull) {
  folder_.reset();
  EXPECT_EQ(device_id(), std::nullopt);
}

struct MachineIdCase {
  std::string label;
  std::vector<std::optional<std::string>> files;  // nullopt: the file does not exist
  std::optional<std::string> identity;
};

class MachineIdentity : public ::testing::TestWithParam<MachineIdCase> {};

TEST_P(MachineIdentity, IsTakenFromTheFirstWellFormedFile) {
  TempDir root;
  std::vector<fs::path> paths;
  for (std::size_t i = 0; i < GetParam().files.size(); ++i) {
    paths.push_back(root.path() / ("machine-id-" + std::to_string(i)));
    if (GetParam().files[i]) write_file(paths.back(), *GetParam().files[i]);
  }
  EXPECT_EQ(velmar::platform::machine_identity_from(paths), GetParam().identity);
}

const std::string other_id = "fedcba9876543210fedcba9876543210";

INSTANTIATE_TEST_SUITE_P(
    DeviceId, MachineIdentity,
    ::testing::Values(MachineIdCase{"first_file", {machine_id + std::string("\n"), other_id}, machine_id},
                      MachineIdCase{"missing_first", {std::nullopt, other_id + "\n"}, other_id},
                      MachineIdCase{"uninitialized_first", {"uninitialized\n", other_id}, other_id},
                      MachineIdCase{"too_short", {"0123456789abcdef\n"}, std::nullopt},
                      MachineIdCase{"too_long", {machine_id + std::string("0\n")}, std::nullopt},
                      MachineIdCase{"not_hex", {"0123456789abcdefghijklmnopqrstuv\n"}, std::nullopt},
                      MachineIdCase{"none", {std::nullopt, std::nullopt}, std::nullopt}),
    [](const auto& info) { return info.param.label; });

struct DataDirCase {
  std::string label;
  std::optional<std::string> data_home;
  std::string home;
  std::string expected_parent;
};

class AppDataDir : public ::testing::TestWithParam<DataDirCase> {
 protected:
  void SetUp() override {
    for (const char* name : {"XDG_DATA_HOME", "HOME"}) {
      if (const char* value = std::getenv(name)) saved_.emplace_back(name, value);
    }
  }
  void TearDown() override {
    unsetenv("XDG_DATA_HOME");
    for (const auto& [name, value] : saved_) setenv(name.c_str(), value.c_str(), 1);
  }
  std::vector<std::pair<std::string, std::string>> saved_;
};

TEST_P(AppDataDir, FollowsTheBaseDirectoryRules) {
  const DataDirCase& c = GetParam();
  if (c.data_home) {
    setenv("XDG_DATA_HOME", c.data_home->c_str(), 1);
  } else {
    unsetenv("XDG_DATA_HOME");
  }
  setenv("HOME", c.home.c_str(), 1);
  EXPECT_EQ(velmar::platform::app_data_dir(), fs::path(c.expected_parent) / std::string(velmar::config::identifier));
}

INSTANTIATE_TEST_SUITE_P(DeviceId, AppDataDir,
                         ::testing::Values(DataDirCase{"data_home", "/srv/data", "/home/ann", "/srv/data"},
                                           DataDirCase{"unset", std::nullopt, "/home/ann", "/home/ann/.local/share"},
                                           DataDirCase{"empty", "", "/home/ann", "/home/ann/.local/share"},
                                           DataDirCase{"relative", "data", "/home/ann", "/home/ann/.local/share"}),
                         [](const auto& info) { return info.param.label; });

}  // namespace
