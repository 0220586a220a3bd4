#pragma once
// One named animation clip: interpolators, each tied by a target tag to one
// animated value of one scene object, with the clip's text keys, key range,
// cycle and speed. A controller manager binds the slots to the blend
// interpolators of its model; while active, each update feeds those blends
// with this clip's weight, ease and key time. Sequences ease in and out,
// blend and morph into one another, hold frames during transitions and
// follow another sequence's time through matching "morph:" text keys.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/animation/NiTextKeyExtraData.h"
#include "engine/scene/NiObject.h"
#include "engine/system/NiFixedString.h"
#include "engine/system/NiPointer.h"

class NiAVObject;
class NiBlendInterpolator;
class NiControllerManager;
class NiInterpController;
class NiInterpolator;
class NiObjectNET;
class NiSequence;
class NiStringPalette;
class NiTextKeyMatch;

class NiControllerSequence : public NiObject {
  NiDeclareTypeRecord

 public:
  enum AnimState : uint32_t { INACTIVE, ANIMATING, EASEIN, EASEOUT, TRANSSOURCE, TRANSDEST, MORPHSOURCE };
  enum CycleType : uint32_t { LOOP = 0, REVERSE = 1, CLAMP = 2 };

  // The marker of an unset time, and the result of a query that finds
  // nothing.
  static constexpr float INVALID_TIME = -3.4028235e38f;
  static constexpr uint8_t INVALID_INDEX = 0xFF;

  struct InterpItem {
    NiPointer<NiInterpolator> m_spInterpolator;
    NiPointer<NiInterpController> m_spController;
    NiBlendInterpolator* m_pkBlendInterp = nullptr;
    uint8_t m_ucBlendIndex = INVALID_INDEX;
  };

  struct TargetTag {
    NiFixedString m_kObjectName;
    NiFixedString m_kPropertyType;
    NiFixedString m_kControllerType;
    NiFixedString m_kControllerID;
    NiFixedString m_kInterpolatorID;
  };

  NiControllerSequence();
  NiControllerSequence(const NiFixedString& kName, uint32_t uiCapacity, uint32_t uiGrowBy);
  ~NiControllerSequence() override;

  const NiFixedString& GetName() const { return m_kName; }
  void SetName(const NiFixedString& kName) { m_kName = kName; }
  uint32_t GetCapacity() const { return static_cast<uint32_t>(m_kItems.size()); }
  uint32_t GetGrowBy() const { return m_uiGrowBy; }
  const InterpItem& GetItem(uint32_t uiIndex) const { return m_kItems[uiIndex]; }
  const TargetTag& GetTag(uint32_t uiIndex) const { return m_kTags[uiIndex]; }
  NiInterpController* GetControllerAt(uint32_t uiIndex) const;
  // Slots that hold an interpolator.
  uint32_t GetInterpolatorCount() const;

  // The first free slot (growing when full); -1 when full and not growing.
  int32_t AddInterpolator(NiInterpolator* pkInterpolator, const TargetTag& kTag);
  int32_t AddInterpolator(NiInterpolator* pkInterpolator, const NiFixedString& kObjectName,
                          const NiFixedString& kPropertyType, const NiFixedString& kControllerType,
                          const NiFixedString& kControllerID, const NiFixedString& kInterpolatorID);
  NiPointer<NiInterpolator> RemoveInterpolator(uint32_t uiIndex);
  // Slots kept in order; new ones are empty, slots past the capacity go.
  void SetCapacity(uint32_t uiCapacity);
  // Replaces the slot's interpolator; false for a slot past the capacity.
  bool SetInterpolator(NiInterpolator* pkInterpolator, uint32_t uiIndex);
  // Weight, ease factor and time of every bound slot's blend entry.
  void SetBlendEntries(float fWeight, float fEase, float fTime);
  // Each bound slot takes a blend entry of the priority (weight 0, full
  // ease), or gives its entry back.
  void AddBlendEntries(int8_t cPriority);
  void RemoveBlendEntries();
  static bool SameItems(const InterpItem& kA, const InterpItem& kB);
  static bool SameTags(const TargetTag& kA, const TargetTag& kB);
  // The slot's target as old controllers name it: the object name, then
  // "\nPROP\n" and the property type when it has one.
  std::string GetTargetText(uint32_t uiIndex) const;
  // One slot per interpolator of an old controller; the target text is an
  // object name, optionally followed by "\nPROP\n" and a property type.
  bool AddController(const char* pcTarget, NiInterpController* pkController);

