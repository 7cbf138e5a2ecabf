#pragma once
// What the page's statements may do beyond reading and writing tables: no ATTACH or DETACH, no temporary schema,
// and only the pragmas the program uses, so no statement changes a pooled connection's settings or schema (or the
// process's) for later callers.
namespace velmar::sql {

// An sqlite3_set_authorizer callback.
int authorize_statement(void* unused, int action, const char* first, const char* second, const char* database,
                        const char* trigger);

}  // namespace velmar::sql
