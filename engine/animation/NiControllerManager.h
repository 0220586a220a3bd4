#pragma once
// Plays the sequences of one animated model: keeps them by name, binds
// each added sequence to the model's controllers and blends, advances them
// every update, and offers the transitions between them (cross-fade,
// blends from a frame, a text key or the current pose, morphs, weighted
// pairs). An accumulating manager also gives the root motion of its first
// sequence's accumulation root.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/animation/NiControllerSequence.h"
#include "engine/scene/NiTimeController.h"
#include "engine/system/NiPointer.h"

class NiAVObject;
class NiBlendAccumTransformInterpolator;
class NiDefaultAVObjectPalette;
class NiNIFStream;
class NiQuatTransform;

class NiControllerManager : public NiTimeController {
  NiDeclareTypeRecord

 public:
  static constexpr const char* TEMP_BLEND_SEQUENCE_NAME = "__TempBlendSequence__";

  NiControllerManager();
  NiControllerManager(NiAVObject* pkTarget, bool bCumulative);
  ~NiControllerManager() override;

  bool GetCumulative() const { return m_bCumulative; }
  NiDefaultAVObjectPalette* GetObjectPalette() const { return m_spObjectPalette; }
  void SetObjectPalette(NiDefaultAVObjectPalette* pkPalette);

  bool AddSequence(NiControllerSequence* pkSequence, const NiFixedString& kName = NiFixedString(), bool bBind = true);
  // The sequence at the index of a loaded KF stream, or of a KF file, added
  // and bound under the name (its own when empty); null when it cannot be
  // loaded or added.
  NiPointer<NiControllerSequence> AddSequenceFromFile(NiNIFStream& kStream, uint32_t uiIndex,
                                                      const NiFixedString& kName = NiFixedString());
  NiPointer<NiControllerSequence> AddSequenceFromFile(const char* pcFileName, uint32_t uiIndex,
                                                      const NiFixedString& kName = NiFixedString());
  // Every sequence of the KF file, added and bound in file order; false when
  // the file does not load or an add fails, which ends the adding.
  bool AddAllSequencesFromFile(const char* pcFileName);
  NiPointer<NiControllerSequence> RemoveSequence(const NiFixedString& kName);
  NiPointer<NiControllerSequence> RemoveSequence(NiControllerSequence* pkSequence);
  void RemoveAllSequences();
  // Every sequence deactivates (not as a transition), in array order.
  void DeactivateAll(float fEaseOutTime);
  uint32_t GetSequenceCount() const;
  NiControllerSequence* GetSequenceAt(uint32_t uiIndex) const;
  NiControllerSequence* GetSequenceByName(const NiFixedString& kName) const;

  bool CrossFade(NiControllerSequence* pkSource, NiControllerSequence* pkDest, float fDuration, int8_t cPriority = 0,
                 bool bStartOver = false, float fDestWeight = 1.0f, NiControllerSequence* pkDestSyncTo = nullptr);
  bool Morph(NiControllerSequence* pkSource, NiControllerSequence* pkDest, float fDuration, int8_t cPriority = 0,
             float fSourceWeight = 1.0f, float fDestWeight = 1.0f);
  bool BlendFromPose(NiControllerSequence* pkDest, float fDestFrame, float fDuration, int8_t cPriority = 0,
                     NiControllerSequence* pkRestrictTo = nullptr);
  bool BlendFromPose(NiControllerSequence* pkDest, const char* pcDestTextKey, float fDuration, int8_t cPriority = 0,
                     NiControllerSequence* pkRestrictTo = nullptr);
  bool BlendFromSequence(NiControllerSequence* pkSource, NiControllerSequence* pkDest, float fWeight,
                         int8_t cPriority = 0, float fEaseInTime = 0.0f);
  bool SetBlendWeight(NiControllerSequence* pkSource, NiControllerSequence* pkDest, float fWeight);
  bool StopCrossFade(NiControllerSequence* pkSource, NiControllerSequence* pkDest, float fEaseOutTime);
  bool StopMorph(NiControllerSequence* pkSource, NiControllerSequence* pkDest, float fEaseOutTime);
  bool StopBlendFromSequence(NiControllerSequence* pkSource, NiControllerSequence* pkDest, float fEaseOutTime);
  // The source's own blend (see NiControllerSequence::StartBlend).
  bool StartBlend(NiControllerSequence* pkSource, NiControllerSequence* pkDest, float fDuration, float fDestFrame,
                  int8_t cPriority = 0, float fSourceWeight = 1.0f, float fDestWeight = 1.0f,
                  NiControllerSequence* pkDestSyncTo = nullptr);
  bool StartBlend(NiControllerSequence* pkSource, NiControllerSequence* pkDest, float fDuration,
                  const char* pcDestTextKey, int8_t cPriority = 0, float fSourceWeight = 1.0f,
                  float fDestWeight = 1.0f, NiControllerSequence* pkDestSyncTo = nullptr);
  uint32_t GetTempBlendSequenceCount() const { return static_cast<uint32_t>(m_kTempBlendSequences.size()); }

