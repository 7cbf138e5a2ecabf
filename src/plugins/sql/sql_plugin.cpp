/*
 * Turns the page's SQL commands into work on named databases and answers through each call's
 * reply. A command is looked up in a table, its arguments are checked at once, and a throw at that
 * stage becomes a rejection. Loading is posted to the worker pool and puts the opened database in
 * a map; execute and select then find it there by name, so a load has to finish before them. Both
 * end in submit(), which hands the database a function to run with a connection, while a close
 * takes entries out of the map again.
 */
#include "plugins/sql/sql_plugin.h"

#include <map>
#include <mutex>
#include <optional>

#include "bridge/args.h"
#include "platform/platform.h"
#include "plugins/sql/batch.h"
#include "plugins/sql/database.h"
#include "plugins/sql/database_name.h"
#include "plugins/sql/sql_error.h"

namespace velmar {
namespace {

using sql::Connection;
using sql::Database;

// A select's answer past this size goes in parts of about this size: WebKit moves and parses each part at the
// cost per byte of a small answer, while one huge text costs several times more per byte. The first part is as
// large as the others: an answer below it goes in one reply, where parts would cost the page five round trips
// (the first part, then an ask for each id it names) for rows that take a few milliseconds to step.
constexpr std::size_t answer_part_bytes = std::size_t{1} << 20;

// The databases loaded by name; outlives the plugin while work that uses it is in flight.
class LoadedDatabases {
 public:
  LoadedDatabases(std::optional<std::filesystem::path> data_dir, sql::PoolLimits limits, Database::Executor executor)
      : data_dir_(std::move(data_dir)), limits_(limits), executor_(executor) {}

  // Blocks while the file opens: call on a worker.
  void load(const std::string& db, const std::string& file, const std::string& window) {
    // Opening may wait for another process's lock; statements of loaded databases go on meanwhile.
    std::lock_guard opening(loading_);
    // Looked up while loading_ is held, so two loads of one name open the file once: the second
    // waits, then finds the first one's database. A repeated load keeps the open database and only
    // releases what the asking window held in it.
    if (auto database = find(db)) {
      database->release_window(window);
      return;
    }
    // A missing folder is reported here and not at construction, so the plugin can still be made
    // and its other commands answer.
    if (!data_dir_) throw sql::SqlError("the application's data folder is unknown ($HOME is not set)");
    std::filesystem::create_directories(*data_dir_);
    // Opened with loading_ held but mutex_ free, so lookups by other threads don't wait for the
    // disk. A throw leaves the map as it was, and a later load tries again.
    auto database = Database::open(*data_dir_ / file, limits_, executor_);
    std::lock_guard lock(mutex_);
    databases_[db] = std::move(database);
  }

  // The caller gets its own share of the database, which therefore stays alive through the call
  // even if close() drops it from the map meanwhile.
  std::shared_ptr<Database> loaded(const std::string& db) {
    auto database = find(db);
    if (!database) throw sql::SqlError("database " + db + " is not loaded");
    return database;
  }

  // One database, or all of them.
  void close(const std::optional<std::string>& db) {
    std::lock_guard lock(mutex_);
    for (auto it = databases_.begin(); it != databases_.end();) {
      // With no name given nothing is skipped and the map ends up empty. A name that isn't loaded
      // matches no entry, which is no error.
      if (db && it->first != *db) {
        ++it;
        continue;
      }
      it->second->release_all();
      // erase() returns the entry after the removed one, so the loop must not advance the iterator
      // itself here.
      it = databases_.erase(it);
    }
  }

 private:
  // Takes mutex_ itself, and the mutex isn't recursive, so it must not be called with mutex_ held.
  // The pointer is copied under the lock; null means no such database.
  std::shared_ptr<Database> find(const std::string& db) {
    std::lock_guard lock(mutex_);
    const auto found = databases_.find(db);
    return found == databases_.end() ? nullptr : found->second;
  }

