#pragma once
// Browser sign-in with a provider through the sync server, called back on a loopback listener.
#include <asio/any_io_executor.hpp>
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "bridge/invoke.h"
#include "core/worker_pool.h"

namespace velmar {

struct SignInResult {
  std::optional<std::string> code;
  std::optional<std::string> error;
};

struct SignInFailure {
  std::string message;
};

using SignInOutcome = std::variant<SignInResult, SignInFailure>;

struct LoopbackSignInOptions {
  // Opens the address in the system browser; false when it could not.
  std::function<bool(const std::string& address)> open_browser;
  std::chrono::milliseconds timeout = std::chrono::minutes(5);
};

// "{base}/auth/oauth/{provider}/start?return={redirect}" for a listener on the port.
std::string sign_in_start_address(std::string_view server_base, std::string_view provider, unsigned short port);

// The {code, error} that a callback request target carries.
SignInResult parse_sign_in_callback(std::string_view target);

Json to_json(const SignInResult& result);

// Listens on 127.0.0.1, opens the start address, and waits for the browser's GET of "/cb";
// `done` is called once, on the executor or before this returns.
void sign_in_through_loopback(const asio::any_io_executor& executor, const std::string& provider,
                              const std::string& server_base, LoopbackSignInOptions options,
                              std::function<void(SignInOutcome)> done);

// {provider, serverBase} -> {code, error}
void oauth_login_loopback_command(const Json& args, WorkerPool& pool, const ReplyPtr& reply);

}  // namespace velmar
