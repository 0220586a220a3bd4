#pragma once
// What the status effects ask of the running client: the pilot registry's
// pilots (each with a face the effects keep their instances on), the
// current world's particles, ground, focus filter and effect times, the
// script state, the local input, warnings, table texts and the game clock. The program
// installs one for its run.
#include <map>
#include <memory>

#include "client/world/effects/IStatusEffectWorld.h"

class QdActor;
class QdClientStatusEffectPilot;
class QdPilot;

class QdClientStatusEffectWorld : public IStatusEffectWorld {
 public:
  QdClientStatusEffectWorld();
  ~QdClientStatusEffectWorld() override;
  QdClientStatusEffectWorld(const QdClientStatusEffectWorld&) = delete;
  QdClientStatusEffectWorld& operator=(const QdClientStatusEffectWorld&) = delete;

  // The program's one.
  static QdClientStatusEffectWorld& Instance();

  // The face of the registry's pilot of the GUID; null for a GUID the
  // registry does not hold. A pilot whose actor changed since the last
  // look-up moves its effects to the new actor. A look-up never drops a
  // face: faces go only with their pilots (ForgetPilot).
  IStatusEffectPilot* FindPilot(const Kt::GUID& kGuid) override;
  // The registry lets the pilot of the GUID go: its effects come off and
  // its face goes. Called while the pilot is still whole.
  void ForgetPilot(const Kt::GUID& kGuid);
  // The face of the actor's pilot; null without one.
  IStatusEffectPilot* PilotOf(const QdActor* pkActor);
  IStatusEffectPilot* GetPlayerPilot() override;
  bool IsMyPlayer(const Kt::GUID& kGuid) override;

  bool HasWorld() override;
  int32_t AttachParticle(QdParticle* pkParticle, const NiPoint3& kPosition, float fScale) override;
  void DetachParticle(int32_t iSlot) override;
  // The effect's controllers run that many milliseconds ahead.
  void SetEffectPhase(QdParticle* pkParticle, int32_t iMilliseconds) override;
  int32_t GetGroundAttribute() override;
  bool IsForceSpot() override;
  void SetDarkSight(bool bOn) override;
  float GetWorldFocusFilterAlpha() override;
  void SetShowWorldFocusFilter(uint32_t uiColor, float fStartAlpha, float fEndAlpha, float fDuration,
                               bool bResetAtEnd, bool bBehindObjects, bool bKeepWorld) override;
  void AddEffectTimeBar(const Kt::GUID& kOwner, int32_t iEffectNo, int64_t iEndTime, const CEffectDef*) override;

  float CallScriptNumber(const char* pcFunction, IStatusEffectActor* pkActor) override;
  void CallScript(const char* pcFunction, IStatusEffectActor* pkActor) override;
  void CallScriptNumbers(const char* pcFunction, int32_t iFirst, int32_t iSecond) override;
  void RunEventScript(int32_t iEventNo) override;

  // The local input: key sequences switched by key, the movement keys
  // reversed.
  bool HasLocalInput() override;
  void SetInputEnable(int32_t iUKey, bool bEnable) override;
  void SetInputDirReverse(bool bReverse) override;

  // The sound manager's sounds by id; the actor's place is not used by it.
  void PlaySound(const std::string& kSoundID, IStatusEffectActor* pkActor, int32_t iLoopCount) override;
  void StopSound(const std::string& kSoundID) override;
  // Geometry whose textures changed chooses its shader again at its next
  // draw.
  void RefreshGeometry(NiAVObject* pkGeometry) override;

  // The buff list, when it is there.
  void AddBuff(int32_t iKey, int32_t iEffectNo, int32_t iValue, bool bRestart, int32_t iElapsed, int64_t iStart,
               int64_t iEnd) override;
  void RemoveBuff(int32_t iEffectNo) override;
  void AddWarnData(const std::wstring& kText, int32_t iLevel) override;
  bool GetDefString(int32_t iNumber, std::wstring& kText) override;
  std::wstring GetTableText(int32_t iTextNo) override;
  int64_t GetServerElapsedTime() override;
  int64_t GetCurrentDateMs() override;

 private:
  std::map<Kt::GUID, std::unique_ptr<QdClientStatusEffectPilot>> m_kPilots;
};
