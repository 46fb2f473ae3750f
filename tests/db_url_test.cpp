#include <gtest/gtest.h>

#include "db/connection.h"

namespace meridian::db {
namespace {

TEST(ConnectionUrl, ParsesBothEngines) {
  struct Case {
    std::string url;
    Engine engine;
    std::string path, user, password, host, database;
    int port;
  } cases[] = {
      {"sqlite:///var/x/meridian.db", Engine::sqlite, "/var/x/meridian.db", "", "", "127.0.0.1", "", 3306},
      {"sqlite:rel.db", Engine::sqlite, "rel.db", "", "", "127.0.0.1", "", 3306},
      {"mysql://tax:p%40ss@db.local:3307/office", Engine::mysql, "", "tax", "p@ss", "db.local", "office", 3307},
      {"mariadb://root@127.0.0.1/m", Engine::mysql, "", "root", "", "127.0.0.1", "m", 3306},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.url);
    auto u = ConnectionUrl::parse(c.url);
    EXPECT_EQ(u.engine, c.engine);
    EXPECT_EQ(u.path, c.path);
    EXPECT_EQ(u.user, c.user);
    EXPECT_EQ(u.password, c.password);
    EXPECT_EQ(u.host, c.host);
    EXPECT_EQ(u.database, c.database);
    EXPECT_EQ(u.port, c.port);
    EXPECT_EQ(u.redacted().find("p@ss"), std::string::npos);
  }
  for (const char* bad : {"postgres://x/y", "mysql://host", "sqlite:", "mysql://h:port/db"})
    EXPECT_THROW(ConnectionUrl::parse(bad), std::invalid_argument) << bad;
}

TEST(Placeholders, NumberedOutsideQuotes) {
  EXPECT_EQ(numberPlaceholders("a=? and b='?' and c=?"), "a=:p1 and b='?' and c=:p2");
}

}  // namespace
}  // namespace meridian::db
