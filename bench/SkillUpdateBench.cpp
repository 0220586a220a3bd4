// 1000 frames of the shared skill update (a three-slot skill with slot
// effects, spin and velocity movement) against 1000 calls of an empty native
// callback: the ratio is the cost of the skill library's frame.
#include <benchmark/benchmark.h>

#include <tinyxml.h>

#include <string>

#include "base/files/XmlText.h"
#include "bench/BenchRatio.h"
#include "client/script/action/SkillParamKeys.h"
#include "client/script/skill/SkillCallbacks.h"
#include "client/script/skill/SkillSettings.h"
#include "client/world/actions/IActionWorld.h"
#include "client/world/actions/QdAction.h"
#include "client/world/actions/tests/FakeActionActor.h"
#include "engine/system/NiStaticDataManager.h"

namespace {

// Drives one skill action on a fake actor in a stub world, 1000 frames to an iteration, and times
// the same number of calls through a function pointer for comparison. The state object parses the
// action from XML, ties it to the actor and starts the skill, all before the timer is made. Each
// frame then sets the animation flag, runs the update and starts the skill again when the update
// returns false. The empty callback is registered first because its time is recorded under the
// name that the skill's ratio refers to.
constexpr int kFrames = 1000;

// Slots are numbered from 0 and the effects of a slot from 1, and each count has to agree with the
// entries that follow it: slot 0 says 2 and has _1 and _2, while slots 1 and 2 say 1 and have only
// _1.
constexpr const char* kSkillXml = R"(<ACTION ID="a_bench_skill"><SLOT NAME="s0"/><SLOT NAME="s1"/><SLOT NAME="s2"/>
<FSM SCRIPT="Skill_Bench" SPIN_DEG_PER_SEC="90" MOVE_TYPE_1="V" MOVE_SPEED_1="200" MOVE_GOAL_POS_TARGET_1="SELF"
 MOVE_GOAL_POS_DIST_DIR_1="SELF" EFFECT_CNT_WHEN_ANI_SLOT0="2" EFFECT_ID_WHEN_ANI_SLOT0_1="fx_a"
 EFFECT_TARGET_NODE_WHEN_ANI_SLOT0_1="hand" EFFECT_ID_WHEN_ANI_SLOT0_2="fx_b" EFFECT_TYPE_WHEN_ANI_SLOT0_2="4"
 EFFECT_TARGET_NODE_WHEN_ANI_SLOT0_2="hand" EFFECT_DETACH_TIME_ANI_SLOT0_1="ANI_DONE" EFFECT_CNT_WHEN_ANI_SLOT1="1"
 EFFECT_ID_WHEN_ANI_SLOT1_1="fx_c" EFFECT_TARGET_NODE_WHEN_ANI_SLOT1_1="hand" EFFECT_CNT_WHEN_ANI_SLOT2="1"
 EFFECT_ID_WHEN_ANI_SLOT2_1="fx_d" EFFECT_TARGET_NODE_WHEN_ANI_SLOT2_1="hand" EFFECT_DIST_WHEN_ANI_SLOT2_1="20"
 EFFECT_TYPE_WHEN_ANI_SLOT2_1="1"/></ACTION>)";

// A world that answers the movement's questions and nothing else.
class BenchWorld : public IActionWorld {
 public:
  // The world makes itself the current one for as long as it lives and clears that on destruction,
  // so no pointer to a dead world stays behind.
  BenchWorld() { SetCurrent(this); }
  ~BenchWorld() override { SetCurrent(nullptr); }
  // The world's clock stands at zero throughout; the step of 0.016 reaches the update as an
  // argument from Frames.
  float GetAccumTime() const override { return 0.0f; }
  NiNode* GetSceneRoot() const override { return nullptr; }
  bool RemoveUnitFromAddUnitQueue(const Kt::GUID&) override { return false; }
  EStateTarget SetPuppetWorldEventState(const std::string&, int32_t, int64_t) override { return EStateTarget(); }
  EStateTarget SetRidableWorldEventState(const Kt::GUID&, int32_t, int64_t) override { return EStateTarget(); }
  bool SetActorHidden(const Kt::GUID&, bool) override { return false; }
  bool IsGroundAttr(int32_t) const override { return false; }
  int32_t GetDynamicAttr() const override { return 0; }
  int32_t GetAttr() const override { return 0; }
  int32_t GetDifficultyLevel() const override { return 0; }
  // The ray checks leave the caller's list as it was, so no frame pays for handling objects that
  // were found.
  void RayCheckObjectWidely(QdSortedObjectList&, int32_t, const NiPoint3&, const NiPoint3&, uint32_t, float,
                            float, int32_t, bool, IActionActor*) override {}
  void RayCheckObjectFloorSphere(QdSortedObjectList&, int32_t, const NiPoint3&, const NiPoint3&, uint32_t,
                                 float, int32_t, bool, IActionActor*) override {}
  void RayCheckObjectRange(QdSortedObjectList&, int32_t, const NiPoint3&, uint32_t, float, int32_t, bool,
                           IActionActor*) override {}
  void RayCheckObjectBar(QdSortedObjectList&, int32_t, const NiPoint3&, const NiPoint3&, uint32_t, float,
                         float, int32_t, bool, IActionActor*) override {}
  NiPoint3 ThrowRay(const NiPoint3& start, const NiPoint3&, float, int32_t, int32_t) override { return start; }
  void PlaySoundAt(const std::string&, const NiPoint3&, float, float, float) override {}
  void RemoveObjectOnNextUpdate(const Kt::GUID&) override {}
  IActionActor* FindActor(const Kt::GUID&) const override { return nullptr; }
};

