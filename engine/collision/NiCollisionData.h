#pragma once
// The collision record of a scene object: how it is tested (collision mode),
// whether the walks go on into its children (propagation mode), its bounding
// volume in model and world space, world copies of its vertices and normals,
// its velocities and the callback told of each collision found.
#include <cstdint>

#include "engine/collision/NiCollisionIntersect.h"
#include "engine/scene/NiCollisionObject.h"

class NiBoundingVolume;
class NiOBBTree;

class NiCollisionData : public NiCollisionObject {
  NiDeclareTypeRecord

 public:
  enum PropagationMode : uint32_t {
    PROPAGATE_ON_SUCCESS = 0,
    PROPAGATE_ON_FAILURE = 1,
    PROPAGATE_ALWAYS = 2,
    PROPAGATE_NEVER = 3,
  };
  enum CollisionMode : uint32_t { USE_OBB = 0, USE_TRI = 1, USE_ABV = 2, NOTEST = 3, USE_NIBOUND = 4 };
  enum CollideCallbackResult : int32_t { COLLIDE_CONTINUE = 0, COLLIDE_STOP_ALL = 1, COLLIDE_STOP_PAIR = 2 };
  using CollideCallback = int32_t (*)(NiCollisionIntersect* pkIntersect);

  // The pair kinds of GetPairKind: lo x 5 + hi of the two modes, packed.
  static constexpr int32_t PAIR_NOTEST = 10;

  NiCollisionData() = default;
  explicit NiCollisionData(NiAVObject* pkSceneObject);
  ~NiCollisionData() override;

  PropagationMode GetPropagationMode() const { return m_ePropagationMode; }
  void SetPropagationMode(PropagationMode eMode) { m_ePropagationMode = eMode; }
  CollisionMode GetCollisionMode() const { return m_eCollisionMode; }
  // Stores the mode and lets the geometry keep what the triangle tests read.
  void SetCollisionMode(CollisionMode eMode);
  // Geometry tested by its triangles keeps its vertices, normals and
  // triangles; other modes and objects are left alone.
  static void ApplyKeepFlags(NiAVObject* pkSceneObject, CollisionMode eMode);

  NiBoundingVolume* GetModelSpaceABV() const { return m_pkModelABV; }
  NiBoundingVolume* GetWorldSpaceABV() const { return m_pkWorldABV; }
  // Takes ownership; the world volume follows at once.
  void SetModelABV(NiBoundingVolume* pkVolume);

  const NiPoint3& GetLocalVelocity() const { return m_kLocalVelocity; }
  void SetLocalVelocity(const NiPoint3& kVelocity) { m_kLocalVelocity = kVelocity; }
  const NiPoint3& GetWorldVelocity() const { return m_kWorldVelocity; }
  void SetWorldVelocity(const NiPoint3& kVelocity) { m_kWorldVelocity = kVelocity; }
  // Off unless an application turns it on: world velocities then follow the
  // local ones down the tree.
  static void SetComputeWorldVelocity(bool bCompute) { ms_bComputeWorldVelocity = bCompute; }

  CollideCallback GetCollideCallback() const { return m_pfnCollideCallback; }
  void SetCollideCallback(CollideCallback pfnCallback) { m_pfnCollideCallback = pfnCallback; }
  void* GetCollideCallbackData() const { return m_pvCallbackData; }
  void SetCollideCallbackData(void* pvData) { m_pvCallbackData = pvData; }
  void SetAuxCallbacks(bool bAux) { m_bAuxCallbacks = bAux; }

  // World copies of the geometry's vertices and normals.
  void CreateWorldVertices();
  void CreateWorldNormals();
  void DestroyWorldVertices();
  void DestroyWorldNormals();
  void UpdateWorldVertices();
  void UpdateWorldNormals();
  NiPoint3* GetWorldVertices() const { return m_pkWorldVertex; }
  NiPoint3* GetWorldNormals() const { return m_pkWorldNormal; }
  uint16_t GetNumTriangles() const { return m_usNumTriangles; }
  // Points into the world vertices; false (nulls) without them, for a
  // degenerate triangle and for indices outside the array.
  bool GetWorldTriangle(uint16_t usTriangle, NiPoint3*& pkV0, NiPoint3*& pkV1, NiPoint3*& pkV2) const;