  const std::optional<std::filesystem::path> data_dir_;
  const sql::PoolLimits limits_;
  const Database::Executor executor_;
  // Lets one load run at a time. Where both locks are needed it is taken before mutex_, and that
  // order has to stay the same everywhere.
  std::mutex loading_;
  std::mutex mutex_;  // guards databases_; never held while a database works
  std::map<std::string, std::shared_ptr<Database>> databases_;
};

// Checks the arguments of a command and starts its work. Work handed to other threads holds the
// shared state and the reply, not the plugin, so it may finish after the plugin is gone.
class SqlPlugin : public Plugin {
 public:
  SqlPlugin(PluginContext& context, std::optional<std::filesystem::path> data_dir, sql::PoolLimits limits)
      : context_(context),
        state_(std::make_shared<LoadedDatabases>(std::move(data_dir), limits, context.pool.executor())) {}

  // Releases the databases now, though state_ itself lives on until the last posted load lets go
  // of it.
  ~SqlPlugin() override { state_->close(std::nullopt); }

  std::string_view facility() const override { return "sql"; }

  void handle(const std::string& command, Invoke invoke) override {
    using Handler = void (SqlPlugin::*)(const std::string&, Invoke&);
    static const std::map<std::string, Handler, std::less<>> commands = {
        {"load", &SqlPlugin::load},
        {"execute", &SqlPlugin::execute},
        {"select", &SqlPlugin::select},
        {"close", &SqlPlugin::close},
    };
    const auto found = commands.find(command);
    if (found == commands.end()) {
      invoke.reply->reject("sql." + command + " is not available in this shell");
      return;
    }
    // Catches only what a handler throws before it returns. Work posted to the pool runs later,
    // outside this block, and has to report its own failures.
    try {
      (this->*found->second)(command, invoke);
    } catch (const std::exception& error) {
      invoke.reply->reject(error.what());
    }
  }

 private:
  void load(const std::string& command, Invoke& invoke) {
    const std::string db = require_string(command, invoke.args, "db");
    // The file name is derived from the page's text before any work is posted, so a refused name
    // never reaches the disk.
    const auto file_name = sql::database_file_name(db);
    if (!file_name) {
      throw ArgumentError("refused to load \"" + db +
                          "\": only a database name inside the application's data folder is allowed, such as "
                          "\"sqlite:velmar.db\"");
    }
    // Everything is captured by value and `this` is left out: the worker may run after both the
    // invoke and the plugin are destroyed.
    context_.pool.post([state = state_, db, file = *file_name, window = invoke.window, reply = invoke.reply] {
      try {
        state->load(db, file, window);
      } catch (const std::exception& error) {
        reply->reject(error.what());
        // Without this return a failed load would go on to resolve the reply it has just rejected.
        return;
      }
      reply->resolve(db);
    });
  }

  void execute(const std::string& command, Invoke& invoke) {
    if (invoke.args.contains("batch")) {
      // An absent flag counts as false, since require_bool is reached only when the key is there.
      // The same holds for the other flags.
      const bool continues = invoke.args.contains("continues") && require_bool(command, invoke.args, "continues");
      const auto on_failure = invoke.args.contains("each") && require_bool(command, invoke.args, "each")
                                  ? sql::OnFailure::go_on
                                  : sql::OnFailure::stop;
      const bool whole = invoke.args.contains("whole") && require_bool(command, invoke.args, "whole");
      if (whole && (continues || on_failure == sql::OnFailure::go_on)) {
        throw ArgumentError("invalid args `whole` for command `" + command +
                            "`: a transaction batch is sent whole and stops at its first failure");
      }
      if (continues && !optional_string(command, invoke.args, "transaction")) {
        throw ArgumentError("invalid args `continues` for command `" + command +
                            "`: only a batch of a transaction continues an earlier one");
      }
      // A batch that can't be read is not thrown here. Its message travels with the work, so that
      // the refusal takes effect on the connection: if the second of three parts is malformed, the
      // third must find the batch stopped.
      std::optional<sql::Batch> batch;
      std::string malformed;
      try {
        batch = sql::read_batch(command, invoke.args.at("batch"));
      } catch (const ArgumentError& error) {
        malformed = error.what();
      }
      submit(command, invoke,
             [batch = std::move(batch), malformed = std::move(malformed), continues, on_failure,
              whole](Connection& connection) -> JsonAnswer {
               if (!batch) {
                 // Refused on the connection, so that it also stops the parts that continue it.
                 connection.set_batch_stopped(true);
                 throw ArgumentError(malformed);
               }
               if (whole) return sql::run_transaction_batch(connection, *batch);
               // The whole list is checked before the first statement runs, so a batch refused for
               // this reason has changed nothing.
               for (const auto& statement : batch->statements) {
                 if (statement.refuse_on_row)
                   throw ArgumentError("invalid args `batch`: only a transaction batch has checks");
               }
               return sql::run_batch_part(connection, *batch, continues, on_failure);
             });
      return;
    }
    run(command, invoke, [](Connection& connection, const std::string& query, const Json& values) -> JsonAnswer {
      const auto result = connection.execute(query, values);
      return sql::execute_result_json(result);
    });
  }