// Numbers kept as texts need the engine's static data.
struct EngineData {
  EngineData() { NiStaticDataManager::Init(); }
  ~EngineData() { NiStaticDataManager::Shutdown(); }
};

struct SkillBenchState {
  SkillBenchState() {
    TiXmlDocument document;
    Kt::ParseXmlText(kSkillXml, document);
    action.ParseXml(document.RootElement());
    actor.mine = true;
    actor.underControl = true;
    actor.current = &action;
    Restart();
  }
  // The link is cleared before the members are destroyed, so the actor is torn down with no action
  // set.
  ~SkillBenchState() { actor.current = nullptr; }
  // A copy's actor would still point at the action inside the first object, so copying is ruled
  // out.
  SkillBenchState(const SkillBenchState&) = delete;
  SkillBenchState& operator=(const SkillBenchState&) = delete;

  // Puts the action back to slot 0 and resets its parameters before the start event is sent, so
  // the event does not meet values from the previous pass. The event is given only the actor,
  // which is why the constructor sets the current action before calling this.
  void Restart() {
    action.SetSlot(0);
    action.SetParam(skillparam::END_MARKER, "");
    skillparam::SetInt(&action, skillparam::SLOT_START_DUE, 0);
    skillparam::SetInt(&action, 11003, 0);
    skilllib::SkillFunc_InitSpinDegPerSec(&action);
    skilllib::SkillFunc_OnEvent(&actor, "move_start", 0);
  }
  void Frames() {
    for (int frame = 0; frame < kFrames; ++frame) {
      // True on frames 99, 199 and so on up to 999, so an animation ends ten times in 1000 frames.
      actor.animationDone = frame % 100 == 99;
      // Without the restart, the frames after the skill's end would measure a finished skill. The
      // restart itself is part of the measured time.
      if (!skilllib::SkillFunc_OnUpdate(&actor, &action, 0.0f, 0.016f)) Restart();
      // The fake's records are dropped: the library is measured, not them.
      actor.calls.clear();
    }
  }

  // Members are built in this order and destroyed in reverse: the static data and the world are
  // there before the action and the actor, and outlive them.
  EngineData engine;
  BenchWorld world;
  QdAction action;
  FakeActionActor actor;
};

// Kept out of line so that a real call is made.
bool __attribute__((noinline)) EmptyCallback(IActionActor* actor, QdAction* action, float, float) {
  benchmark::DoNotOptimize(actor);
  benchmark::DoNotOptimize(action);
  return true;
}

void BM_EmptyNativeCallback(benchmark::State& state) {
  SkillBenchState s;
  // The volatile pointer is read again for every call, so the compiler can neither call the
  // function directly nor remove the loop.
  bool (*volatile callback)(IActionActor*, QdAction*, float, float) = &EmptyCallback;
  bench::LoopTimer timer;
  for (auto _ : state) {
    for (int frame = 0; frame < kFrames; ++frame) benchmark::DoNotOptimize(callback(&s.actor, &s.action, 0.0f, 0.016f));
  }
  bench::RecordBaseline("BM_EmptyNativeCallback", state, timer);
}
BENCHMARK(BM_EmptyNativeCallback);

void BM_SkillFuncOnUpdate(benchmark::State& state) {
  SkillBenchState s;
  bench::LoopTimer timer;
  // The state is not rebuilt between iterations: each batch of frames carries on from where the
  // last one left the skill.
  for (auto _ : state) s.Frames();
  bench::ReportRatio("BM_EmptyNativeCallback", state, timer);
}
BENCHMARK(BM_SkillFuncOnUpdate);

}  // namespace
