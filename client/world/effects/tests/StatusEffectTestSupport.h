/*
 * Keeps the state of the fakes in public fields, which a test sets before the effects run and
 * reads afterwards. Calls whose order matters to a test go to a log as text, while simple settings
 * such as hiding, stun or head size just overwrite a field. The pilot owns its actor and the actor
 * points back at the pilot; the actor in turn owns the effect instances handed to it. The world
 * holds pilots by plain pointer, so a registered pilot must live as long as lookups are made.
 */
#pragma once
// Stand-ins of the status effects' surroundings: an actor that records what
// it is asked, a pilot over a plain unit, and a world that records world
// particles, screen sprites, sounds and buff-list calls.
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "client/world/effects/IStatusEffectActor.h"
#include "client/world/effects/IStatusEffectPilot.h"
#include "client/world/effects/IStatusEffectWorld.h"
#include "client/world/effects/QdParticle.h"
#include "rules/units/tests/FakeUnit.h"

namespace setest {

// Game-rules effect definitions of the program's definition manager: the
// effect number, its type, duration and the status-effect id it shows, and
// its abilities. The game clock starts with them; ClearEffects drops them.
struct EffectRow {
  // Also the key of the effect's ability row.
  int32_t iNo;
  int16_t sType;
  int32_t iDuration;
  const wchar_t* pcVisual;
  // An initializer_list does not own its elements, so rows are meant to be written inside the
  // DefineEffects call and not stored for later.
  std::initializer_list<std::pair<int32_t, int32_t>> kAbils;
};
// Returns what the manager's Build returns; the clock has been started by then, whatever the
// result.
bool DefineEffects(std::initializer_list<EffectRow> kRows);
void ClearEffects();

// A particle whose looping the test decides.
class TestParticle : public QdParticle {
 public:
  explicit TestParticle(const std::string& kID, bool bLoop);
  // Succeeds without building any scene, so no effect file is needed.
  bool Create(NiNode*, const char*, const SEffectDef&) override { return true; }
};

// Pilot and actor refer to each other; this lets the pilot hold a unique_ptr to the actor before
// its class is defined.
class RecordingActor;

class TestPilot : public IStatusEffectPilot {
 public:
  TestPilot();
  ~TestPilot() override;

  const Kt::GUID& GetGuid() const override { return m_kUnit.GetID(); }
  std::wstring GetName() const override { return L"pilot"; }
  CUnit* GetUnit() override { return &m_kUnit; }
  IStatusEffectActor* GetActor() override;
  // The recorder itself, for reading logs and fields; GetActor gives the same object through its
  // interface.
  RecordingActor& Actor() { return *m_spActor; }
  FakeUnit& Unit() { return m_kUnit; }

 private:
  FakeUnit m_kUnit;
  // Declared after the unit and so destroyed before it: the unit still exists while the actor
  // deletes its remaining instances.
  std::unique_ptr<RecordingActor> m_spActor;
};

class RecordingActor : public IStatusEffectActor {
 public:
  explicit RecordingActor(TestPilot* pkPilot) : m_pkPilot(pkPilot) {}
  ~RecordingActor() override;

  IStatusEffectPilot* GetPilot() override { return m_pkPilot; }
  // The live list, not a copy: adding or removing an instance while walking it invalidates the
  // iterators.
  const std::vector<QdStatusEffectInstance*>& GetStatusEffectInstances() const override { return m_kInstances; }
  void AddStatusEffectInstance(QdStatusEffectInstance* pkInstance) override;
  void RemoveStatusEffectInstance(QdStatusEffectInstance* pkInstance) override;

  NiPoint3 GetPos() const override { return m_kPos; }
  NiAVObject* GetModelRoot() override { return m_pkModelRoot; }
  bool IsMyActor() const override { return m_bMine; }
  bool AttachTo(int64_t iSlot, const std::string& kNode, QdParticle* pkParticle) override;
  bool AttachToPoint(int64_t iSlot, const NiPoint3& kPoint, QdParticle* pkParticle) override;
  void DetachFrom(int64_t iSlot, bool) override { Record("DetachFrom " + std::to_string(iSlot)); }
  void DetachEffectParticles(int32_t iEffectNo) override {
    Record("DetachEffectParticles " + std::to_string(iEffectNo));
  }
  // Counts instead of storing a flag, so overlapping hides can be checked: two hides and one show
  // leave 1, and balanced calls return to 0. A show with no hide before it gives -1.
  void HidePart(int32_t iPos, bool bHide) override { m_kHideCounts[iPos] += bHide ? 1 : -1; }
  void SetAlphaTransition(float fFrom, float fTo, float fTime, bool) override;
  void SetHide(bool bHide) override { m_bHide = bHide; }
  void SetStun(bool bStun) override { m_bStun = bStun; }
  // The target colour is stored at once and the time ignored, so a test sees the end state without
  // advancing a clock.
  void SetDiffuseTransition(const NiColor& kColor, float) override { m_kDiffuse = kColor; }
  void SetHeadSize(float fSize, float) override { m_fHeadSize = fSize; }
  bool HasAction() const override { return !m_kActionID.empty(); }
  std::string GetActionID() const override { return m_kActionID; }
  void CancelAction(int32_t, int32_t, const std::string& kNext, int32_t) override;
  void ReserveTransitAction(const std::string& kID, int32_t) override;
  std::string GetTransformID() const override { return m_kTransformID; }
  // An empty id is the only mark of an untransformed actor, so Transformation with an empty id
  // leaves this false.
  bool IsTransformed() const override { return !m_kTransformID.empty(); }
  void Transformation(const std::string& kID, const std::string&, int32_t) override;
  void RestoreTransformation(const std::string& kAction) override;
  void ClearHeadBuffIcons() override { Record("ClearHeadBuffIcons"); }

