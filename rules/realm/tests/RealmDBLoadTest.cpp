/*
 * Feeds made-up database rows to the load methods of QdRealmManager and checks the result codes,
 * the log and what the channels then hold. Option definitions are loaded before the channel rows,
 * because a channel row names its options by id. Bad rows are skipped or cut down one by one while
 * the load as a whole still returns 0.
 */
#include <gtest/gtest.h>

#include "rules/realm/QdRealmManager.h"
#include "rules/realm/tests/FakeDBResult.h"
#include "rules/units/tests/RuleLogCapture.h"

namespace {

void AddOptionRow(FakeDBResult& result, int32_t id, int16_t type, int32_t error, int32_t v1, int32_t v2) {
  result.Add(id).Add(type).Add(error).Add(v1).Add(v2);
}

QdRealmManager RealmsForDBLoad() {
  QdRealmManager manager;
  CONT_REALM_ROW rows{{1, SRealmRow{1, L"A"}}, {2, SRealmRow{2, L"B"}}};
  CONT_SERVER_LIST servers;
  for (int16_t realm : {1, 2}) {
    for (int16_t channel : {1, 2}) {
      TBL_SERVERLIST server;
      server.kIdentity = SERVER_IDENTITY{realm, channel, 1, 1};
      servers.emplace(server.kIdentity, server);
    }
  }
  // EXPECT and not ASSERT, because a failing ASSERT returns without a value, which a function with
  // a result cannot do.
  EXPECT_TRUE(manager.Init(rows, servers));
  return manager;
}

TEST(RealmDBLoadTest, OptionRowsKeepTheFirstAndSkipBadOnes) {
  RuleLogCapture log;
  QdRealmManager manager;
  FakeDBResult result(IDBResult::kRows);
  AddOptionRow(result, 7, 1, 100, 1, 0);
  AddOptionRow(result, 7, 1, 200, 2, 0);
  // Type and error are both 0 here, and only the type is reported: the first fault found ends the
  // check of a row.
  AddOptionRow(result, 8, 0, 0, 0, 0);
  AddOptionRow(result, 9, 1, 0, 0, 0);
  EXPECT_EQ(manager.Q_DQT_LOAD_DEF_RESTRICTIONS(result), 0);
  ASSERT_EQ(manager.GetDefRestrictions().size(), 1u);
  const int32_t error = manager.GetDefRestrictions().at(7).iErrorMsg;
  EXPECT_EQ(error, 100);
  EXPECT_TRUE(log.Saw(L"IDX[8] Error : Type is 0"));
  EXPECT_TRUE(log.Saw(L"IDX[9] Error : ErrorMsg is 0"));
  EXPECT_EQ(log.Count(L"IDX[8] Error : ErrorMsg is 0"), 0);
}

TEST(RealmDBLoadTest, ResultCodes) {
  QdRealmManager manager;
  FakeDBResult none(IDBResult::kNoRows);
  EXPECT_EQ(manager.Q_DQT_LOAD_DEF_RESTRICTIONS(none), 1);
  EXPECT_EQ(manager.Q_DQT_LOAD_RESTRICTIONS_ON_CHANNEL(none), 1);
  // No rows is a plain 1 for the two restriction loads, but a failure for the channel texts.
  EXPECT_EQ(manager.Q_DQT_LOAD_CHANNEL_TEXT(none), Kt::E_FAIL);
  FakeDBResult failed(5);
  EXPECT_EQ(manager.Q_DQT_LOAD_DEF_RESTRICTIONS(failed), Kt::E_FAIL);
}

TEST(RealmDBLoadTest, ChannelRowsParseTheirOptionLists) {
  RuleLogCapture log;
  QdRealmManager manager = RealmsForDBLoad();
  FakeDBResult options(IDBResult::kRows);
  // Each option has its id as its flag bits and 600 + id as its error, so a returned error names
  // the option that failed.
  for (int32_t id : {3, 5, 9}) AddOptionRow(options, id, 4, 600 + id, id, 0);
  ASSERT_EQ(manager.Q_DQT_LOAD_DEF_RESTRICTIONS(options), 0);

  FakeDBResult rows(IDBResult::kRows);
  // The empty piece, the x and the 0 are passed over. If they counted as unknown ids, the row
  // would be refused and the limit would stay 0.
  rows.Add(int16_t{1}).Add(int16_t{1}).Add(int32_t{10}).AddText(L"3,,5, 9,x,0");
  rows.Add(int16_t{1}).Add(int16_t{2}).Add(int32_t{20}).AddText(std::wstring(201, L'3'));
  // Id 4 has no definition, so the row is refused although id 3 is known.
  rows.Add(int16_t{2}).Add(int16_t{1}).Add(int32_t{30}).AddText(L"3,4");
  rows.Add(int16_t{4}).Add(int16_t{1}).Add(int32_t{30}).AddText(L"3");
  EXPECT_EQ(manager.Q_DQT_LOAD_RESTRICTIONS_ON_CHANNEL(rows), 0);

  // Option n passes flag words sharing a bit with n: flags 2 pass option 3
  // and fail option 5 first.
  SRestrictUser user;
  user.wFlags = 0xFFFF;
  EXPECT_EQ(manager.CheckAccess(1, 1, user), 0);
  user.wFlags = 2;
  EXPECT_EQ(manager.CheckAccess(1, 1, user), 605);
  // An over-long list keeps the limit, with no options.
  EXPECT_EQ(manager.CheckAccess(1, 2, user), 0);
  EXPECT_TRUE(log.Saw(L"Error Option[333"));
  // An unknown id leaves the channel as it was: limit 0.
  EXPECT_EQ(manager.CheckAccess(2, 1, user), QdRestrict::kFull);
  EXPECT_TRUE(log.Saw(L"[QdRealmManager::SetRestrictions]-[115] Not Found RealmNo[4]"));
}

TEST(RealmDBLoadTest, OptionListOfExactly200CharactersIsRead) {
  QdRealmManager manager = RealmsForDBLoad();
  FakeDBResult options(IDBResult::kRows);
  AddOptionRow(options, 3, 4, 603, 1, 0);
  ASSERT_EQ(manager.Q_DQT_LOAD_DEF_RESTRICTIONS(options), 0);
  // One id and 199 commas make exactly 200 characters. Error 603 shows that the option was read,
  // since an over-long list would leave no options and return 0.
  std::wstring list = L"3";
  while (list.size() < 200) list += L",";
  FakeDBResult rows(IDBResult::kRows);
  rows.Add(int16_t{1}).Add(int16_t{1}).Add(int32_t{10}).AddText(list);
  ASSERT_EQ(manager.Q_DQT_LOAD_RESTRICTIONS_ON_CHANNEL(rows), 0);
  EXPECT_EQ(manager.CheckAccess(1, 1, SRestrictUser()), 603);
}

TEST(RealmDBLoadTest, ChannelTextsReachEveryChannelForZero) {
  QdRealmManager manager = RealmsForDBLoad();
  FakeDBResult rows(IDBResult::kRows);
  // Realm 0 with channel 0 addresses every channel. The row for realm 2, channel 2 comes later and
  // replaces the text there, while the row for the absent realm 9 does not fail the load.
  rows.Add(int16_t{0}).Add(int16_t{0}).AddText(L"all").AddText(L"notice");
  rows.Add(int16_t{2}).Add(int16_t{2}).AddText(L"two").AddText(L"n2");
  rows.Add(int16_t{9}).Add(int16_t{1}).AddText(L"none").AddText(L"none");
  ASSERT_EQ(manager.Q_DQT_LOAD_CHANNEL_TEXT(rows), 0);
  QdChannel channel;
  ASSERT_EQ(manager.GetChannel(1, 2, channel), 0);
  EXPECT_EQ(channel.GetLevelText(), L"all");
  EXPECT_EQ(channel.GetNoticeText(), L"notice");
  ASSERT_EQ(manager.GetChannel(2, 2, channel), 0);
  EXPECT_EQ(channel.GetLevelText(), L"two");
}

}  // namespace
