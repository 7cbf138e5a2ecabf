#include "plugins/sql/batch.h"

#include "bridge/args.h"
#include "plugins/sql/json_text.h"
#include "plugins/sql/sql_error.h"

namespace velmar::sql {

std::vector<BatchStatement> read_batch(const std::string& command, Json& batch) {
  const auto refuse = [&](const std::string& problem) {
    throw ArgumentError("invalid args `batch` for command `" + command + "`: " + problem);
  };
  if (!batch.is_array()) refuse("expected an array of [query, values]");
  std::vector<BatchStatement> statements;
  statements.reserve(batch.size());
  for (std::size_t i = 0; i < batch.size(); ++i) {
    Json& entry = batch[i];
    const std::string position = "entry " + std::to_string(i + 1);
    if (!entry.is_array() || entry.empty() || entry.size() > 2 || !entry[0].is_string()) {
      refuse(position + " is not [query, values]");
    }
    Json values = entry.size() == 2 ? std::move(entry[1]) : Json::array();
    if (values.is_null()) values = Json::array();
    if (!values.is_array()) refuse(position + ": values must be an array");
    statements.push_back({std::move(entry[0].get_ref<std::string&>()), std::move(values)});
  }
  return statements;
}

std::string execute_result_json(const ExecuteResult& result) {
  std::string text = "[";
  append_json_integer(text, result.rows_affected);
  text.push_back(',');
  append_json_integer(text, result.last_insert_id);
  text.push_back(']');
  return text;
}

std::string run_batch(Connection& connection, const std::vector<BatchStatement>& batch) {
  std::string text = "[";
  for (std::size_t i = 0; i < batch.size(); ++i) {
    ExecuteResult result;
    try {
      result = connection.execute(batch[i].query, batch[i].values);
    } catch (const SqlError& error) {
      throw SqlError("statement " + std::to_string(i + 1) + " of " + std::to_string(batch.size()) +
                     " in the batch failed: " + error.what());
    }
    if (i > 0) text.push_back(',');
    text += execute_result_json(result);
  }
  text.push_back(']');
  return text;
}

}  // namespace velmar::sql
