// The script class "SelectStage", character creation and the creation
// windows' element wheel and leaf transition.
#include <gtest/gtest.h>

#include <cmath>

#include "client/app/QdClientNetwork.h"
#include "client/features/login/QdSelectStage.h"
#include "client/features/login/lwSelectStage.h"
#include "client/features/login/tests/LoginTestSupport.h"
#include "client/features/sound/QdSoundMan.h"
#include "client/features/sound/tests/SoundRequestRecorder.h"
#include "client/features/sound/tests/SoundTableStage.h"
#include "client/script/LuaValue.h"
#include "client/script/QdBaseItemSet.h"
#include "client/script/QdScriptState.h"
#include "client/script/lwBaseItemSet.h"
#include "client/ui/QdUIModel.h"
#include "client/ui/QdUIModelContainer.h"
#include "client/world/render/tests/RendererFixture.h"
#include "engine/scene/NiNode.h"
#include "xui/base/CXUI_Wnd.h"

namespace logintest {
namespace {

// Drives character creation on the selection stage, partly through Lua expressions and partly by
// direct calls on the stage and its wrapper. A script line goes through the global "stage" to the
// one QdSelectStage instance; its effect is read back as text, stage state, sent bytes or calls
// noted by m_kWorld. Tests set m_kWorld.fTime by hand, so the leaf and wheel animations advance in
// exact steps. A test that runs script lines on "stage" calls SetStageGlobal first, and one about
// the preview's element, hair or request calls MakePreview first.
class SelectStageScriptTest : public LoginTest {
 protected:
  void SetUp() override {
    LoginTest::SetUp();
    QdScriptState::Lock kGuard(QdScriptState::Instance());
    lwSelectStage::RegisterWrapper(kGuard.GetState());
    lwBaseItemSet::RegisterWrapper(kGuard.GetState());
    RecordScripts({"OnSelectUI", "LeafChangeWorkingTime", "SetElemStarColor"});
    g_kNetwork.SetFlags(QdClientNetwork::FLAG_SWITCH);
  }

  // The value as the script global "stage"; without the stage when bEmpty.
  void SetStageGlobal(bool bEmpty) {
    QdScriptState::Lock kGuard(QdScriptState::Instance());
    // A default-built lwSelectStage stands for having no stage, while Make(true) reaches the live
    // one. Each call overwrites the global, so a script sees one of the two at a time.
    lua_tinker::push(kGuard.GetState(), bEmpty ? lwSelectStage() : lwSelectStage::Make(true));
    lua_setglobal(kGuard.GetState(), "stage");
  }

  std::string Evaluate(const std::string& kExpression) {
    // tostring lets one text comparison serve all kinds of answers: a number gives "3", a boolean
    // "false" and a missing value "nil". The text passes through the Lua global "result", so a
    // script must not keep a value of its own there.
    RunScript("result = tostring(" + kExpression + ")");
    QdScriptState::Lock kGuard(QdScriptState::Instance());
    lua_State* L = kGuard.GetState();
    lua_getglobal(L, "result");
    // The pointer from lua_tostring is only good while the value is on the Lua stack, so the text
    // is copied before the pop. It is null when the value is neither a string nor a number, which
    // gives an empty text here.
    std::string kText = lua_tostring(L, -1) ? lua_tostring(L, -1) : "";
    lua_pop(L, 1);
    return kText;
  }

  static QdSelectStage& Stage() { return QdSelectStage::Instance(); }

