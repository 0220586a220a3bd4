// Database descriptions, connection strings, and opening a connection.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "net/core/CoreLog.h"
#include "net/core/DB_INFO.h"
#include "net/framework/db/CDBConnection.h"
#include "net/framework/db/DBConnectionString.h"
#include "net/framework/db/IDBProvider.h"
#include "net/framework/db/SqliteDBProvider.h"
#include "net/framework/db/tests/DBTestSupport.h"
#include "testing/LogCapture.h"

namespace {

using Tesk::BuildConnectionString;
using Tesk::ConnectionStringWithoutPassword;
using Tesk::ParseConnectionString;

TEST(DBInfoTest, TextFormNeverHoldsThePassword) {
  Tesk::DB_INFO info;
  info.Set(3, L"GAME", L"db01", L"sa", L"first");
  Tesk::DB_INFO other = info;
  other.Set(3, L"GAME", L"db01", L"sa", L"second");
  EXPECT_EQ(info.Text(), L"[Source = db01 Catalog = GAME ID = sa]");
  EXPECT_EQ(other.Text(), info.Text());
  info.Set(3, L"", L"db01", L"sa", L"x");
  EXPECT_EQ(info.Text(), L"[Source = db01 Catalog =  ID = sa]");
  // The source is cut to 29 characters: 40 letters go in, 29 come back, and the password set in
  // the same call is untouched by the excess.
  info.Set(4, L"GAME", std::wstring(40, L'a'), L"sa", L"x");
  EXPECT_EQ(info.GetDataSource(), std::wstring(29, L'a'));
  EXPECT_EQ(info.GetPassword(), L"x");
}

TEST(DBConnectionStringTest, KeysInTheirOrderWithTheProvidersName) {
  EXPECT_EQ(BuildConnectionString(L"SQLite", L"game.db", L"GAME", L"sa", L"pw"),
            L"Provider = SQLite; Data Source=game.db; Initial Catalog=GAME; User Id=sa; Password=pw; "
            L"Packet Size = 16384; Use Procedure for Prepare = 1; Auto Translate = True");
  // Empty values keep their keys, so the text has the same eight keys as the one above.
  EXPECT_EQ(BuildConnectionString(L"SQLite", L"", L"", L"", L""),
            L"Provider = SQLite; Data Source=; Initial Catalog=; User Id=; Password=; "
            L"Packet Size = 16384; Use Procedure for Prepare = 1; Auto Translate = True");
}

TEST(DBConnectionStringTest, AValueCannotAddOrChangeAKey) {
  // The password holds both kinds of quote, a semicolon and a key of its own, all of which must
  // come back as plain value text.
  const std::wstring text =
      BuildConnectionString(L"SQLite", L"game.db", L"GAME", L"sa", L"x\"; Data Source=evil.db; a='b");
  std::map<std::wstring, std::wstring> values;
  ASSERT_TRUE(ParseConnectionString(text, values));
  // The parsed keys are in lower case, so look-ups must be too.
  EXPECT_EQ(values[L"data source"], L"game.db");
  EXPECT_EQ(values[L"password"], L"x\"; Data Source=evil.db; a='b");
  EXPECT_EQ(values[L"provider"], L"SQLite");
  // Eight keys are the builder's own; the a inside the password would have made a ninth.
  EXPECT_EQ(values.size(), 8u);
  EXPECT_EQ(ConnectionStringWithoutPassword(text),
            L"Provider = SQLite; Data Source=game.db; Initial Catalog=GAME; User Id=sa; Password=; "
            L"Packet Size = 16384; Use Procedure for Prepare = 1; Auto Translate = True");
  EXPECT_FALSE(ParseConnectionString(L"Provider = \"open", values));
  // With the quote left open the value has no end, so the text is cut from the key on, here found
  // in capitals, rather than passed through whole.
  EXPECT_EQ(ConnectionStringWithoutPassword(L"Provider = x; PASSWORD=\"open"), L"Provider = x; ");
}

// A provider whose sessions open with a warning.
class WarningSessionProvider : public Tesk::IDBProvider {
 public:
  std::wstring Name() const override { return L"Warning"; }
  Kt::HRESULT OpenFromInitializationString(const std::wstring&,
                                           std::unique_ptr<Tesk::IDBDataSource>& dataSource) override {
    dataSource.reset(new Source());
    return Kt::S_OK;
  }

