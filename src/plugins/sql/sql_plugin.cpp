#include "plugins/sql/sql_plugin.h"

#include <map>
#include <mutex>

#include "bridge/args.h"
#include "platform/platform.h"
#include "plugins/sql/database.h"
#include "plugins/sql/database_name.h"
#include "plugins/sql/sql_error.h"

namespace velmar {
namespace {

using sql::Connection;
using sql::Database;

class SqlPlugin : public Plugin {
 public:
  SqlPlugin(PluginContext& context, std::optional<std::filesystem::path> data_dir, sql::PoolLimits limits)
      : context_(context), data_dir_(std::move(data_dir)), limits_(limits) {}

  ~SqlPlugin() override {
    std::lock_guard lock(mutex_);
    for (auto& [name, database] : databases_) database->release_all();
  }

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
    try {
      (this->*found->second)(command, invoke);
    } catch (const std::exception& error) {
      invoke.reply->reject(error.what());
    }
  }

 private:
  void load(const std::string& command, Invoke& invoke) {
    const std::string db = require_string(command, invoke.args, "db");
    const auto file_name = sql::database_file_name(db);
    if (!file_name) {
      throw ArgumentError("refused to load \"" + db +
                          "\": only a database name inside the application's data folder is allowed, such as "
                          "\"sqlite:velmar.db\"");
    }
    context_.pool.post([this, db, file = *file_name, window = invoke.window, reply = invoke.reply] {
      try {
        // Opening may wait for another process's lock; statements of loaded databases go on meanwhile.
        std::lock_guard opening(loading_);
        std::shared_ptr<Database> database;
        {
          std::lock_guard lock(mutex_);
          if (const auto found = databases_.find(db); found != databases_.end()) database = found->second;
        }
        if (database) {
          database->release_window(window);
        } else {
          if (!data_dir_) throw sql::SqlError("the application's data folder is unknown ($HOME is not set)");
          std::filesystem::create_directories(*data_dir_);
          database = Database::open(*data_dir_ / file, limits_, context_.pool.executor());
          std::lock_guard lock(mutex_);
          databases_[db] = database;
        }
        reply->resolve(db);
      } catch (const std::exception& error) {
        reply->reject(error.what());
      }
    });
  }

  void execute(const std::string& command, Invoke& invoke) {
    run(command, invoke, [](Connection& connection, const std::string& query, const Json& values) {
      const auto result = connection.execute(query, values);
      return Json::array({result.rows_affected, result.last_insert_id});
    });
  }

  void select(const std::string& command, Invoke& invoke) {
    run(command, invoke, [](Connection& connection, const std::string& query, const Json& values) {
      return connection.select(query, values);
    });
  }

  void close(const std::string& command, Invoke& invoke) {
    const auto db = optional_string(command, invoke.args, "db");
    const auto transaction = optional_string(command, invoke.args, "transaction");
    std::lock_guard lock(mutex_);
    if (transaction) {
      if (!db) throw ArgumentError("invalid args `db` for command `close`: a transaction belongs to a database");
      loaded(*db)->release(*transaction, invoke.reply);
      return;
    }
    for (auto it = databases_.begin(); it != databases_.end();) {
      if (db && it->first != *db) {
        ++it;
        continue;
      }
      it->second->release_all();
      it = databases_.erase(it);
    }
    invoke.reply->resolve(true);
  }

  using Work = Json (*)(Connection&, const std::string& query, const Json& values);

  void run(const std::string& command, Invoke& invoke, Work work) {
    const std::string db = require_string(command, invoke.args, "db");
    std::string query = require_string(command, invoke.args, "query");
    Json values = invoke.args.contains("values") ? invoke.args.at("values") : Json::array();
    if (values.is_null()) values = Json::array();
    if (!values.is_array()) throw ArgumentError("invalid args `values` for command `" + command + "`: expected an array");
    const auto transaction = optional_string(command, invoke.args, "transaction");
    std::shared_ptr<Database> database;
    {
      std::lock_guard lock(mutex_);
      database = loaded(db);
    }
    database->run(invoke.reply, transaction, invoke.window,
                  [work, query = std::move(query), values = std::move(values)](Connection& connection) {
                    return work(connection, query, values);
                  });
  }

  // Called with mutex_ held.
  std::shared_ptr<Database> loaded(const std::string& db) const {
    const auto found = databases_.find(db);
    if (found == databases_.end()) throw sql::SqlError("database " + db + " is not loaded");
    return found->second;
  }

  PluginContext& context_;
  const std::optional<std::filesystem::path> data_dir_;
  const sql::PoolLimits limits_;
  std::mutex loading_;
  std::mutex mutex_;  // guards databases_; never held while a database works
  std::map<std::string, std::shared_ptr<Database>> databases_;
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