  // The box tree over the triangles of a triangle shape or strip, made once;
  // bad and degenerate triangles are left out, and a mesh without good
  // triangles gets no tree. It lives as long as the world vertices.
  void CreateOBBTree(uint32_t uiBinSize);
  void DestroyOBBTree();
  NiOBBTree* GetOBBTree() const { return m_pkOBBTree; }
  // Both trees take the step, their object's velocity and world transform,
  // then meet; the first a collide-callback result, the second yes or no.
  int32_t FindOBBCollisions(float fTime, NiCollisionData& kOther, NiAVObject* pkRoot0, NiAVObject* pkRoot1,
                            NiAVObject* pkObject0, NiAVObject* pkObject1, int32_t iMaxDepth0, int32_t iMaxDepth1,
                            bool& bCollided);
  bool TestOBBCollisions(float fTime, NiCollisionData& kOther, NiAVObject* pkObject0, NiAVObject* pkObject1,
                         int32_t iMaxDepth0, int32_t iMaxDepth1);

  // Runs the callbacks of both sides as the modes allow: the first side's
  // own (else its root's), then the other side's on the swapped record. A
  // stop of the whole walk from either wins over a stop of the pair.
  int32_t HandleCollision(NiCollisionIntersect& kIntersect, PropagationMode eProp0, PropagationMode eProp1);
  bool NeedsCallbacks(PropagationMode eProp0, PropagationMode eProp1) const;

  // 0 to 9 for the pairs of test modes, PAIR_NOTEST when either is not tested.
  static int32_t GetPairKind(const NiCollisionData& kData0, const NiCollisionData& kData1);
  static NiCollisionData* FindAncestorWithCollisionData(NiAVObject* pkObject);
  // "name = MODE", or "name = UNKNOWN!!!"; a new engine text.
  static char* GetCollisionModeString(const char* pcName, uint32_t uiMode);
  static char* GetPropagationModeString(const char* pcName, uint32_t uiMode);

  void SetSceneObject(NiAVObject* pkSceneObject) override;
  void UpdateWorldData() override;
  // The geometry takes new model data: what was made from the old goes.
  void OnModelDataChange() override;
  void LoadFromOldAVObject(const OldAVObjectRecord& kRecord) override;
  void ConvertOldVersion(uint32_t uiVersion, uint32_t uiFlag) override;

  NiObject* CreateClone(NiCloneContext& kContext) override;
  void LoadFromStream(NiNIFStream& kStream) override;
  void LinkFromStream(NiNIFStream& kStream) override;
  void SaveToStream(NiNIFStream& kStream) override;
  bool IsEqual(const NiObject* pkOther) const override;
  void AddDebugStrings(NiDebugStringArray& kLines) const override;

  static NiObject* CreateObject() { return new NiCollisionData; }

 private:
  // Hands the query's settings to the tree; false without one.
  bool PrepareTree(float fTime);
  NiCollisionData* CallbackOwner(const NiCollisionIntersect& kIntersect) const;

  NiPoint3 m_kLocalVelocity;
  NiPoint3 m_kWorldVelocity;
  PropagationMode m_ePropagationMode = PROPAGATE_ALWAYS;
  CollisionMode m_eCollisionMode = NOTEST;
  NiBoundingVolume* m_pkModelABV = nullptr;
  NiBoundingVolume* m_pkWorldABV = nullptr;
  NiOBBTree* m_pkOBBTree = nullptr;
  CollideCallback m_pfnCollideCallback = nullptr;
  void* m_pvCallbackData = nullptr;
  NiPoint3* m_pkWorldVertex = nullptr;
  NiPoint3* m_pkWorldNormal = nullptr;
  bool m_bWorldVerticesDirty = false;
  bool m_bWorldNormalsDirty = false;
  uint16_t m_usNumVertices = 0;
  uint16_t m_usNumTriangles = 0;
  bool m_bAuxCallbacks = false;

  static bool ms_bComputeWorldVelocity;
};
