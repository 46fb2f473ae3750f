#pragma once
// One connection to the client database, over SQLite (the default, one file in
// the data folder) or MariaDB/MySQL (an office server), chosen by URL:
//   sqlite:///abs/path/meridian.db     sqlite:relative.db
//   mysql://user:password@host:port/database[?socket=/run/mysqld.sock]
// Statements use "?" placeholders; values are always bound, never spliced.
//
// A Connection is a handle on a bounded pool of physical sessions: each
// statement borrows one for its own length, each transaction one for its
// whole life, so a signed-in user holds no session between events. Any
// thread may use a handle; the statements a thread runs while it holds a
// transaction run inside that transaction.
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "db/record_set.h"
#include "db/value.h"

namespace meridian::db {

namespace detail { class SessionPool; }

enum class Engine { sqlite, mysql };

struct ConnectionUrl {
  Engine engine = Engine::sqlite;
  std::string path;      // sqlite: database file
  std::string user, password, host = "127.0.0.1", database, socket;
  int port = 3306;

  static ConnectionUrl parse(std::string_view url);  // throws std::invalid_argument
  std::string sociConnectString() const;
  std::string redacted() const;  // for messages: never shows the password
};

// What went wrong, as far as the user needs to know: the text of a DbError
// is for the log (bound values and quoted data never appear in it).
enum class DbFailure { other, unreachable, conflict, busy, readOnly, full, gone };

class DbError : public std::runtime_error {
 public:
  explicit DbError(const std::string& text, DbFailure kind = DbFailure::other) : std::runtime_error(text), kind_(kind) {}
  DbFailure kind() const { return kind_; }

 private:
  DbFailure kind_;
};

struct PoolOptions {
  size_t maxSessions = 24;
  // A session idle this long is checked before it is lent again.
  std::chrono::milliseconds checkAfterIdle{250};
  // How long a statement waits for a free session before it gives up.
  std::chrono::milliseconds waitForSession{std::chrono::seconds(30)};
};

class Transaction;

class Connection {
 public:
  static std::unique_ptr<Connection> open(std::string_view url, PoolOptions options = {});
  // Another handle on the same sessions.
  std::unique_ptr<Connection> share() const;
  ~Connection();
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  Engine engine() const { return url().engine; }
  const ConnectionUrl& url() const;

  RecordSet query(std::string_view sql, const Params& params = {});
  // Runs one statement; returns the number of rows it changed.
  long long execute(std::string_view sql, const Params& params = {});
  // First column of the first row, or the fallback when there is no row.
  std::string scalar(std::string_view sql, const Params& params = {}, std::string fallback = "");
  bool exists(std::string_view sql, const Params& params = {});

  std::vector<std::string> tables();
  bool hasTable(std::string_view name);

  // Begins a transaction, or joins the one this thread already holds.
  Transaction begin();
  // A transaction that only reads: every statement sees the database as of
  // one moment, and writers are not held up meanwhile.
  Transaction beginReading();

  // Physical sessions open now, lent out or idle.
  size_t openSessions();
  // An SQLite file deleted or replaced under the program: from then on every
  // statement fails (no save is acknowledged that would be lost) and f is
  // told once. checkStillThere looks at once; writes look by themselves.
  void whenLost(std::function<void(const std::string& why)> f);
  void checkStillThere();

 private:
  friend class Transaction;
  explicit Connection(std::shared_ptr<detail::SessionPool> pool);
  template <class Work>
  auto run(std::string_view sql, bool mayRetry, Work&& work);

  std::shared_ptr<detail::SessionPool> pool_;
};

// Commits on commit(); rolls back if it goes out of scope uncommitted, so a
// step that fails half-way leaves the database as it was. A transaction begun
// while one is open joins it: only the outermost commits, and a joined one
// that ends uncommitted makes the outermost's commit roll back and throw, so
// a failure caught half-way up can never commit the half that was written.
class Transaction {
 public:
  Transaction(Transaction&& other) noexcept;
  Transaction& operator=(Transaction&&) = delete;
  ~Transaction();
  void commit();

 private:
  friend class Connection;
  Transaction(Connection& c, bool reading);
  std::shared_ptr<detail::SessionPool> pool_;
  bool outermost_ = false;
  bool done_ = false;
};

// Replaces each "?" outside quoted text with a numbered placeholder.
std::string numberPlaceholders(std::string_view sql);
// Text with every single-quoted part blanked out ('...'), for the log: the
// database's own messages quote the values they refused.
std::string withoutQuotedValues(std::string_view text);

}  // namespace meridian::db
