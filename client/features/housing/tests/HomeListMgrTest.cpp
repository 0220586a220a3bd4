// The house list as the program gets it: lists through the dispatcher, the
// town board's filters and view types, the side-job board's prices and
// order, paging, and bids.
#include <gtest/gtest.h>

#include "client/features/housing/HomeVisitRights.h"
#include "client/features/housing/QdHomeListMgr.h"
#include "client/features/housing/tests/HousingTestSupport.h"
#include "testing/Fixture.h"

namespace {

using housingtest::HouseBytes;
using housingtest::HouseList;
using housingtest::Zeros;

// Builds house records as hex text, feeds them to the house list manager and checks what the town
// board, the side-job board and single lookups then return. House and Hex16 make the records,
// ReadList hands a list straight to the manager, and Dispatch sends one by message number so that
// boxes and windows can be checked too. The manager is a singleton, so a filter or view set
// earlier in a test still shapes what its later steps read.
std::string Hex16(int value) {
  char out[8];
  std::snprintf(out, sizeof(out), "%02X %02X", value & 0xFF, value >> 8 & 0xFF);
  return out;
}

// The house number takes four bytes and Hex16 fills the lower two, which is enough for numbers up
// to 65535. The owner is a stranger, since the player's own houses carry the guid made from "11".
HouseBytes House(int town, int house) {
  HouseBytes bytes;
  bytes.town = Hex16(town);
  bytes.house = Hex16(house) + " 00 00";
  bytes.owner = partytest::GuidHex("22");
  return bytes;
}

class HomeListMgrTest : public housingtest::HousingTest {
 protected:
  static QdHomeListMgr& Houses() { return QdHomeListMgr::Instance(); }
  // The board's addresses as "town/house".
  static std::vector<std::string> BoardAddresses() {
    std::vector<std::string> out;
    // The board is keyed by address, so the texts come out by town and then by house, whatever
    // their order in the packet.
    for (const auto& [addr, house] : Houses().TownBoard()) {
      out.push_back(std::to_string(addr.Town) + "/" + std::to_string(addr.House));
    }
    return out;
  }
  // Returns ReadHouseList's own verdict. Dispatch cannot give that: it is true even for a list
  // that gets refused, as the first test shows.
  bool ReadList(const std::vector<HouseBytes>& houses) {
    Kt::Stream packet = friendtest::Packet(HouseList(houses, "05"));
    return Houses().ReadHouseList(packet);
  }
  void SetMyHome(uint16_t town, uint32_t house) {
    SHomeAddr addr;
    addr.Town = town;
    addr.House = house;
    me->unit.SetHomeAddress(addr);
  }
};

TEST_F(HomeListMgrTest, AListWhoseCountCannotFitReplacesNothingAndSaysSo) {
  ASSERT_TRUE(Dispatch(17222, HouseList({House(1, 1)}, "05")));
  // Two announced, one sent.
  ASSERT_TRUE(Dispatch(17222, "02 00 00 00 " + House(1, 2).Entry() + " 00"));
  // One box for two lists: the good list raises none, and the refused one leaves 1/1 on the board
  // instead of emptying it.
  EXPECT_EQ(Boxes(), "201502,1 ");
  EXPECT_EQ(BoardAddresses(), (std::vector<std::string>{"1/1"}));
  EXPECT_EQ(Board(), nullptr) << "no window opens";
}

TEST_F(HomeListMgrTest, AllTownsLeaveOutApartmentTownsButKeepTownsWithoutARow) {
  ASSERT_TRUE(ReadList({House(9, 1), House(5, 2), House(1, 3), House(2, 4), House(1, 1)}));
  // 9/1 is missing because town 9 is an apartment town, while 5/2 stays although SetTownBoardTown
  // refuses town 5 below.
  EXPECT_EQ(BoardAddresses(), (std::vector<std::string>{"1/1", "1/3", "2/4", "5/2"}));
  EXPECT_TRUE(Houses().SetTownBoardTown(1));
  EXPECT_EQ(BoardAddresses(), (std::vector<std::string>{"1/1", "1/3"}));
  for (int town : {9, 5, 3}) {
    EXPECT_FALSE(Houses().SetTownBoardTown(town)) << town;
    EXPECT_EQ(Houses().TownBoardTown(), 1);
  }
  EXPECT_EQ(Houses().GetTownCount(), 2);
  // Positions count from 0, so 1 is the second of the two towns. Position 2 is one past the end
  // and gives 0 instead of a town.
  EXPECT_EQ(Houses().GetTownNoAt(1), 2);
  EXPECT_EQ(Houses().GetTownNoAt(2), 0);
}

// Type 0 keeps every house, 1 those the player may enter, 2 those closed to the player, 3 the
// player's own house in auction and 4 other houses in auction. An auction takes a house out of
// types 1 and 2, which is why 1/4 is in neither.
TEST_F(HomeListMgrTest, ViewTypesKeepHousesByOwnerAuctionAndVisitRight) {
  SetMyHome(1, 1);
  HouseBytes mine = House(1, 1);
  mine.owner = partytest::GuidHex("11");
  HouseBytes open = House(1, 2);
  open.visit = "08";
  HouseBytes closed = House(1, 3);
  closed.visit = "06";  // guild and friends, neither of which the owner is
  HouseBytes auction = House(1, 4);
  auction.sale = "01";
  HouseBytes mineAuction = mine;
  mineAuction.sale = "01";
  const struct {
    HouseBytes own;
    int type;
    std::vector<std::string> kept;
  } cases[] = {
      {mine, 0, {"1/1", "1/2", "1/3", "1/4"}},
      {mine, 1, {"1/1", "1/2"}},
      {mine, 2, {"1/3"}},
      {mine, 3, {}},
      {mine, 4, {"1/4"}},
      {mineAuction, 3, {"1/1"}},
      {mineAuction, 4, {"1/4"}},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(ReadList({c.own, open, closed, auction}));
    ASSERT_TRUE(Houses().SetTownBoardViewType(c.type));
    EXPECT_EQ(BoardAddresses(), c.kept) << "type " << c.type;
  }
  // The loop ends on type 4 with 1/4 kept, and the refused 5 must leave both as they are.
  EXPECT_FALSE(Houses().SetTownBoardViewType(5));
  EXPECT_EQ(Houses().TownBoardViewType(), 4);
  EXPECT_EQ(BoardAddresses(), (std::vector<std::string>{"1/4"})) << "a refused type leaves the board";
  SetMyHome(1, 9);
  ASSERT_TRUE(ReadList({mineAuction}));
  ASSERT_TRUE(Houses().SetTownBoardViewType(3));
  EXPECT_TRUE(BoardAddresses().empty()) << "owned by the player, but not the player's own address";
}

TEST_F(HomeListMgrTest, TheCouplesFlagLetsOnlyThePartnerIn) {
  SHouseInfo house;
  house.ownerGuid = friendtest::GuidOf(L'2');
  const struct {
    uint8_t flags;
    bool partner;
    EHomeVisitRight right;
  } cases[] = {
      {0x00, true, HVR_NONE},     {0x01, false, HVR_NONE},  {0x01, true, HVR_COUPLE},
      {0x0F, true, HVR_EVERYONE}, {0x05, true, HVR_COUPLE}, {0x06, true, HVR_NONE},
  };
  // Bit 0x08 outranks the couple bit: 0x0F gives everyone, while 0x05 lacks it and gives couple.
  // 0x06 has no bit 0x01, so even the partner is turned away.
  for (const auto& c : cases) {
    house.visitFlags = c.flags;
    housingtest::SetCouplePartner(c.partner ? "22" : "");
    EXPECT_EQ(CheckVisitRight(house), c.right) << static_cast<int>(c.flags) << " " << c.partner;
  }
  // The unit's own couple mark is not the couple record.
  housingtest::SetCouplePartner("");
  me->unit.SetCoupleGuid(house.ownerGuid);
  house.visitFlags = 0x01;
  EXPECT_EQ(CheckVisitRight(house), HVR_NONE);
  me->unit.SetCoupleGuid(Kt::GUID());
}

TEST_F(HomeListMgrTest, SideJobsArePricedByRateAndListedDearestFirst) {
  HouseBytes repairs = House(1, 1);
  repairs.sideJobBase = "D0 07 00 00";  // 2000
  repairs.sideJobs = "02 00 00 00 " + housingtest::SideJob("01", "01", "32 00") +
                     housingtest::SideJob("04", "03", "96 00");  // 50 %, 150 %
  HouseBytes dear = House(2, 1);
  dear.sideJobBase = "A0 0F 00 00";  // 4000
  dear.sideJobs = "01 00 00 00 " + housingtest::SideJob("08", "03", "64 00");
  HouseBytes none = House(1, 2);
  none.sideJobBase = "A0 0F 00 00";
  none.sideJobs = "01 00 00 00 " + housingtest::SideJob("00", "01", "64 00");  // no type
  ASSERT_TRUE(ReadList({repairs, dear, none}));
  QdHomeListMgr::CONT_SIDE_JOB_ROW rows;
  Houses().GetSideJobPage(rows);
  // A job costs base times rate over 100: 2000 * 50 / 100 = 1000 and 2000 * 150 / 100 = 3000 for
  // the two jobs of 1/1, and 4000 * 100 / 100 = 4000 for 2/1. Rows belong to jobs, not houses. The
  // job of type 0 in 1/2 would cost 4000 as well but gets no row.
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_FLOAT_EQ(rows[0].price, 4000.0f);
  EXPECT_FLOAT_EQ(rows[1].price, 3000.0f);
  EXPECT_EQ(rows[1].type, 4u);
  EXPECT_FLOAT_EQ(rows[2].price, 1000.0f);
  EXPECT_EQ(rows[2].house.house, 1);

  const struct {
    int category;
    size_t rows;
  } filters[] = {{7, 1}, {1, 1}, {5, 0}, {4, 0}};
  for (const auto& f : filters) {
    ASSERT_TRUE(Houses().SetSideJobCategory(f.category));
    rows.clear();
    Houses().GetSideJobPage(rows);
    EXPECT_EQ(rows.size(), f.rows) << "category " << f.category << ": type 4 with kind 3 has none";
  }
  EXPECT_FALSE(Houses().SetSideJobCategory(8));
  // The last category accepted, 4, gave no rows, so category 0 has to come back before the town
  // filter is tried on its own.
  ASSERT_TRUE(Houses().SetSideJobCategory(0));
  ASSERT_TRUE(Houses().SetSideJobTown(2));
  rows.clear();
  Houses().GetSideJobPage(rows);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].house.town, 2);
}

