#pragma once
// The mixers' world for tests: a player with bags and money, recipe and
// material items, making definitions read from hand-made table rows, the
// common-type mixer's window, a hand-set clock, and records of the packets
// sent, the message boxes and the sounds.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "client/net/ports/EPacketReceiver.h"
#include "client/net/tests/ReportLog.h"
#include "client/script/QdTextLookup.h"
#include "client/world/actions/tests/PlayerPilotRegistry.h"
#include "rules/units/QdControlUnit.h"
#include "testing/Fixture.h"

class DefTables;
class QdBase_Item;

namespace XUI {
class CXUI_Wnd;
}

namespace mixtest {

class MixPlayerUnit : public QdControlUnit {
 public:
  EUnitType UnitType() const override { return UT_PLAYER; }
  bool ChangeClassLevel(const tagTypeValue&) override { return false; }
  bool SetLevelLimit(int16_t) override { return false; }
};

// One item: number, making number (5017), kind bits (5018), name number,
// custom type (5019) and card grade (5023).
struct SItem {
  int32_t iItemNo;
  int32_t iMakingNo = 0;
  int32_t iKindBits = 0;
  int32_t iNameNo = 0;
  int32_t iCustomType = 0;
  int32_t iGrade = 0;
};

// One making definition: its number and cost, the numbers of its material
// elements and count rows, and the result groups' rows (elements, counts).
struct SMaking {
  int32_t iMakingNo;
  int32_t iCost;
  int32_t iMaterialElementsNo;
  int32_t iMaterialCountNo;
  std::vector<std::pair<int32_t, int32_t>> kResults;
};

// The drop tables' rows: elements rows (ten item numbers) and count rows,
// the latter as their 24 raw bytes written out by hand.
struct SRows {
  std::vector<std::pair<int32_t, std::vector<int32_t>>> kElements;
  std::vector<std::pair<int32_t, const char*>> kCountBytes;
};

// An item definition of any abilities (at most ten): number, type mask,
// level (ability 2025), kind bits (ability 5005), name number, price and
// ability 5009 as the item row holds them.
struct SItemDefRow {
  int32_t iItemNo;
  int16_t sTypeMask;
  std::vector<std::pair<int32_t, int32_t>> kAbils;
  int16_t sLevel = 0;
  uint8_t byKindBits = 0;
  int32_t iNameNo = 0;
  int32_t iPrice = 0;
  int32_t iAbil5009 = 0;
};

class MixTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  void Define(const std::vector<SItem>& kItems, const std::vector<SMaking>& kMakings, const SRows& kRows,
              const std::vector<std::pair<int32_t, std::string>>& kNames = {});
  // Recipes 9001 (making 500, bits 0x180), 9002 (501, bit 0x100), 9003
  // (502, bit 0x80), 9004 (no making number), 9005 (503, bit 0x40) and the
  // card 9006 (504, bit 0x200, custom type 118), the cards 9008 (custom
  // type 118 of grade 5) and 9009 (custom type 7), the insurance item 9007
  // (custom type 119); materials 7001-7003, results 6001-6003.
  // 500 costs 1000 and asks 5 of 7002, 2 of the recipe and 3 of 7001; its
  // results are 6002 in group 0, then 6001 and 6003 (amount 0) in group 1.
  // The creator's recipe 9011 (505, bits 0x41) costs 300, asks 2 of 7001,
  // one each of 7002-7005 and 2 of itself, and shows 6003 (group 1 after
  // 6002); 9012 and 9013 are insurance items (113), 9014 a rate-up item
  // (62).
  // Every item's picture is cell 3 of resource 0.
  // 501 asks 5 of 7001 and has no result; 502 lists 7001 twice; 504 asks
  // one 9006 and one more 9006 and makes 6003.
  void DefineStandard();
  // More rows for the tables Define fills, given before they are read.
  virtual void AddTables(DefTables&) {}
  // Puts pieces of an item into a slot of the first bag.
  void Hold(int32_t iItemNo, uint16_t usCount, uint8_t bySlot);
  // Replaces the item definitions.
  static void DefineItemDefs(const std::vector<SItemDefRow>& kRows);
  // The item put into a slot of a bag kind, replacing what lay there; the
  // reference edits the item in the bag.
  QdBase_Item& PutItem(uint8_t byKind, uint8_t bySlot, int32_t iItemNo, uint16_t usCount = 1);
  void RemoveItem(uint8_t byKind, uint8_t bySlot);
  // A packet body written out in hex, handed to the receiver as the
  // dispatcher hands it.
  static void ReceiveBody(EPacketReceiver eReceiver, uint16_t usType, const std::string& kHex);
  static void SetNow(float fSeconds);
  // The script calls to "CommonMsgBoxByTextTable", "text/flag" each.
  static std::vector<std::string> MessageBoxes();

  MixPlayerUnit player;
  actiontest::PlayerPilot pilot;
  actiontest::PlayerRegistry registry;
  QdTextLookup texts;
  nettest::ReportLog report;
};

// The packets the network was asked to send, as bytes.
std::vector<vtest::Bytes>& SentPackets();

}  // namespace mixtest
