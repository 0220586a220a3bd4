// The guardian boxes' "yes" as the installed program answers it: the
// install, upgrade and removal requests carry the install point held when
// "yes" is pressed.
#include <gtest/gtest.h>

#include "client/features/mission/QdMissionMgr.h"
#include "client/features/mission/tests/MissionTestSupport.h"
#include "client/uiscript/IUIMissionPort.h"
#include "client/uiscript/UIFeaturePorts.h"
#include "xui/base/CXUI_Wnd.h"

namespace {

using missiontest::MissionTest;
using missiontest::WideHex;

// Calls three guardian commands on the mission port from the feature-port table and compares the
// recorded outgoing packets byte for byte. The commands take at most a key; the install point
// comes from the QdMissionMgr singleton, so a test has to set it before sending. A packet is the
// command number in two bytes, low byte first, then the key if there is one, then the point's
// name.
class GuardianRequestsTest : public MissionTest {
 protected:
  static IUIMissionPort& Boxes() { return *FeaturePorts().missions; }
};

TEST_F(GuardianRequestsTest, YesSendsTheRequestForThePointHeldThen) {
  ASSERT_NE(FeaturePorts().missions, nullptr);
  QdMissionMgr::Instance().SetCurInstallPoint(L"Guardian_00");
  // The point changes while the box is open.
  QdMissionMgr::Instance().SetCurInstallPoint(L"Guardian_01");
  // 13497 is 0x34B9, so its packet opens with B9 34, the key 4 follows as 04 00 00 00 and
  // Guardian_01 ends it.
  Boxes().SendCommand13497(4);
  Boxes().SendCommand13507(9);
  Boxes().SendCommand13514();
  EXPECT_EQ(friendtest::Sent(), (std::vector<vtest::Bytes>{
                                    vtest::HexBytes("B9 34 04 00 00 00 " + WideHex("Guardian_01")),
                                    vtest::HexBytes("C3 34 09 00 00 00 " + WideHex("Guardian_01")),
                                    vtest::HexBytes("CA 34 " + WideHex("Guardian_01")),
                                }));
}

TEST_F(GuardianRequestsTest, NothingIsSentWithoutAKeyOrAPoint) {
  QdMissionMgr::Instance().SetCurInstallPoint(L"Guardian_01");
  Boxes().SendCommand13497(0);
  Boxes().SendCommand13507(0);
  QdMissionMgr::Instance().SetCurInstallPoint(L"");
  Boxes().SendCommand13497(4);
  Boxes().SendCommand13507(9);
  Boxes().SendCommand13514();
  // Sent packets add up, so this one check covers all five calls above.
  EXPECT_TRUE(friendtest::Sent().empty());
}

TEST_F(GuardianRequestsTest, InstallingClosesTheInstallWindowAndRemovingTheUpgradeWindow) {
  ASSERT_TRUE(Load("<XUI><FORM ID=\"SFRM_INSTALL_GUARDIAN\" W=\"10\" H=\"10\"/><FORM ID=\"SFRM_UPGRADE_GUARDIAN\" "
                   "W=\"10\" H=\"10\"/></XUI>"));
  XUI::CXUI_Wnd* pkInstall = manager->Activate(L"SFRM_INSTALL_GUARDIAN", false, L"");
  XUI::CXUI_Wnd* pkUpgrade = manager->Activate(L"SFRM_UPGRADE_GUARDIAN", false, L"");
  QdMissionMgr::Instance().SetCurInstallPoint(L"Guardian_01");
  Boxes().SendCommand13507(9);
  EXPECT_FALSE(pkUpgrade->IsClosed()) << "an upgrade closes nothing";
  // The upgrade window has to survive this call, or the check after SendCommand13514 would prove
  // nothing.
  Boxes().SendCommand13497(4);
  EXPECT_TRUE(pkInstall->IsClosed());
  EXPECT_FALSE(pkUpgrade->IsClosed());
  Boxes().SendCommand13514();
  EXPECT_TRUE(pkUpgrade->IsClosed());
}

}  // namespace