  // A preview character of class line 1 and gender 1 under creation.
  Kt::GUID MakePreview() {
    // The stage first adds the actor and is then told that this is the one under creation. The
    // returned GUID is also the key into m_kWorld.kCharacters, so a test can change the character
    // directly.
    const Kt::GUID kActor = Stage().AddNewActor(1, 1, "spawn_new");
    Stage().SetNewActor(kActor);
    return kActor;
  }
};

TEST_F(SelectStageScriptTest, EveryMethodIsPublishedAndAnEmptyValueAnswersNeutrally) {
  const char* apcMethods[] = {
      "AddBaseItemSet", "AddBaseItemSetFromTableData", "AddNewActor", "GetBaseItemSet", "GetBaseItemSet_Detail",
      "GetBaseItemNo", "GetBaseItemIconPath", "GetSpawnSlot", "RemoveSpawnSlot", "GetSpawnActor", "SetSelectedActor",
      "GetSelectedActor", "SetNewActor", "GetNewActor", "ClearNewActor", "SetFirstExposedSlot", "NextSlot", "PrevSlot",
      "EquipBaseItem", "EquipBaseItemBySeq", "EquipBaseItemSet", "EquipBaseItemSetByPos", "SetFiveElement",
      "GetFiveElement", "SetDefaultFiveElement", "ResetSpawnSlot", "GetSpawnSlotCount", "GetDeleteSlotCount",
      "OnCallCharList", "OnCallDeleteWait", "Send_PT_C_S_REQ_CREATE_CHARACTER", "OnCardClick", "OnCreateDefault",
      "InitElementSelecter", "UpdateElement", "SetElemSlot", "GetRealmName", "InitRenderModel", "DrawRenderModel",
      "AddActor", "LeafAnimation", "SetLeafState", "GetLeafState", "CallDeleteCharacterUI", "DeleteCharacterIfAble",
      "GetIsActiveDeleteConfirmEditBox", "GetIsSuitableInputForDeleteCharacter", "CallDeleteCharacterIfAble",
      "OnClickCombineCharacter", "OnClickCombineOK", "OnClickDeleteCharacter", "OnInputCombineChangeName",
      "CheckNameConflict", "SetServerInfo", "SetCharInfo", "CallSelectStyle_Hair", "CallSelectStyle_Color",
      "CallSelectStyle_Face", "ClearTestParts", "GetSelectedSlot", "ReqEnableExtendSlot", "GetEnableExtendSlot",
      "IsCreateNewRace", "GetActorPosToScreen"};
  // Guards the list above against a dropped line. It does not notice a method that is added to the
  // wrapper and not listed here.
  ASSERT_EQ(sizeof(apcMethods) / sizeof(apcMethods[0]), 64u);
  for (const char* pcMethod : apcMethods) {
    EXPECT_EQ(Evaluate(std::string("type(SelectStage.") + pcMethod + ")"), "function") << pcMethod;
  }
  // Without a stage the value still answers, so a script does not stop with an error. The answers
  // differ from the live ones: an unknown GUID gives slot 0 here but -1 from the stage itself, and
  // SetFiveElement says true although GetFiveElement still gives 0.
  SetStageGlobal(true);
  EXPECT_EQ(Evaluate("stage:GetSpawnSlot(GUID('00000000-0000-0000-0000-000000000000'))"), "0");
  EXPECT_EQ(Evaluate("stage:GetBaseItemNo(1, 0, 0)"), "-1");
  EXPECT_EQ(Evaluate("stage:GetBaseItemIconPath(1, 0)"), "nil");
  EXPECT_EQ(Evaluate("stage:SetFiveElement(3)"), "true");
  EXPECT_EQ(Evaluate("stage:GetFiveElement()"), "0");
  EXPECT_EQ(Evaluate("stage:IsCreateNewRace()"), "false");
  EXPECT_EQ(Evaluate("stage:Send_PT_C_S_REQ_CREATE_CHARACTER()"), "false");
  EXPECT_EQ(Evaluate("stage:GetBaseItemSet(1):IsNil()"), "true");
}

TEST_F(SelectStageScriptTest, TheElementOfThePreviewIsSetOnlyWhenItChanges) {
  MakePreview();
  SetStageGlobal(false);
  EXPECT_EQ(Evaluate("stage:SetFiveElement(3)"), "true");
  // True means that the element was changed, so the same 3 a second time gives false and leaves
  // the element at 3.
  EXPECT_EQ(Evaluate("stage:SetFiveElement(3)"), "false");
  EXPECT_EQ(Evaluate("stage:GetFiveElement()"), "3");
  // Both results fit the remainder by five plus one: 14 leaves 4 and gives 5, while 5 leaves 0 and
  // gives 1. The default so stays within 1 to 5.
  Stage().SetDefaultFiveElement(14);
  EXPECT_EQ(Stage().GetFiveElement(), 5);
  Stage().SetDefaultFiveElement(5);
  EXPECT_EQ(Stage().GetFiveElement(), 1);
}

TEST_F(SelectStageScriptTest, TheCreationRequestCarriesTheCheckedNameAndTheWornItems) {
  const Kt::GUID kActor = MakePreview();
  // 1101 is 0x044d and 7707 is 0x1e1b; they come back in the expected bytes as 4d 04 and 1b 1e,
  // lowest byte first.
  m_kWorld.kWorn[0x2] = 1101;
  m_kWorld.kWorn[0x800000] = 7707;
  XUI::CXUI_Wnd* pkEdit = Open(L"FRM_BACK_IMAGE")->GetControl(L"editUserName");
  pkEdit->VSetText(L"abc");
  EXPECT_FALSE(Stage().SendCreateCharacter());  // no element yet
  EXPECT_EQ(ReportLines(), "warn(,0)");
  // The element is written straight into the character, and the request takes it from there, as
  // the 04 before the first item shows. The refused attempt has to come earlier, while the element
  // is still unset.
  m_kWorld.kCharacters[kActor].iElement = 4;
  SetServiceRegion("EUROPE");
  ASSERT_TRUE(Stage().SendCreateCharacter());
  ASSERT_EQ(Sent().size(), 1u);
  // The request starts with its number, 0x1001, lowest byte first. The name follows in two-byte
  // characters and begins with 41, a capital A, although "abc" was typed.
  vtest::Bytes kExpected = vtest::HexBytes("01 10 41 00 62 00 63 00");
  // The name field has a fixed 22 bytes, room for 11 characters. "Abc" fills 6 of them, so 16 zero
  // bytes follow before the tail.
  kExpected.resize(2 + 22, 0);
  const vtest::Bytes kTail = vtest::HexBytes(
      "01 01 00 00 00 04 4d 04 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 1b 1e 00 00"
      "00 00 00 00 00 00 00 00");
  kExpected.insert(kExpected.end(), kTail.begin(), kTail.end());
  EXPECT_EQ(Sent()[0].kBytes, kExpected);
  m_kWorld.kJumping = {12, 23};  // an event to use, its class chosen
  ASSERT_TRUE(Stage().SendCreateCharacter());
  ASSERT_EQ(Sent().size(), 2u);
  // The last eight bytes, all zero in the first request, are two 32-bit numbers: 12 is 0c and 23
  // is 17 in hexadecimal.
  const vtest::Bytes kEvent(Sent()[1].kBytes.end() - 8, Sent()[1].kBytes.end());
  EXPECT_EQ(kEvent, vtest::HexBytes("0c 00 00 00 17 00 00 00"));
  // One name starts with "GM", one has 12 characters where the field holds 11, one is empty and
  // one has blanks in it. A refused name must leave no request behind, so the count stays at two.
  for (const wchar_t* pcName : {L"GMabc", L"Twelve_chars", L"", L"a bad one"}) {
    pkEdit->VSetText(pcName);
    EXPECT_FALSE(Stage().SendCreateCharacter());
  }
  EXPECT_EQ(Sent().size(), 2u);
}

TEST_F(SelectStageScriptTest, TheBaseItemTableMakesSetsAndSubSets) {
  // Items 201 and 202 have a category entry, and it goes before the 9 in their table rows: their
  // set is found under 2 and 1. Items 100 to 103 have none, and their set is found under 0 with 3
  // as the other key.
  m_kWorld.kItemCategories[201] = {2, 1};
  m_kWorld.kItemCategories[202] = {2, 1};
  m_kWorld.kBaseItems[100] = {0, 0, 10000, L"color0.dds"};
  m_kWorld.kBaseItems[101] = {0, 0, 10000, L"color1.dds"};
  m_kWorld.kBaseItems[102] = {0, 0, 10000, L"color2.dds"};
  m_kWorld.kBaseItems[103] = {0, 0, 10000, L"color3.dds"};
  m_kWorld.kBaseItems[201] = {9, 5, 30000, L"hair5.dds"};  // both join sub-set 5
  m_kWorld.kBaseItems[202] = {9, 5, 30000, L"hair5b.dds"};
  SetStageGlobal(false);
  RunScript("stage:AddBaseItemSetFromTableData()");
  // Six rows make two sets, one numbered 10000 and one 30000. The four rows with sub-set 0 stay
  // four items, while the two with sub-set 5 share one item, which sits at position 0 and not at
  // 5.
  ASSERT_EQ(Stage().BaseItemSets().size(), 2u);
  const QdBaseItemSet* pkColours = Stage().FindBaseItemSetExact(0, 10000, 3);
  ASSERT_NE(pkColours, nullptr);
  EXPECT_EQ(pkColours->GetItemCount(), 4);
  ASSERT_NE(Stage().FindBaseItemSetByNumber(30000), nullptr);
  EXPECT_EQ(Stage().FindBaseItemSet(2, 1)->GetItem(0)->items, (std::vector<int32_t>{201, 202}));
  EXPECT_EQ(Stage().FindBaseItemSet(2, 2), nullptr);
  // Sub-sets turn round: from the last back to the first, and back again.
  MakePreview();
  RunScript("stage:SetFirstExposedSlot(0, 3, 3)");
  EXPECT_EQ(Evaluate("stage:GetBaseItemNo(0, 0, 0)"), "103");
  RunScript("stage:NextSlot(0, false)");
  EXPECT_EQ(Evaluate("stage:GetBaseItemNo(0, 0, 0)"), "100");
  RunScript("stage:PrevSlot(0, false)");
  EXPECT_EQ(Evaluate("stage:GetBaseItemNo(0, 0, 0)"), "103");
  // Four steps back in a set of four make a full circle: from 103 over 102, 101 and 100 to 103
  // again.
  RunScript("stage:PrevSlot(0, false) stage:PrevSlot(0, false) stage:PrevSlot(0, false) stage:PrevSlot(0, false)");
  EXPECT_EQ(Evaluate("stage:GetBaseItemNo(0, 0, 0)"), "103");
  // Hair colour cells: five of them, the first three get pictures.
  XUI::CXUI_Wnd* pkPick = Open(L"FRM_COLOR_PICK");
  // The turning above left 103 in front, so position 0 is exposed again before the cells are
  // filled. Item 103 has a picture of its own, so the blank fourth cell comes from the limit of
  // three and not from a lack of items.
  RunScript("stage:SetFirstExposedSlot(0, 3, 0)");
  lwSelectStage::Make(true).CallSelectStyle_Color(pkPick);
  EXPECT_EQ(pkPick->GetControl(L"FRM_COLOR2")->GetControl(L"FRM_IMG")->ImgName(), L"color2.dds");
  EXPECT_EQ(pkPick->GetControl(L"FRM_COLOR3")->GetControl(L"FRM_IMG")->ImgName(), L"");
  // The answer is the number of the item put on, not its position: position 1 holds item 101.
  EXPECT_EQ(Evaluate("stage:EquipBaseItem(0, 1)"), "101");
  EXPECT_EQ(m_kWorld.kCalls.back(), "hair(101)");
}

// A set a script keeps after the stage let its sets go reads as empty and
// changes nothing.
TEST_F(SelectStageScriptTest, AKeptSetIsEmptyOnceTheStageReleasedIt) {
  SetStageGlobal(false);
  RunScript("kept = stage:AddBaseItemSet(0, 3, 10000)");
  // A live set says false to IsNil, so the expression goes on to AddItem and gives 0, the position
  // of the first item. A nil set would give "true" instead.
  EXPECT_EQ(Evaluate("kept:IsNil() or kept:AddItem(0, 'a.dds')"), "0");
  Stage().Release();
  EXPECT_EQ(Evaluate("kept:IsNil()"), "true");
  EXPECT_EQ(Evaluate("kept:AddItem(0, 'b.dds')"), "-1");
  RunScript("kept:AddItemInfo(0, 5) kept:SetExposedSlot(4)");
  EXPECT_TRUE(Stage().BaseItemSets().empty());
}

TEST_F(SelectStageScriptTest, TheLeafGridGrowsInThirtyStepsAndShrinksBack) {
  XUI::CXUI_Wnd* pkLeaf = Open(L"SFRM_CHAR_SELECT_LEAF");
  XUI::CXUI_Wnd* pkGrid = pkLeaf->GetControl(L"SFRM_ITEM_BG");
  // The cells are numbered 0 to 220, 17 times 13 in all. They are hidden first, so that a cell
  // seen later was shown by the animation.
  for (int32_t i = 0; i < 17 * 13; ++i) pkGrid->GetControl(L"SFRM_ICON" + std::to_wstring(i))->VVisible(false);
  lwSelectStage kStage = lwSelectStage::Make(true);
  int32_t iSteps = 0;
  // The second condition ends the loop if the state never changes; the step count below then fails
  // instead of the test hanging.
  while (kStage.GetLeafState() == 0 && iSteps < 100) {
    m_kWorld.fTime += 0.1f;
    kStage.LeafAnimation(pkLeaf);
    ++iSteps;
  }
  EXPECT_EQ(iSteps, 31);  // thirty steps, then the turn to full
  EXPECT_TRUE(pkGrid->GetControl(L"SFRM_ICON220")->VIsVisible());  // the far corner
  EXPECT_TRUE(pkGrid->GetControl(L"SFRM_ICON17")->VIsVisible());
  // The recorded script function takes its answer from this table. Once LeafChangeWorkingTime says
  // true, the next call moves the full grid on to shrinking, state 2.
  RunScript("answers = answers or {} answers.LeafChangeWorkingTime = true");
  kStage.LeafAnimation(pkLeaf);
  EXPECT_EQ(kStage.GetLeafState(), 2);
  while (kStage.GetLeafState() == 2 && iSteps < 200) {
    m_kWorld.fTime += 0.1f;
    kStage.LeafAnimation(pkLeaf);
    ++iSteps;
  }
  EXPECT_FALSE(pkGrid->GetControl(L"SFRM_ICON17")->VIsVisible());
  // Shrinking and closing are separate steps: one more call after the cells are gone closes the
  // window and sets the state back to 0, ready for another run.
  kStage.LeafAnimation(pkLeaf);
  EXPECT_EQ(kStage.GetLeafState(), 0);
  EXPECT_EQ(Active(L"SFRM_CHAR_SELECT_LEAF"), nullptr);
}

TEST_F(SelectStageScriptTest, TheWheelTurnsTheChosenElementToTheTop) {
  XUI::CXUI_Wnd* pkWheel = Open(L"FRM_ELEMENT_WHEEL");
  lwSelectStage kStage = lwSelectStage::Make(true);
  ASSERT_EQ(kStage.InitElementSelecter(pkWheel), 6);
  XUI::CXUI_Wnd* pkFirst = pkWheel->GetControl(L"FRM_ELEMENT1");
  EXPECT_NEAR(pkFirst->Location().x, 240, 1);
  EXPECT_NEAR(pkFirst->Location().y, 25, 1);
  XUI::CXUI_Wnd* pkSecond = pkWheel->GetControl(L"FRM_ELEMENT2");
  // The turn is timed from the moment of the choice, so the clock is set before SetElemSlot. The
  // updates then cover the second up to 11.0, and at 10.9999 the chosen element is within two
  // pixels of the place where element 1 began.
  m_kWorld.fTime = 10.0f;
  kStage.SetElemSlot(2);
  for (float fAt : {10.25f, 10.5f, 10.75f, 10.9999f}) {
    m_kWorld.fTime = fAt;
    kStage.UpdateElement(pkWheel);
  }
  EXPECT_NEAR(pkSecond->Location().x, 240, 2);
  EXPECT_NEAR(pkSecond->Location().y, 25, 2);
  m_kWorld.fTime = 11.5f;
  kStage.UpdateElement(pkWheel);
  m_kWorld.fTime = 13.5f;
  kStage.UpdateElement(pkWheel);
  EXPECT_EQ(ScriptCalls(), "SetElemStarColor(<obj>,0)");
  EXPECT_TRUE(pkWheel->GetControl(L"FRM_SELECT_EFFECT")->VIsVisible());
}

// Where the wheel comes to rest the creation sound plays and the effect
// model shows; a new choice stops the sound.
TEST_F(SelectStageScriptTest, TheWheelAtRestPlaysTheCreationSoundAndEffect) {
  vtest::ClientRenderer kRenderer{128, 96, false};
  const SoundTableStage kSound({{"Make_Character"}});
  QdUIModelContainer& kViews = QdUIModelContainer::Instance();
  ASSERT_TRUE(kViews.InitRenderModel("Select_Effect", POINT2(32, 32), true, false));
  QdUIModel* pkView = kViews.FindUIModel("Select_Effect");
  NiPointer<NiNode> spEffect = new NiNode;
  NiPointer<NiNode> spPart = new NiNode;  // its world place follows only an update
  spPart->SetTranslate(NiPoint3(5.0f, 0.0f, 0.0f));
  spEffect->AttachChild(spPart);
  ASSERT_TRUE(pkView->AddNIF("ef_Create_cha_01", spEffect, false, false, false));
  // The world place is still 5 from when the model was added, while the local place is now 7.
  // Reading the world place therefore tells whether the view advanced the model: 5 means no, 7
  // means yes.
  spPart->SetTranslate(NiPoint3(7.0f, 0.0f, 0.0f));
  pkView->SetModelVisible("ef_Create_cha_01", false);
  XUI::CXUI_Wnd* pkWheel = Open(L"FRM_ELEMENT_WHEEL");
  pkWheel->GetControl(L"FRM_EFFECT")->VVisible(false);
  lwSelectStage kStage = lwSelectStage::Make(true);
  ASSERT_EQ(kStage.InitElementSelecter(pkWheel), 6);
  // Drops the requests made so far, so that the counts below cover the turn alone.
  SoundRequestRecorder::Take();

  m_kWorld.fTime = 10.0f;
  kStage.SetElemSlot(3);
  m_kWorld.fTime = 10.5f;
  kStage.UpdateElement(pkWheel);
  std::vector<QdSoundMan::Request> kRequests = SoundRequestRecorder::Take();
  ASSERT_EQ(kRequests.size(), 1u);
  EXPECT_EQ(kRequests[0].kind, QdSoundMan::Request::STOP_ID);
  EXPECT_FALSE(pkWheel->GetControl(L"FRM_EFFECT")->VIsVisible());
  pkView->Update(1.0f, 0.1f);
  EXPECT_EQ(spPart->GetWorldTranslate().x, 5.0f);  // hidden: not advanced

  // One second after the choice at 10.0 the wheel has come to rest, while at 10.5 it was still
  // turning.
  m_kWorld.fTime = 11.0f;
  kStage.UpdateElement(pkWheel);
  kRequests = SoundRequestRecorder::Take();
  ASSERT_EQ(kRequests.size(), 1u);
  EXPECT_EQ(kRequests[0].kind, QdSoundMan::Request::PLAY_ID);
  EXPECT_EQ(kRequests[0].name, "Make_Character");
  EXPECT_TRUE(pkWheel->GetControl(L"FRM_EFFECT")->VIsVisible());
  pkView->Update(2.0f, 0.1f);
  EXPECT_EQ(spPart->GetWorldTranslate().x, 7.0f);
  m_kWorld.fTime = 11.5f;
  kStage.UpdateElement(pkWheel);  // at rest: once only
  EXPECT_TRUE(SoundRequestRecorder::Take().empty());

  // The views and the sound manager are shared instances that outlast the test, so they are
  // emptied here, while the local renderer still exists.
  kViews.Clear();
  QdSoundMan::Instance().Release();
}

}  // namespace
}  // namespace logintest
