#pragma once
// The housing tests' surroundings: the party tests' player "Me" (GUID
// 11...) and "Bryn" (22...), the home towns 1 and 2 open and 9 an apartment
// town (town 5 has no row; the apartments' map lists towns 5 and 9, map
// 9001 towns 1 and 2), the
// town board's layout and texts, the housing
// installed on the program's script state and packet routing, boxes
// recorded in the script global "boxes", the program's yes/no box, and
// house records written out field by field.
#include <memory>
#include <string>
#include <vector>

#include "client/actor/QdPilot.h"
#include "client/actor/QdPilotMan.h"
#include "client/app/tests/ProgramInstallScope.h"
#include "client/features/chat/ChatSeams.h"
#include "client/features/party/tests/PartyTestSupport.h"
#include "client/script/world/HomeTownServices.h"
#include "client/world/QdWorld.h"
#include "client/world/home/HomeServices.h"
#include "rules/player/QdMyHome.h"

class QdHome;

namespace XUI {
class CXUI_Wnd;
}

namespace housingtest {

// That many zero bytes as hex.
std::string Zeros(int bytes);

// The player's couple record names the partner whose GUID is sixteen bytes
// of the hex byte; an empty byte leaves the record without a partner.
void SetCouplePartner(const char* byte);

// A house record's bytes by field; the fields not named here are zero.
struct HouseBytes {
  std::string town = "01 00";
  std::string house = "01 00 00 00";
  std::string level = "00 00 00 00";
  std::string auctionClose = "00 00 00 00";
  std::string sale = "00";
  std::string houseGuid = Zeros(16);
  std::string owner = Zeros(16);
  std::string ownerName = "00 00 00 00";
  std::string visit = "00";
  std::string housePrice = Zeros(8);
  std::string startPrice = Zeros(8);
  std::string currentPrice = Zeros(8);
  std::string taxDate = "00 00 00 00";
  std::string sideJobBase = "00 00 00 00";
  std::string sideJobs = "00 00 00 00";

  std::string Record() const;
  // A house list's entry: the address, then the record.
  std::string Entry() const { return town + " " + house + " " + Record(); }
};

// A side job's map entry: type, kind, 16-bit rate, nothing else.
std::string SideJob(const char* type, const char* kind, const char* rate);

// A house list's body: the count, the entries, the kind byte.
std::string HouseList(const std::vector<HouseBytes>& houses, const char* kind);

class HousingTest : public partytest::PartyTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // What InstallHousing changes, put back as it was, even after a failed
  // assertion.
  ProgramInstallScope installScope;
  HomeServices savedHomeServices = HomeServices::Get();
  HomeTownServices savedTownServices = HomeTownServices::Get();
  ChatSeams savedChatSeams = ChatSeams::Get();

  static bool Dispatch(uint16_t type, const std::string& hex);
  static std::string Boxes() { return friendtest::ScriptGlobal("boxes"); }
  static std::string ResetBoxes() { return Run("boxes = ''"); }
  XUI::CXUI_Wnd* Board() const;
  XUI::CXUI_Wnd* Slot(int index) const;
  XUI::CXUI_Wnd* Child(XUI::CXUI_Wnd* parent, const wchar_t* id) const;
  // Active and not closed; null otherwise.
  XUI::CXUI_Wnd* Window(const wchar_t* id) const;
  void Type(XUI::CXUI_Wnd* window, const wchar_t* edit, const wchar_t* text);
  // The program's yes/no box of the type; null when none is open.
  static XUI::CXUI_Wnd* YesNoBox(int type);
};

// A pilot that lends the test's unit to the pilot manager and leaves it to
// the test.
class HousePilot : public QdPilot {
 public:
  explicit HousePilot(CUnit* unit) { m_pkUnit = unit; }
  ~HousePilot() override { m_pkUnit = nullptr; }
};

// The house unit registered as a pilot for the scope's life.
struct RegisteredHouse {
  explicit RegisteredHouse(QdMyHome& house) : guid(house.GetID()) {
    g_iUseAddUnitThread = 1;
    QdPilotMan::Get().InsertPilot(guid, new HousePilot(&house));
    g_iUseAddUnitThread = 0;
  }
  ~RegisteredHouse() { QdPilotMan::Get().RemovePilot(guid); }
  Kt::GUID guid;
};

// A house map with its house unit, owned by "Me" unless told; "Me" lives
// at town 2, house 7.
class HouseMapTest : public HousingTest {
 protected:
  void SetUp() override;
  void TearDown() override;
  // Answer 17211 of the kind with the record.
  static bool Answer(const char* kind, const HouseBytes& house);
  // An item of the house's furniture bag (kind 8) at the slot.
  void PutInHouse(int32_t itemNo, uint8_t slot);

  std::unique_ptr<QdWorld> world;
  QdHome* home = nullptr;
  QdMyHome house;
};

}  // namespace housingtest
