/*
 * Exercises the host's rules and process handling, from navigation, download names and start
 * arguments to the hand-over between two starts and the parts of large answers. The
 * single-instance tests play both starts in one process: the test thread iterates the default GLib
 * main context, which serves the first claim, while the second claim blocks on another thread. The
 * claim is shared by the whole process, so each of these tests releases it before the next one
 * begins.
 */
#include <glib.h>
#include <gtest/gtest.h>
#include <pthread.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <future>
#include <string>
#include <thread>

#include "app/context_thread.h"
#include "app/start_arguments.h"
#include "host/answer_parts.h"
#include "host/download_names.h"
#include "host/navigation_policy.h"
#include "platform/platform.h"

namespace velmar {
namespace {

namespace fs = std::filesystem;

struct NavigationCase {
  const char* uri;
  NavigationVerdict verdict;
};
class Navigation : public testing::TestWithParam<NavigationCase> {};

TEST_P(Navigation, MainWindowStaysOnItsOwnOrigin) { EXPECT_EQ(navigation_verdict(GetParam().uri), GetParam().verdict); }

// A blob address is judged by the origin inside it: the app's own stays, a foreign one is dropped.
// Scheme case does not matter, as "HTTP" shows, and the app scheme with a host other than
// localhost is dropped. So is the velmar scheme, although it is accepted as a start argument.
INSTANTIATE_TEST_SUITE_P(Table, Navigation,
                         testing::Values(NavigationCase{"velmar-app://localhost/settings", NavigationVerdict::stay},
                                         NavigationCase{"about:blank", NavigationVerdict::stay},
                                         NavigationCase{"blob:velmar-app://localhost/6f1c", NavigationVerdict::stay},
                                         NavigationCase{"data:text/csv,a;b", NavigationVerdict::stay},
                                         NavigationCase{"https://example.com/", NavigationVerdict::open_externally},
                                         NavigationCase{"HTTP://example.com/", NavigationVerdict::open_externally},
                                         NavigationCase{"mailto:ann@example.com", NavigationVerdict::open_externally},
                                         NavigationCase{"tel:+77001234567", NavigationVerdict::open_externally},
                                         NavigationCase{"blob:https://example.com/6f1c", NavigationVerdict::drop},
                                         NavigationCase{"velmar-app://elsewhere/", NavigationVerdict::drop},
                                         NavigationCase{"file:///etc/passwd", NavigationVerdict::drop},
                                         NavigationCase{"javascript:alert(1)", NavigationVerdict::drop},
                                         NavigationCase{"velmar://auth?code=1", NavigationVerdict::drop}));

struct NameCase {
  const char* suggested;
  const char* cleaned;
};
class DownloadNames : public testing::TestWithParam<NameCase> {};

TEST_P(DownloadNames, KeepOnlyASafeBaseName) {
  EXPECT_EQ(clean_download_name(GetParam().suggested), GetParam().cleaned);
}

// The last path component survives, with both slashes as separators. Control characters go,
// doubled dots shrink to one, and dots at either end are cut, so "../../.bashrc" becomes "bashrc".
// A name with nothing left becomes "download".
INSTANTIATE_TEST_SUITE_P(Table, DownloadNames,
                         testing::Values(NameCase{"products.xlsx", "products.xlsx"},
                                         NameCase{"Отчёт за май.pdf", "Отчёт за май.pdf"},
                                         NameCase{"../../.bashrc", "bashrc"}, NameCase{"a/b/../c.csv", "c.csv"},
                                         NameCase{"..\\..\\win.ini", "win.ini"}, NameCase{"x..y.json", "x.y.json"},
                                         NameCase{"bad\nname\t\x7f.txt", "badname.txt"}, NameCase{"..", "download"},
                                         NameCase{"", "download"}, NameCase{"  . ", "download"},
                                         NameCase{"backup.json.", "backup.json"}));

TEST(DownloadNames, LongNamesKeepTheirExtension) {
  // 305 bytes go in and at most 200 may come out. The cut has to fall in the stem, since the
  // extension must survive whole.
  const std::string name = clean_download_name(std::string(300, 'a') + ".xlsx");
  EXPECT_LE(name.size(), 200u);
  EXPECT_TRUE(name.ends_with("a.xlsx"));
}

TEST(DownloadPaths, NeverOverwriteAnExistingFile) {
  const fs::path folder = fs::temp_directory_path() / ("velmar-downloads-" + std::to_string(::getpid()));
  // The process id keeps parallel runs apart, but ids are reused, so leftovers of an earlier run
  // are cleared first.
  fs::remove_all(folder);
  fs::create_directories(folder);
  // The temporary stream closes at the end of the statement, so the content is in the file before
  // names are reserved.
  std::ofstream(folder / "report.pdf") << "kept";
  const auto first = reserve_download_path(folder, "report.pdf");
  // The test wrote nothing to the first path, yet this call must move on to (2): reserving alone
  // makes a name taken.
  const auto second = reserve_download_path(folder, "report.pdf");
  const auto plain = reserve_download_path(folder / "new", "notes");
  ASSERT_TRUE(first && second && plain);
  EXPECT_EQ(first->filename(), "report (1).pdf");
  EXPECT_EQ(second->filename(), "report (2).pdf");
  EXPECT_EQ(plain->filename(), "notes");
  std::ifstream kept(folder / "report.pdf");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "kept");
  fs::remove_all(folder);
}

TEST(StartArguments, AutomationFlagAndSchemeLinksOnly) {
  // The program name and the plain path end up in neither list. The scheme is recognised in upper
  // case too, and the link keeps its spelling.
  const char* argv[] = {"velmar", "--automation", "velmar://auth?code=abc", "/tmp/file", "VELMAR:open"};
  const StartArguments start = parse_start_arguments(5, const_cast<char**>(argv));
  EXPECT_TRUE(start.automation);
  EXPECT_EQ(start.links, (std::vector<std::string>{"velmar://auth?code=abc", "VELMAR:open"}));
  EXPECT_EQ(start.flags, std::vector<std::string>{"--automation"});
  const char* plain[] = {"velmar"};
  EXPECT_FALSE(parse_start_arguments(1, const_cast<char**>(plain)).automation);
}

TEST(ContextThread, RunsWithAnEightMebibyteStackAndPassesFailuresBack) {
  size_t stack = 0;
  // The lambda writes to a local variable that is read right afterwards, so run_on_own_thread must
  // not return before the lambda has ended.
  ASSERT_TRUE(run_on_own_thread(context_thread_stack, [&stack] {
    pthread_attr_t attributes;
    pthread_getattr_np(pthread_self(), &attributes);
    pthread_attr_getstacksize(&attributes, &stack);
    pthread_attr_destroy(&attributes);
  }));
  EXPECT_GE(stack, 8u * 1024 * 1024);
  // An exception that leaves a thread function ends the process, so it has to be caught there and
  // thrown again in the caller.
  EXPECT_THROW(run_on_own_thread(context_thread_stack, [] { throw std::runtime_error("broken"); }), std::runtime_error);
}

TEST(SingleInstance, ALaterStartHandsItsLinkToTheRunningOne) {
  const std::string key = "/tmp/velmar-instance-test-" + std::to_string(::getpid());
  std::vector<std::string> received;
  ASSERT_EQ(platform::claim_single_instance(key, "", [&](const std::string& m) { received.push_back(m); }),
            platform::InstanceClaim::primary);

  // This claim blocks until it is answered, and the answer depends on the main context iterated
  // below, so it needs a thread of its own.
  auto later = std::async(std::launch::async, [&key] {
    return platform::claim_single_instance(key, "velmar://auth?code=1", [](const std::string&) {});
  });
  while (later.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready) {
    g_main_context_iteration(nullptr, FALSE);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_EQ(later.get(), platform::InstanceClaim::handed_over);
  EXPECT_EQ(received, std::vector<std::string>{"velmar://auth?code=1"});

  // Other data folders are other instances; a released claim can be taken again.
  EXPECT_EQ(platform::claim_single_instance(key + "-other", "", [](const std::string&) {}),
            platform::InstanceClaim::primary);
  platform::release_single_instance();
  // The same key as just released: primary shows that the name is free again.
  EXPECT_EQ(platform::claim_single_instance(key + "-other", "", [](const std::string&) {}),
            platform::InstanceClaim::primary);
  platform::release_single_instance();
}

// A local process that connects and drips its message, or sends too much, holds up neither the main loop nor
// a real later start, and is not taken as a message.
TEST(SingleInstance, ASlowOrOversizedSenderHoldsNothingUp) {
  const std::string key = "/tmp/velmar-instance-slow-" + std::to_string(::getpid());
  std::vector<std::string> received;
  ASSERT_EQ(platform::claim_single_instance(key, "", [&](const std::string& m) { received.push_back(m); }),
            platform::InstanceClaim::primary);
  // Rebuilds the name of the socket the claim listens on. It must match the platform code exactly,
  // or the connect below fails.
  const std::string name = "velmar-" + std::to_string(getuid()) + "-" + std::to_string(std::hash<std::string>{}(key));
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  // The first byte of sun_path stays zero, which puts the name in Linux's abstract namespace,
  // without a file on disk.
  std::memcpy(address.sun_path + 1, name.data(), name.size());
  // Counts the leading zero byte and the name but no terminator, because in an abstract name each
  // byte within the length is significant.
  const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size());
  const auto connected = [&] {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    EXPECT_EQ(::connect(fd, reinterpret_cast<const sockaddr*>(&address), length), 0);
    return fd;
  };
  std::atomic<bool> done = false;
  std::thread dripping([&] {
    const int fd = connected();
    // Six bytes 800 ms apart last 4.8 s, longer than the 3 s loop below, so this message stays
    // unfinished while the loop is measured.
    for (int i = 0; i < 6 && !done; ++i) {
      ::send(fd, "x", 1, MSG_NOSIGNAL);
      std::this_thread::sleep_for(std::chrono::milliseconds(800));
    }
    ::close(fd);
  });
  std::thread oversized([&] {
    const int fd = connected();
    // The listener may close the connection before all of this is sent. MSG_NOSIGNAL then makes
    // send return an error, where SIGPIPE would end the test process.
    const std::string flood(100 * 1024, 'y');
    ::send(fd, flood.data(), flood.size(), MSG_NOSIGNAL);
    ::shutdown(fd, SHUT_WR);
    char answer = 0;
    ::recv(fd, &answer, 1, 0);
    ::close(fd);
  });
  // Gives both senders time to connect, so the real start comes in behind them.
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  auto later = std::async(std::launch::async, [&key] {
    return platform::claim_single_instance(key, "velmar://auth?code=3", [](const std::string&) {});
  });
  auto slowest = std::chrono::steady_clock::duration::zero();
  const auto started = std::chrono::steady_clock::now();
  while (std::chrono::steady_clock::now() - started < std::chrono::milliseconds(3000)) {
    const auto before = std::chrono::steady_clock::now();
    g_main_context_iteration(nullptr, FALSE);
    // An iteration that does not wait for events should be short, so a long one means a handler
    // was held up by a sender. The maximum is kept, as an average would hide a single stall.
    slowest = std::max(slowest, std::chrono::steady_clock::now() - before);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  done = true;
  dripping.join();
  oversized.join();
  EXPECT_EQ(later.get(), platform::InstanceClaim::handed_over);
  EXPECT_LT(slowest, std::chrono::milliseconds(200));
  EXPECT_EQ(received, std::vector<std::string>{"velmar://auth?code=3"});
  platform::release_single_instance();
}

// The shell waits for WebKit's processes by name; one that has ended but is not reaped yet counts as ended.
TEST(RunningChildren, ListsLiveChildrenOfTheNameOnly) {
  gchar* argv[] = {const_cast<gchar*>("sleep"), const_cast<gchar*>("30"), nullptr};
  GPid child = 0;
  // Without G_SPAWN_DO_NOT_REAP_CHILD the process would not stay a direct child that this test can
  // list and wait for.
  ASSERT_TRUE(g_spawn_async(nullptr, argv, nullptr,
                            static_cast<GSpawnFlags>(G_SPAWN_SEARCH_PATH | G_SPAWN_DO_NOT_REAP_CHILD), nullptr, nullptr,
                            &child, nullptr));
  const auto listed = [](const char* prefix, GPid pid) {
    const auto children = platform::running_children(prefix);
    return std::find(children.begin(), children.end(), pid) != children.end();
  };
  // The argument is a prefix of the process name, so "sle" finds sleep.
  EXPECT_TRUE(listed("sle", child));
  EXPECT_FALSE(listed("WebKit", child));
  ::kill(child, SIGKILL);
  siginfo_t info{};
  // WNOWAIT reports the end but leaves the process unreaped, which is the state the next check
  // needs; a plain wait would remove it from the process table.
  ASSERT_EQ(::waitid(P_PID, child, &info, WEXITED | WNOWAIT), 0);  // ended, still a zombie
  EXPECT_FALSE(listed("sle", child));
  g_spawn_close_pid(child);
  ::waitpid(child, nullptr, 0);
}

// A start while the running instance closes is not handed to the closing window: it waits until that instance
// has let the name go (its web storage written) and then runs itself.
TEST(SingleInstance, AStartWhileTheRunningOneClosesWaitsAndThenRuns) {
  const std::string key = "/tmp/velmar-instance-closing-" + std::to_string(::getpid());
  std::vector<std::string> received;
  ASSERT_EQ(platform::claim_single_instance(key, "", [&](const std::string& m) { received.push_back(m); }),
            platform::InstanceClaim::primary);
  platform::stop_answering_later_starts();

  auto later = std::async(std::launch::async, [&key] {
    return platform::claim_single_instance(key, "velmar://auth?code=2", [](const std::string&) {});
  });
  // The context is iterated on purpose: the later start must stay unanswered even while the main
  // loop is being served.
  for (int i = 0; i < 300; ++i) {
    g_main_context_iteration(nullptr, FALSE);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_EQ(later.wait_for(std::chrono::milliseconds(0)), std::future_status::timeout);
  platform::release_single_instance();
  // The waiting start becomes the running instance itself, and its link is not delivered to the
  // old one. The claim it took is what the last line releases.
  EXPECT_EQ(later.get(), platform::InstanceClaim::primary);
  EXPECT_TRUE(received.empty());
  platform::release_single_instance();
}

// A start that spells the data folder otherwise (a link to it, doubled or trailing slashes) still finds the
// running instance instead of opening the same database a second time.
TEST(SingleInstance, OneFolderHoweverItIsSpelt) {
  const auto base = std::filesystem::temp_directory_path() / ("velmar-instance-spelling-" + std::to_string(::getpid()));
  std::filesystem::create_directories(base / "data");
  std::filesystem::create_directory_symlink(base / "data", base / "link");
  ASSERT_EQ(platform::claim_single_instance((base / "data").string(), "", [](const std::string&) {}),
            platform::InstanceClaim::primary);
  // The link can be resolved only on disk, hence the real folders above. "x" does not exist, so
  // resolving the last spelling must cope with a missing component.
  for (const auto& spelling : {base.string() + "//data/", (base / "link").string(), (base / "x/../data").string()}) {
    auto later = std::async(std::launch::async, [&spelling] {
      return platform::claim_single_instance(spelling, "", [](const std::string&) {});
    });
    while (later.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready) {
      g_main_context_iteration(nullptr, FALSE);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(later.get(), platform::InstanceClaim::handed_over) << spelling;
  }
  platform::release_single_instance();
  std::filesystem::remove_all(base);
}

// A later part of a large answer goes out once, to the view it was kept for, while it is fresh; asked for before
// it is written, it is answered when it is.
TEST(AnswerParts, GivesEachPartOnceToItsOwnViewWhileFresh) {
  AnswerParts parts;
  // Views are told apart by address here, so two plain ints will do.
  const int view = 0, other_view = 0;
  // Passing the time in lets the test jump past the lifetime without sleeping.
  const auto now = AnswerParts::Clock::now();
  std::vector<std::string> answered;
  const auto answer = [&answered](std::string text) { answered.push_back(std::move(text)); };
  const auto keep = [&](std::string text, AnswerParts::Clock::time_point at) {
    std::string id = parts.reserve(&view, at);
    parts.fill(id, std::move(text), at);
    return id;
  };
  const std::string id = keep("[[1]]", now);
  EXPECT_EQ(id.size(), 32U);
  EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos);
  EXPECT_NE(keep("[[2]]", now), id);
  // A take refused for a foreign view or an unknown id must leave the part in place, as its owner
  // still gets it afterwards.
  EXPECT_FALSE(parts.take(&other_view, id, answer, now));
  EXPECT_FALSE(parts.take(&view, "0123456789abcdef0123456789abcdef", answer, now));
  EXPECT_TRUE(parts.take(&view, id, answer, now));
  EXPECT_FALSE(parts.take(&view, id, answer, now));
  EXPECT_EQ(answered, std::vector<std::string>{"[[1]]"});
  const std::string stale = keep("[[3]]", now);
  // A part is already stale at exactly its lifetime. The size of 0 shows that "[[2]]", kept at the
  // same time and not asked for, is gone as well.
  EXPECT_FALSE(parts.take(&view, stale, answer, now + AnswerParts::lifetime));
  EXPECT_EQ(parts.size(), 0U);
  keep("[[4]]", now);
  parts.drop_expired(now + AnswerParts::lifetime);
  EXPECT_EQ(parts.size(), 0U);

  const std::string early = parts.reserve(&view, now);
  // Asking before the text exists is accepted, but it uses up the id: the callback waits for fill,
  // and a second take is refused.
  EXPECT_TRUE(parts.take(&view, early, answer, now));
  EXPECT_FALSE(parts.take(&view, early, answer, now));
  // Expiry must not drop a part that somebody is waiting for; the late fill still answers it and
  // leaves nothing stored.
  parts.drop_expired(now + 2 * AnswerParts::lifetime);
  EXPECT_EQ(answered.size(), 1U);
  parts.fill(early, "[[5]]", now + 2 * AnswerParts::lifetime);
  EXPECT_EQ(answered, (std::vector<std::string>{"[[1]]", "[[5]]"}));
  EXPECT_EQ(parts.size(), 0U);
  parts.fill(early, "[[6]]", now);
  const std::string unasked = parts.reserve(&view, now);
  // A reserved part that nobody asked for does expire, and filling it afterwards neither stores
  // nor sends anything.
  parts.drop_expired(now + AnswerParts::lifetime);
  parts.fill(unasked, "[[7]]", now);
  EXPECT_EQ(parts.size(), 0U);
  EXPECT_EQ(answered.size(), 2U);
}

}  // namespace
}  // namespace velmar