  // The same transitions by the names the sequences are registered under;
  // a name that is not registered fails the call before anything changes
  // (an empty synchronisation or restricting name means none).
  bool CrossFade(const NiFixedString& kSource, const NiFixedString& kDest, float fDuration, int8_t cPriority = 0,
                 bool bStartOver = false, float fDestWeight = 1.0f, const NiFixedString& kDestSyncTo = NiFixedString());
  bool Morph(const NiFixedString& kSource, const NiFixedString& kDest, float fDuration, int8_t cPriority = 0,
             float fSourceWeight = 1.0f, float fDestWeight = 1.0f);
  bool BlendFromPose(const NiFixedString& kDest, float fDestFrame, float fDuration, int8_t cPriority = 0,
                     const NiFixedString& kRestrictTo = NiFixedString());
  bool BlendFromPose(const NiFixedString& kDest, const char* pcDestTextKey, float fDuration, int8_t cPriority = 0,
                     const NiFixedString& kRestrictTo = NiFixedString());
  bool BlendFromSequence(const NiFixedString& kSource, const NiFixedString& kDest, float fWeight, int8_t cPriority = 0,
                         float fEaseInTime = 0.0f);
  bool SetBlendWeight(const NiFixedString& kSource, const NiFixedString& kDest, float fWeight);
  bool StartBlend(const NiFixedString& kSource, const NiFixedString& kDest, float fDuration, float fDestFrame,
                  int8_t cPriority = 0, float fSourceWeight = 1.0f, float fDestWeight = 1.0f,
                  const NiFixedString& kDestSyncTo = NiFixedString());
  bool StartBlend(const NiFixedString& kSource, const NiFixedString& kDest, float fDuration,
                  const char* pcDestTextKey, int8_t cPriority = 0, float fSourceWeight = 1.0f,
                  float fDestWeight = 1.0f, const NiFixedString& kDestSyncTo = NiFixedString());
  bool StopCrossFade(const NiFixedString& kSource, const NiFixedString& kDest, float fEaseOutTime);
  bool StopMorph(const NiFixedString& kSource, const NiFixedString& kDest, float fEaseOutTime);
  bool StopBlendFromSequence(const NiFixedString& kSource, const NiFixedString& kDest, float fEaseOutTime);

  bool GetAccumulatedTransform(NiQuatTransform& kTransform) const;
  void SetAccumulatedTransform(const NiQuatTransform& kTransform);
  void ResetAccumulation();

  void Start(float) override {}
  void Stop() override {}
  void Update(float fTime) override;
  // The target is set once, by the constructor.
  void SetTarget(NiObjectNET*) override {}
  bool TargetIsRequiredType() const override;

  NiObject* CreateClone(NiCloneContext& kContext) override;
  void ProcessClone(NiCloneContext& kContext) override;
  void LoadFromStream(NiNIFStream& kStream) override;
  void LinkFromStream(NiNIFStream& kStream) override;
  void PostLink(NiNIFStream& kStream) override;
  bool RegisterForSave(NiNIFStream& kStream) override;
  void SaveToStream(NiNIFStream& kStream) override;
  bool IsEqual(const NiObject* pkOther) const override;

 private:
  // A temporary sequence holding the current pose of the destination's
  // (or the restricting sequence's) controllers, added to the manager.
  NiControllerSequence* TempBlendSequence(NiControllerSequence* pkDest, NiControllerSequence* pkRestrictTo);
  NiBlendAccumTransformInterpolator* FindAccumInterpolator() const;
  // The sequences registered under the names; false when one is not. An
  // empty name gives no sequence where bOptional allows it.
  bool Lookup(const NiFixedString& kName, NiControllerSequence*& rpkSequence, bool bOptional = false) const;
  bool Lookup(const NiFixedString& kSource, const NiFixedString& kDest, NiControllerSequence*& rpkSource,
              NiControllerSequence*& rpkDest) const;
  void MakePalette();

  std::vector<NiPointer<NiControllerSequence>> m_kSequenceArray;
  std::unordered_map<const char*, uint32_t> m_kSequenceMap;
  bool m_bCumulative = false;
  std::vector<NiPointer<NiControllerSequence>> m_kTempBlendSequences;
  NiPointer<NiDefaultAVObjectPalette> m_spObjectPalette;
  uint32_t m_uiLoadedSequences = 0;
};