  void Record(const std::string& kLine) { m_kLog.push_back(kLine); }
  // The instances' effect ids, hidden ones in brackets.
  std::string Shown() const;

  // Not owned; the pilot owns this actor and outlives it.
  TestPilot* m_pkPilot;
  // Owned: removal and the actor's destructor delete them.
  std::vector<QdStatusEffectInstance*> m_kInstances;
  std::vector<std::string> m_kLog;
  std::map<int32_t, int32_t> m_kHideCounts;
  // Three different values, so a mix-up of the axes shows in a recorded point.
  NiPoint3 m_kPos = NiPoint3(10.0f, 20.0f, 30.0f);
  NiAVObject* m_pkModelRoot = nullptr;
  bool m_bMine = false;
  bool m_bHide = false;
  bool m_bStun = false;
  NiColor m_kDiffuse = NiColor(1.0f, 1.0f, 1.0f);
  float m_fHeadSize = 1.0f;
  // Empty means no action is playing; a test may set it directly.
  std::string m_kActionID;
  std::string m_kTransformID;
};

// The current status-effect world while it lives.
class RecordingWorld : public IStatusEffectWorld {
 public:
  struct Sprite {
    std::string kPath;
    float x;
    float y;
    int32_t iKey;
  };

  RecordingWorld();
  ~RecordingWorld() override;

  // The GUID is read once, here. A second pilot with the same GUID takes the place of the first.
  void AddPilot(TestPilot& kPilot) { m_kPilots[kPilot.GetGuid()] = &kPilot; }
  IStatusEffectPilot* FindPilot(const Kt::GUID& kGuid) override;
  IStatusEffectPilot* GetPlayerPilot() override { return m_pkMine; }
  // With no player pilot set, no GUID is the player's.
  bool IsMyPlayer(const Kt::GUID& kGuid) override { return m_pkMine != nullptr && m_pkMine->GetGuid() == kGuid; }
  bool HasWorld() override { return true; }
  // Numbers are handed out lowest free first, as the world does.
  int32_t AttachParticle(QdParticle* pkParticle, const NiPoint3&, float) override;
  void DetachParticle(int32_t iSlot) override;
  NiPointer<QdParticle> CreateParticle(const std::string& kEffectID, float fScale) override;
  NiPointer<NiSourceTexture> GetTexture(const std::string& kPath) override;
  void GetScreenSize(int32_t& iWidth, int32_t& iHeight) override;
  void AddScreenEffect(const std::string& kPath, float x, float y, int32_t iKey, uint32_t, uint32_t) override;
  // Only logged; the sprite stays in m_kSprites, so a test can still look at what was added.
  void KillScreenEffect(int32_t iKey) override { m_kLog.push_back("KillScreenEffect " + std::to_string(iKey)); }
  void SetDarkSight(bool bOn) override { m_kLog.push_back(bOn ? "SetDarkSight on" : "SetDarkSight off"); }
  void AddBuff(int32_t, int32_t iEffectID, int32_t, bool, int32_t, int64_t, int64_t iEnd) override;
  void AddEffectTimeBar(const Kt::GUID&, int32_t iEffectID, int64_t iEnd, const CEffectDef*) override;
  // Time stands still until the test changes the field.
  int64_t GetServerElapsedTime() override { return m_iElapsed; }
  int64_t GetCurrentDateMs() override { return m_iDateMs; }
  // Moves on by one with each call, starting at 1, so two calls in a row give different ticks.
  uint32_t TimeGetTime() override { return ++m_uiTick; }

  std::map<Kt::GUID, TestPilot*> m_kPilots;
  TestPilot* m_pkMine = nullptr;
  // The smart pointers keep attached particles alive until their slot is detached or the world
  // goes.
  std::map<int32_t, NiPointer<QdParticle>> m_kWorldParticles;
  std::map<std::string, bool> m_kParticleLoops;  // effect id -> loops; absent ids make nothing
  int32_t m_iWidth = 1024;
  int32_t m_iHeight = 768;
  std::vector<Sprite> m_kSprites;
  std::vector<std::string> m_kLog;
  int64_t m_iElapsed = 0;
  int64_t m_iDateMs = 0;
  uint32_t m_uiTick = 0;
};

}  // namespace setest
