// The preview of a picked actor: its model in the preview view, the camera
// of the preview settings aimed at it, the zoom, its name and its maps.
#include "client/features/book/QdBookActorPreview.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/memory/TSingleton.h"
#include "base/text/Stream.h"
#include "client/features/book/QdBookActorSlot.h"
#include "client/features/book/QdBookPreviewInfo.h"
#include "client/features/book/SBookActorInfo.h"
#include "client/features/book/tests/BookClassTable.h"
#include "client/features/book/tests/XmlFolderTest.h"
#include "client/script/QdTextLookup.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "client/uiscript/tests/RecordingModelView.h"
#include "client/world/objects/QdWorldNpcMgr.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/defs/tests/AbilRowOf.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/TablePositions.h"
#include "rules/tables/tests/TableSlotsUtil.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/tests/XuiFixture.h"
#include "xui/widgets/CXUI_List.h"
#include "xui/widgets/tagListItem.h"

namespace book {
namespace {

constexpr const char* kPreviewLayout =
    "<XUI><FORM ID='BK_PREVIEW_ROW' W='120' H='10'/>"
    "<FORM ID='FRM_ACTOR_MODEL_VIEW' W='200' H='200'><FORM ID='FRM_NAME' W='100' H='20'/>"
    "<LIST ID='LST_CONTENT' W='120' H='40' ELEMENT_ID='BK_PREVIEW_ROW'/></FORM>"
    "<BUTTON ID='BTN_BOOK_PREVIEW_TEST' W='20' H='20'/></XUI>";

class PreviewServices : public QdUIScriptServices {
 public:
  UIModelView* FindUIModel(const std::string& kName) override { return kName == "BookPreview" ? &view : nullptr; }
  uiscripttest::RecordingModelView view;
};

// Monster 3001 (class 3001, actor "m3001") lives on maps 12 and 13; its
// camera stands at (10, 20, 30) with zoom 2 to 8. Monster 3002 has neither
// maps nor a camera of its own.
class BookActorPreviewTest : public XmlFolderTest {
 protected:
  void SetUp() override {
    XmlFolderTest::SetUp();
    ASSERT_TRUE(xuitest::InitProgramManager());
    // Lists make their rows through the manager the globals name, which a
    // test of its own manager may have left elsewhere.
    XUI::Globals().manager = &XUI::CXUI_Manager::Instance();
    ASSERT_TRUE(XUI::CXUI_Manager::Instance().Reader().ParseText(kPreviewLayout));
    m_pkButton = XUI::CXUI_Manager::Instance().Activate(L"BTN_BOOK_PREVIEW_TEST", false, L"");
    ASSERT_NE(m_pkButton, nullptr);
    m_pkButton->ClearCustomData();
    m_pkButton->SetOwnerGuid(Kt::GUID());
    SetUIScriptServices(&m_kServices);
    WriteXml("bookPreviewInfo.xml",
             "<BOOK_PREVIEW_CAMERA_INFO><DEFAULT POS_X='1' POS_Y='2' POS_Z='3' ZOOM_MIN='4' ZOOM_MAX='6'/>"
             "<ITEM ID='m3001' POS_X='10' POS_Y='20' POS_Z='30' ZOOM_MIN='2' ZOOM_MAX='8'/>"
             "</BOOK_PREVIEW_CAMERA_INFO><BOOK_PREIVEW_MONSTER_CONTENTS><ITEM ID='3001' MAPNO='12,13'/>"
             "</BOOK_PREIVEW_MONSTER_CONTENTS>");
    ASSERT_TRUE(QdBookPreviewInfo::Instance().LoadFile());
    DefineWorld();
  }
  void TearDown() override {
    g_pkTT = m_pkSavedTexts;
    Kt::TSingleton<QdWorldNpcMgr>::Instance() = QdWorldNpcMgr();
    QdBookPreviewInfo::Instance() = QdBookPreviewInfo();
    SetUIScriptServices(nullptr);
    Kt::TSingleton<QdControlDefMgr>::Instance().GetMonsterDefMgr().Clear();
    Kt::TSingleton<CTableDataManager>::Instance().Clear();
    // Closed windows leave the active list at the next frame.
    XUI::CXUI_Manager::Instance().CloseAll();
    XUI::CXUI_Manager::Instance().VDisplay();
    XmlFolderTest::TearDown();
  }
  void DefineWorld() {
    DefTables kTables;
    auto& kStrings = kTables.At<tablepos::kDefStrings>();
    const auto Name = [&kStrings](int32_t iNo, const wchar_t* pcText) {
      tagTblDefStrings kRow;
      kRow.textNo = iNo;
      kRow.text = pcText;
      kStrings[tagTBL_KEY<int>(iNo)] = kRow;
    };
    for (const auto& [iMapNo, pcName] : {std::pair{12, L"Green Field"}, std::pair{13, L"Old Mine"}}) {
      tagTblDefMap kMap;
      kMap.mapNo = iMapNo;
      kMap.f2[2] = 500 + iMapNo;
      tabletest::At<16>(kTables).emplace(tagTBL_KEY<int>(iMapNo), kMap);
      Name(500 + iMapNo, pcName);
    }
    CMonsterDefMgr::CONT_ROW kRows;
    CMonsterDefMgr::CONT_ABIL_ROW kAbils;
    for (const int32_t iNo : {3001, 3002}) {
      tagTblDefMonster kRow;
      kRow.monsterNo = iNo;
      kRow.nameNo = iNo;
      kRow.abilRows[0] = iNo;
      kRows[tagTBL_KEY<int>(iNo)] = kRow;
      kAbils[tagTBL_KEY<int>(iNo)] = AbilRowOf<tagTblDefMonsterAbil>(iNo, {{2030, iNo}});
      Name(iNo, L"Slime");
    }
    ASSERT_TRUE(Kt::TSingleton<QdControlDefMgr>::Instance().GetMonsterDefMgr().Build(kRows, kAbils, kStrings));
    ASSERT_TRUE(tabletest::Fill(Kt::TSingleton<CTableDataManager>::Instance(), kTables));
    ReadBookClassTable("<CLASS><ITEM NO='3001' ID='m3001'/><ITEM NO='3002' ID='m3002'/></CLASS>");
  }
  void Pick(uint8_t byKind, const std::wstring& kName, int32_t iNumber) {
    SBookActorInfo kInfo;
    kInfo.byKind = byKind;
    kInfo.kName = kName;
    kInfo.iNumber = iNumber;
    Kt::Stream kPacket;
    kInfo.WriteToPacket(kPacket);
    m_pkButton->SetCustomDataAsPacket(kPacket);
  }
  static XUI::CXUI_Wnd* Window() { return XUI::CXUI_Manager::Instance().FindActive(L"FRM_ACTOR_MODEL_VIEW"); }
  static XUI::CXUI_Wnd* ContentItem() {
    auto* pkList = dynamic_cast<XUI::CXUI_List*>(Window()->GetControl(L"LST_CONTENT"));
    return pkList->FirstItem() != nullptr ? pkList->FirstItem()->pWnd : nullptr;
  }

