// The personal-shop balloon's question: a yes/no box of kind 65 owned by
// the shop's owner; its yes answer asks to enter that shop.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "base/filter/QdFilterString.h"
#include "base/filter/QdUnicodeFilter.h"
#include "base/memory/TSingleton.h"
#include "client/actor/QdAMPool2.h"
#include "client/actor/QdActor.h"
#include "client/actor/tests/ActorManagerFiles.h"
#include "client/app/QdClientOverlayServices.h"
#include "client/app/QdOption.h"
#include "client/app/tests/AppTestSupport.h"
#include "client/features/chat/QdCilentFilterString.h"
#include "client/net/ports/DispatchPorts.h"
#include "client/net/tests/ChatLineRecorder.h"
#include "client/world/render/tests/RendererFixture.h"
#include "engine/animation/NiActorManager.h"
#include "engine/render/NiDX9Renderer.h"
#include "engine/render/NiDX9StateCache.h"
#include "engine/scene/NiCamera.h"
#include "engine/system/NiMatrix3.h"
#include "testing/FreshRun.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_MsgBox.h"

namespace {

class ClientOverlayServicesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(XUI::CXUI_Manager::Instance().Reader().ParseText(apptest::kYesNoBoxLayout));
  }
  void TearDown() override { XUI::CXUI_Manager::Instance().ReleaseAllControl(); }
};

TEST_F(ClientOverlayServicesTest, TheVisitQuestionCarriesTheRequestForTheOwnersShop) {
  QdClientOverlayServices kServices;
  Kt::GUID kOwner;
  std::vector<uint8_t> kBytes(16);
  for (size_t i = 0; i < kBytes.size(); ++i) kBytes[i] = static_cast<uint8_t>(0xA0 + i);
  std::memcpy(&kOwner, kBytes.data(), kBytes.size());

  kServices.AskVisitShop(L"Visit Bo's shop?", kOwner);
  auto* pkBox = dynamic_cast<XUI::CXUI_MsgBox*>(XUI::CXUI_Manager::Instance().FindActive(L"OK_CANCEL_BOX_65"));
  ASSERT_NE(pkBox, nullptr);
  EXPECT_EQ(pkBox->Record().kind, 65);
  EXPECT_EQ(pkBox->Record().owner, kOwner);
  EXPECT_EQ(pkBox->GetControl(L"FRM_MESSAGE")->Text(), L"Visit Bo's shop?");
  std::vector<uint8_t> kData;
  pkBox->GetCustomDataVector(kData);
  EXPECT_TRUE(kData.empty()) << "the yes answer builds the request itself";

  // Asked again, the earlier box gives way to the new one.
  kServices.AskVisitShop(L"Visit Cy's shop?", Kt::GUID());
  pkBox = dynamic_cast<XUI::CXUI_MsgBox*>(XUI::CXUI_Manager::Instance().FindActive(L"OK_CANCEL_BOX_65"));
  ASSERT_NE(pkBox, nullptr);
  EXPECT_EQ(pkBox->GetControl(L"FRM_MESSAGE")->Text(), L"Visit Cy's shop?");
}

}  // namespace

namespace {

TEST(ClientOverlayLinesTest, OptionsAndLinesReachTheirOwners) {
  QdClientOverlayServices services;
  QdOption::Instance().SetValue("ETC", "DISPLAY_ACHIEVE_STATUS", 3, nullptr);
  EXPECT_EQ(services.OptionValue("ETC", "DISPLAY_ACHIEVE_STATUS"), 3);
  QdOption::Instance().SetValue("ETC", "DISPLAY_ACHIEVE_STATUS", 0, nullptr);
  nettest::ChatLineRecorder report;
  Ports().report = &report;
  services.AddChatLog(L"line", 14);
  services.AddChatLog(L"no such type", 256);
  services.AddWarnData(L"careful", 2, true);
  Ports().report = nullptr;
  EXPECT_EQ(report.lines, (std::vector<std::wstring>{L"14 line", L"warn careful 2 flag"}));
}

}  // namespace

