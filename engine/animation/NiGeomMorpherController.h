#pragma once
// Morphs a mesh between the targets of its morph data: one float
// interpolator and one weight per target, each target's slot named by the
// target. An update only marks the mix pending; the mix runs when the mesh
// is about to be drawn, so a mesh that is not drawn is not touched. With
// the parallel morph switch on, an update hands the mix to the parallel
// update thread instead, and drawing waits for that mix first.
#include <condition_variable>
#include <mutex>
#include <vector>

#include "engine/animation/NiInterpController.h"
#include "engine/animation/NiMorphData.h"
#include "engine/system/NiPointer.h"

class NiGeometry;

class NiGeomMorpherController : public NiInterpController {
  NiDeclareTypeRecord

 public:
  // Flag bit: recompute the mesh's normals after each mix.
  static constexpr uint16_t UPDATE_NORMALS = 0x0001;
  // Weights this close to 0 leave their target out of the mix.
  static constexpr float WEIGHT_EPSILON = 0.001f;

  explicit NiGeomMorpherController(NiMorphData* pkMorphData = nullptr);
  ~NiGeomMorpherController() override;

  NiMorphData* GetMorphData() const { return m_spMorphData; }
  void SetMorphData(NiMorphData* pkMorphData);
  uint16_t GetMorphFlags() const { return m_uiFlags; }
  void SetMorphFlags(uint16_t uiFlags) { m_uiFlags = uiFlags; }
  bool GetAlwaysUpdate() const { return m_bAlwaysUpdate; }
  void SetAlwaysUpdate(bool bAlways) { m_bAlwaysUpdate = bAlways; }
  bool GetNeedsUpdate() const { return m_bNeedsUpdate; }
  float GetWeight(uint16_t usIndex) const { return m_kItems[usIndex].m_fWeight; }
  void SetWeight(uint16_t usIndex, float fWeight) { m_kItems[usIndex].m_fWeight = fWeight; }

  // Off by default: the mix runs before drawing, on the drawing thread.
  static void SetParallelMorph(bool bParallel) { ms_bParallelMorph = bParallel; }
  static bool GetParallelMorph() { return ms_bParallelMorph; }
  static void SetMorphTaskPriority(uint32_t uiPriority) { ms_uiMorphTaskPriority = uiPriority; }
  static uint32_t GetMorphTaskPriority() { return ms_uiMorphTaskPriority; }
  bool HasQueuedMorphTask();
  // The mix, on the task's thread; a mix already done finds nothing pending.
  void MixFromTask();
  // The task's use is over: drawing may go on.
  void EndMorphTask();

  // The target mesh's vertices, or null.
  NiPoint3* GetTargetVertices() const;
  // The bound of all targets' vertices becomes the mesh's model bound.
  void UpdateTargetBound();
  // New targets of uiVerts vertices each (morph data made when missing),
  // empty slots for them, and with bUpdateBound the mesh's bound. False,
  // changing nothing, when a target has another vertex count.
  bool SetTargets(std::vector<NiMorphData::MorphTarget> kTargets, uint32_t uiVerts, bool bUpdateBound);

  void Update(float fTime) override;
  // Only a geometry becomes the target.
  void SetTarget(NiObjectNET* pkTarget) override;
  bool AnimatesGeometryData() const override { return true; }
  // The pending mix, after the queued one (if any) is done.
  void UpdateBeforeDraw() override;
  bool TargetIsRequiredType() const override;

  uint16_t GetInterpolatorCount() const override { return static_cast<uint16_t>(m_kItems.size()); }
  const char* GetInterpolatorName(uint16_t usIndex) const override;
  // The first target of that name, ignoring case.
  uint16_t FindInterpolatorIndex(const char* pcName) const override;
  NiInterpolator* GetInterpolator(uint16_t usIndex = 0) const override;
  void SetInterpolator(NiInterpolator* pkInterpolator, uint16_t usIndex = 0) override;
  void RecomputeTimeRange() override;
  // The slot's weight as a pose; unset for an index without a slot.
  NiInterpolator* MakePoseInterpolator(uint16_t usIndex = 0) override;
  void CopyPoseInto(NiInterpolator* pkInterpolator, uint16_t usIndex = 0) override;
  NiBlendInterpolator* MakeBlendInterpolator(uint16_t usIndex, bool bManagerControlled, bool bAccumulate,
                                             float fWeightThreshold, uint8_t ucArraySize) override;
  void EnsureTimeRange(float fStart, float fEnd) override;
  bool AcceptsInterpolator(NiInterpolator* pkInterpolator, uint16_t usIndex = 0) const override;

  NiObject* CreateClone(NiCloneContext& kContext) override;
  void LoadFromStream(NiNIFStream& kStream) override;
  void LinkFromStream(NiNIFStream& kStream) override;
  bool RegisterForSave(NiNIFStream& kStream) override;
  void SaveToStream(NiNIFStream& kStream) override;
  void ProcessClone(NiCloneContext& kContext) override;
  bool IsEqual(const NiObject* pkOther) const override;
  void AddDebugStrings(NiDebugStringArray& kLines) const override;

 private:
  struct InterpItem {
    NiPointer<NiInterpolator> m_spInterpolator;
    float m_fWeight = 0.0f;
  };

  // Empty slots, one per target.
  void RebuildItems();
  // Under m_kMixLock.
  void MixTargets();
  // Hands a pending mix to the parallel update thread when it may take it.
  void QueueMorphTask();
  NiGeometry* GetGeometry() const;

  uint16_t m_uiFlags = 0;
  NiPointer<NiMorphData> m_spMorphData;
  std::vector<InterpItem> m_kItems;
  bool m_bNeedsUpdate = false;
  bool m_bAlwaysUpdate = false;
  // The slots a file lists, until linking knows the targets.
  std::vector<InterpItem> m_kLoadedItems;
  uint32_t m_uiLoadedLinks = 0;
  std::mutex m_kMixLock;
  std::condition_variable m_kTaskEnded;
  bool m_bTaskQueued = false;

  static bool ms_bParallelMorph;
  static uint32_t ms_uiMorphTaskPriority;
};