  void select(const std::string& command, Invoke& invoke) {
    const auto form = invoke.args.contains("packed") && require_bool(command, invoke.args, "packed")
                          ? sql::RowsForm::packed
                          : sql::RowsForm::json;
    // Stays empty when the reply takes no parts, and the select is then given no way to send any.
    // Otherwise it holds its own copy of the reply, as the parts are sent after this method has
    // returned.
    Connection::PartSink sink;
    if (invoke.reply->takes_parts())
      sink = [reply = invoke.reply](std::string part) { reply->send_part(std::move(part)); };
    run(command, invoke,
        [sink = std::move(sink), form](Connection& connection, const std::string& query, const Json& values) {
          // The two equal sizes are the limits for the first part and for later ones, 1,048,576
          // bytes each.
          return connection.select(query, values, {answer_part_bytes, answer_part_bytes}, sink, form);
        });
  }

  void close(const std::string& command, Invoke& invoke) {
    const auto db = optional_string(command, invoke.args, "db");
    const auto transaction = optional_string(command, invoke.args, "transaction");
    if (transaction) {
      if (!db) throw ArgumentError("invalid args `db` for command `close`: a transaction belongs to a database");
      // Ends one transaction and leaves the database loaded. The reply goes along and is answered
      // from there, so this path must not resolve it too.
      state_->loaded(*db)->release(*transaction, invoke.reply);
      return;
    }
    state_->close(db);
    invoke.reply->resolve(true);
  }

  using Work = std::function<JsonAnswer(Connection&, const std::string& query, const Json& values)>;

  // Shared by the single-statement commands. It moves `values` out of the arguments, so nothing
  // later may read them from the invoke; submit() needs only the database and transaction names.
  void run(const std::string& command, Invoke& invoke, Work work) {
    std::string query = require_string(command, invoke.args, "query");
    Json values = invoke.args.contains("values") ? std::move(invoke.args.at("values")) : Json::array();
    // An explicit null means the same as no values at all; anything else that isn't an array is
    // refused.
    if (values.is_null()) values = Json::array();
    if (!values.is_array())
      throw ArgumentError("invalid args `values` for command `" + command + "`: expected an array");
    submit(command, invoke,
           [work = std::move(work), query = std::move(query), values = std::move(values)](Connection& connection) {
             return work(connection, query, values);
           });
  }

  void submit(const std::string& command, Invoke& invoke, Database::Statement statement) {
    const std::string db = require_string(command, invoke.args, "db");
    const auto transaction = optional_string(command, invoke.args, "transaction");
    // The lookup happens right away, so a name that isn't loaded throws back into handle() and the
    // statement is never queued.
    state_->loaded(db)->run(invoke.reply, transaction, invoke.window, std::move(statement));
  }

  PluginContext& context_;
  const std::shared_ptr<LoadedDatabases> state_;  // shared with the work in flight
};

}  // namespace

std::unique_ptr<Plugin> make_sql_plugin(PluginContext& context) {
  return make_sql_plugin(context, platform::app_data_dir());
}

std::unique_ptr<Plugin> make_sql_plugin(PluginContext& context, std::optional<std::filesystem::path> data_dir,
                                        sql::PoolLimits limits) {
  return std::make_unique<SqlPlugin>(context, std::move(data_dir), limits);
}

}  // namespace velmar
