/*
 * Looks an invoke's command name up in a fixed table and runs the matching body, either on the
 * caller's thread or on the worker pool. An exception that leaves a body becomes a rejected reply,
 * so a command that throws still answers. An unknown name gives false with the reply untouched.
 */
#include "commands/invoke_handler.h"

#include <array>
#include <exception>
#include <string_view>

#include "commands/billiard_toggle_light.h"
#include "commands/device_id.h"
#include "commands/greet.h"
#include "commands/native_push_token.h"
#include "commands/oauth_login_loopback.h"

namespace velmar {
namespace {

using CommandBody = void (*)(const Json& args, WorkerPool& pool, const ReplyPtr& reply);

// Adapts a function that returns its answer to the CommandBody shape; what it throws passes on to
// run, which rejects the reply.
template <Json (*answer)(const Json&)>
void resolve_with(const Json& args, WorkerPool&, const ReplyPtr& reply) {
  reply->resolve(answer(args));
}

// A body that waits on the network runs briefly on the pool and answers from the network thread (net/http_get),
// holding no worker meanwhile.
enum class Runs { at_once, on_pool };

struct OwnCommand {
  std::string_view name;
  Runs runs;
  CommandBody body;
};

constexpr std::array own_commands{
    OwnCommand{"greet", Runs::at_once, resolve_with<greet_command>},
    OwnCommand{"oauth_login_loopback", Runs::on_pool, oauth_login_loopback_command},
    OwnCommand{"billiard_toggle_light", Runs::on_pool, billiard_toggle_light_command},
    OwnCommand{"get_native_push_token", Runs::on_pool, resolve_with<get_native_push_token_command>},
    OwnCommand{"get_platform_device_id", Runs::at_once, resolve_with<get_platform_device_id_command>},
};

// Names are told apart by length first, then by their text.
const OwnCommand* find_own_command(std::string_view name) {
  for (const OwnCommand& command : own_commands) {
    if (command.name.size() == name.size() && command.name == name) return &command;
  }
  return nullptr;
}

void run(const OwnCommand& command, const Invoke& invoke, WorkerPool& pool) {
  try {
    command.body(invoke.args, pool, invoke.reply);
  } catch (const std::exception& error) {
    invoke.reply->reject(error.what());
  } catch (...) {
    invoke.reply->reject("command " + std::string(command.name) + " failed");
  }
}

}  // namespace

bool invoke_handler(Invoke invoke, WorkerPool& pool) {
  const OwnCommand* command = find_own_command(invoke.command);
  if (command == nullptr) return false;
  switch (command->runs) {
    case Runs::at_once:
      run(*command, invoke, pool);
      break;
    case Runs::on_pool:
      // The table has static storage, so the pointer outlives the moved invoke. The pool is
      // captured by reference, which holds because its destructor joins the threads before the
      // pool goes.
      pool.post([command, invoke = std::move(invoke), &pool] { run(*command, invoke, pool); });
      break;
  }
  return true;
}

}  // namespace velmar