  float GetWeight() const { return m_fWeight; }
  void SetWeight(float fWeight) { m_fWeight = fWeight; }
  NiTextKeyExtraData* GetTextKeys() const { return m_spTextKeys; }
  void SetTextKeys(NiTextKeyExtraData* pkKeys) { m_spTextKeys = pkKeys; }
  CycleType GetCycleType() const { return static_cast<CycleType>(m_eCycle); }
  void SetCycleType(CycleType eCycle) { m_eCycle = eCycle; }
  float GetFrequency() const { return m_fFrequency; }
  void SetFrequency(float fFrequency) { m_fFrequency = fFrequency; }
  float GetBeginKeyTime() const { return m_fFirstKeyTime; }
  float GetEndKeyTime() const { return m_fLastKeyTime; }
  void SetKeyRange(float fBegin, float fEnd) {
    m_fFirstKeyTime = fBegin;
    m_fLastKeyTime = fEnd;
  }
  AnimState GetState() const { return static_cast<AnimState>(m_eState); }
  // When the running ease-in or ease-out ends (set by the first update
  // after it starts).
  float GetEaseEndTime() const { return m_fTransEnd; }
  float GetOffset() const { return m_fOffset; }
  void SetOffset(float fOffset) { m_fOffset = fOffset; }
  float GetLastTime() const { return m_fPrevTime; }
  // The sequence's clock starts again at the next update: a playing
  // sequence goes back to its first key.
  void ResetLastTime();
  float GetLastScaledTime() const { return m_fPrevScaledTime; }
  NiControllerManager* GetOwner() const { return m_pkManager; }
  void SetOwner(NiControllerManager* pkManager) { m_pkManager = pkManager; }
  NiControllerSequence* GetSyncSequence() const { return m_pkSyncSequence; }
  const NiFixedString& GetAccumRootName() const { return m_kAccumRootName; }
  void SetAccumRootName(const NiFixedString& kName) { m_kAccumRootName = kName; }
  NiAVObject* GetAccumRoot() const { return m_pkAccumRoot; }

  bool Activate(int8_t cPriority, bool bStartOver, float fWeight, float fEaseInTime, NiControllerSequence* pkSyncTo,
                bool bTransition);
  bool Deactivate(float fEaseOutTime, bool bTransition);
  void Update(float fTime, bool bUpdateInterpolators = true);
  float ComputeScaledTime(float fTime, bool bStore = true);
  bool StartBlend(NiControllerSequence* pkDest, float fDuration, float fDestFrame, int8_t cPriority,
                  float fSourceWeight, float fDestWeight, NiControllerSequence* pkDestSyncTo);
  // The destination frame is its text key's time (0 when not found).
  bool StartBlend(NiControllerSequence* pkDest, float fDuration, const char* pcDestTextKey, int8_t cPriority,
                  float fSourceWeight, float fDestWeight, NiControllerSequence* pkDestSyncTo);
  bool StartMorph(NiControllerSequence* pkDest, float fDuration, int8_t cPriority, float fSourceWeight,
                  float fDestWeight);
  // The key time of this sequence that corresponds to the source's frame
  // at its time, through the "morph:" keys the two share.
  float FindMorphFrame(NiControllerSequence* pkSource, float fSourceTime);
  bool VerifyMorphKeys(const NiControllerSequence* pkOther) const;
  bool CanSyncTo(const NiControllerSequence* pkOther) const;
  float GetKeyTimeAt(const NiFixedString& kKey) const;
  // The first key the matcher matches (it remembers that key's text).
  float GetKeyTimeAt(NiTextKeyMatch* pkMatch) const;
  float GetTimeOfKey(const NiFixedString& kKey) const;
  // The time at which a key of the text is next reached from this time.
  float GetNextKeyTime(const NiFixedString& kKey, float fCurrentTime);
  float GetNextKeyTime(NiTextKeyMatch* pkMatch, float fCurrentTime);

