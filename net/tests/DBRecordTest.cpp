// The records of the database side.
#include <gtest/gtest.h>

#include "base/text/Stream.h"
#include "net/core/DBQuery.h"
#include "net/core/DBValue.h"
#include "net/core/tagDBResult.h"
#include "net/core/tagDB_QUERY_TRAN.h"
#include "net/core/tagInitDBDesc.h"
#include "net/tests/NetTestSupport.h"
#include "testing/Fixture.h"

namespace Tesk {
namespace {

using vtest::Bytes;

TEST(DBQueryTest, ParametersAndProcedureNames) {
  DBQuery query(1, 2, L"EXEC X");
  query.PushParam(L"p1");
  query.PushParam(L"p2");
  query.PushParam(L"p3");
  EXPECT_EQ(query.Text, L"EXEC X p1, p2, p3");
  EXPECT_EQ(query.ParamCount, 3);
  const uint8_t bytes[] = {0x0A, 0xFF};
  query.PushParam(bytes, sizeof(bytes));
  EXPECT_EQ(query.Text, L"EXEC X p1, p2, p3, 0x0aff");

  const DBQuery call(1, 0, L"{call dbo.up_Foo(?,?)}");
  EXPECT_EQ(call.IsCall, 1);
  EXPECT_EQ(call.ProcName, L"UP_FOO");
  EXPECT_FALSE(call.QueryGuid.IsNull());
  const DBQuery exec(1, 0, L"EXEC dbo.up_Bar 1");
  EXPECT_EQ(exec.IsCall, 0);
  EXPECT_EQ(exec.ProcName, L"UP_BAR");
  EXPECT_EQ(DBQuery(1, 0, L"EXEC dbo CALL").ProcName, L"");

  std::wstring escaped = L">";
  DBQuery::EscapeQuotes(L"a'b", escaped);
  EXPECT_EQ(escaped, L">a''b");
  DBQuery first(1, 0, L"A");
  first.AppendQuery(DBQuery(1, 0, L"B"));
  EXPECT_EQ(first.Text, L"A;\r\nB");
}

TEST(DBQueryTest, ResultStreamForm) {
  tagDBResult result;
  result.Query.SetQuery(3, 4, L"SELECT");
  result.Query.AddGuid(Kt::GUID::Create());
  result.Query.Params.Push(uint32_t{7});
  result.Result = 101;
  DBValue value;
  value.Type = DBValue::kWideText;
  value.Set("h\0i\0", 4);
  result.Values.push_back(value);
  result.Counts = {1, 2};
  Kt::Stream stream;
  result.WriteToPacket(stream);
  tagDBResult read;
  ASSERT_TRUE(read.ReadFromPacket(stream));
  EXPECT_EQ(read.Query.Text, L"SELECT");
  EXPECT_EQ(read.Query.ProcName, L"SELECT");
  EXPECT_EQ(read.Query.Guids, result.Query.Guids);
  EXPECT_EQ(read.Query.Params.Data(), result.Query.Params.Data());
  EXPECT_EQ(read.Result, 101u);
  ASSERT_EQ(read.Values.size(), 1u);
  std::wstring text;
  EXPECT_TRUE(read.Values.front().Pop(text));
  EXPECT_EQ(text, L"hi");
  EXPECT_EQ(read.Counts, (std::vector<uint32_t>{1, 2}));

  // A GUID count the stream cannot hold.
  Kt::Stream cut;
  result.Query.WriteToPacket(cut);
  cut.Data().resize(cut.Size() - 40);
  cut.PosAdjust();
  DBQuery partial;
  EXPECT_FALSE(partial.ReadFromPacket(cut));
}

TEST(DBValueTest, PopsCheckTypeAndSize) {
  DBValue value;
  const uint64_t eight = 0x1122334455667788ull;
  value.Set(&eight, sizeof(eight));
  uint32_t four = 0xFFFFFFFF;
  EXPECT_FALSE(value.Pop(&four, sizeof(four)));
  EXPECT_EQ(four, 0u);
  EXPECT_TRUE(nettest::LogContains("mismatch DataType DataSize =8"));
  uint64_t back = 0;
  EXPECT_TRUE(value.Pop(&back, sizeof(back)));
  EXPECT_EQ(back, eight);
  std::string narrow = "x";
  EXPECT_FALSE(value.Pop(narrow));
  EXPECT_TRUE(narrow.empty());
  value.Type = DBValue::kNarrowText;
  EXPECT_TRUE(value.Pop(narrow));
  EXPECT_EQ(narrow.size(), 8u);

  // u16 type, then the data as a counted byte vector.
  Kt::Stream stream;
  value.WriteToPacket(stream);
  Bytes expected;
  vtest::PutU16(expected, DBValue::kNarrowText);
  vtest::PutU32(expected, 8);
  vtest::PutU32(expected, 0x55667788);
  vtest::PutU32(expected, 0x11223344);
  EXPECT_EQ(stream.Data(), expected);
}

TEST(DBDescTest, StreamFormLeavesCountBOut) {
  tagInitDBDesc desc;
  desc.StartNow = 1;
  desc.LogErrors = 0;
  desc.ConnectionCount = 5;
  desc.CountA = 6;
  desc.CountB = 77;
  desc.LogFolder = L"./db";
  desc.Info.Set(4, L"Cat", L"Src", L"user", L"a very long password that is cut at 29");
  Kt::Stream stream;
  desc.WriteToPacket(stream);

  // StartNow, LogErrors, GUID, two callbacks, two counts, then the info
  // block: 4 unused bytes, the id, four fields of 30 UTF-16 units.
  const uint32_t infoAt = 1 + 1 + 16 + 8 + 8 + 4 + 4;
  Bytes info;
  vtest::PutU32(info, 0);
  vtest::PutU32(info, 4);
  auto field = [&info](std::u16string_view text) {
    vtest::PutUtf16(info, text);
    info.resize(info.size() + 2 * (30 - text.size()), 0);
  };
  field(u"Src");
  field(u"Cat");
  field(u"user");
  field(u"a very long password that is ");
  ASSERT_EQ(info.size(), 248u);
  EXPECT_EQ(Bytes(stream.Data().begin() + infoAt, stream.Data().begin() + infoAt + 248), info);

  tagInitDBDesc read;
  read.ReadFromPacket(stream);
  EXPECT_EQ(read.RegistGuid, desc.RegistGuid);
  EXPECT_EQ(read.StartNow, 1);
  EXPECT_EQ(read.LogErrors, 0);
  EXPECT_EQ(read.ConnectionCount, 5u);
  EXPECT_EQ(read.CountA, 6u);
  EXPECT_EQ(read.CountB, 10u);
  EXPECT_EQ(read.Info.DBId, 4);
  EXPECT_EQ(std::u16string(read.Info.Catalog), u"Cat");
  EXPECT_EQ(read.LogFolder, L"./db");
}

TEST(DBTranTest, CollectsTheGuidsOfItsQueries) {
  tagDB_QUERY_TRAN tran;
  DBQuery a(1, 0, L"A");
  a.AddGuid(Kt::GUID::Create());
  DBQuery b(1, 0, L"B");
  b.AddGuid(Kt::GUID::Create());
  b.AddGuid(*a.Guids.begin());
  tran.Queries = {a, b};
  tran.CollectGuids();
  EXPECT_EQ(tran.Guids.size(), 2u);
}

}  // namespace
}  // namespace Tesk