namespace {

// The program's word and character filters judge a greeting; each is put
// back as it was.
TEST(ClientOverlayLinesTest, GreetingsPassTheProgramsWordAndCharacterFilters) {
  Kt::QdFilterString& kWords = QdCilentFilterString::Instance();
  Kt::QdUnicodeFilter& kCharacters = Kt::TSingleton<Kt::QdUnicodeFilter>::Instance();
  const Kt::QdFilterString kSavedWords = kWords;
  const Kt::QdUnicodeFilter kSavedCharacters = kCharacters;
  ASSERT_TRUE(kWords.AddBadWord(L"grot"));
  ASSERT_TRUE(kWords.AddBlockNickName(L"admin"));
  ASSERT_TRUE(kCharacters.AddRange(2048, true, u'#', u'#'));
  QdClientOverlayServices kServices;
  EXPECT_TRUE(kServices.IsForbiddenChat(L"you GROT"));
  EXPECT_TRUE(kServices.IsForbiddenChat(L"admin here"));
  EXPECT_FALSE(kServices.IsForbiddenChat(L"well met"));
  EXPECT_FALSE(kServices.PassesUnicodeFilter(L"well #met", 2048));
  EXPECT_TRUE(kServices.PassesUnicodeFilter(L"well #met", 1)) << "another kind of text";
  EXPECT_TRUE(kServices.PassesUnicodeFilter(L"well met", 2048));
  kWords = kSavedWords;
  kCharacters = kSavedCharacters;
}

}  // namespace

namespace {

// A model view's own actor: turned by the view's rotation, no scene root
// before its model loads, an unknown action does not start.
TEST(ClientOverlayViewsTest, AViewTurnsItsActorAndStartsOnlyKnownActions) {
  QdClientOverlayServices services;
  NiPointer<QdActor> actor = new QdActor;
  NiMatrix3 quarter;
  quarter.SetRotationAboutZ(1.5707964f);
  services.TurnActorInView(*actor, quarter);
  const NiMatrix3& turned = actor->NiAVObject::GetRotate();
  for (uint32_t row = 0; row < 3; ++row) {
    for (uint32_t col = 0; col < 3; ++col) EXPECT_NEAR(turned.GetEntry(row, col), quarter.GetEntry(row, col), 1e-5f);
  }
  EXPECT_EQ(services.ActorRoot(*actor), nullptr);
  EXPECT_FALSE(services.StartActorAction(*actor, "a_no_such_action"));
  services.RemoveFromWorld(Kt::GUID::Create());  // no world: nothing to do
}

}  // namespace

namespace {

// An actor that notes the depth test its overlays are drawn with.
class OverlayDepthActor : public QdActor {
 public:
  void DrawImmediate(NiRenderer* pkRenderer, NiCamera*, int32_t) override {
    auto* pkEngine = dynamic_cast<NiDX9Renderer*>(pkRenderer);
    depths.push_back(pkEngine != nullptr ? static_cast<int32_t>(pkEngine->GetRenderState()->GetRenderState(7)) : -1);
  }
  std::vector<int32_t> depths;
};

// A pet's name and gauges are drawn over everything in a view; a player
// copy brings none; nothing is drawn without the program's renderer.
TEST(ClientOverlayViewsTest, APetsOverlaysAreDrawnWithoutTheDepthTest) {
  QdClientOverlayServices services;
  NiPointer<OverlayDepthActor> actor = new OverlayDepthActor;
  NiPointer<NiCamera> camera = new NiCamera;
  services.DrawActorInView(*actor, camera, true);
  EXPECT_TRUE(actor->depths.empty()) << "no renderer";
  vtest::ClientRenderer renderer(64, 48, false);
  ASSERT_TRUE(renderer.IsReady());
  services.DrawActorInView(*actor, camera, false);
  EXPECT_TRUE(actor->depths.empty()) << "a player copy has no overlays here";
  services.DrawActorInView(*actor, camera, true);
  EXPECT_EQ(actor->depths, std::vector<int32_t>{0});
  EXPECT_EQ(renderer.Renderer()->GetRenderState()->GetRenderState(7), 1u) << "the depth test is back on";
}

}  // namespace

namespace {

// A view's model comes from the program's actor-manager pool, pooled as
// definitions' models are; a file that cannot be read gives none. The pool
// destroyed at the end does not come back, so the test runs in a fresh run.
TEST(ClientOverlayViewsTest, AViewsModelIsLoadedThroughTheActorManagerPool) {
  if (!vtest::InFreshRun()) return;
  ActorManagerFiles kFiles;
  CountingSequenceSource kSequences;
  QdClientOverlayServices kServices;
  NiPointer<NiActorManager> spManager = kServices.LoadActorManager(kFiles.KFMPath());
  ASSERT_TRUE(spManager);
  EXPECT_NE(spManager->GetNIFRoot(), nullptr);
  const QdAMPool2::AMInfo* pkEntry = QdAMPool2::Instance().FindEntry(kFiles.KFMPath());
  ASSERT_NE(pkEntry, nullptr);
  EXPECT_EQ(pkEntry->iObjectID, 1);
  EXPECT_FALSE(kServices.LoadActorManager(kFiles.KFMPath() + ".missing"));
  // The pool lets its models go while the engine stands, as at the
  // program's shut-down.
  spManager = nullptr;
  QdAMPool2::Instance().Destroy();
}

}  // namespace