  // The sequence at the index of a loaded KF stream: the stored one from
  // 5.0.0.0 on, a converted old sequence before; null when there is none.
  static NiPointer<NiControllerSequence> LoadFromKF(NiNIFStream& kStream, uint32_t uiIndex);
  static NiPointer<NiControllerSequence> LoadFromKF(const char* pcFileName, uint32_t uiIndex);
  // Every sequence of the stream, in file order.
  static bool LoadAllFromKF(NiNIFStream& kStream, std::vector<NiPointer<NiControllerSequence>>& kSequences);
  // The array is emptied first; false when the file cannot be loaded.
  static bool LoadAllFromKF(const char* pcFileName, std::vector<NiPointer<NiControllerSequence>>& kSequences);
  static NiPointer<NiControllerSequence> ConvertFromSequence(const NiSequence* pkOld);

  bool BindToManager(NiAVObject* pkManagerTarget);
  void UnbindFromManager();
  // The current values of the source's animated targets, as pose
  // interpolators on the source's blends (only the restricting sequence's
  // controllers when one is given).
  void CopyPoseFrom(const NiControllerSequence* pkSource, const NiControllerSequence* pkRestrictTo);

  NiObject* CreateClone(NiCloneContext& kContext) override;
  void ProcessClone(NiCloneContext& kContext) override;
  void LoadFromStream(NiNIFStream& kStream) override;
  void LinkFromStream(NiNIFStream& kStream) override;
  void PostLink(NiNIFStream& kStream) override;
  bool RegisterForSave(NiNIFStream& kStream) override;
  void SaveToStream(NiNIFStream& kStream) override;
  bool IsEqual(const NiObject* pkOther) const override;

 private:
  float WrapIntoRange(float fUnwrapped) const;
  template <class Matches>
  float NextKeyTime(Matches fnMatches, float fCurrentTime);
  // Gathers the transform slots on the target's multi-target controller.
  bool BindTransformSlots(NiAVObject* pkManagerTarget, bool& bAttached);
  bool BindSlot(uint32_t uiIndex, NiAVObject* pkManagerTarget, bool& bAttached);
  void SortSlotsByBlend();
  void LoadOldLayout(NiNIFStream& kStream);
  void LoadTag(NiNIFStream& kStream, TargetTag& kTag, uint32_t auiOffsets[5]);
  void ConvertOldLayout();
  void ResolvePaletteOffsets(NiNIFStream& kStream);

  NiFixedString m_kName;
  uint32_t m_uiGrowBy = 0;
  std::vector<InterpItem> m_kItems;
  std::vector<TargetTag> m_kTags;
  float m_fWeight = 1.0f;
  NiPointer<NiTextKeyExtraData> m_spTextKeys;
  uint32_t m_eCycle = LOOP;
  float m_fFrequency = 1.0f;
  float m_fFirstKeyTime = 3.4028235e38f;
  float m_fLastKeyTime = INVALID_TIME;
  float m_fPrevTime = INVALID_TIME;
  float m_fPrevUnwrappedTime = INVALID_TIME;
  float m_fPrevScaledTime = INVALID_TIME;
  NiControllerManager* m_pkManager = nullptr;
  uint32_t m_eState = INACTIVE;
  float m_fOffset = INVALID_TIME;
  float m_fTransStart = INVALID_TIME;
  float m_fTransEnd = INVALID_TIME;
  float m_fFixedFrame = INVALID_TIME;
  NiControllerSequence* m_pkSyncSequence = nullptr;
  NiFixedString m_kAccumRootName;
  NiAVObject* m_pkAccumRoot = nullptr;
  NiPointer<NiStringPalette> m_spStringPalette;

  // Between load and post-link.
  std::vector<uint32_t> m_kPaletteOffsets;
  std::vector<NiFixedString> m_kOldTargets;
  std::vector<NiPointer<NiInterpController>> m_kOldControllers;
  bool m_bOldLayout = false;
};
