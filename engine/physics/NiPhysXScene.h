#pragma once
// One physics world beside the scene graph: the SDK scene, the snapshot its
// actors, joints and materials are built from, and the sources and
// destinations that join it to scene-graph nodes. Steps in two halves
// against an absolute time. Scenes form a tree of depth one: a child owns no
// SDK scene; its objects live in the root's at an offset pose, and the root's
// step pushes the child's sources with its own.
#include <vector>

#include "engine/physics/NiPhysXDebugGeometry.h"
#include "engine/physics/NiPhysXDest.h"
#include "engine/physics/NiPhysXSceneDesc.h"
#include "engine/physics/NiPhysXSrc.h"
#include "engine/scene/NiObjectNET.h"
#include "engine/system/NiTransform.h"

class NiPhysXManager;
class NxScene;

class NiPhysXScene : public NiObjectNET {
  NiDeclareTypeRecord

 public:
  static constexpr uint16_t UPDATE_SOURCES = 0x2;
  static constexpr uint16_t UPDATE_DESTINATIONS = 0x4;
  static constexpr uint16_t FIXED_TIMESTEP = 0x10;
  static constexpr uint16_t DEBUG_DRAWING = 0x400;

  NiPhysXScene();
  ~NiPhysXScene() override;

  NiObject* CreateClone(NiCloneContext& kContext) override;
  void ProcessClone(NiCloneContext& kContext) override;
  void LoadFromStream(NiNIFStream& kStream) override;
  void LinkFromStream(NiNIFStream& kStream) override;
  bool RegisterForSave(NiNIFStream& kStream) override;
  void SaveToStream(NiNIFStream& kStream) override;
  bool IsEqual(const NiObject* pkOther) const override;
  bool CanSkip() const override { return true; }

  // The root scene's SDK scene and transform.
  NxScene* GetPhysXScene() const;
  void SetPhysicsScene(NxScene* scene);
  const NiTransform& GetRootTransform() const;
  void SetSceneTransform(const NiTransform& transform) { m_transform = transform; }
  float GetScaleFactor() const { return m_scale; }
  void SetScaleFactor(float scale) { m_scale = scale; }

  void SetTimestep(float seconds) { m_timestep = seconds; }
  float GetTimestep() const { return m_timestep; }
  void SetTime(float time) { m_previousTime = m_nextTime = time; }
  void SetPreviousTime(float time) { m_previousTime = time; }
  float GetPreviousTime() const { return m_previousTime; }
  float GetNextTime() const { return m_nextTime; }
  bool IsSimulating() const { return m_simulating; }

  void SetFlag(bool on, uint16_t bits) { m_flags = on ? (m_flags | bits) : (m_flags & ~bits); }
  bool TestFlag(uint16_t bits) const { return (m_flags & bits) != 0; }
  void SetUpdateSources(bool on) { SetFlag(on, UPDATE_SOURCES); }
  void SetUpdateDestinations(bool on) { SetFlag(on, UPDATE_DESTINATIONS); }
  void SetFixedTimestep(bool on) { SetFlag(on, FIXED_TIMESTEP); }
  bool IsUpdatingSources() const { return TestFlag(UPDATE_SOURCES); }
  bool IsUpdatingDestinations() const { return TestFlag(UPDATE_DESTINATIONS); }
  bool IsDebugDrawing() const { return TestFlag(DEBUG_DRAWING); }
  void SetKeepMeshData(bool keep) { m_keepMeshData = keep; }

  NiPhysXSceneDesc* GetSnapshot() const { return m_snapshot; }
  void SetSnapshot(NiPhysXSceneDesc* snapshot) { m_snapshot = snapshot; }
  void ClearSnapshot() { m_snapshot = nullptr; }

  // The slot used (the first empty one, else a new one); -1 for null.
  int AddSource(NiPhysXSrc* source);
  int AddDestination(NiPhysXDest* destination);
  // Empties the first slot holding it; false when absent.
  bool DeleteSource(NiPhysXSrc* source);
  bool DeleteDestination(NiPhysXDest* destination);
  uint32_t GetSourceCount() const { return static_cast<uint32_t>(m_sources.size()); }
  NiPhysXSrc* GetSourceAt(uint32_t index) const { return index < m_sources.size() ? m_sources[index] : nullptr; }
  uint32_t GetDestinationCount() const { return static_cast<uint32_t>(m_destinations.size()); }
  NiPhysXDest* GetDestinationAt(uint32_t index) const {
    return index < m_destinations.size() ? m_destinations[index] : nullptr;
  }
  uint32_t SetAllSourcesInterpolate(bool on);
  uint32_t SetAllDestinationsInterpolate(bool on);

  // False without a snapshot, a scene or the state.
  bool BuildFromSnapshot(uint32_t state);
  void RemoveSnapshotObjects();
  // Releases a scene of its own, finishing its step and first taking the
  // snapshot's live objects out of it.
  void ReleasePhysicsScene();
  // The snapshot's new state count (0 without one).
  uint32_t CaptureSnapshotState();
  bool UpdateSnapshotState(uint32_t state);
  bool RestoreSnapshotState(uint32_t state);

  void AttachToParent(NiPhysXScene* parent, const NxMat34& offset);
  // Null when it is not a child of this scene. Its actors leave the root's
  // SDK scene with it: unlinked, it could no longer reach them. The last
  // child takes its place.
  NiPointer<NiPhysXScene> DetachChild(NiPhysXScene* child);
  uint32_t GetChildCount() const { return static_cast<uint32_t>(m_children.size()); }
  NiPhysXScene* GetChildAt(uint32_t index) const { return index < m_children.size() ? m_children[index] : nullptr; }
  NiPhysXScene* GetParent() const { return m_parent; }

  // On: a debug root attached to the parent, unless one exists; each fetch
  // then draws the SDK's debug data below it. Off: the root is detached and
  // dropped.
  void SetDebugDrawing(bool on, NiNode* parent);
  NiNode* GetDebugRoot() const { return m_debug.GetRoot(); }
  // Only with an SDK scene of its own.
  void DrawDebugData(const NxDebugRenderable& data);
  void ClearDebugGeometry() { m_debug.Clear(); }

  void ApplySources(float time, bool force);
  bool StepSimulation(float time, bool force);
  bool FetchStepResults(float time, bool block, NxU32* errorState = nullptr);
  void ApplyDestinations(float time, bool force);

 private:
  NiPhysXScene* Root();
  const NiPhysXScene* Root() const;
  void SetStepTimes(float previous, float next);
  NxMat34 InverseOffset() const { return m_offset.inverseRT(); }

  NiPhysXManager* m_manager;
  NiTransform m_transform;
  NxScene* m_scene = nullptr;
  NiPhysXScene* m_parent = nullptr;
  NxMat34 m_offset;
  float m_scale = 1.0f;
  std::vector<NiPointer<NiPhysXSrc>> m_sources;
  std::vector<NiPointer<NiPhysXDest>> m_destinations;
  float m_timestep = 1.0f / 60.0f;
  float m_previousTime = 0;
  float m_nextTime = 0;
  bool m_simulating = false;
  bool m_keepMeshData = false;
  NiPointer<NiPhysXSceneDesc> m_snapshot;
  std::vector<NiPointer<NiPhysXScene>> m_children;
  NiPhysXDebugGeometry m_debug;
  uint16_t m_flags = 0;
};
