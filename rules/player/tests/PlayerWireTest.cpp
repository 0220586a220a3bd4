/*
 * Checks how a player is written to a byte stream and read back. Several tests fill a player
 * through one helper, write it under a flag word and read the bytes into a fresh player; others
 * start from a stored fixture or change the written bytes first. The low byte of the flag word
 * picks the form: 1 and 33 give the own form, 2 the public one, while 5 and 0x25 leave just a head
 * and a tail. The size helpers count the bytes of exactly what the fill helper sets, so the two
 * must be changed together.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "rules/player/QdPlayer.h"
#include "rules/player/tests/PlayerTestSupport.h"

namespace {

using playertest::GuidOf;
using playertest::PlayerTest;

class PlayerWire : public PlayerTest {};

vtest::Bytes WrittenPlayer(QdPlayer& player, uint16_t flags) {
  Kt::Stream stream;
  player.WriteToPacket(stream, flags);
  return WrittenBytes(stream);
}

size_t Measured(const std::function<void(Kt::Stream&)>& write) {
  // The stream starts empty, so its write position afterwards is the number of bytes that the
  // callback wrote.
  Kt::Stream stream;
  write(stream);
  return stream.WrPos();
}

// A player with something in most of its record.
void FillWirePlayer(QdPlayer& player) {
  // The GUID seeds in this function all differ, so a reader that mixes up two GUID fields fails a
  // comparison instead of passing by chance.
  player.SetID(GuidOf(0x10));
  player.SetNetModule(GuidOf(0x20), SERVER_IDENTITY{1, 2, 3, 2});
  player.SetClassOrLevelRaw(2, 1);
  player.SetClassOrLevelRaw(1, 2);
  player.SetName(L"Bob");
  player.SetPos(POINT3(1.0f, 2.0f, 3.0f));
  player.SetTitle(L"Hero");
  player.SetPartyGuid(GuidOf(0x30));
  player.SetExpeditionGuid(GuidOf(0x31));
  player.SetLinkGuid(GuidOf(0x32));
  // 70000 does not fit in 16 bits, so a narrowed second part would not survive the round trip.
  player.SetHomeAddress(SHomeAddr{3, 70000});
  player.SetVendorTitle(L"Shop");
  // The abilities travel by different routes. 61500 goes in the resend list, 101 goes with the
  // pools, 567 is carried by the full own form, and 262 sits in the tail that every tested form
  // has. The reader's checks rely on this spread.
  player.SetAbil(3, 2, false, false);
  player.SetAbil(999, 77, false, false);
  player.SetAbil(61500, 5, false, false);
  player.SetAbil(65101, 6, false, false);
  player.SetAbil(101, 150, false, false);
  player.SetAbil(105, 90, false, false);
  player.SetAbil64(262, 1000, false, false);
  // Larger than 32 bits can hold (4294967295), so the value comes back whole only if all 64 bits
  // are carried.
  player.SetAbil64(567, 12345678901LL, false, false);
  player.SetBonusAbil({{7, 3}});
  player.AddTextFlag(L"flag", 4);
  player.RaiseIntMapValue(5, 50);
  player.PushRecentId(1);
  player.AddGuidRecord(GuidOf(0x40), SPlayerGuidRecord{L"rec", 9, POINT3(4.0f, 5.0f, 6.0f)});
  player.GetAchievements().SetComplete(3);
  player.SetMoveState(11, 0);
}

// The bytes of the own form, worked out from its fields and the measured
// sizes of the records it carries.
size_t OwnFormSize(QdPlayer& p, uint16_t flags) {
  const bool full = !(flags & QdPlayer::kFlagShort);
  // The fixed start is 12 + 527 = 539 bytes in the full form and 12 + 1 = 13 in the short one,
  // which leaves out the base record.
  size_t size = 12 + (full ? 16 + 491 + 3 + 16 + 1 : 1);
  // Nested records are measured by writing them alone with the same flags. The sum therefore tests
  // the player's own fields and stays right when a nested record changes its layout.
  size += Measured([&](Kt::Stream& s) { p.GetInven()->WriteToPacket(s, flags); });
  size += 16 + 50 + 1 + 1 + 12 * 4;
  size += Measured([&](Kt::Stream& s) { p.GetQuickSlot().WriteToPacket(s); });
  size += Measured([&](Kt::Stream& s) { p.GetSkill().WriteToPacket(s, flags); });
  size += Measured([&](Kt::Stream& s) { p.GetPremiumServices().WriteToPacket(s); });
  if (full) {
    size += Measured([&](Kt::Stream& s) { p.GetAchievements().WriteToPacket(s); });
    // The resend list is a 4-byte count and then 6 bytes an entry, a 16-bit ability type and a
    // 32-bit value.
    size += 4 + 6 * p.GetChangedAbil().size() + 20;
    size += Measured([&](Kt::Stream& s) { p.GetMyQuest()->WriteToPacket(s); });
    // The bracket with 2 * 3 is the one GUID record: GUID 16, text "rec" 4 + 2 * 3, number 4,
    // position 12, together 42 bytes. A text costs 4 bytes and 2 more for each character, so a
    // longer string in the fill helper changes this sum.
    size += 32 + 8 + 4 + (16 + 4 + 2 * 3 + 4 + 12) + 1 + (4 + 6 + 4) + 141;
  }
  size += Measured([&](Kt::Stream& s) { p.GetMySkill().WriteToPacket(flags, s); });
  size += 4 + (4 + 2 * 4) + 48 + 1 + 16 + 29 + 60 + 6 + 1 + 1 + 4 + (1 + 4 + 2 * 4 + 16);
  size += Measured([&](Kt::Stream& s) { p.GetJobSkill().WriteToPacket(s); });
  size += 4 + 32 + 2 + 8 + 5 + 18 + (4 + 4 + 2 * 4 + 1) + (4 + 8);
  if (!(flags & QdPlayer::kFlagNoPools)) size += 8;
  return size;
}

size_t PublicFormSize(QdPlayer& p) {
  // The bracket 4 + 2 * 3 = 10 is the name "Bob" as a counted text.
  size_t size = 80 + 1 + (4 + 2 * 3) + 13 + 12 + 28 + 1 + 4 + 4 + 4 + 4 + 4 + 1;
  // Other players get containers 7 and 11, not the whole inventory that the own form writes.
  size += Measured([&](Kt::Stream& s) {
    p.GetInven()->WriteContainerToPacket(7, s);
    p.GetInven()->WriteContainerToPacket(11, s);
  });
  size += 16 + (4 + 6 + 4) + 8 + (1 + 4 + 2 * 4 + 16) + 1 + 4 + 32 + 15 + 18 + (4 + 8);
  return size;
}

size_t HeadAndTailSize(QdPlayer& p, uint16_t flags) {
  // The qualified call reaches the base class part alone. An unqualified one would run the
  // player's own writer and count the whole record, form included.
  const size_t unit = Measured([&](Kt::Stream& s) { p.QdControlUnit::WriteToPacket(s, flags); });
  // The last three terms are the tail's end in stream order: the GUID at 84 (16), ability 262 (8)
  // and the link GUID (16). The test of the cut record counts its missing bytes back from there.
  size_t size = unit + 8 + 16 + QdPlayerPlayTime::kWireSize + 4 + 6 + 16 + 8 + 16;
  if (flags & QdPlayer::kFlagIndexGuid) size += 20;
  if (flags & QdPlayer::kFlagByte161) size += 1;
  const uint8_t form = flags & 0xFF;
  // The mission report goes out only when three things hold: form 1 or 33, not short, and the
  // mission flag set. It brings 8 bytes beyond its own size.
  if ((form == 1 || form == 33) && !(flags & QdPlayer::kFlagShort) && (flags & QdPlayer::kFlagMission)) {
    size += Measured([&](Kt::Stream& s) { p.GetMissionReport().WriteToPacket(s); }) + 8;
  }
  return size;
}

TEST_F(PlayerWire, RecordsRoundTripInEveryForm) {
  const struct {
    uint16_t flags;
    bool own;
    bool isPublic;
  } forms[] = {{1, true, false},      {33, true, false},     {2, false, true},       {5, false, false},
               {0x1001, true, false}, {0x201, true, false},  {0x8001, true, false},  {0x0101, true, false}};
  for (const auto& form : forms) {
    SCOPED_TRACE(form.flags);
    QdPlayer source;
    FillWirePlayer(source);
    const vtest::Bytes bytes = WrittenPlayer(source, form.flags);
    size_t expected = HeadAndTailSize(source, form.flags);
    if (form.own) expected += OwnFormSize(source, form.flags);
    if (form.isPublic) expected += PublicFormSize(source);
    // The length is compared before anything is read, so a writer that adds or drops a field is
    // told apart from a reader that misplaces one.
    EXPECT_EQ(bytes.size(), expected);

    QdPlayer read;
    Kt::Stream stream = StreamOf(bytes);
    EXPECT_EQ(read.ReadFromPacket(stream), form.flags);
    // Nothing may be left over: the reader has to take exactly the bytes that the writer produced.
    EXPECT_EQ(stream.RemainSize(), 0u);
    // These values lie outside the forms, so they must arrive under flag word 5 as well, which
    // carries neither form.
    EXPECT_EQ(read.GetLinkGuid(), GuidOf(0x32));
    EXPECT_EQ(read.GetHomeAddress(), (SHomeAddr{3, 70000}));
    EXPECT_EQ(read.GetAbil64(262), 1000);
    EXPECT_EQ(read.GetNetModule().GetIdentity(), (SERVER_IDENTITY{1, 2, 3, 2}));
    if (!form.own && !form.isPublic) continue;
    const bool full = form.isPublic || !(form.flags & QdPlayer::kFlagShort);
    EXPECT_EQ(read.GetAbil(2), full ? 1 : 0) << "the short form carries no base record";
    EXPECT_EQ(read.GetAbil(1), full ? 2 : 0);
    EXPECT_EQ(read.GetAbil(7), full ? 3 : 0) << "the bonus abilities";
    EXPECT_EQ(read.GetAbil(65101), 6);
    EXPECT_EQ(read.GetExpeditionGuid(), GuidOf(0x31));
    EXPECT_EQ(read.GetIntMapValue(5), 50);
    EXPECT_EQ(read.GetVendorTitle(), L"Shop");
    if (form.isPublic) {
      EXPECT_EQ(read.GetName(), L"Bob");
      EXPECT_EQ(read.GetMemberGuid(), GuidOf(0x20));
      EXPECT_EQ(read.GetMoveState(), 11);
      EXPECT_EQ(read.GetAbil(101), 150);
      continue;
    }
    EXPECT_EQ(read.GetTitle(), L"Hero");
    EXPECT_EQ(read.GetAbil(999), 77);
    EXPECT_EQ(read.GetMemberGuid(), full ? GuidOf(0x20) : Kt::GUID());
    EXPECT_EQ(read.GetAbil64(567), full ? 12345678901LL : 0);
    EXPECT_EQ(read.GetAchievements().IsComplete(3), full);
    EXPECT_EQ(read.GetAbil(61500), full ? 5 : 0) << "the abilities to resend";
    // One flag governs both abilities. The fill helper sets 101 but not 3701, yet the reader ends
    // with 150 in each when the pools are sent and with 0 in each when they are not.
    EXPECT_EQ(read.GetAbil(101), form.flags & QdPlayer::kFlagNoPools ? 0 : 150);
    EXPECT_EQ(read.GetAbil(3701), form.flags & QdPlayer::kFlagNoPools ? 0 : 150);
  }
}

TEST_F(PlayerWire, HeadAndTailMatchTheirBytes) {
  const vtest::Bytes fixture = vtest::Fixture("rules/player/tests/data/player_head_tail.hex");
  QdPlayer player;
  // Set before the read to show that a record without a form leaves the title alone. The low byte
  // of 0x8025 is 0x25, which selects neither the own nor the public form.
  player.SetTitle(L"kept");
  Kt::Stream stream = StreamOf(fixture);
  EXPECT_EQ(player.ReadFromPacket(stream), 0x8025);
  EXPECT_EQ(stream.RemainSize(), 0u);
  EXPECT_EQ(player.GetNetModule().GetIdentity(), (SERVER_IDENTITY{1, 5, 3, 2}));
  EXPECT_EQ(player.GetChannel(), 5);
  EXPECT_EQ(player.GetGuid2(), GuidOf(0xB0));
  EXPECT_EQ(player.GetPlayTimeBase(), 600);
  EXPECT_EQ(player.GetRate3(), 50);
  EXPECT_EQ(player.GetPlayerInfo().kIndexGuid, (SIndexGuid{42, GuidOf(0xC0)}));
  EXPECT_EQ(player.GetBasicInfo().byFlag161, 9);
  EXPECT_EQ(player.GetValueE(), 11);
  EXPECT_EQ(player.GetHomeAddress(), (SHomeAddr{3, 70000}));
  EXPECT_EQ(player.GetBasicInfo().kGuid84, GuidOf(0xD0));
  EXPECT_EQ(player.GetAbil64(262), 1000);
  EXPECT_EQ(player.GetLinkGuid(), GuidOf(0xE0));
  EXPECT_EQ(player.GetTitle(), L"kept") << "no form: the form's fields stay";
  // Writing the player back must give the fixture byte for byte, which also covers fields that
  // have no check above.
  EXPECT_EQ(WrittenPlayer(player, 0x8025), fixture);
}

// A field that cannot be read keeps its value, one read into a local is
// applied as 0, and the next field is read from where the stream stands;
// the record is finished all the same.
TEST_F(PlayerWire, ARecordCutShortReadsOnFromWhereTheStreamStands) {
  const vtest::Bytes fixture = vtest::Fixture("rules/player/tests/data/player_head_tail.hex");
  const struct {
    const char* what;
    size_t missing;  // bytes cut from the end
    Kt::GUID guid84;
    int64_t abil262;
    uint32_t left;
  } cases[] = {
      // Three bytes of ability 262 are there; the link GUID is not.
      {"inside ability 262", 16 + 5, GuidOf(0xD0), 0, 3},
      // Ten bytes of the GUID at 84: it stays, and ability 262 takes eight
      // of its bytes.
      {"inside the GUID at 84", 16 + 8 + 6, Kt::GUID(), static_cast<int64_t>(0xD7D6D5D4D3D2D1D0ull), 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    QdPlayer read;
    // The reader starts with values unlike the expected ones, so a 0 afterwards proves that the
    // field was overwritten and not merely left at its default.
    read.SetLinkGuid(GuidOf(0x90));
    read.SetAbil64(262, 77, false, false);
    read.SetNetModule(GuidOf(0x91), SERVER_IDENTITY{9, 9, 9, 9});
    Kt::Stream stream = StreamOf(vtest::Bytes(fixture.begin(), fixture.end() - static_cast<std::ptrdiff_t>(c.missing)));
    EXPECT_EQ(read.ReadFromPacket(stream), 0x8025);
    EXPECT_EQ(read.GetValueE(), 11) << "the fields before the cut";
    EXPECT_EQ(read.GetHomeAddress(), (SHomeAddr{3, 70000}));
    // In the second case 16 - 6 = 10 bytes of this GUID remain, too few to read it. Ability 262
    // then takes 8 of them, and the last 2 cannot make a link GUID.
    EXPECT_EQ(read.GetBasicInfo().kGuid84, c.guid84);
    EXPECT_EQ(read.GetAbil64(262), c.abil262);
    EXPECT_EQ(read.GetLinkGuid(), Kt::GUID()) << "read into a local: 0 when missing";
    EXPECT_EQ(read.GetNetModule().GetIdentity(), (SERVER_IDENTITY{1, 5, 3, 2})) << "the record is finished";
    EXPECT_EQ(read.GetMemberGuid(), Kt::GUID());
    EXPECT_EQ(stream.RemainSize(), c.left) << "nothing is read past the data";
  }
}

TEST_F(PlayerWire, AnOversizedResendListStopsTheRead) {
  QdPlayer source;
  FillWirePlayer(source);
  // This map value is written after the resend list, so its absence in the reader shows that
  // reading stopped at the list.
  source.RaiseIntMapValue(6, 60);
  const vtest::Bytes bytes = WrittenPlayer(source, 1);
  // The resend list: one entry, ability 61500 with the value 5.
  const vtest::Bytes list = vtest::HexBytes("01 00 00 00 3c f0 05 00 00 00");
  // Ability 61500 is 0xF03C, which gives the bytes 3c f0. Searching for count and entry together
  // finds the list without a fixed offset that other fields could shift.
  const auto at = std::search(bytes.begin(), bytes.end(), list.begin(), list.end());
  ASSERT_NE(at, bytes.end());
  // Past the bytes left; one over the 4,001 abilities that are ever resent,
  // with bytes enough behind it.
  const struct {
    const char* count;
    size_t padding;
  } cases[] = {{"ff ff ff ff", 0}, {"a2 0f 00 00", 4002 * 6}};
  for (const auto& c : cases) {
    vtest::Bytes changed = bytes;
    const vtest::Bytes countBytes = vtest::HexBytes(c.count);
    // Just the 4 count bytes are replaced. The entry behind them stays intact, so ability 61500
    // would be set if the reader accepted the count.
    std::copy(countBytes.begin(), countBytes.end(), changed.begin() + (at - bytes.begin()));
    changed.resize(changed.size() + c.padding, 0);
    QdPlayer read;
    Kt::Stream stream = StreamOf(changed);
    read.ReadFromPacket(stream);
    EXPECT_EQ(read.GetAbil(61500), 0) << c.count;
    EXPECT_EQ(read.GetIntMapValue(6), 0) << c.count << ": nothing after the list is applied";
  }
}

TEST_F(PlayerWire, TheExpectedMacroAnswerIsNeverSent) {
  QdPlayer source;
  uint16_t code = 0;
  int32_t answer = 0;
  source.StartMacroCheck(code, answer);
  // The source must really hold an answer, otherwise the 0 found in the reader would prove
  // nothing.
  ASSERT_NE(source.GetMacroCheck().GetAnswer(), 0);
  Kt::Stream stream = StreamOf(WrittenPlayer(source, 1));
  QdPlayer read;
  read.ReadFromPacket(stream);
  EXPECT_TRUE(read.GetMacroCheck().IsAsking());
  EXPECT_EQ(read.GetMacroCheck().GetAnswer(), 0);
}

TEST_F(PlayerWire, APublicRecordRebuildsTheClassFromTheDefinitions) {
  QdPlayer source;
  FillWirePlayer(source);
  QdPlayer read;
  // The reader begins with a quest in progress, and the public record has to clear it.
  read.GetMyQuest()->AddIngQuest(5, 1);
  Kt::Stream stream = StreamOf(WrittenPlayer(source, 2));
  read.ReadFromPacket(stream);
  EXPECT_EQ(read.GetMyQuest()->GetIngQuestCount(), 0u);
  EXPECT_EQ(read.GetAbil(7001), 200) << "class 1 at level 2";
  EXPECT_EQ(read.GetState(), 4u);
}

// The map takes any number of records; the reader accepts one at most
// and so refuses a record of two.
TEST_F(PlayerWire, TwoGuidRecordsAreWrittenAndRefusedByTheReader) {
  QdPlayer one;
  FillWirePlayer(one);
  QdPlayer two;
  FillWirePlayer(two);
  ASSERT_TRUE(two.AddGuidRecord(GuidOf(0x41), SPlayerGuidRecord{L"ab", 3, POINT3()}));
  const auto oneBytes = WrittenPlayer(one, 1);
  const auto twoBytes = WrittenPlayer(two, 1);
  Kt::Stream entry;
  // The text takes 4 + 2 * 2 = 8 bytes, so the second record adds 16 + 8 + 4 + 12 = 40 bytes.
  entry.Push(std::wstring(L"ab"));
  // The second entry: GUID (16), the text, int32, three floats.
  EXPECT_EQ(twoBytes.size(), oneBytes.size() + 16 + entry.Size() + 4 + 12);
  Kt::Stream stream = StreamOf(twoBytes);
  QdPlayer read;
  read.ReadFromPacket(stream);
  SPlayerGuidRecord record;
  // The first record is missing too: a count of two turns down the whole list, not just the
  // surplus entry.
  EXPECT_FALSE(read.FindGuidRecord(GuidOf(0x40), record));
  EXPECT_FALSE(read.FindGuidRecord(GuidOf(0x41), record));
}

}  // namespace
