#pragma once
// One visual effect placed in the scene: the node that carries the effect's
// own scene (a scene file's particle systems and animated geometry, or an
// object of the effects runtime) with the effect's id and settings, its
// clock (started by the first update), a finished flag its owner watches,
// an optional count-down, and eight processor slots run every frame in slot
// order. Instances are clones of a cached template; cloning starts the
// clock again.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/NiNode.h"
#include "engine/system/NiMatrix3.h"
#include "engine/system/NiPointer.h"

class NiParticleSystem;
class QdParticleProcessor;
struct SEffectDef;

class QdParticle : public NiNode {
  NiDeclareTypeRecord

      public :
      // Processor slots; a slot number is the processor's type.
      enum ProcessorType : int32_t {
        PROCESSOR_ATTACH_TO_NODE = 0,
        PROCESSOR_AUTO_GROUND = 1,
        PROCESSOR_ROTATE_TO_TARGET = 2,
        PROCESSOR_CAM_FRONT = 3,
        PROCESSOR_SOUND = 4,
        PROCESSOR_SPRITE_ANIMATION = 5,
        PROCESSOR_FADE_IN = 6,
        PROCESSOR_FADE_OUT = 7,
        PROCESSOR_SLOTS = 8
      };
  // Bits of SetOptions' mask.
  static constexpr uint32_t OPTION_SCALE = 0x01;
  static constexpr uint32_t OPTION_LOOP = 0x02;
  static constexpr uint32_t OPTION_Z_TEST = 0x04;
  static constexpr uint32_t OPTION_AUTO_GROUND = 0x10;
  static constexpr uint32_t OPTION_APP_ACCUM_TIME = 0x20;
  static constexpr uint32_t OPTION_NO_FOLLOW_PARENT_ROTATION = 0x40;

  QdParticle();
  ~QdParticle() override;

  // Once per frame by the owner: starts the clock at the first call, checks
  // whether the effect is over and runs the processors. True.
  virtual bool UpdateParticle(float fTime, float fFrameTime);
  virtual bool Create(NiNode* pkRoot, const char* pcID, const SEffectDef& kDef) = 0;
  // Applies the settings whose mask bit is set; bit 0x08 (the spare value)
  // changes nothing.
  virtual void SetOptions(uint32_t uiMask, float fScale, bool bLoop, bool bZTest, float fSpare, bool bAutoGround,
                          bool bUseAppAccumTime, bool bNoFollowParentRotation);
  virtual void ApplyDefinition(const SEffectDef& kDef);
  virtual void CheckFinished(float fTime, float fFrameTime);

  const std::string& GetID() const { return m_kID; }
  void SetID(const std::string& kID) { m_kID = kID; }
  bool IsLoop() const { return m_bLoop; }
  void SetLoop(bool bLoop) { m_bLoop = bLoop; }
  bool IsZTest() const { return m_bZTest; }
  void SetZTest(bool bZTest) { m_bZTest = bZTest; }
  bool IsUseAppAccumTime() const { return m_bUseAppAccumTime; }
  void SetUseAppAccumTime(bool bUse) { m_bUseAppAccumTime = bUse; }
  bool IsNoFollowParentRotation() const { return m_bNoFollowParentRotation; }
  void SetNoFollowParentRotation(bool bNoFollow) { m_bNoFollowParentRotation = bNoFollow; }
  // The effect scale only; the node's own scale is SetScale.
  float GetEffectScale() const { return m_fScale; }
  void SetEffectScale(float fScale) { m_fScale = fScale; }
  bool IsFinished() const { return m_bFinished; }
  void SetFinished(bool bFinished) { m_bFinished = bFinished; }
  float GetStartTime() const { return m_fStartTime; }
  float GetElapsedTime() const { return m_fElapsedTime; }
  bool IsUseAliveTime() const { return m_bUseAliveTime; }
  float GetAliveTime() const { return m_fAliveTime; }
  // 0 leaves a running count-down alone.
  void SetAliveTime(float fTime);
  const NiMatrix3& GetBaseRotation() const { return m_kBaseRotation; }
  void SetBaseRotation(const NiMatrix3& kRotation) { m_kBaseRotation = kRotation; }

  // Into the slot of its type, releasing what was there.
  void AddProcessor(QdParticleProcessor* pkProcessor);
  void RemoveProcessor(int32_t iType);
  QdParticleProcessor* GetProcessor(int32_t iType) const;
  void SetAutoGround(bool bOn);
  // A sound at the elapsed time; a negative time or no id empties the slot.
  void SetSound(float fPlayTime, const std::string& kSoundID);
  // A sprite description read through the client's XML loader; one that
  // does not load leaves a processor that changes nothing.
  void SetSpriteAnimation(const std::string& kPath);

  // Time controllers of an object, its properties and its subtree.
  static void SetControllerFrequencyRecursive(NiObjectNET* pkObject, float fFrequency);
  // The Active flag of every particle-system modifier controller in the
  // subtree (emitters included).
  static void SetPSysControllersActive(NiAVObject* pkObject, bool bActive);
  // Every particle system under the root, breadth first.
  static void CollectParticleSystems(NiAVObject* pkRoot, std::vector<NiParticleSystem*>& kList);

  // The application's accumulated time, for effects animated with it.
  using AppTimeSource = float (*)();
  static void SetAppAccumTimeSource(AppTimeSource pfnSource) { ms_pfnAppAccumTime = pfnSource; }
  static AppTimeSource GetAppAccumTimeSource() { return ms_pfnAppAccumTime; }

  void UpdateDown(float fTime, bool bUpdateControllers) override;
  void ProcessClone(NiCloneContext& kContext) override;

 protected:
  // The effect's members into a copy: id, flags, scale, count-down and
  // processors (cloned in the same operation); the clock starts again.
  void CopyParticleMembers(QdParticle* pkClone, NiCloneContext& kContext);
  void RunProcessors(float fTime, float fFrameTime, bool& bChanged);
  // What is left of the count-down.
  void SetAliveTimeLeft(float fTime) { m_fAliveTime = fTime; }

 private:
  static AppTimeSource ms_pfnAppAccumTime;

  std::vector<NiPointer<QdParticleProcessor>> m_kProcessors;
  float m_fStartTime = -1.0f;
  float m_fElapsedTime = 0.0f;
  bool m_bLoop = false;
  bool m_bZTest = false;
  bool m_bUseAppAccumTime = false;
  bool m_bNoFollowParentRotation = false;
  std::string m_kID;
  NiMatrix3 m_kBaseRotation = NiMatrix3::IDENTITY;
  float m_fScale = 1.0f;
  bool m_bFinished = false;
  bool m_bUseAliveTime = false;
  float m_fAliveTime = 0.0f;
};
