/*
 * Checks when PageMemory runs its collection callback and where web_extension_dir finds the
 * extension's directory. The timing tests report messages and answers by hand, then turn the
 * default GLib main context in run_for, since no main loop runs here.
 */
#include "host/page_memory.h"

#include <glib.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "host/web_extension.h"

namespace velmar {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Runs the default main context for `span`.
void run_for(std::chrono::milliseconds span) {
  // The iteration does not block, so the loop ends on time even when no event comes, and the sleep
  // of one millisecond keeps it from spinning.
  const auto end = std::chrono::steady_clock::now() + span;
  while (std::chrono::steady_clock::now() < end) {
    g_main_context_iteration(nullptr, FALSE);
    g_usleep(1000);
  }
}

// A message answered as a select's reply is; `large` as a large answer's.
void answer(PageMemory& memory, bool large) {
  memory.message_received();
  memory.message_answered();
  if (large) memory.large_answer_sent();
}

TEST(PageMemory, CollectsOnceAfterTheLastLargeAnswerAndNeverForSmallOnes) {
  int collections = 0;
  PageMemory memory(40ms, [&] { ++collections; });
  for (int i = 0; i < 5; ++i) answer(memory, false);
  run_for(150ms);
  EXPECT_EQ(collections, 0);

  // Large answers in a row put it off until the last one; small ones after it do not add any.
  for (int i = 0; i < 3; ++i) {
    answer(memory, true);
    run_for(15ms);
  }
  // About 45 ms have passed since the first large answer, more than the 40 ms delay, so zero here
  // shows that the later ones restarted the wait.
  EXPECT_EQ(collections, 0);
  for (int i = 0; i < 5; ++i) answer(memory, false);
  run_for(200ms);
  EXPECT_EQ(collections, 1);
  run_for(150ms);
  EXPECT_EQ(collections, 1);
}

TEST(PageMemory, WaitsWhileAMessageIsInFlight) {
  int collections = 0;
  PageMemory memory(30ms, [&] { ++collections; });
  answer(memory, true);
  // This message stays open for five times the delay. Its own answer is small, so the one
  // collection counted at the end is still owed to the large answer before it.
  memory.message_received();
  run_for(150ms);
  EXPECT_EQ(collections, 0);
  memory.message_answered();
  run_for(150ms);
  EXPECT_EQ(collections, 1);
}

TEST(WebExtensionDir, FoundBesideTheBuildOrInTheInstalledLayout) {
  const fs::path root = fs::temp_directory_path() / ("velmar-extension-" + std::to_string(::getpid()));
  fs::remove_all(root);
  const auto place = [](const fs::path& dir) {
    fs::create_directories(dir);
    std::ofstream(dir / web_extension_file) << "x";
  };
  EXPECT_EQ(web_extension_dir(root / "build" / "velmar"), std::nullopt);
  place(root / "build" / "web-extensions");
  EXPECT_EQ(web_extension_dir(root / "build" / "velmar"), root / "build" / "web-extensions");
  place(root / "usr" / "lib" / "velmar" / "web-extensions");
  EXPECT_EQ(web_extension_dir(root / "usr" / "bin" / "velmar"), root / "usr" / "lib" / "velmar" / "web-extensions");
  // The directory alone is not enough: without the extension's file in it nothing is found.
  fs::create_directories(root / "empty" / "web-extensions");
  EXPECT_EQ(web_extension_dir(root / "empty" / "velmar"), std::nullopt);
  fs::remove_all(root);
}

}  // namespace
}  // namespace velmar