TEST_F(HomeListMgrTest, APageBeyondANewListFallsBackToTheFirst) {
  std::vector<HouseBytes> many;
  for (int house = 1; house <= 31; ++house) many.push_back(House(1, house));
  ASSERT_TRUE(ReadList(many));
  Houses().TownBoardPager().SetPage(2);
  QdHomeListMgr::CONT_HOUSE page;
  Houses().GetTownBoardPage(page);
  // Pages count from 0 and hold 15 houses: 31 houses fill pages 0 and 1 and leave house 31 alone
  // on page 2.
  ASSERT_EQ(page.size(), 1u);
  EXPECT_EQ(page.begin()->first.House, 31u);
  many.resize(20);
  ASSERT_TRUE(ReadList(many));
  // 20 houses make two pages, so page 2 is gone. The pager goes back to page 0 and not to the last
  // page, 1.
  EXPECT_EQ(Houses().TownBoardPager().GetCurrentPage(), 0);
  page.clear();
  Houses().GetTownBoardPage(page);
  EXPECT_EQ(page.size(), 15u);
}

TEST_F(HomeListMgrTest, ABidAnswerStoresTheNewPriceOrShowsWhyNot) {
  HouseBytes auction = House(1, 3);
  auction.sale = "01";
  ASSERT_TRUE(ReadList({auction}));
  // Code 0x80004474, then success with 1,234,567 copper.
  ASSERT_TRUE(Dispatch(17218, "74 44 00 80"));
  EXPECT_EQ(Boxes(), "201536,1 ");
  // After the code come town 1 in two bytes, house 3 in four and the price in eight, low byte
  // first: 87 D6 12 is 0x12D687 = 1234567.
  ASSERT_TRUE(Dispatch(17218, "00 00 00 00 01 00 03 00 00 00 87 D6 12 00 00 00 00 00"));
  EXPECT_EQ(Boxes(), "201536,1 201047,1 ");
  SHomeAddr addr;
  addr.Town = 1;
  addr.House = 3;
  SHouseInfo house;
  ASSERT_TRUE(Houses().GetHouse(addr, house));
  EXPECT_EQ(house.currentPrice, 1234567);
  // The lookup and the board are read separately, since both must show the new price.
  EXPECT_EQ(Houses().TownBoard().at(addr).currentPrice, 1234567);
}

TEST_F(HomeListMgrTest, ATestHouseJoinsTheListWithoutReplacingOne) {
  HouseBytes named = House(1, 3);
  named.ownerName = "01 00 00 00 5A 00";
  ASSERT_TRUE(ReadList({named}));
  SHomeAddr addr;
  addr.Town = 1;
  addr.House = 3;
  // True also for an address already in the list: 1/3 keeps its owner name Z, and the TEST house
  // is made for 1/4 alone.
  ASSERT_TRUE(Houses().AddTestHouse(addr));
  addr.House = 4;
  ASSERT_TRUE(Houses().AddTestHouse(addr));
  EXPECT_EQ(BoardAddresses(), (std::vector<std::string>{"1/3", "1/4"}));
  SHouseInfo house;
  addr.House = 3;
  ASSERT_TRUE(Houses().GetHouse(addr, house));
  EXPECT_EQ(house.ownerName, L"Z");
  addr.House = 4;
  ASSERT_TRUE(Houses().GetHouse(addr, house));
  EXPECT_EQ(house.ownerName, L"TEST");
  EXPECT_GE(house.housePrice, 1);
  EXPECT_LE(house.housePrice, 1000);
  EXPECT_LE(house.levelBound, 30);
}

}  // namespace
