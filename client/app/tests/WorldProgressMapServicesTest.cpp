// A map description's progress map reaches the program's one through the
// world services and the world's seam the program fills.
#include <gtest/gtest.h>
#include <tinyxml.h>

#include <memory>

#include "base/files/XmlText.h"
#include "client/app/QdClientWorldServices.h"
#include "client/features/progressmap/QdProgressMap.h"
#include "client/features/progressmap/tests/ProgressMapLayout.h"
#include "client/world/QdWorld.h"
#include "client/world/WorldSeams.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"

namespace {

// Follows a description from QdWorld::ParseXml through the services and the showProgressMap seam
// into the one QdProgressMap. The map and the seam outlive each test, so both are put back in
// TearDown.
class WorldProgressMapServicesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QdWorldServices::Set(&m_kServices);
    QdClientWorldServices::InstallProgressMapSeam();
    // The current node is kept from one map to the next, so without this a test could start with
    // an earlier test's node.
    QdProgressMap::Get().SetCurrentId(0);
  }
  void TearDown() override {
    // The world goes first, while the services and the seam it was loaded with are still in place.
    m_spWorld.reset();
    WorldSeams::Get().showProgressMap = m_kSavedSeam;
    QdWorldServices::Set(nullptr);
    QdProgressMap::Get().Reset();
    QdProgressMap::Get().SetCurrentId(0);
    XUI::CXUI_Manager::Instance().ReleaseAllControl();
  }
  // A failed ASSERT_TRUE leaves only this helper, not the calling test. On a second call the new
  // world is constructed before the assignment destroys the old one, and only then is the new
  // description read.
  void Load(const char* pcXml) {
    TiXmlDocument kDocument;
    ASSERT_TRUE(Kt::ParseXmlText(pcXml, kDocument));
    m_spWorld = std::make_unique<QdWorld>();
    m_spWorld->ParseXml(kDocument.RootElement());
  }

  // Taken when the fixture is constructed, before SetUp fills the seam, so it holds the earlier
  // value.
  decltype(WorldSeams::Get().showProgressMap) m_kSavedSeam = WorldSeams::Get().showProgressMap;
  QdClientWorldServices m_kServices;
  std::unique_ptr<QdWorld> m_spWorld;
};

}  // namespace

TEST_F(WorldProgressMapServicesTest, TheDescriptionFillsTheProgressMapAndTheNextMapEmptiesIt) {
  progressmaptest::LoadLayout();
  Load(
      "<WORLD ID='w_dg'>"
      "<PROGRESS_MAP SHOW_NPCLIST='1' W='300' H='200'>../Data/6_ui/dungeon/dg01.tga</PROGRESS_MAP>"
      "<PROGRESS VALUE='1' X='10' Y='20' DIRECTION='LEFT' TYPE='START'/>"
      "<PROGRESS VALUE='2' X='60' Y='20' TYPE='BOSS'/>"
      "<PROGRESS VALUE='3' X='90' Y='40' TYPE='SHORTCUT'/>"
      "<PROGRESS_WAY FROM='1' TO='2' TYPE='MAIN_ROUTE'/>"
      "</WORLD>");
  // A reference to the singleton, so the same name shows the emptied map after the second Load.
  const QdProgressMap& kMap = QdProgressMap::Get();
  EXPECT_EQ(kMap.GetDesc().iW, 300);
  EXPECT_EQ(kMap.GetDesc().iH, 200);
  EXPECT_EQ(kMap.GetDesc().byShowNpcList, 1);
  EXPECT_EQ(kMap.GetDesc().kImagePath, L"../Data/6_ui/dungeon/dg01.tga");
  EXPECT_EQ(kMap.GetCurrent(), 1);
  ASSERT_NE(kMap.FindNode(1), nullptr);
  EXPECT_EQ(kMap.FindNode(1)->iDirection, 0);
  // Start comes from the TYPE word; Current and Visited are there because the first node becomes
  // the current one. Node 2 has no more than its own Boss flag.
  EXPECT_EQ(kMap.FindNode(1)->byFlags, tagProgressNode::Start | tagProgressNode::Current | tagProgressNode::Visited);
  EXPECT_EQ(kMap.FindNode(2)->byFlags, tagProgressNode::Boss);
  EXPECT_EQ(kMap.FindNode(3)->byFlags, 0) << "an unknown type word leaves no kind";
  ASSERT_EQ(kMap.GetWays().size(), 1u);
  EXPECT_EQ(kMap.GetWays()[0].byType, tagProgressWay::MainRoute);
  XUI::CXUI_Wnd* pkWindow = XUI::CXUI_Manager::Instance().FindActive(L"SFRM_PROGRESS_MAP");
  ASSERT_NE(pkWindow, nullptr);
  EXPECT_TRUE(pkWindow->GetControl(L"IMG_WAY_LINE0")->VIsVisible()) << "the way is drawn";

  // A world without any progress elements still has to clear the earlier map's description, nodes
  // and ways.
  Load("<WORLD ID='w_town'/>");
  EXPECT_TRUE(kMap.GetDesc().IsEmpty());
  EXPECT_EQ(kMap.FindNode(1), nullptr);
  EXPECT_TRUE(kMap.GetWays().empty());
  EXPECT_EQ(kMap.GetCurrent(), 1) << "kept until the next map's first node";
}

// The party's value: the current node is what the local player hands on;
// the master's node becomes current even where no walked way reaches it.
TEST_F(WorldProgressMapServicesTest, ThePartysValueIsTheCurrentNode) {
  // Node 1 becomes current on loading. Node 2 is joined to it by a way, node 3 by none, yet a
  // refresh with either value takes effect.
  Load(
      "<WORLD ID='w_dg'>"
      "<PROGRESS VALUE='1' X='10' Y='20' TYPE='START'/>"
      "<PROGRESS VALUE='2' X='60' Y='20' TYPE='BOSS'/>"
      "<PROGRESS VALUE='3' X='90' Y='40' TYPE='SHORTCUT'/>"
      "<PROGRESS_WAY FROM='1' TO='2' TYPE='MAIN_ROUTE'/>"
      "</WORLD>");
  EXPECT_EQ(m_kServices.GetProgressMapValue(), 1);
  m_kServices.RefreshProgressMap(2);
  EXPECT_EQ(m_kServices.GetProgressMapValue(), 2);
  m_kServices.RefreshProgressMap(3);
  EXPECT_EQ(m_kServices.GetProgressMapValue(), 3);
}
