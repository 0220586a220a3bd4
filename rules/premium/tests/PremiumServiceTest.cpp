/*
 * Tests the premium kinds, the definitions built from table rows, and the record a player holds,
 * from packet bytes to end dates. The fixture builds services 3 and 4 into the shared definition
 * manager and empties it afterwards, with the game clock set one minute before midnight. Most
 * tests then call Set with a service number, which takes the kinds from the definition, and look
 * at the kinds through the record. Expected packets are written out as hex bytes, so a change of
 * layout or order shows at once.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <utility>
#include <vector>

#include "base/memory/TSingleton.h"
#include "base/text/Stream.h"
#include "base/util/ClockService.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/items/QdInventory.h"
#include "rules/items/GetRateValue.h"
#include "rules/premium/PremiumServiceKinds.h"
#include "rules/premium/QdPremiumService.h"
#include "rules/premium/tests/PremiumTestRows.h"
#include "rules/time/QdGameClock.h"
#include "rules/units/tests/UnitTestSupport.h"
#include "testing/Fixture.h"

namespace {

// Pushes the bytes raw, with no length before them, so reading starts at the first byte given.
Kt::Stream PremiumStreamOf(const vtest::Bytes& bytes) {
  Kt::Stream stream;
  stream.Push(bytes.data(), bytes.size());
  return stream;
}

// Takes the stream as const, so comparing its bytes does not use them up: a test can still read
// the same stream afterwards.
vtest::Bytes PremiumBytesOf(const Kt::Stream& stream) {
  return vtest::Bytes(stream.Data().begin(), stream.Data().end());
}

// Service 3 (30 days): rental safes for 2 and quests once more; service 4
// (0 days): an experience rate twice (the first stays) and the sell rate.
class PremiumServiceTest : public ::testing::Test {
 protected:
  // The clock starts at 2024-03-05 23:59, so that one minute's advance reaches the next day. The
  // result of Build is checked with EXPECT because the ASSERT macros return from the function and
  // cannot be used in a constructor.
  PremiumServiceTest() {
    const win32::SYSTEMTIME now{2024, 3, 0, 5, 23, 59, 0, 0};
    Kt::TSingleton<QdGameClock>::Instance().Begin(&now, &now);
    // The map keys 1 and 2 are row keys only; the service numbers 3 and 4 come from the rows. Type
    // number 99 has no row in types_ on purpose.
    services_[1] = PremiumServiceRowOf(3, 30, {11, 12, 99});
    services_[2] = PremiumServiceRowOf(4, 0, {13, 14, 15});
    types_[11] = PremiumTypeRowOf(11, 6, {{4, 2}});
    types_[12] = PremiumTypeRowOf(12, 7, {});
    types_[13] = PremiumTypeRowOf(13, 1, {{1, 150}});
    types_[14] = PremiumTypeRowOf(14, 1, {{1, 999}});
    types_[15] = PremiumTypeRowOf(15, 5, {{1, 300}});
    EXPECT_TRUE(Defs().Build(services_, types_));
  }
  // The manager is a singleton and Build does not empty it, so without this the services of one
  // test would still be there in the next.
  ~PremiumServiceTest() override { Defs().Clear(); }

  static QdDefPremiumServiceMgr& Defs() { return Kt::TSingleton<QdControlDefMgr>::Instance().GetPremiumServiceMgr(); }

  // As a member it is constructed before the constructor's body, so it is in place when the game
  // clock begins; tests move time by advancing it.
  Kt::ManualClock clock_;
  CONT_DEF_PREMIUM_SERVICE services_;
  CONT_DEF_PREMIUM_TYPE types_;
};

TEST_F(PremiumServiceTest, KindsByTypeIdAndTheirValues) {
  // 17 is a gap inside the range 1 to 18; the other three lie outside it.
  for (int32_t id : {17, 0, 19, -1}) EXPECT_EQ(CreatePremiumServiceType(id), nullptr) << id;
  EXPECT_NE(dynamic_cast<S_PST_VIP_ChatDisplay*>(CreatePremiumServiceType(18).get()), nullptr);
  EXPECT_NE(dynamic_cast<S_PST_JS2_MaxBless*>(CreatePremiumServiceType(11).get()), nullptr);

  // Value type 3 is no kind's: every stored value stays 0.
  for (int32_t id = 1; id <= 18; ++id) {
    SPremiumServiceTypePtr kind = CreatePremiumServiceType(id);
    if (kind == nullptr) continue;
    // Ten calls, as many as the value pairs a type row can hold.
    for (int i = 0; i < 10; ++i) kind->SetValue(3, 77);
    if (auto* rate = dynamic_cast<S_PST_AddExperience*>(kind.get())) EXPECT_EQ(rate->Rate, 0);
    if (auto* value = dynamic_cast<S_PST_JS1_MaxExhaustion*>(kind.get())) EXPECT_EQ(value->Value, 0);
    if (auto* safes = dynamic_cast<S_PST_ShareRentalSafeExpand*>(kind.get())) EXPECT_EQ(safes->MaxCount, 0);
  }
  S_PST_ApplyEffect effects;
  // Four pairs go in and two effects come out, in the order set: the value 0 is dropped, and value
  // type 20 stores nothing although 19 does.
  for (const auto& [valueType, value] : {std::pair{10, 501}, {11, 0}, {19, 777}, {20, 9}})
    effects.SetValue(valueType, value);
  EXPECT_EQ(effects.Effects, (std::vector<int32_t>{501, 777}));
  S_PST_ShareRentalSafeExpand safes;
  safes.SetValue(4, 260);
  // The count is stored in 8 bits, so 260 becomes 260 - 256 = 4.
  EXPECT_EQ(safes.MaxCount, 4);
  EXPECT_TRUE(safes.HasPlayerData());
  EXPECT_FALSE(S_PST_GiftItem().IsCustomData());
}

TEST_F(PremiumServiceTest, DefinitionsAndGrants) {
  const SPremiumServiceDef* def = Defs().GetDef(4);
  ASSERT_NE(def, nullptr);
  EXPECT_EQ(def->Grade, 3);
  EXPECT_EQ(def->Name, L"Service 4");
  // Three type rows make two kinds, since rows 13 and 14 are both of kind 1 and Services is keyed
  // by the kind.
  ASSERT_EQ(def->Services.size(), 2u);
  EXPECT_EQ(dynamic_cast<S_PST_AddExperience&>(*def->Services.at(1)).Rate, 150);  // the first row of kind 1
  EXPECT_EQ(def->Services.at(1)->Param, 9);
  EXPECT_EQ(Defs().GetDef(3)->Services.size(), 2u);  // type row 99 is missing

  Kt::TimeStamp start;
  Kt::TimeStamp end;
  CONT_PREMIUM_SERVICE_TYPE shared;
  CONT_PREMIUM_SERVICE_TYPE custom;
  ASSERT_TRUE(Defs().GetPremiumService(4, start, end, shared, custom));
  EXPECT_EQ(start, end);  // 0 days
  // Kinds without player data are shared: the record gets the definition's own object, so a change
  // to that object would reach its holders.
  EXPECT_EQ(shared.at(5), def->Services.at(5));
  ASSERT_TRUE(Defs().GetPremiumService(3, start, end, shared, custom));
  // 30 days from March 5: 26 bring it to March 31, and the other 4 to April 4.
  EXPECT_EQ(+end.year, 2024);
  EXPECT_EQ(+end.month, 4);
  EXPECT_EQ(+end.day, 4);
  EXPECT_NE(custom.at(6), Defs().GetDef(3)->Services.at(6));  // a clone of the player's own
  EXPECT_FALSE(Defs().GetPremiumService(5, start, end, shared, custom));

  // A rebuild empties nothing: a service the tables no longer hold stays,
  // a held one keeps its fields and kinds, and a new kind is added to it.
  services_.erase(2);
  // The new row asks for 7 days and for kinds 6 and 1. Kind 6 is already held, so only kind 1
  // joins 6 and 7, which makes three, and the 30 days stay.
  services_[1] = PremiumServiceRowOf(3, 7, {11, 13});
  ASSERT_TRUE(Defs().Build(services_, types_));
  ASSERT_NE(Defs().GetDef(4), nullptr);
  EXPECT_EQ(Defs().GetDef(4)->Services.size(), 2u);
  const SPremiumServiceDef* held = Defs().GetDef(3);
  EXPECT_EQ(held->UseDays, 30);
  ASSERT_EQ(held->Services.size(), 3u);
  EXPECT_EQ(dynamic_cast<S_PST_AddExperience&>(*held->Services.at(1)).Rate, 150);
}

// Kinds 6 {16, 17} and 7 {10: 2024-02-29 00:00}, service 3, both dates
// 2024-02-28 12:00.
const char kPremiumRecord[] =
    "28 00 00 00"
    "  06 00 00 00 0c 00 00 00  02 00 00 00 10 00 00 00 11 00 00 00"
    "  07 00 00 00 0c 00 00 00  01 00 00 00 0a 00 00 00 98 74 00 00"
    "03 00 00 00"
    "e8 07 02 00 1c 00 0c 00 00 00 00 00 00 00 00 00"
    "e8 07 02 00 1c 00 0c 00 00 00 00 00 00 00 00 00";

TEST_F(PremiumServiceTest, TheRecordTravelsWhole) {
  const vtest::Bytes bytes = vtest::HexBytes(kPremiumRecord);
  // 4 bytes of block length, 40 of kinds (each an 8-byte head and 12 bytes of data), 4 of service
  // number and two dates of 16.
  ASSERT_EQ(bytes.size(), 80u);
  QdPremiumService record;
  Kt::Stream in = PremiumStreamOf(bytes);
  ASSERT_TRUE(record.ReadFromPacket(in));
  EXPECT_EQ(record.GetServiceNo(), 3);
  EXPECT_EQ(+record.GetEndDate().day, 28);
  const auto* safes = record.GetCustomService<S_PST_ShareRentalSafeExpand>();
  ASSERT_NE(safes, nullptr);
  EXPECT_EQ(safes->Opened, (std::set<int32_t>{16, 17}));
  // The packet carries only the set; the count of 2 comes from type row 11 of the definition.
  EXPECT_EQ(safes->MaxCount, 2);
  int32_t time = 0;
  ASSERT_TRUE(record.GetService<S_PST_QuestOnceMore>()->GetTime(10, time));
  EXPECT_EQ(time, 0x7498);
  Kt::Stream out;
  record.WriteToPacket(out);
  EXPECT_EQ(PremiumBytesOf(out), bytes);

  // A copy owns its player data.
  QdPremiumService copy = record;
  // Clearing the copy's set must not reach the original, so copying a record has to clone the
  // custom kinds instead of sharing their pointers.
  copy.GetCustomService<S_PST_ShareRentalSafeExpand>()->Opened.clear();
  EXPECT_EQ(record.GetCustomService<S_PST_ShareRentalSafeExpand>()->Opened.size(), 2u);
}

TEST_F(PremiumServiceTest, EachKindReadsFromTheRecordStream) {
  // Kind 6 says 16 bytes but its set takes 12: the next type id follows
  // those 12, the length is not used to re-align; an unknown kind 9 is
  // skipped by its length, and a last length beyond the bytes left ends at
  // the end.
  const vtest::Bytes block = vtest::HexBytes(
      "06 00 00 00 10 00 00 00  02 00 00 00 10 00 00 00 11 00 00 00"
      "07 00 00 00 0c 00 00 00  01 00 00 00 0b 00 00 00 98 74 00 00"
      "09 00 00 00 02 00 00 00  ab cd"
      "0a 00 00 00 ff 00 00 00  01 00");
  QdPremiumService record;
  Kt::Stream custom = PremiumStreamOf(block);
  // Service 3 brings kinds 6 and 7 first, and the block then fills them; data for a kind the
  // service lacks has nowhere to go.
  ASSERT_EQ(record.Set(3, custom), 0);
  int32_t time = 0;
  ASSERT_TRUE(record.GetCustomService<S_PST_QuestOnceMore>()->GetTime(11, time));
  EXPECT_EQ(time, 0x7498);
  EXPECT_EQ(record.GetCustomService<S_PST_ShareRentalSafeExpand>()->Opened.size(), 2u);

  // An empty quest map writes its type and length 0, and reading that keeps
  // the map as it is.
  QdPremiumService empty;
  // An empty stream is enough for Set: the kinds come from the definition and simply hold no
  // player data yet.
  Kt::Stream none;
  ASSERT_EQ(empty.Set(3, none), 0);
  empty.GetCustomService<S_PST_ShareRentalSafeExpand>()->Opened = {16};
  Kt::Stream written;
  empty.WriteCustomData(written);
  // Length 8 for kind 6 is the count and one number.
  EXPECT_EQ(PremiumBytesOf(written), vtest::HexBytes("06 00 00 00 08 00 00 00 01 00 00 00 10 00 00 00"
                                                     "07 00 00 00 00 00 00 00"));
  // A default time still makes an entry. GetTime would answer false for it, so the size of the map
  // is what shows that it was kept.
  empty.GetCustomService<S_PST_QuestOnceMore>()->SetTime(10, Kt::PackedTime());
  empty.ReadCustomData(written);
  EXPECT_EQ(empty.GetCustomService<S_PST_QuestOnceMore>()->UseTime.size(), 1u);
}

TEST_F(PremiumServiceTest, ServicesAddTheirKindsAndUnknownOnesKeepTheirNumber) {
  QdPremiumService record;
  Kt::Stream none;
  ASSERT_EQ(record.Set(3, none), 0);
  EXPECT_TRUE(record.IsPremium(true));
  ASSERT_EQ(record.Set(4, none), 0);
  EXPECT_NE(record.GetService<S_PST_ShareRentalSafeExpand>(), nullptr) << "Set adds to the kinds held";
  record.Clear();
  ASSERT_EQ(record.Set(4, none), 0);
  EXPECT_EQ(record.GetService<S_PST_ShareRentalSafeExpand>(), nullptr) << "cleared first, service 3's kinds are gone";
  int32_t rate = 0;
  ASSERT_TRUE(record.GetStoreSellPremiumRate(rate));
  EXPECT_EQ(rate, 300);
  // An unknown service is refused and the record stays with service 4.
  EXPECT_EQ(record.Set(5, none), -1);
  EXPECT_EQ(record.GetServiceNo(), 4);
  // This overload takes the owner as well, and a null owner is refused even though service 3
  // exists.
  EXPECT_EQ(record.Set(3, nullptr, none), -1);

  // Service 99 has no definition: it round-trips, without kinds; the
  // server says the player holds it, so it counts as premium.
  vtest::Bytes bytes = vtest::HexBytes(kPremiumRecord);
  // Byte 44 is the low byte of the service number, after the 4 bytes of length and the 40 of
  // kinds.
  bytes[44] = 99;
  Kt::Stream in = PremiumStreamOf(bytes);
  ASSERT_TRUE(record.ReadFromPacket(in));
  EXPECT_EQ(record.GetServiceNo(), 99);
  EXPECT_TRUE(record.IsPremium(false));
  // The record held service 4 before the read, so the read has to drop the old kinds and not just
  // add none.
  EXPECT_TRUE(record.GetCustomServices().empty() && record.GetSharedServices().empty());
  Kt::Stream out;
  record.WriteToPacket(out);
  // Without kinds the block length is 0; the number 99 (0x63) and both dates come back unchanged.
  EXPECT_EQ(PremiumBytesOf(out), vtest::HexBytes("00 00 00 00 63 00 00 00"
                                                 "e8 07 02 00 1c 00 0c 00 00 00 00 00 00 00 00 00"
                                                 "e8 07 02 00 1c 00 0c 00 00 00 00 00 00 00 00 00"));
}

TEST_F(PremiumServiceTest, EndDatesOnTheGameClock) {
  QdPremiumService record;
  Kt::Stream none;
  ASSERT_EQ(record.Set(3, none), 0);
  EXPECT_EQ(record.GetRemainSec(), 30 * 86400);

  // Ended yesterday: still premium without the check, not with it.
  record.SetEndDate(Kt::TimeStamp(win32::SYSTEMTIME{2024, 3, 0, 4, 23, 59, 0, 0}));
  EXPECT_TRUE(record.IsPremium(false));
  EXPECT_FALSE(record.IsPremium(true));
  EXPECT_EQ(record.GetRemainSec(), 0);
  // With the end in the past the extension counts from now, not from the old end: 60 minutes leave
  // exactly 3600 seconds.
  record.ExtendEndDate(60);
  EXPECT_EQ(record.GetRemainSec(), 3600);

  // Ends tomorrow: an hour on top of that.
  record.SetEndDate(Kt::TimeStamp(win32::SYSTEMTIME{2024, 3, 0, 6, 23, 59, 0, 0}));
  record.ExtendEndDate(60);
  // March 6 23:59 plus 60 minutes is March 7 00:59.
  EXPECT_EQ(+record.GetEndDate().day, 7);
  EXPECT_EQ(+record.GetEndDate().hour, 0);
  EXPECT_EQ(+record.GetEndDate().minute, 59);

  // Month 13 and day 40 make no real date; the remaining time is then 0.
  Kt::TimeStamp bad;
  bad.year = 2024;
  bad.month = 13;
  bad.day = 40;
  record.SetEndDate(bad);
  EXPECT_EQ(record.GetRemainSec(), 0);
}

TEST_F(PremiumServiceTest, QuestsOnceMoreADay) {
  S_PST_QuestOnceMore quests;
  EXPECT_TRUE(quests.IsUsable(10));
  EXPECT_FALSE(quests.IsUsable(12));
  quests.SetUsed(10);  // at 23:59: usable again after midnight
  int32_t time = 0;
  ASSERT_TRUE(quests.GetTime(10, time));
  // The number is 24 + (3 << 6) + (6 << 10): the year past 2000, the month and the day, with
  // nothing added for midnight.
  EXPECT_EQ(time, 0x18D8);  // 2024-03-06 00:00:00
  EXPECT_FALSE(quests.IsUsable(10));
  // Each quest type has its own entry, so using 10 leaves 11 free.
  EXPECT_TRUE(quests.IsUsable(11));
  clock_.Advance(60 * 1000);  // 00:00:00, not yet later than the stored time
  EXPECT_FALSE(quests.IsUsable(10));
  clock_.Advance(1000);
  EXPECT_TRUE(quests.IsUsable(10));
  EXPECT_FALSE(quests.GetTime(11, time));
  Kt::PackedTime reset;
  EXPECT_TRUE(quests.GetResetTime(10, reset));

  Kt::Stream nothing;
  quests.UseTime.clear();
  quests.WriteToPacket(nothing);
  EXPECT_EQ(nothing.WrPos(), 0u);
}

// A player holds its premium record.
class PremiumUnit : public BaseUnit {
 public:
  // The override lets code that is handed only the unit reach a record the test fills itself.
  const QdPremiumService* GetPremiumService() const override { return &record; }
  QdPremiumService record;
};

TEST_F(PremiumServiceTest, SharedRentalSafesFollowTheOwnersInventory) {
  PremiumUnit unit;
  QdInventory& inventory = *unit.GetInven();
  const int64_t now = Kt::TSingleton<QdGameClock>::Instance().GetLocalTimeIn(10000000);
  inventory.SetRentalExpire(16, now + 3600);  // open
  inventory.SetRentalExpire(17, now + 3600);
  inventory.SetRentalExpire(18, now - 3600);  // closed
  inventory.SetRentalExpire(19, now - 3600);

  S_PST_ShareRentalSafeExpand safes;
  safes.MaxCount = 2;
  EXPECT_EQ(safes.CheckOwner(nullptr), 1);
  ASSERT_EQ(safes.Apply(&unit), 0);
  // 16 and 17 are open and passed over; 18 and 19 are closed and just fill the count of 2.
  EXPECT_EQ(safes.Opened, (std::set<int32_t>{18, 19}));
  // Granted safes that opened meanwhile, and numbers of no container, go.
  safes.Opened = {16, 19, 300};
  safes.MaxCount = 1;
  ASSERT_EQ(safes.CheckOwner(&unit), 0);
  // 19 is still closed and kept, which uses up the count of 1, so 18 is not granted although it is
  // closed too.
  EXPECT_EQ(safes.Opened, (std::set<int32_t>{19}));

  Kt::Stream none;
  // Setting the service with an owner grants the safes at once: type row 11 allows 2, so 18 and 19
  // are held.
  ASSERT_EQ(unit.record.Set(3, &unit, none), 0);
  EXPECT_TRUE(IsPremiumShareRentalSafe(18, &unit));
  EXPECT_FALSE(IsPremiumShareRentalSafe(16, &unit));
  // 15 and 20 are the neighbours just outside the share safes.
  EXPECT_FALSE(IsPremiumShareRentalSafe(15, &unit));
  EXPECT_FALSE(IsPremiumShareRentalSafe(20, &unit));
  EXPECT_FALSE(IsPremiumShareRentalSafe(18, nullptr));
}

}  // namespace

TEST(GetRateValueTest, ShareInTenThousandthsTruncatedTowardZero) {
  struct Case {
    int32_t value, rate, share;
  };
  // The share is value x rate / 10000: -1000 x 333 gives -33.3, cut to -33, and 999 x 1 gives
  // 0.0999, cut to 0.
  const Case cases[] = {
      {1000, 500, 50},       {-1000, 333, -33}, {999, 1, 0},       {20000, -2500, -5000},
      {2000000000, 10000, 2000000000},  // the product passes 32 bits on the way
      {1000, 0, 0},          {-9, 1000, 0},     // -0.9 becomes 0
      {2000000000, 30000, static_cast<int32_t>(6000000000 - 4294967296)},  // low 32 bits kept
  };
  for (const Case& c : cases) EXPECT_EQ(GetRateValue(c.value, c.rate), c.share) << c.value << " x " << c.rate;
}

TEST_F(PremiumServiceTest, TheStoreSellKindIsFoundByItsTypeNumber) {
  QdPremiumService record;
  EXPECT_EQ(record.GetStoreSellPremium(), nullptr);  // no kinds
  Kt::Stream none;
  ASSERT_EQ(record.Set(4, none), 0);
  ASSERT_NE(record.GetStoreSellPremium(), nullptr);
  EXPECT_EQ(record.GetStoreSellPremium()->Rate, 300);

  // Type number 5 filed with another kind answers null, and nothing else is
  // searched for it.
  auto* def = const_cast<SPremiumServiceDef*>(Defs().GetDef(4));
  // A kind 1 object is filed under number 5. The definition itself is changed because Set takes
  // its kinds from there; the fixture empties the manager after the test.
  def->Services[5] = CreatePremiumServiceType(1);
  // Set adds to the kinds already held, so the proper kind 5 must go before the changed definition
  // is taken over.
  record.Clear();
  ASSERT_EQ(record.Set(4, none), 0);
  EXPECT_EQ(record.GetStoreSellPremium(), nullptr);
  int32_t rate = 7;
  EXPECT_FALSE(record.GetStoreSellPremiumRate(rate));
}
