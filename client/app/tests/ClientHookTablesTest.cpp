// The application's answers installed in the hook tables of the libraries
// reach the parts that own them.
#include <gtest/gtest.h>

#include "client/actor/ActorServices.h"
#include "client/app/KeyCodes.h"
#include "client/app/QdClientActorServices.h"
#include "client/app/QdClientUIScriptServices.h"
#include "client/app/QdClientWorldServices.h"
#include "client/app/QdInputSystem.h"
#include "client/app/QdLocalManager.h"
#include "client/app/tests/AppTestSupport.h"
#include "client/app/tests/SavedActorHooks.h"
#include "client/script/ServerTimeSequence.h"
#include "client/world/QdWorld.h"
#include "client/world/QdWorldServices.h"
#include "platform/win32/WindowManager.h"
#include "platform/win32/WindowTypes.h"

namespace {

// The local input manager over a keyboard that reports A.
class LocalKeyboardTest : public ::testing::Test {
 protected:
  apptest::SavedActorHooks m_kSavedHooks;  // made first, restored last
  void SetUp() override {
    win32::WindowManager::Get().Reset();
    NiInputSystem::CreateParams kParams;
    kParams.SetActionMap(apptest::KeyActionMap({{KEY_A, 3030}}));
    m_spSystem = new QdInputSystem(&kParams);
    m_spSystem->OpenKeyboard();
    auto* pkManager = new QdLocalManager;
    pkManager->SetInputSystem(m_spSystem);
    QdLocalManager::SetSelf(pkManager);
    InstallClientActorServices();
  }
  void TearDown() override {
    QdLocalManager::DestroySingleton();
    win32::WindowManager::Get().Reset();
  }

  void Key(uint32_t uiMessage) { m_spSystem->HandleWindowMessage(uiMessage, 0x41, (0x1E << 16) | 1); }

  NiPointer<QdInputSystem> m_spSystem;
};

TEST_F(LocalKeyboardTest, ActorsAndWindowScriptsSeeTheKeysTheLocalKeyboardHolds) {
  const auto& keyHeld = ActorServices::Get().keyHeld;
  QdClientUIScriptServices kScripts;
  bool bDown = true;
  bool bWasDown = true;
  EXPECT_FALSE(keyHeld(KEY_A));
  ASSERT_TRUE(kScripts.KeyboardState(KEY_A, bDown, bWasDown));
  EXPECT_FALSE(bDown);
  Key(win32::WM_KEYDOWN);
  EXPECT_TRUE(keyHeld(KEY_A));
  ASSERT_TRUE(kScripts.KeyboardState(KEY_A, bDown, bWasDown));
  EXPECT_TRUE(bDown);
  Key(win32::WM_KEYUP);
  EXPECT_FALSE(keyHeld(KEY_A));
  // Without the manager nothing is held and the scripts read no state.
  QdLocalManager::DestroySingleton();
  EXPECT_FALSE(keyHeld(KEY_A));
  EXPECT_FALSE(kScripts.KeyboardState(KEY_A, bDown, bWasDown));
}

// The pilots' first key lock lets go of what the local keyboard holds.
TEST_F(LocalKeyboardTest, AKeyLockLetsGoOfTheHeldKeys) {
  Key(win32::WM_KEYDOWN);
  ASSERT_TRUE(ActorServices::Get().keyHeld(KEY_A));
  ActorServices::Get().resetHeldKeys();
  EXPECT_FALSE(ActorServices::Get().keyHeld(KEY_A));
  QdLocalManager::DestroySingleton();
  ActorServices::Get().resetHeldKeys();  // no local input: nothing to let go
}

TEST(ClientActorServicesTest, ClockAndFloorComeFromTheServerTimeAndTheLoadedWorld) {
  apptest::SavedActorHooks kSavedHooks;
  InstallClientActorServices();
  ActorServices& kServices = ActorServices::Get();
  // The scripts' sequence: the frame's time, then never the same twice.
  ServerTimeSequence::SetLast(0);
  ServerTimeSequence::SetFrameTime(5000);
  EXPECT_EQ(kServices.serverTime(), 5000u);
  EXPECT_EQ(kServices.serverTime(), 5001u);
  const NiPoint3 kPoint(1.0f, 2.0f, 3.0f);
  EXPECT_EQ(kServices.floorBelow(kPoint), kPoint);
  EXPECT_FALSE(kServices.editFocus());
}

// The running client's world services with an effect-time table that knows
// every effect.
class EffectTimeServices : public QdClientWorldServices {
 public:
  bool FindEffectTimeDef(int32_t, bool, SEffectTimeDef& kDef) override {
    kDef.kName = L"effect";
    kDef.bNamed = true;
    kDef.iDuration = 10;
    return true;
  }
};

TEST(ClientActorServicesTest, TheLoadedWorldForgetsTheEffectTimesOfAUnitThatDied) {
  apptest::SavedActorHooks kSavedHooks;
  InstallClientActorServices();
  ASSERT_TRUE(apptest::LoadEffectTimeList());
  EffectTimeServices kWorldServices;
  QdWorldServices::Set(&kWorldServices);
  {
    QdWorld kWorld;
    const Kt::GUID kDead = Kt::GUID::Create();
    kWorld.AddEffectTime(kDead, 7, 5000, false);
    ASSERT_EQ(kWorldServices.GetEffectTimeItems().size(), 1u);
    ActorServices::Get().removeEffectTimes(Kt::GUID::Create());
    EXPECT_EQ(kWorldServices.GetEffectTimeItems().size(), 1u) << "another unit's death keeps the item";
    ActorServices::Get().removeEffectTimes(kDead);
    EXPECT_TRUE(kWorldServices.GetEffectTimeItems().empty());
    EXPECT_EQ(kWorld.GetEffectTimeCount(), 1u) << "the entry counts down to its end";
    // Nothing lies next to a world without a player.
    EXPECT_EQ(ActorServices::Get().objectKindNearPlayer(), 0);
  }
  kWorldServices.CloseEffectTimeList();
  QdWorldServices::Set(nullptr);
  ActorServices::Get().removeEffectTimes(Kt::GUID::Create());
}

TEST(ClientUIScriptServicesTest, TheWorldClockMapAndPilotsAreTheRunningClients) {
  QdClientUIScriptServices kScripts;
  float fSeconds = -1.0f;
  EXPECT_FALSE(kScripts.WorldTime(fSeconds));
  EXPECT_EQ(kScripts.WorldMapNo(), 0);
  {
    QdWorld kWorld;
    kWorld.SetMapNo(9010100);
    ASSERT_TRUE(kScripts.WorldTime(fSeconds));
    EXPECT_FLOAT_EQ(fSeconds, kWorld.GetAccumTime());
    EXPECT_EQ(kScripts.WorldMapNo(), 9010100);
  }
  EXPECT_EQ(kScripts.PlayerUnit(), nullptr);
  std::wstring kName;
  EXPECT_FALSE(kScripts.PilotName(Kt::GUID::Create(), kName));
}

}  // namespace