 private:
  struct Source : Tesk::IDBDataSource {
    // S_FALSE is 1, not negative, and no session is handed over. A check for negative codes alone
    // would take it for success.
    Kt::HRESULT OpenSession(std::unique_ptr<Tesk::IDBProviderSession>&) override { return Kt::S_FALSE; }
  };
};

TEST(DBConnectionTest, FailuresAreLoggedWithoutThePassword) {
  vtest::LogCapture log({Tesk::CoreLogId()});
  vtest::TempDir dir;
  Tesk::SqliteDBProvider& provider = Tesk::SqliteDBProvider::Instance();
  // The provider is one shared instance, so its folder is put back right after the failing
  // Connect, before the checks on the log.
  const std::string folder = provider.DataFolder();
  provider.SetDataFolder(dir / "missing");
  Tesk::CDBConnection connection;
  EXPECT_FALSE(connection.Connect(L"game.db", L"GAME", L"sa", L"hunter2", true));
  provider.SetDataFolder(folder);
  EXPECT_TRUE(log.Saw(L"[Tesk::CDBConnection::OpenDB]-[112]  Open=Provider = SQLite; Data Source=game.db; "
                      L"Initial Catalog=GAME; User Id=sa; Password=; Packet Size = 16384; "
                      L"Use Procedure for Prepare = 1; Auto Translate = True Failed=0x80004005"));
  Tesk::CDBConnection escaping;
  // The path leads out of the data folder and is refused. The log flag is false this time, yet the
  // line is written, making two.
  EXPECT_FALSE(escaping.Connect(L"../game.db", L"GAME", L"sa", L"hunter2", false));
  EXPECT_TRUE(log.SawTimes(L"-[112]", 2));
  EXPECT_EQ(log.Count(L"hunter2"), 0);

  WarningSessionProvider warning;
  // The provider set here is a local: nullptr has to take its place before the test ends, and
  // before later tests open SQLite again.
  Tesk::SetDBProvider(&warning);
  Tesk::CDBConnection warned;
  EXPECT_FALSE(warned.Connect(L"game.db", L"GAME", L"sa", L"hunter2", true));
  Tesk::SetDBProvider(nullptr);
  // The session's S_FALSE is logged as the failure code, under the installed provider's name.
  EXPECT_TRUE(log.Saw(L"[Tesk::CDBConnection::OpenDB]-[107]  Open=Provider = Warning; Data Source=game.db; "
                      L"Initial Catalog=GAME; User Id=sa; Password=; Packet Size = 16384; "
                      L"Use Procedure for Prepare = 1; Auto Translate = True Failed=0x00000001"));
  EXPECT_EQ(log.Count(L"hunter2"), 0);
}

TEST(DBConnectionTest, OpensAFileOfTheDataFolderWhateverTheLogFlag) {
  dbtest::TestDatabase database(L"CREATE TABLE t (a INTEGER);");
  for (bool logFlag : {false, true}) {
    Tesk::CDBConnection connection;
    ASSERT_TRUE(connection.Connect(L"test.db", L"GAME", L"sa", L"secret", logFlag));
    EXPECT_TRUE(connection.Session().IsOpen());
    // CreateSession hands its session to the caller, who must delete it.
    std::unique_ptr<Tesk::CDBSession> second(connection.CreateSession());
    EXPECT_NE(second, nullptr);
  }
  Tesk::CDBConnection worker(BuildConnectionString(L"SQLite", L"test.db", L"", L"", L""));
  EXPECT_TRUE(worker.OpenDB());
  // The file exists, but the text names a provider other than the installed one, so nothing opens
  // and no session can be made.
  Tesk::CDBConnection otherProvider(BuildConnectionString(L"SQLOLEDB.1", L"test.db", L"", L"", L""));
  EXPECT_FALSE(otherProvider.OpenDB());
  EXPECT_EQ(otherProvider.CreateSession(), nullptr);
}

}  // namespace