  // The guide (GUID 9, name 3005) stands on map 12 as actor "npc_guide"
  // with description text 902212.
  static Kt::GUID PlaceGuide() {
    tagNpcPlacement kNpc;
    kNpc.iNameNo = 3005;
    kNpc.iDescriptionNo = 902212;
    kNpc.kGuid.Data1 = 9;
    kNpc.kActorID = "npc_guide";
    QdWorldNpcMgr& kNpcs = Kt::TSingleton<QdWorldNpcMgr>::Instance();
    EXPECT_TRUE(kNpcs.AddNpc(kNpc));
    EXPECT_TRUE(kNpcs.AddWorld("w_town", 12));
    return kNpc.kGuid;
  }

  PreviewServices m_kServices;
  XUI::CXUI_Wnd* m_pkButton = nullptr;
  QdTextLookup m_kTexts;
  QdTextLookup* m_pkSavedTexts = g_pkTT;
};

// The actor stands at (5, 0, 0): the camera at its own place looks at
// (5, 0, 30), the actor raised by the camera's height.
TEST_F(BookActorPreviewTest, AMonsterIsShownByItsCameraWithItsNameOnOneLineAndItsMaps) {
  NiPointer<NiNode> spActor = new NiNode;
  spActor->SetTranslate(NiPoint3(5.0f, 0.0f, 0.0f));
  spActor->Update(0.0f, true);
  m_kServices.view.actors["Slime\nKing"] = spActor;
  Pick(QdBookActorSlot::kMonster, L"Slime\nKing", 3001);
  QdBookActorPreview::CallActorInfo(m_pkButton);

  ASSERT_NE(Window(), nullptr);
  EXPECT_EQ(m_kServices.view.ops, (std::vector<std::string>{"Clear", "AddActorByID Slime\nKing m3001 0",
                                                             "SetTargetAnimation Slime\nKing 1000000"}));
  NiCamera* pkCamera = m_kServices.view.camera;
  EXPECT_EQ(pkCamera->GetTranslate(), NiPoint3(10.0f, 20.0f, 30.0f));
  const NiPoint3 kToAim = NiPoint3(5.0f, 0.0f, 30.0f) - pkCamera->GetWorldTranslate();
  const NiPoint3 kLooking = pkCamera->GetWorldDirection();
  EXPECT_NEAR(kLooking.Dot(kToAim) / kToAim.Length(), 1.0f, 1e-4f);
  EXPECT_FLOAT_EQ(m_kServices.view.zoomMin, 2.0f);
  EXPECT_FLOAT_EQ(m_kServices.view.zoomMax, 8.0f);
  EXPECT_FLOAT_EQ(m_kServices.view.orthoZoom, 5.0f);
  EXPECT_EQ(Window()->GetControl(L"FRM_NAME")->Text(), L"Slime King");
  ASSERT_NE(ContentItem(), nullptr);
  EXPECT_EQ(ContentItem()->Text(), L"Green Field\nOld Mine");
  EXPECT_GE(ContentItem()->Height(), 40) << "at least the list's height";
}

// Without maps the description is empty; without a camera of its own, or
// an actor to aim at, the default camera looks at the origin.
TEST_F(BookActorPreviewTest, AMonsterWithoutMapsOrCameraGetsAnEmptyTextAndTheDefaultCamera) {
  Pick(QdBookActorSlot::kBoss, L"Slime", 3002);
  QdBookActorPreview::CallActorInfo(m_pkButton);
  ASSERT_NE(Window(), nullptr);
  EXPECT_EQ(m_kServices.view.camera->GetTranslate(), NiPoint3(1.0f, 2.0f, 3.0f));
  EXPECT_FLOAT_EQ(m_kServices.view.orthoZoom, 5.0f);
  ASSERT_NE(ContentItem(), nullptr);
  EXPECT_EQ(ContentItem()->Text(), L"");
}

// The button's owner GUID names the NPC: its actor under the camera of its
// own id (the default here) with the NPC's animation, its description as
// the text.
TEST_F(BookActorPreviewTest, AnNpcIsShownByItsActorWithItsDescription) {
  m_kTexts.SetText(902212, L"Knows every road.");
  g_pkTT = &m_kTexts;
  m_pkButton->SetOwnerGuid(PlaceGuide());
  Pick(QdBookActorSlot::kNpc, L"Guide", 0);
  QdBookActorPreview::CallActorInfo(m_pkButton);

  ASSERT_NE(Window(), nullptr);
  EXPECT_EQ(m_kServices.view.ops, (std::vector<std::string>{"Clear", "AddActorByID Guide npc_guide 0",
                                                             "SetTargetAnimation Guide 1000001"}));
  EXPECT_EQ(m_kServices.view.camera->GetTranslate(), NiPoint3(1.0f, 2.0f, 3.0f));
  EXPECT_EQ(Window()->GetControl(L"FRM_NAME")->Text(), L"Guide");
  ASSERT_NE(ContentItem(), nullptr);
  EXPECT_EQ(ContentItem()->Text(), L"Knows every road.");
}

// No pick, an unknown monster or an NPC the world map cannot name open no
// preview.
TEST_F(BookActorPreviewTest, NothingOpensWithoutAPickOrForAnActorNotFound) {
  QdBookActorPreview::CallActorInfo(nullptr);
  QdBookActorPreview::CallActorInfo(m_pkButton);
  Pick(QdBookActorSlot::kMonster, L"Ghost", 9999);
  QdBookActorPreview::CallActorInfo(m_pkButton);
  Pick(QdBookActorSlot::kNpc, L"Smith", 0);
  QdBookActorPreview::CallActorInfo(m_pkButton);
  // An entry without a name string gave the button the null GUID.
  PlaceGuide();
  QdBookActorPreview::CallActorInfo(m_pkButton);
  Kt::GUID kStranger;
  kStranger.Data1 = 10;
  m_pkButton->SetOwnerGuid(kStranger);
  QdBookActorPreview::CallActorInfo(m_pkButton);
  EXPECT_EQ(Window(), nullptr);
  EXPECT_TRUE(m_kServices.view.ops.empty());
}

}  // namespace
}  // namespace book
