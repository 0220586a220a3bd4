/*
 * Drives single frame steps of a QdWorld and checks what they leave behind: the update speed,
 * screen fades, queued puppet animations, the selective scene update, tuning keys, the effect time
 * list and puppets. Time is moved by hand: ManualClock ticks for animations and keys, seconds in
 * the services for fades, and nowMs for effect times. A test sets its inputs in the recording
 * services, calls an update method and reads the world's getters or the noted calls. Later checks
 * build on the state left by earlier ones, so the order within a test counts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <set>

#include "engine/scene/NiFogProperty.h"
#include "engine/scene/NiTimeController.h"

#include "base/util/ClockService.h"
#include "base/util/Random.h"
#include "base/memory/TSingleton.h"
#include "client/actor/tests/DressedActor.h"
#include "client/actor/tests/StandInItemModels.h"
#include "client/actor/IActorItemModel.h"
#include "client/world/QdPuppet.h"
#include "client/world/objects/QdWeaponSoundManager.h"
#include "client/world/tests/WorldFixture.h"
#include "engine/system/NiQuaternion.h"
#include "engine/system/NiTransform.h"
#include "engine/system/tests/EngineLogCapture.h"

namespace {

class WorldFrameSteps : public WorldFixture {
 protected:
  WorldFrameSteps() {
    Load("<WORLD ID='w'/>");
    world->SetSceneRoots(new NiNode, nullptr, nullptr, nullptr);
    // An unset option answers 1, and ANTI_ALIAS would double the filter picture to 2048 pixels.
    services.options = {{"ANTI_ALIAS", 0}, {"GLOW_EFFECT", 0}};
  }
  // A puppet named `pcName` placed in the puppet group.
  QdPuppet* PlacePuppet(const char* pcName) {
    NiPointer<QdPuppet> spPuppet = new QdPuppet;
    spPuppet->SetName(pcName);
    NiPoint3 kAt(0, 0, 0);
    // The smart pointer holds the puppet until the world has taken it; a refusal gives null and
    // frees the puppet on return.
    return world->AddObject({Kt::GUID::Create(), spPuppet, &kAt, QdWorld::OGT_PUPPET}) ? spPuppet.operator->()
                                                                                        : nullptr;
  }
  Kt::ManualClock clock;
};

// Draws that answer as scripted.
class ScriptedRandom : public Kt::RandomSource {
 public:
  // Installs itself and keeps the source it replaces, so instances must go in the reverse order of
  // their making. Block scope takes care of that.
  explicit ScriptedRandom(uint32_t uiValue) : m_uiValue(uiValue), m_pkPrevious(Kt::InstallRandomSource(this)) {}
  ~ScriptedRandom() override { Kt::InstallRandomSource(m_pkPrevious); }
  uint32_t Next() override { return m_uiValue; }

 private:
  uint32_t m_uiValue;
  Kt::RandomSource* m_pkPrevious;
};

}  // namespace

TEST_F(WorldFrameSteps, ABackwardScaleStopsTheClockWithoutDividingByZero) {
  // NaN has its own turn because it compares false with any number, so a plain test for values
  // below the minimum would let it through.
  for (float scale : {-2.0f, -std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN()}) {
    // Back to 1 first, so a call that did nothing would show as 1 and not as the 0.0001 of the
    // turn before.
    world->SetUpdateSpeed(1.0f);
    world->SetUpdateSpeed(scale);
    EXPECT_FLOAT_EQ(world->GetUpdateSpeed(), 0.0001f) << scale;
  }
}

TEST_F(WorldFrameSteps, SlowMotionReadsThePhysicsSettingsOnce) {
  services.configReads = 0;  // those of the load
  world->SetSlowMotion(0, 0.2f, 1.0f, 2.0f);
  // Five frames of slow motion with three reads in all: one per setting, not one per setting and
  // frame, which would give 15.
  for (int i = 0; i < 5; ++i) world->Update(0.0f, 0.1f);
  EXPECT_EQ(services.configReads, 3);
}

TEST_F(WorldFrameSteps, AColourFadeRisesAndHidesTheWorldWhenOpaque) {
  services.seconds = 10.0f;
  // The fade runs from alpha 0 to 1 in 2 seconds, starting at second 10: at 11 it is 1 / 2 = 0.5,
  // and from 12 on it stays at 1.
  world->SetShowWorldFocusFilter(0xFF0000u, 0.0f, 1.0f, 2.0f, false, true, false);
  ASSERT_TRUE(world->HasFocusFilter());
  const NiScreenTexture::ScreenRect& kRect = world->GetFocusFilter()->GetScreenRect(0);
  EXPECT_EQ(kRect.m_usPixWidth, 1024);
  // 0xFF0000 is read as red, green, blue: red 1, green 0.
  EXPECT_EQ(kRect.m_kColor.r, 1.0f);
  EXPECT_EQ(kRect.m_kColor.g, 0.0f);
  services.calls.clear();
  services.seconds = 11.0f;
  world->UpdateFocusFilter();
  EXPECT_FLOAT_EQ(world->GetWorldFocusFilterAlpha(), 0.5f);
  EXPECT_EQ(services.calls.front(), "SetDrawWorldText:1");
  services.calls.clear();
  services.seconds = 13.0f;
  world->UpdateFocusFilter();
  EXPECT_FLOAT_EQ(world->GetWorldFocusFilterAlpha(), 1.0f) << "held at its end without the reset";
  // At alpha 1 the picture covers the world, so text and background are switched off; at 0.5 the
  // text was still on.
  EXPECT_EQ(services.calls, (std::vector<std::string>{"SetDrawWorldText:0", "SetDrawBG:0"}));
  EXPECT_TRUE(world->IsEndShowWorldFocusFilter());

  // Runs the other way from second 13, the current time: at 14.5 the alpha is 1 - 1.5 / 2 = 0.25,
  // and 16.5 is past the end at 15, where this fade removes its filter.
  world->SetShowWorldFocusFilter(std::string("fade.dds"), 1.0f, 0.0f, 2.0f, true, true, true);
  services.seconds = 14.5f;
  world->UpdateFocusFilter();
  EXPECT_FLOAT_EQ(world->GetWorldFocusFilterAlpha(), 0.25f);
  services.seconds = 16.5f;
  world->UpdateFocusFilter();
  EXPECT_FALSE(world->HasFocusFilter()) << "reset at its end";
}

TEST_F(WorldFrameSteps, ASwitchAlternatesItsPictures) {
  services.seconds = 10.0f;
  world->SetShowWorldFocusFilter(std::string("a.dds"), std::string("b.dds"), 0.3f, 0.6f, 5.0f, 0.5f);
  std::vector<float> kSeen;
  // The pictures change after every 0.5 s from second 10: 0.2 s in shows the first at 0.3, 0.7 s
  // the second at 0.6, 1.2 s the first again. The times lie between the changes, so rounding
  // cannot tip them.
  for (float fAt : {10.2f, 10.7f, 11.2f}) {
    services.seconds = fAt;
    world->UpdateFocusFilter();
    kSeen.push_back(world->GetWorldFocusFilterAlpha());
  }
  EXPECT_EQ(kSeen, (std::vector<float>{0.3f, 0.6f, 0.3f}));
  services.missingTextures = {"b.dds"};
  // The switch from before is still showing at this point, so the failed call drops that filter as
  // well.
  world->SetShowWorldFocusFilter(std::string("a.dds"), std::string("b.dds"), 0.3f, 0.6f, 5.0f, 0.5f);
  EXPECT_FALSE(world->HasFocusFilter()) << "a missing second picture shows nothing";
  services.options["ANTI_ALIAS"] = 1;
  world->SetShowWorldFocusFilter(true, "a.dds", 1.0f);
  EXPECT_EQ(world->GetFocusFilter()->GetScreenRect(0).m_usPixWidth, 2048);
  EXPECT_TRUE(world->IsEndShowWorldFocusFilter()) << "a static picture has no end to wait for";

  // Without an engine renderer no picture is shown, in any form.
  services.hasRenderer = false;
  EngineLogCapture kAsserts(16);
  world->SetShowWorldFocusFilter(true, "a.dds", 1.0f);
  EXPECT_FALSE(world->HasFocusFilter());
  world->SetShowWorldFocusFilter(0xFF0000u, 0.0f, 1.0f, 2.0f, false, true, false);
  EXPECT_FALSE(world->HasFocusFilter());
  // The message is matched in two pieces so that what stands between the dash and the bracket may
  // vary.
  EXPECT_TRUE(kAsserts.Saw("[ASSERT](QdWorld::SetShowWorldFocusFilter-"));
  EXPECT_TRUE(kAsserts.Saw(") pkRenderer\n"));
  services.hasRenderer = true;
}

TEST_F(WorldFrameSteps, PuppetAnimationsWaitForTheirDelayAndQueueOnce) {
  QdPuppet* pkDoor = PlacePuppet("door");
  ASSERT_NE(pkDoor, nullptr);
  clock.SetTick(1000);
  // Asked at tick 1000 with a delay of 1500 ms, so it is due at 2500; 2499 is one tick early.
  STriggerRemoteObject kRemote{"door", "open", "", 1500, false};
  world->StartRemoteObject(kRemote);
  world->StartRemoteObject(kRemote);
  ASSERT_EQ(world->GetPuppetAniQueue().size(), 1u) << "entered twice, queued once";
  clock.SetTick(2499);
  world->UpdatePuppetAniQueue();
  EXPECT_FALSE(world->GetPuppetAniQueue().front().bStarted);
  clock.SetTick(2500);
  world->UpdatePuppetAniQueue();
  EXPECT_TRUE(world->GetPuppetAniQueue().front().bStarted);
  // The puppet has no animations: done at once, so the request ends.
  world->UpdatePuppetAniQueue();
  // Starting and ending take separate updates: the one that starts the request leaves it in the
  // queue, and the next finds the animation done.
  EXPECT_TRUE(world->GetPuppetAniQueue().empty());

  // A name with no puppet behind it is reported at once and leaves nothing in the queue to retry.
  world->StartRemoteObject({"nobody", "open", "", 0, false});
  EXPECT_TRUE(world->GetPuppetAniQueue().empty());
  EXPECT_TRUE(ClientServicesRecorder::Has(clientServices.boxes, "Vaelorn: Not Found Object [nobody]"));
}

TEST_F(WorldFrameSteps, ARandomStartTriesEveryFifthOfASecond) {
  ASSERT_NE(PlacePuppet("door"), nullptr);
  clock.SetTick(0);
  // The delay of 60000 ms is far beyond the ticks used here, so a start can come just from a draw.
  world->StartRemoteObject({"door", "open", "", 60000, true});
  {
    // Within a block so that this source is uninstalled before the next is installed. At tick 200
    // the draw of 99 fails, and that tick is kept as the start of the next 200 ms.
    ScriptedRandom kHigh(99);
    clock.SetTick(199);
    world->UpdatePuppetAniQueue();
    clock.SetTick(200);
    world->UpdatePuppetAniQueue();
    EXPECT_FALSE(world->GetPuppetAniQueue().front().bStarted);
    EXPECT_EQ(world->GetPuppetAniQueue().front().uiLastRandomTick, 200u);
  }
  // A draw of 30 succeeds, but not until 400: at 399 just 199 ms have gone by since the failed
  // draw.
  ScriptedRandom kLow(30);
  clock.SetTick(399);
  world->UpdatePuppetAniQueue();
  EXPECT_FALSE(world->GetPuppetAniQueue().front().bStarted);
  clock.SetTick(400);
  world->UpdatePuppetAniQueue();
  EXPECT_TRUE(world->GetPuppetAniQueue().front().bStarted);
}

namespace {

// Notes the times it is updated with.
class RootTicker : public NiTimeController {
 public:
  // Takes the place of the engine's update, so the controller does nothing but note the time.
  void Update(float fTime) override { times.push_back(fTime); }
  bool TargetIsRequiredType() const override { return true; }
  std::vector<float> times;
};

}  // namespace

TEST_F(WorldFrameSteps, TheSelectiveRootUpdatesNearOrMarkedChildren) {
  NiPointer<NiNode> spRoot = new NiNode;
  NiNode* pkPoint = new NiNode;  // a bound of radius 0
  spRoot->AttachChild(pkPoint);
  NiPointer<RootTicker> spTicker = new RootTicker;
  spTicker->SetTarget(spRoot);
  // A local move shows in the world position once the transforms are updated, which makes it the
  // probe for the flag below.
  spRoot->SetTranslate(NiPoint3(5.0f, 0.0f, 0.0f));
  world->UpdateSelectiveRoot(2.5f, nullptr, spRoot);
  // The mark is read back instead of a visible change, as an empty node has none.
  EXPECT_NE(pkPoint->GetExtraData("UPDATED"), nullptr) << "radius 0 is always updated";
  EXPECT_EQ(spTicker->times, std::vector<float>{2.5f}) << "the root's own controller runs with the time";
  EXPECT_EQ(spRoot->GetWorldTranslate(), NiPoint3::ZERO) << "no transform flag: its world data stays";
  spRoot->SetFlags(spRoot->GetFlags() | NiAVObject::SELECTIVE_TRANSFORMS_MASK);
  world->UpdateSelectiveRoot(3.0f, nullptr, spRoot);
  EXPECT_EQ(spRoot->GetWorldTranslate(), NiPoint3(5.0f, 0.0f, 0.0f));
  EXPECT_EQ(spTicker->times.size(), 2u);
}

// The keypad keys act without the debug switch: Enter always, the groups
// while a map script switched them on.
TEST_F(WorldFrameSteps, KeypadEnterCyclesTheRunModeAndTheDistanceKeysActWhenSwitchedOn) {
  // The key stays in the set, so the second update takes it as another press.
  services.keysPressed = {106};
  world->UpdateDebugInput();
  EXPECT_EQ(world->GetRunMode(), 0) << "keypad Enter cycles the run mode";
  world->UpdateDebugInput();
  EXPECT_EQ(world->GetRunMode(), 1);

  const float fUnswitched = world->GetLODDistances()[0];
  services.keysPressed = {79};
  services.keysDown = {79};
  world->UpdateDebugInput();
  EXPECT_FLOAT_EQ(world->GetLODDistances()[0], fUnswitched) << "the distance keys wait for their script switch";

  const float fHigh = world->GetLODDistances()[0];
  world->UseLODAdjust(true);
  services.keysPressed = {79};
  services.keysDown = {79};
  clock.SetTick(1000);
  world->UpdateDebugInput();
  EXPECT_FLOAT_EQ(world->GetLODDistances()[0], fHigh + 5.0f) << "the first step on the press";
  services.keysPressed.clear();
  clock.SetTick(1100);
  world->UpdateDebugInput();
  EXPECT_FLOAT_EQ(world->GetLODDistances()[0], fHigh + 5.0f);
  clock.SetTick(2000);
  services.keysDown = {79, 42};
  world->UpdateDebugInput();
  // Shift is key 42 and turns the step round: the 5 added on the press minus 20 once 1000 ms have
  // passed gives -15. At 1100 the key had been held for 100 ms, too short for a step.
  EXPECT_FLOAT_EQ(world->GetLODDistances()[0], fHigh - 15.0f) << "a full second held, shift takes away";
}

// Holding keypad + moves the fog end by 5 on the press, not at all during
// the next second, then by 20 a frame; shift moves the start instead.
TEST_F(WorldFrameSteps, FogKeysTuneTheFogWhileFogAdjustingIsOn) {
  world->EnableFog(true, true);
  NiFogProperty* pkFog = world->GetFogProperty();
  ASSERT_NE(pkFog, nullptr);
  const float fEnd = pkFog->GetFogEnd();
  const float fStart = pkFog->GetFogStart();
  const struct {
    uint32_t uiTick;
    bool bPressed;
    float fEnd;
  } kFrames[] = {{1000, true, fEnd + 5.0f}, {1500, false, fEnd + 5.0f}, {2000, false, fEnd + 25.0f},
                 {2100, false, fEnd + 45.0f}};
  services.keysDown = {78};
  // Key 78 stays down throughout and is a press in the first frame alone. The 20 is added per
  // frame, not per stretch of time: 2000 and 2100 both add it, so 5 + 20 + 20 makes 45.
  for (const auto& kFrame : kFrames) {
    clock.SetTick(kFrame.uiTick);
    services.keysPressed = kFrame.bPressed ? std::set<int32_t>{78} : std::set<int32_t>{};
    world->UpdateDebugInput();
    EXPECT_FLOAT_EQ(pkFog->GetFogEnd(), kFrame.fEnd) << kFrame.uiTick;
  }
  EXPECT_FLOAT_EQ(pkFog->GetFogStart(), fStart);

  // Shift: keypad - lowers the start; keypad 8 takes green down; the
  // density key steps 0.005 on its press.
  services.keysDown = {74, 72, 82, 42};
  services.keysPressed = {74, 72, 82, 116};
  const float fDensity = pkFog->GetFogDensity();
  world->UpdateDebugInput();
  EXPECT_FLOAT_EQ(pkFog->GetFogStart(), fStart - 5.0f);
  // Green goes from 0 to -0.002 in one step: the colour is not held at 0, as the density is in the
  // next check.
  EXPECT_FLOAT_EQ(pkFog->GetFogColor().g, -0.002f);
  EXPECT_FLOAT_EQ(pkFog->GetFogDensity(), std::max(0.0f, fDensity - 0.005f));
  EXPECT_EQ(pkFog->GetFogFunction(), NiFogProperty::FOG_RANGE_SQ) << "keypad / switches the function";

  // With distance adjusting on as well, neither group reacts.
  world->UseLODAdjust(true);
  const float fHigh = world->GetLODDistances()[0];
  services.keysDown = {78, 79};
  services.keysPressed = {78, 79};
  world->UpdateDebugInput();
  EXPECT_FLOAT_EQ(pkFog->GetFogEnd(), fEnd + 45.0f);
  EXPECT_FLOAT_EQ(world->GetLODDistances()[0], fHigh);
}

namespace {

// A worn part that records its item information request.
class LoggedPart : public StandInItemModel {
 public:
  LoggedPart() : StandInItemModel(Recipe()) {}
  void PrintItemInfo() const override { ++printed; }
  // Mutable, since PrintItemInfo is const and still has to count.
  mutable int printed = 0;

 private:
  // Static because it runs to make the argument of the base constructor, when the object does not
  // exist yet.
  static SRecipe Recipe() {
    SRecipe recipe;
    recipe.iItemNo = 203;
    recipe.iLimit = 8;
    recipe.kAttachTo = "dummy";
    return recipe;
  }
};

// Asks the process-wide manager, so the answer depends on the last file read. An empty string
// means that no entry matches.
std::string WeaponHitSound(int32_t iType, const char* pcAction) {
  QdWeaponSoundManager::SRequest kRequest;
  kRequest.iWeaponType = iType;
  kRequest.pcActionName = pcAction;
  return Kt::TSingleton<QdWeaponSoundManager>::Instance().GetSoundID(kRequest);
}

}  // namespace

// F5 reloads the sound definitions and the weapon sounds every frame it is
// held, only with sound on; F4 has the local player's parts log their items
// on its press. Neither waits for the debug switch.
TEST_F(WorldFrameSteps, SoundKeyActsWhileHeldAndItemKeyOnItsPress) {
  // The recorder serves this text as the file's content, so the test changes the file by assigning
  // another string.
  clientServices.files["weapon_sound.xml"] = "<WEAPON_SOUND><HIT TYPE='2' ACTION='a_hit'>clang</HIT></WEAPON_SOUND>";
  services.keysDown = {63};
  services.keysPressed = {63};
  world->UpdateDebugInput();
  EXPECT_EQ(std::count(services.calls.begin(), services.calls.end(), "reloadSounds:sound.xml"), 1);
  EXPECT_EQ(WeaponHitSound(2, "a_hit"), "clang");

  // An empty table tells a fresh read from a merge: were the old entries kept, clang would still
  // be found.
  clientServices.files["weapon_sound.xml"] = "<WEAPON_SOUND/>";
  services.keysPressed.clear();
  world->UpdateDebugInput();
  EXPECT_EQ(std::count(services.calls.begin(), services.calls.end(), "reloadSounds:sound.xml"), 2) << "held: again";
  EXPECT_EQ(WeaponHitSound(2, "a_hit"), "") << "the table is read again from its file";

  // The file has its sound again; with sound off it must not be read, and the empty answer below
  // proves it.
  clientServices.files["weapon_sound.xml"] = "<WEAPON_SOUND><HIT TYPE='2' ACTION='a_hit'>clang</HIT></WEAPON_SOUND>";
  services.config["GAME/Sound"] = 0;
  world->UpdateDebugInput();
  EXPECT_EQ(std::count(services.calls.begin(), services.calls.end(), "reloadSounds:sound.xml"), 2) << "sound off";
  EXPECT_EQ(WeaponHitSound(2, "a_hit"), "");
  services.config.erase("GAME/Sound");
  services.keysDown.clear();
  world->UpdateDebugInput();
  EXPECT_EQ(std::count(services.calls.begin(), services.calls.end(), "reloadSounds:sound.xml"), 2) << "let go";
  EXPECT_EQ(WeaponHitSound(2, "a_hit"), "");

  // Made before the actor that wears it, and so destroyed after it.
  LoggedPart kPart;
  NiPointer<QdActor> spActor = new QdActor;
  ActorDresser kDresser;
  kDresser.Dress(*spActor);
  ASSERT_TRUE(spActor->EquipItem(&kPart, kPart.GetItemNo(), false));
  services.myActor = spActor;
  services.keysDown = {62};
  services.keysPressed = {62};
  world->UpdateDebugInput();
  services.keysPressed.clear();
  world->UpdateDebugInput();
  EXPECT_EQ(kPart.printed, 1);
  // The services outlive the actor of this test body, and the raw pointer would be left dangling.
  services.myActor = nullptr;
}

namespace {

// The list window as the world drives it: its items in list order, each
// with its name, its bar's duration, text and time left (-1 until shown)
// and its owner; the window's flash counter. Effect 404 has no definition,
// 405 a skill without name; an effect lasts a second per number. The calls
// that may run the window's scripts find the world's lock free.
class EffectTimeServices : public RecordingWorldServices {
 public:
  struct SItem {
    int32_t iNo = 0;
    std::wstring kName;
    int32_t iDuration = 0;
    std::wstring kText;
    int64_t iRemaining = -1;
    Kt::GUID kOwner;
  };
  bool FindEffectTimeDef(int32_t iEffectNo, bool, SEffectTimeDef& kDef) override {
    if (iEffectNo == 404) return false;
    kDef.bNamed = iEffectNo != 405;
    kDef.kName = kDef.bNamed ? L"Effect" + std::to_wstring(iEffectNo) : L"";
    kDef.iDuration = 1000 * iEffectNo;
    return true;
  }
  bool CallEffectTimeList() override {
    AsksForTheWorld();
    // Once open, the window stays open until CloseEffectTimeList; being asked without a list does
    // not open it.
    open = open || isList;
    return isList;
  }
  // Not checked against the lock, unlike the calls below that add, remove or close, so the world
  // may make this one while holding it.
  void ClearEffectTimeList() override { items.clear(); }
  int32_t AddEffectTimeItem(const std::wstring& kName) override {
    AsksForTheWorld();
    SItem kItem;
    kItem.iNo = nextNo++;
    kItem.kName = kName;
    items.push_back(kItem);
    // The item is in the list even when -1 says that it has no window.
    return itemsHaveWindows ? kItem.iNo : -1;
  }
  std::vector<int32_t> GetEffectTimeItems() override {
    std::vector<int32_t> kNumbers;
    for (const SItem& kItem : items) kNumbers.push_back(kItem.iNo);
    return kNumbers;
  }
  void PairEffectTimeItem(int32_t iItem, const std::wstring& kName, int32_t iDuration, const Kt::GUID& kOwner) override {
    SItem& kItem = Item(iItem);
    kItem.kName = kName;
    kItem.iDuration = iDuration;
    kItem.kOwner = kOwner;
  }
  void ShowEffectTimeItem(int32_t iItem, const std::wstring& kText, int32_t iDuration, int64_t iRemaining) override {
    SItem& kItem = Item(iItem);
    kItem.kText = kText;
    kItem.iDuration = iDuration;
    kItem.iRemaining = iRemaining;
  }
  void RemoveEffectTimeItem(int32_t iItem) override {
    AsksForTheWorld();
    ++removals;
    const auto kIt = std::find_if(items.begin(), items.end(), [iItem](const SItem& kItem) { return kItem.iNo == iItem; });
    if (kIt == items.end()) {
      ADD_FAILURE() << "no item " << iItem << " to remove";
      return;
    }
    items.erase(kIt);
  }
  std::vector<int32_t> RemoveEffectTimeItemsOf(const Kt::GUID& kOwner) override {
    AsksForTheWorld();
    std::vector<int32_t> kGone;
    for (auto kIt = items.begin(); kIt != items.end();) {
      if (kIt->kOwner != kOwner) {
        ++kIt;
        continue;
      }
      kGone.push_back(kIt->iNo);
      // The erase gives the next item, so the iterator is advanced in the other branch alone.
      kIt = items.erase(kIt);
    }
    return kGone;
  }
  void CloseEffectTimeList() override {
    AsksForTheWorld();
    open = false;
    ++closes;
  }
  int32_t GetEffectTimeFlashes() override { return flashes; }
  void SetEffectTimeFlashes(int32_t iFlashes) override { flashes = iFlashes; }
  uint32_t GetServerElapsedMs() override { return nowMs; }
  std::vector<std::wstring> Names() const {
    std::vector<std::wstring> kNames;
    for (const SItem& kItem : items) kNames.push_back(kItem.kName);
    return kNames;
  }

  std::vector<SItem> items;
  int32_t nextNo = 0;
  bool isList = true;
  bool itemsHaveWindows = true;
  bool open = false;
  int32_t closes = 0;
  int32_t removals = 0;
  int32_t flashes = 0;
  uint32_t nowMs = 0;

 private:
  // The window's scripts may ask for the world, which read-locks it: a call
  // made under the world's write lock would wait for it without end.
  static void AsksForTheWorld() {
    // Tries instead of waiting, so a call made under the write lock fails the test rather than
    // hanging it. The lock is given back at once, as just its being free is of interest.
    if (!QdWorld::WorldLock().try_lock_shared()) {
      ADD_FAILURE() << "a window call under the world's write lock";
      return;
    }
    QdWorld::WorldLock().unlock_shared();
  }
  // A fault of the world's, not a crash of the test, when it names an item
  // the list does not hold.
  SItem& Item(int32_t iItem) {
    // The reference points into the vector, so it is good until an item is added or removed.
    for (SItem& kItem : items) {
      if (kItem.iNo == iItem) return kItem;
    }
    ADD_FAILURE() << "no item " << iItem;
    // The failure is already noted; the static object just gives the caller something to write to.
    static SItem s_kNone;
    return s_kNone;
  }
};

}  // namespace

TEST(WorldEffectTime, TheClockTextTurnsRedForTheLastTenSeconds) {
  EXPECT_EQ(QdWorld::EffectTimeText(L"Haste", 65000), L"Haste {C=0xFFFFF568/}01:05:00");
  // 9500 ms reads as 0 minutes, 9 seconds and 50 hundredths. Exactly 10000 keeps the first colour,
  // so red starts below ten seconds.
  EXPECT_EQ(QdWorld::EffectTimeText(L"Haste", 9500), L"Haste {C=0xFFFF0000/}00:09:50");
  EXPECT_EQ(QdWorld::EffectTimeText(L"Haste", 10000), L"Haste {C=0xFFFFF568/}00:10:00");
}

// The second effect ending at the same millisecond is not stored, while its
// item stays with its own name and a bar nothing touches, to the end of the
// first; the first warns once with four flashes, one a second.
TEST_F(WorldFrameSteps, OfEffectTimesEndingTogetherTheFirstStaysAndWarnsOnce) {
  // Built after the fixture's services, so the world now talks to this one.
  EffectTimeServices kServices;
  const Kt::GUID kMe = Kt::GUID::Create();
  kServices.nowMs = 1000;
  // The third argument is the end on the server's clock, not a length: 5000 at time 1000 leaves
  // 4000.
  world->AddEffectTime(kMe, 7, 5000, false);
  world->AddEffectTime(kMe, 8, 5000, false);
  world->AddEffectTime(kMe, 404, 5000, false);
  EXPECT_EQ(world->GetEffectTimeCount(), 1u)
      << "an equal end is not stored; a missing definition adds nothing";
  ASSERT_EQ(kServices.Names(), (std::vector<std::wstring>{L"Effect7", L"Effect8"})) << "the second item stays";
  EXPECT_EQ(kServices.items[0].iDuration, 7000);
  EXPECT_EQ(kServices.items[1].iDuration, 0) << "no entry pairs with the second item";
  world->UpdateEffectTimeList();
  EXPECT_EQ(kServices.items[0].iRemaining, 4000);
  EXPECT_EQ(kServices.items[0].kText, L"Effect7 {C=0xFFFF0000/}00:04:00");
  EXPECT_EQ(kServices.items[1].iRemaining, -1) << "the second item's bar is left alone";
  EXPECT_TRUE(kServices.items[1].kText.empty());
  kServices.nowMs = 2000;
  world->UpdateEffectTimeList();
  EXPECT_EQ(kServices.flashes, 3) << "one warning of four flashes, one shown";
  world->UpdateEffectTimeList();
  EXPECT_EQ(kServices.flashes, 3) << "one flash a second at most, each entry warns once";
  // The first effect ended at 5000, so one millisecond later it is gone, and with it the last
  // entry.
  kServices.nowMs = 5001;
  world->UpdateEffectTimeList();
  EXPECT_EQ(world->GetEffectTimeCount(), 0u);
  EXPECT_FALSE(kServices.open) << "the window closes";
  EXPECT_EQ(kServices.Names(), std::vector<std::wstring>{L"Effect8"}) << "only the ended entry's item goes";
  world->AddEffectTime(kMe, 9, 9000, false);
  EXPECT_EQ(kServices.Names(), std::vector<std::wstring>{L"Effect9"}) << "an empty map empties the list first";
}

// Items go with the entries in list order, the first item with the earliest
// end, each taking that entry's name and duration and the owner of the
// latest call; an entry's item goes when the entry ends.
TEST_F(WorldFrameSteps, EffectTimeItemsPairWithTheEntriesByEnd) {
  EffectTimeServices kServices;
  const Kt::GUID kFirst = Kt::GUID::Create();
  const Kt::GUID kSecond = Kt::GUID::Create();
  kServices.nowMs = 1000;
  world->AddEffectTime(kFirst, 7, 9000, false);
  world->AddEffectTime(kSecond, 8, 4000, false);
  ASSERT_EQ(kServices.items.size(), 2u);
  // Item 0 was made for effect 7, but effect 8 ends first, at 4000 against 9000, so the second
  // call pairs the items anew.
  const struct {
    int32_t iNo;
    const wchar_t* pcName;
    int32_t iDuration;
  } kPaired[] = {{0, L"Effect8", 8000}, {1, L"Effect7", 7000}};
  for (size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(kServices.items[i].iNo, kPaired[i].iNo) << i;
    EXPECT_EQ(kServices.items[i].kName, kPaired[i].pcName) << i;
    EXPECT_EQ(kServices.items[i].iDuration, kPaired[i].iDuration) << i;
    EXPECT_EQ(kServices.items[i].kOwner, kSecond) << i;
  }
  world->UpdateEffectTimeList();
  EXPECT_EQ(kServices.items[0].kText, L"Effect8 {C=0xFFFF0000/}00:03:00");
  EXPECT_EQ(kServices.items[1].kText, L"Effect7 {C=0xFFFF0000/}00:08:00");
  // One past the end of effect 8; effect 7 has 9000 - 4001 = 4999 ms left.
  kServices.nowMs = 4001;
  world->UpdateEffectTimeList();
  ASSERT_EQ(kServices.items.size(), 1u);
  EXPECT_EQ(kServices.items[0].iNo, 1) << "the earlier end's item went";
  EXPECT_EQ(kServices.items[0].iRemaining, 4999);
  EXPECT_TRUE(kServices.open);
  EXPECT_EQ(world->GetEffectTimeCount(), 1u);
}

// An effect is stored only with a list to show it and an item with a window
// under its name; a list found while no effect is stored is emptied first.
TEST(WorldEffectTimes, AnEffectTimeNeedsAListItemWithAWindow) {
  // An old item is put into the list beforehand. It stays in the row without a list, since nothing
  // is emptied then, and goes in the other rows even where the effect is not stored.
  const struct {
    const char* pcCase;
    bool bIsList;
    bool bItemWindows;
    int32_t iEffectNo;
    size_t uiEntries;
    std::vector<std::wstring> kItems;
  } kCases[] = {
      {"no list", false, true, 7, 0, {L"Old"}},
      {"no name", true, true, 405, 0, {}},
      {"an item without window", true, false, 7, 0, {L"Effect7"}},
      {"listed", true, true, 7, 1, {L"Effect7"}},
  };
  for (const auto& kCase : kCases) {
    EffectTimeServices kServices;
    kServices.isList = kCase.bIsList;
    kServices.itemsHaveWindows = kCase.bItemWindows;
    kServices.items.emplace_back();
    kServices.items.back().iNo = 99;
    kServices.items.back().kName = L"Old";
    QdWorld kWorld;
    kWorld.AddEffectTime(Kt::GUID::Create(), kCase.iEffectNo, 5000, false);
    EXPECT_EQ(kWorld.GetEffectTimeCount(), kCase.uiEntries) << kCase.pcCase;
    EXPECT_EQ(kServices.Names(), kCase.kItems) << kCase.pcCase;
  }
}

// An owner's items leave the list while their entries count down to their
// end without an item; a null owner removes nothing. A later item pairs with
// the earliest end, and the entries past it hold no item.
TEST_F(WorldFrameSteps, RemovingAnOwnersEffectTimeItemsKeepsTheEntries) {
  EffectTimeServices kServices;
  const Kt::GUID kMe = Kt::GUID::Create();
  const Kt::GUID kOther = Kt::GUID::Create();
  kServices.nowMs = 1000;
  world->AddEffectTime(kMe, 7, 5000, false);
  world->AddEffectTime(kMe, 8, 6000, false);
  world->RemoveEffectTimeItems(Kt::GUID());
  world->RemoveEffectTimeItems(kOther);
  EXPECT_EQ(kServices.items.size(), 2u);
  world->RemoveEffectTimeItems(kMe);
  EXPECT_TRUE(kServices.items.empty());
  EXPECT_EQ(world->GetEffectTimeCount(), 2u);
  world->UpdateEffectTimeList();
  EXPECT_TRUE(kServices.open);
  // Effect 9 ends at 7000, but its item goes to effect 7, the earliest end at 5000; effects 8 and
  // 9 have none.
  world->AddEffectTime(kOther, 9, 7000, false);
  ASSERT_EQ(kServices.items.size(), 1u);
  EXPECT_EQ(kServices.items[0].kName, L"Effect7") << "a new item pairs with the earliest end";
  world->UpdateEffectTimeList();
  EXPECT_EQ(kServices.items[0].iRemaining, 4000) << "the entry the item came with no longer shows it";
  // 6001 is past 5000 and 6000 and short of 7000: two entries end, and effect 9 counts on without
  // an item.
  kServices.nowMs = 6001;
  world->UpdateEffectTimeList();
  EXPECT_EQ(kServices.removals, 1) << "only the entry with an item removes one";
  EXPECT_TRUE(kServices.items.empty());
  EXPECT_EQ(world->GetEffectTimeCount(), 1u);
}

// A new map closes the list of the one before; an effect ending after the
// millisecond clock's wrap still counts down, one whose end passed before
// the wrap is gone.
TEST(WorldEffectTimes, ANewMapClosesTheListAndTheCountDownCrossesTheClocksWrap) {
  EffectTimeServices kServices;
  QdWorld kWorld;
  EXPECT_EQ(kServices.closes, 1) << "the list window closes";
  const Kt::GUID kMe = Kt::GUID::Create();
  // This is 4096 ms before the 32-bit clock wraps to 0. The end 0x800 lies 2048 past the wrap, so
  // 4096 + 2048 = 6144 ahead. 0xFFFFE000 is the larger plain number and yet lies behind, so ends
  // cannot be compared by size alone.
  kServices.nowMs = 0xFFFFF000u;
  kWorld.AddEffectTime(kMe, 7, 0x00000800u, false);  // 6144 ms ahead, after the wrap
  kWorld.AddEffectTime(kMe, 8, 0xFFFFE000u, false);  // ended 4096 ms ago
  kWorld.UpdateEffectTimeList();
  ASSERT_EQ(kServices.items.size(), 1u);
  EXPECT_EQ(kServices.items[0].iRemaining, 6144);
  EXPECT_EQ(kWorld.GetEffectTimeCount(), 1u);
}

namespace {

// Puppet files of the description give puppets (a "statue" file gives a
// plain object).
class PuppetFileServices : public RecordingWorldServices {
 public:
  // The puppet is named door whatever the path, so another name or id on it comes from the world.
  QdIXmlObject* CreateXmlObjectFromFile(const std::string& kPath) override {
    if (kPath == "statue.xml") return new WorldTestObject;
    auto* pkPuppet = new QdPuppet;
    pkPuppet->SetName("door");
    return pkPuppet;
  }
};

}  // namespace

TEST(WorldPuppets, ANamedPuppetIsClonedIntoThePuppetGroup) {
  ClientServicesRecorder kClientServices;
  PuppetFileServices kServices;
  TiXmlDocument kDocument;
  ASSERT_TRUE(Kt::ParseXmlText("<WORLD ID='w'><PUPPET_SETTING><PUPPET NAME='door'>door.xml</PUPPET>"
                               "<PUPPET NAME='statue'>statue.xml</PUPPET></PUPPET_SETTING></WORLD>",
                               kDocument));
  QdWorld kWorld;
  kWorld.ParseXml(kDocument.RootElement());
  kWorld.SetSceneRoots(new NiNode, nullptr, nullptr, nullptr);
  QdPuppet* pkDoor = kWorld.AddPuppet("door", NiPoint3(1, 2, 3), NiQuaternion(1, 0, 0, 0));
  ASSERT_NE(pkDoor, nullptr);
  EXPECT_NE(pkDoor, kWorld.GetPuppets().at("door").operator->()) << "a clone, not the template";
  EXPECT_EQ(pkDoor->GetObjectGroup(), QdWorld::OGT_PUPPET);
  EXPECT_EQ(pkDoor->GetTranslate(), NiPoint3(1, 2, 3));
  // Two ways to the same null: the statue was dropped on reading, and nobody was not named in the
  // description.
  EXPECT_EQ(kWorld.AddPuppet("statue", NiPoint3(), NiQuaternion(1, 0, 0, 0)), nullptr) << "no puppet";
  EXPECT_EQ(kWorld.AddPuppet("nobody", NiPoint3(), NiQuaternion(1, 0, 0, 0)), nullptr);
  EXPECT_EQ(kWorld.GetPuppets().count("statue"), 0u) << "a plain object is not kept";
  // One box in all: it comes from reading statue.xml, and the two failed AddPuppet calls add none.
  EXPECT_EQ(kClientServices.boxes, std::vector<std::string>{"Vaelorn: Create QdPuppet Failed Path[statue.xml]"});
}

TEST(WorldPuppets, PuppetFilePathsKeepThePartAfterTheirLastMarker) {
  // The part after the xml folder is kept, and a path without that folder comes back unchanged.
  EXPECT_EQ(QdWorld::PuppetXmlPath("C:\\Game\\xml\\Puppet\\door.xml"), "Puppet\\door.xml");
  EXPECT_EQ(QdWorld::PuppetXmlPath("Puppet\\door.xml"), "Puppet\\door.xml");
  // Data occurs twice and the last one counts; what follows it is put behind ../Data/. A path
  // without Data gets the same front.
  EXPECT_EQ(QdWorld::PuppetKfmPath("D:\\Data\\x\\Data\\3_World\\door.kfm"), "../Data/3_World\\door.kfm");
  EXPECT_EQ(QdWorld::PuppetKfmPath("3_World\\door.kfm"), "../Data/3_World\\door.kfm");
}

TEST(WorldPuppets, AnActorEntityOfAPuppetFileIsPlacedWithItsTransform) {
  ClientServicesRecorder kClientServices;
  PuppetFileServices kServices;
  QdWorld kWorld;
  kWorld.SetSceneRoots(new NiNode, nullptr, nullptr, nullptr);
  ASSERT_NE(QdSceneWorld::GetCurrent(), nullptr);
  NiTransform kTransform;
  kTransform.MakeIdentity();
  kTransform.m_Translate = NiPoint3(10, 0, 0);
  QdPuppet* pkMill = QdSceneWorld::GetCurrent()->AddPuppetByXml(NiFixedString("mill"), NiFixedString("XML\\mill.xml"),
                                                                0, kTransform, true, true);
  ASSERT_NE(pkMill, nullptr);
  // The id is the entity's name given to AddPuppetByXml, not the name the file's puppet came with.
  EXPECT_EQ(pkMill->GetID(), "mill");
  EXPECT_TRUE(pkMill->IsUsePhysX()) << "an entity's physics flags reach its puppet";
  EXPECT_TRUE(pkMill->IsFixedCollisionGroup());
  EXPECT_EQ(pkMill->GetTranslate(), NiPoint3(10, 0, 0));
  EXPECT_EQ(pkMill->GetObjectGroup(), QdWorld::OGT_PUPPET);
  EXPECT_EQ(QdSceneWorld::GetCurrent()->AddPuppetByKfm(NiFixedString("x"), NiFixedString("Data\\x.kfm"), 0,
                                                        kTransform, false, false),
            nullptr);
  ASSERT_EQ(kClientServices.boxes.size(), 1u);
  // Searched for within the box, as other text may stand around it. The path has been rewritten
  // from Data\x.kfm, and the XML puppet above added no box.
  EXPECT_NE(kClientServices.boxes[0].find("Create QdPuppet Failed [x][../Data/x.kfm]"), std::string::npos);
}

TEST(WorldPuppets, StatesTheServerSetsAreShownInBoxesWhenTheyCannotPlay) {
  ClientServicesRecorder kClientServices;
  NiPointer<QdPuppet> spDoor = new QdPuppet;
  spDoor->SetName("door");
  // Before this call the state is -1, as the box below shows, and a change from there is made at
  // once.
  spDoor->SetWorldEventStateID(2, 0, false);
  EXPECT_EQ(spDoor->GetWorldEventStateID(), 2);
  // The state is taken although nothing can play, and no end of a transition is awaited, as no
  // animation would bring it.
  EXPECT_FALSE(spDoor->IsWaitingForTransitEnd());
  EXPECT_EQ(kClientServices.boxes,
            std::vector<std::string>{"Vaelorn: stWorldEventStateInfo is NULL, From[-1]->To[2] Immediate[1] In Puppet[door]"})
      << "the first state is immediate";
  EXPECT_TRUE(spDoor->IsAnimationDone()) << "no animations: nothing plays";
}
