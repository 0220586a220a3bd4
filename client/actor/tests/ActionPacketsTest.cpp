/*
 * Pins the wire layout of the action, move and trigger packets. Builders are compared with bytes
 * written out by hand, which begin with the packet number; readers get bodies without that number
 * and must refuse ones cut short. The same unit GUID serves throughout, and ExampleRequest is the
 * base that the request tests compare or alter.
 */
#include "client/actor/ActionPackets.h"

#include <gtest/gtest.h>

#include "client/actor/MovePackets.h"
#include "client/actor/TriggerPackets.h"
#include "rules/units/tests/StreamOf.h"
#include "testing/Fixture.h"

namespace {

const char* const kUnitGuidText = "00112233-4455-6677-8899-AABBCCDDEEFF";
// The first three groups travel as little-endian numbers, so 00112233 becomes 33 22 11 00; the
// last eight bytes keep the order of the text.
const char* const kUnitGuidHex = "33 22 11 00 55 44 77 66 88 99 AA BB CC DD EE FF";

Kt::GUID UnitGuid() { return Kt::GUID(std::string(kUnitGuidText)); }

// The request for action 100001001 of the unit, one target, no extra data.
SActionRequest ExampleRequest() {
  // Path normal, action term and unit state are not set, so they appear as zeros in the expected
  // bytes.
  SActionRequest request;
  SActionHeader& header = request.kHeader;
  header.kGuid = UnitGuid();
  header.byEnable = 1;
  header.byDirection = 0x84;
  header.kMovingDir[0] = SActionHeader::Quantize(0.0f);
  // 1.0 times 120 is 120, the 78 in the expected bytes.
  header.kMovingDir[1] = SActionHeader::Quantize(1.0f);
  header.kMovingDir[2] = SActionHeader::Quantize(0.0f);
  header.kStartPos[0] = 10.0f;
  header.kStartPos[1] = 20.0f;
  header.kStartPos[2] = 5.0f;
  header.dwActionNo = 100001001;
  header.dwInstanceID = 5;
  header.byActionParam = 2;
  header.dwTimeStamp = 123456;
  request.dwSyncTime = 123450;
  request.kTargets.push_back({Kt::GUID(std::string("10000000-2000-3000-4000-500000000006")), 0});
  return request;
}

TEST(ActionRequestPacket, TheActionRequestByteForByte) {
  const vtest::Bytes expected = vtest::HexBytes(std::string(
      "36 33 "  // 13110
      ) + kUnitGuidHex + R"(
      01 84 00 78 00                                    # enable, direction, moving (0, 1, 0)
      00 00 20 41  00 00 A0 41  00 00 A0 40             # start (10, 20, 5)
      00 00  00 00 00 00                                # path normal, term
      E9 E4 F5 05  05 00 00 00  02  40 E2 01 00  00 00 00 00
      3A E2 01 00  00 00 00 00                          # synchronised time, find-target value
      01  00 00 00 10 00 20 00 30 40 00 50 00 00 00 00 06  00
      00                                                # no extra data
  )");
  // 2 for the packet number, 56 for the header, 8 for the two values after it, 1 for the target
  // count, 17 for the target and 1 for the extra-data flag. A miscounted literal stops the test
  // here, before the contents are compared.
  ASSERT_EQ(expected.size(), 85u);
  EXPECT_EQ(WrittenBytes(MakeActionRequest(ExampleRequest())), expected);
}

TEST(ActionRequestPacket, HiddenTargetsExtraDataAndLongTargetLists) {
  SActionRequest request = ExampleRequest();
  request.bTargetsHidden = true;
  request.writeExtra = [](Kt::Stream& packet) { packet.Push(uint16_t{0xBEEF}); };
  vtest::Bytes bytes = WrittenBytes(MakeActionRequest(request));
  ASSERT_EQ(bytes.size(), 2u + 56 + 8 + 1 + 1 + 2);
  // Offset 66 is 2 + 56 + 8, where the target count stands. With no targets the extra-data flag
  // follows at 67 and the low byte of 0xBEEF at 68.
  EXPECT_EQ(bytes[66], 0);  // no targets travel
  EXPECT_EQ(bytes[67], 1);
  EXPECT_EQ(bytes[68], 0xEF);

  request = ExampleRequest();
  request.kTargets.resize(300);
  bytes = WrittenBytes(MakeActionRequest(request));
  // The count is a single byte, in which 300 would wrap to 44. It is held at 255, and the size
  // below shows that just 255 entries of 17 bytes are written, so count and list agree.
  EXPECT_EQ(bytes[66], 255);
  EXPECT_EQ(bytes.size(), 2u + 56 + 8 + 1 + 255 * 17 + 1);
}

TEST(ActionRequestPacket, DirectionComponentsAreHeldToAByte) {
  // -0.7071 scales to about -84.85 and is cut to -84, not rounded to -85; 0.004 scales to 0.48 and
  // gives 0. 1.06 scales to 127.2 and is held at 127, and -2 stops at -127, not -128.
  const struct {
    float component;
    int8_t sent;
  } cases[] = {{1.0f, 120}, {-0.7071f, -84}, {1.06f, 127}, {1.1f, 127}, {-2.0f, -127}, {0.004f, 0}};
  for (const auto& c : cases) EXPECT_EQ(SActionHeader::Quantize(c.component), c.sent) << c.component;
}

TEST(ActionNotifyPacket, ANotificationWithoutResultsAndWithAnActionPacket) {
  const vtest::Bytes body = vtest::HexBytes(std::string(kUnitGuidHex) + R"(
      01 84                                             # enable, direction
      00 00 20 41  00 00 A0 41  00 00 A0 40             # start (10, 20, 5)
      C8 00 00 00  E9 E4 F5 05  05 00 00 00  02         # term 200, action, instance, parameter
      40 E2 01 00  13 00 00 00                          # time stamp, unit state 19
      07 00 00 00                                       # extra value
      00 00 80 3F  00 00 00 40  00 00 40 40             # unit position (1, 2, 3)
      00                                                # no results
      01  AA BB CC                                      # the action packet
  )");
  Kt::Stream packet = StreamOf(body);
  SActionNotify notify;
  ASSERT_TRUE(ReadActionNotify(packet, notify));
  // The header is packed and the test macros take references, so each field is copied into a
  // temporary first.
  EXPECT_EQ(Kt::GUID{notify.kHeader.kGuid}, UnitGuid());
  EXPECT_EQ(uint8_t{notify.kHeader.byDirection}, 0x84);
  EXPECT_EQ(float{notify.kHeader.kStartPos[2]}, 5.0f);
  EXPECT_EQ(int8_t{notify.kHeader.kMovingDir[1]}, 0);  // not on this wire
  EXPECT_EQ(uint32_t{notify.kHeader.dwActionTerm}, 200u);
  EXPECT_EQ(uint32_t{notify.kHeader.dwActionNo}, 100001001u);
  EXPECT_EQ(uint8_t{notify.kHeader.byActionParam}, 2);
  EXPECT_EQ(uint32_t{notify.kHeader.dwTimeStamp}, 123456u);
  EXPECT_EQ(uint32_t{notify.kHeader.dwUnitState}, 19u);
  EXPECT_EQ(notify.dwExtraValue, 7u);
  EXPECT_EQ(notify.kUnitPos, NiPoint3(1, 2, 3));
  EXPECT_EQ(notify.kResults.GetSize(), 0);
  ASSERT_TRUE(notify.bHasActionPacket);
  // The byte 01 before these three is the flag checked above and is not part of the action packet.
  EXPECT_EQ(notify.kActionPacket.Data(), (vtest::Bytes{0xAA, 0xBB, 0xCC}));

  // Every field is needed: a body cut anywhere is refused.
  for (size_t cut : {size_t{10}, size_t{50}, size_t{60}, size_t{67}, size_t{68}}) {
    // The cuts fall inside the GUID, one byte short of the 51-byte header, inside the unit
    // position, just before the result count and just before the action-packet flag.
    Kt::Stream shortPacket = StreamOf(vtest::Bytes(body.begin(), body.begin() + static_cast<long>(cut)));
    SActionNotify refused;
    EXPECT_FALSE(ReadActionNotify(shortPacket, refused)) << cut;
  }
}

TEST(MovePackets, DirectionUpdatesWallStuckAndPositionChanges) {
  SDirectionUpdate update;
  update.byDirection = 0x84;
  update.kMovingDir[1] = 120;
  update.dwTerm = 250;
  update.kPos = NiPoint3(10, 20, 30);
  // After the packet number come the direction, the three moving bytes with 120 as 78, two bytes
  // that stay zero here, the term 250 as FA and the position.
  EXPECT_EQ(WrittenBytes(MakeDirectionUpdate(update)),
            vtest::HexBytes("3C 33 84 00 78 00 00 00 FA 00 00 00 00 00 20 41 00 00 A0 41 00 00 F0 41"));
  // The height goes in as 55 and travels as 30 (F0 41), 25 lower. ActorPos below adds the same 25
  // back to a received height, 100 becoming 125.
  EXPECT_EQ(WrittenBytes(MakeWallStuckReport(false, NiPoint3(10, 20, 55))),
            vtest::HexBytes("F4 33 00 00 00 20 41 00 00 A0 41 00 00 F0 41"));

  Kt::Stream direction = StreamOf(vtest::HexBytes(std::string(kUnitGuidHex) +
                                                " 21  E8 03 00 00  00 00 20 41 00 00 A0 41 00 00 F0 41"));
  SDirectionNotify notify;
  // This body is 33 bytes: GUID 16, direction 1, term 4 and position 12. E8 03 is the term 1000.
  ASSERT_TRUE(ReadDirectionNotify(direction, notify));
  EXPECT_EQ(notify.kGuid, UnitGuid());
  EXPECT_EQ(notify.byDirection, 0x21);
  EXPECT_EQ(notify.dwTerm, 1000u);
  EXPECT_EQ(notify.kPos, NiPoint3(10, 20, 30));

  Kt::Stream moved = StreamOf(vtest::HexBytes(std::string("03 ") + kUnitGuidHex + " 00 00 C8 42 00 00 4A C2 00 00 C8 42"));
  SUnitPosChange change;
  // Here the kind comes before the GUID, and 1 + 16 + 12 make 29 bytes.
  ASSERT_TRUE(ReadUnitPosChange(moved, change));
  EXPECT_EQ(change.byKind, 3);
  EXPECT_EQ(change.kGuid, UnitGuid());
  EXPECT_EQ(change.kPos, NiPoint3(100.0f, -50.5f, 100.0f));
  EXPECT_EQ(change.ActorPos(), NiPoint3(100.0f, -50.5f, 125.0f));

  // Both short bodies, 32 and 28 bytes, lack just the last byte, so the length checks are tested
  // at their edge.
  Kt::Stream shortDirection = StreamOf(vtest::Bytes(32, 0));
  EXPECT_FALSE(ReadDirectionNotify(shortDirection, notify));
  Kt::Stream shortMove = StreamOf(vtest::Bytes(28, 0));
  EXPECT_FALSE(ReadUnitPosChange(shortMove, change));
}

TEST(TriggerPackets, TouchRequestAndShineStoneNotice) {
  // 8F 30 is 12431 in little-endian order, followed by kind 6, the GUID and the value 0.
  EXPECT_EQ(WrittenBytes(MakeTriggerRequest(kTriggerShineStone, UnitGuid(), 0)),
            vtest::HexBytes(std::string("8F 30 06 00 00 00 ") + kUnitGuidHex + " 00 00 00 00"));
  Kt::Stream notice = StreamOf(vtest::HexBytes(std::string(kUnitGuidHex) + " 15 CD 5B 07"));
  SShineStoneNotify stone;
  ASSERT_TRUE(ReadShineStoneNotify(notice, stone));
  EXPECT_EQ(stone.kGuid, UnitGuid());
  EXPECT_EQ(stone.iItemNo, 123456789);
  // One byte short of the 20 that the notice needs.
  Kt::Stream shortNotice = StreamOf(vtest::Bytes(19, 0));
  EXPECT_FALSE(ReadShineStoneNotify(shortNotice, stone));
}

}  // namespace
