/*
 * Keeps a scene object's collision state in step with its geometry and transform, and answers tree
 * queries between two such objects. UpdateWorldData refreshes the world volume and velocity at
 * once but only marks the vertex and normal copies dirty; the matching update methods recompute
 * them on request. The box tree is built over the world vertices and is destroyed with them. A
 * collision that was found goes through HandleCollision, which lets the callbacks of both sides
 * decide whether the walk goes on. Loading accepts an older stream form, which ConvertOldVersion
 * translates into the present modes.
 */
#include "engine/collision/NiCollisionData.h"

#include <cstring>

#include <vector>

#include "engine/collision/NiBoundingVolume.h"
#include "engine/collision/NiOBBTree.h"
#include "engine/scene/NiBatchTransform.h"
#include "engine/scene/NiDebugStringArray.h"
#include "engine/scene/NiGeometry.h"
#include "engine/scene/NiGeometryData.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/scene/NiNode.h"
#include "engine/scene/NiTriBasedGeom.h"
#include "engine/scene/NiTriBasedGeomData.h"
#include "engine/scene/NiTriStrips.h"
#include "engine/system/NiMakeDebugString.h"

NiImplementTypeRecord(NiCollisionData, NiCollisionObject);

// Shared by all collision records, so switching it affects every scene at once.
bool NiCollisionData::ms_bComputeWorldVelocity = false;

namespace {

// Each part of a version takes one byte, so versions compare as plain integers: 0x0A000106 is
// below 0x0A000110.
constexpr uint32_t VERSION_COLLISION_MODE = 0x0A000106;  // 10.0.1.6
constexpr uint32_t VERSION_KEEP_AT_LOAD = 0x0A000110;    // 10.0.1.16
constexpr uint8_t KEEP_TRIANGLE_DATA = 0x33;

// Indexed by the enum values, so both name tables must keep the order of their enums.
const char* const g_apcCollisionModes[] = {"USE_OBB", "USE_TRI", "USE_ABV", "NOTEST", "USE_NIBOUND"};
const char* const g_apcPropagationModes[] = {"PROPAGATE_ON_SUCCESS", "PROPAGATE_ON_FAILURE", "PROPAGATE_ALWAYS",
                                             "PROPAGATE_NEVER"};

// stExtra counts the characters needed beyond the name: the " = ", the longest mode text and the
// terminator. A mode at or past uiCount never reaches the table.
char* ModeString(const char* pcName, size_t stExtra, uint32_t uiMode, const char* const* ppcNames, uint32_t uiCount) {
  const char* pcMode = uiMode < uiCount ? ppcNames[uiMode] : "UNKNOWN!!!";
  return NiMakeDebugText(std::strlen(pcName) + stExtra, "%s = %s", pcName, pcMode);
}

}  // namespace

NiCollisionData::NiCollisionData(NiAVObject* pkSceneObject) : NiCollisionObject(pkSceneObject) {}

// The tree needs no line of its own here, since DestroyWorldVertices deletes it first.
NiCollisionData::~NiCollisionData() {
  DestroyWorldVertices();
  DestroyWorldNormals();
  delete m_pkModelABV;
  delete m_pkWorldABV;
}

void NiCollisionData::SetCollisionMode(CollisionMode eMode) {
  m_eCollisionMode = eMode;
  ApplyKeepFlags(GetSceneObject(), eMode);
}

// Flags are only added, so going back to another mode later does not take them away. Objects that
// are not geometry, or have no model data yet, are passed over.
void NiCollisionData::ApplyKeepFlags(NiAVObject* pkSceneObject, CollisionMode eMode) {
  auto* pkGeometry = NiDynamicCast<NiGeometry>(pkSceneObject);
  NiGeometryData* pkData = pkGeometry ? pkGeometry->GetModelData() : nullptr;
  if (!pkData || (eMode != USE_OBB && eMode != USE_TRI)) return;
  pkData->SetKeepFlags(static_cast<uint8_t>(pkData->GetKeepFlags() | KEEP_TRIANGLE_DATA));
}

void NiCollisionData::SetModelABV(NiBoundingVolume* pkVolume) {
  // Setting the volume already held must do nothing, or the delete below would free the very
  // volume being stored.
  if (pkVolume == m_pkModelABV) return;
  delete m_pkModelABV;
  delete m_pkWorldABV;
  m_pkModelABV = pkVolume;
  m_pkWorldABV = pkVolume ? pkVolume->Create() : nullptr;
  // Without a scene object there is no transform yet; the world volume is then placed by a later
  // UpdateWorldData.
  if (m_pkWorldABV && GetSceneObject()) m_pkWorldABV->UpdateWorldData(*m_pkModelABV, GetSceneObject()->GetWorldTransform());
}

void NiCollisionData::CreateWorldVertices() {
  auto* pkGeometry = NiDynamicCast<NiTriBasedGeom>(GetSceneObject());
  auto* pkData = pkGeometry ? NiDynamicCast<NiTriBasedGeomData>(pkGeometry->GetModelData()) : nullptr;
  // An existing array is kept, so a repeated call neither leaks it nor loses its contents.
  if (!pkData || m_pkWorldVertex || pkData->GetVertexCount() == 0) return;
  // From here on this is the length of the world array, the bound that UpdateWorldVertices,
  // GetWorldTriangle and CreateOBBTree check against.
  m_usNumVertices = pkData->GetVertexCount();
  m_pkWorldVertex = new NiPoint3[m_usNumVertices];
  // The new array holds no positions yet; the flag makes the next UpdateWorldVertices fill it.
  m_bWorldVerticesDirty = true;
  m_usNumTriangles = pkData->GetTriangleCount();
}

void NiCollisionData::CreateWorldNormals() {
  auto* pkGeometry = NiDynamicCast<NiGeometry>(GetSceneObject());
  NiGeometryData* pkData = pkGeometry ? pkGeometry->GetModelData() : nullptr;
  if (!pkData || m_pkWorldNormal || pkData->GetVertexCount() == 0 || !pkData->GetNormals()) return;
  m_pkWorldNormal = new NiPoint3[pkData->GetVertexCount()];
  m_bWorldNormalsDirty = true;
}

void NiCollisionData::DestroyWorldVertices() {
  // The tree's leaves point into the array.
  DestroyOBBTree();
  delete[] m_pkWorldVertex;
  m_pkWorldVertex = nullptr;
  m_bWorldVerticesDirty = false;
}

void NiCollisionData::DestroyWorldNormals() {
  delete[] m_pkWorldNormal;
  m_pkWorldNormal = nullptr;
  m_bWorldNormalsDirty = false;
}

namespace {

// The vertices of the data that fit the world array: never more than it holds.
uint16_t ActiveWithin(const NiGeometryData& kData, uint16_t usArray) {
  // The smallest of three counts wins: 120 active, 100 in the data and an array of 80 give 80.
  uint16_t usActive = kData.GetActiveVertexCount();
  if (usActive > kData.GetVertexCount()) usActive = kData.GetVertexCount();
  return usActive < usArray ? usActive : usArray;
}

}  // namespace

// Transforms the model vertices only when the array exists and is dirty, so repeated queries
// between two UpdateWorldData calls pay for the work once.
void NiCollisionData::UpdateWorldVertices() {
  auto* pkGeometry = NiDynamicCast<NiGeometry>(GetSceneObject());
  NiGeometryData* pkData = pkGeometry ? pkGeometry->GetModelData() : nullptr;
  if (!pkData || !m_pkWorldVertex || !m_bWorldVerticesDirty || !pkData->GetVertices()) return;
  NiGetTransformPointsRoutine()(ActiveWithin(*pkData, m_usNumVertices), pkData->GetVertices(), m_pkWorldVertex,
                                pkGeometry->GetWorldTransform());
  m_bWorldVerticesDirty = false;
}

// Works like UpdateWorldVertices, but normals are directions, so they take the world rotation
// alone and neither translation nor scale.
void NiCollisionData::UpdateWorldNormals() {
  auto* pkGeometry = NiDynamicCast<NiGeometry>(GetSceneObject());
  NiGeometryData* pkData = pkGeometry ? pkGeometry->GetModelData() : nullptr;
  if (!pkData || !m_pkWorldNormal || !m_bWorldNormalsDirty || !pkData->GetNormals()) return;
  // The normal array was sized by the vertex count when it was made; the
  // data cannot have grown since without dropping it.
  NiGetRotateVectorsRoutine()(ActiveWithin(*pkData, pkData->GetVertexCount()), pkData->GetNormals(), m_pkWorldNormal,
                              pkGeometry->GetWorldRotate());
  m_bWorldNormalsDirty = false;
}

bool NiCollisionData::GetWorldTriangle(uint16_t usTriangle, NiPoint3*& pkV0, NiPoint3*& pkV1, NiPoint3*& pkV2) const {
  // Cleared first, so each early return below leaves nulls behind.
  pkV0 = pkV1 = pkV2 = nullptr;
  auto* pkGeometry = NiDynamicCast<NiTriBasedGeom>(GetSceneObject());
  auto* pkData = pkGeometry ? NiDynamicCast<NiTriBasedGeomData>(pkGeometry->GetModelData()) : nullptr;
  if (!m_pkWorldVertex || !pkData) return false;
  uint16_t usI0, usI1, usI2;
  if (!pkData->GetTriangleIndices(usTriangle, usI0, usI1, usI2)) return false;
  // Two equal indices mean a triangle without area.
  if (usI0 == usI1 || usI0 == usI2 || usI1 == usI2) return false;
  // The indices come from the model data but are used on the world array, so the array's own
  // length is the bound.
  if (usI0 >= m_usNumVertices || usI1 >= m_usNumVertices || usI2 >= m_usNumVertices) return false;
  pkV0 = m_pkWorldVertex + usI0;
  pkV1 = m_pkWorldVertex + usI1;
  pkV2 = m_pkWorldVertex + usI2;
  return true;
}

void NiCollisionData::CreateOBBTree(uint32_t uiBinSize) {
  auto* pkGeometry = NiDynamicCast<NiTriBasedGeom>(GetSceneObject());
  auto* pkData = pkGeometry ? NiDynamicCast<NiTriBasedGeomData>(pkGeometry->GetModelData()) : nullptr;
  if (!pkData || m_pkOBBTree) return;
  if (!m_pkWorldVertex) {
    // The first call allocates and marks the array dirty, the second fills it; both are needed
    // before the tree can use the positions. Either may do nothing, which the next check catches.
    CreateWorldVertices();
    UpdateWorldVertices();
  }
  if (!m_pkWorldVertex || !pkData->GetVertices()) return;
  // A shape's triangles go in as listed, degenerate ones too; a strip's
  // degenerate triangles only join its strips and are left out.
  const bool bStrips = NiDynamicCast<NiTriStrips>(pkGeometry) != nullptr;
  std::vector<uint16_t> kIndices;
  for (uint16_t usTriangle = 0; usTriangle < pkData->GetTriangleCount(); ++usTriangle) {
    uint16_t ausIndex[3];
    if (!pkData->GetTriangleIndices(usTriangle, ausIndex[0], ausIndex[1], ausIndex[2])) continue;
    // Indices past the world array would make the tree read outside it.
    if (ausIndex[0] >= m_usNumVertices || ausIndex[1] >= m_usNumVertices || ausIndex[2] >= m_usNumVertices) continue;
    if (bStrips && (ausIndex[0] == ausIndex[1] || ausIndex[0] == ausIndex[2] || ausIndex[1] == ausIndex[2])) continue;
    kIndices.insert(kIndices.end(), ausIndex, ausIndex + 3);
  }
  // The tree reads its first triangle even when there is none.
  if (kIndices.empty()) return;
  // The count fits 16 bits, because the loop adds at most one triangle for each value of its
  // 16-bit counter.
  m_pkOBBTree = new NiOBBTree(static_cast<uint16_t>(kIndices.size() / 3), kIndices.data(), pkData->GetVertices(),
                              m_pkWorldVertex, uiBinSize);
}

void NiCollisionData::DestroyOBBTree() {
  delete m_pkOBBTree;
  m_pkOBBTree = nullptr;
}

// The tree keeps these settings between queries, so they are handed over anew before each one;
// otherwise it would work with the object's earlier place and velocity.
bool NiCollisionData::PrepareTree(float fTime) {
  if (!m_pkOBBTree || !GetSceneObject()) return false;
  m_pkOBBTree->SetTimeStep(fTime);
  m_pkOBBTree->SetWorldVelocity(m_kWorldVelocity);
  m_pkOBBTree->SetWorldTransform(GetSceneObject()->GetWorldTransform());
  return true;
}

int32_t NiCollisionData::FindOBBCollisions(float fTime, NiCollisionData& kOther, NiAVObject* pkRoot0, NiAVObject* pkRoot1,
                                           NiAVObject* pkObject0, NiAVObject* pkObject1, int32_t iMaxDepth0,
                                           int32_t iMaxDepth1, bool& bCollided) {
  // If either side has no tree the pair is passed over as if nothing was hit, and bCollided keeps
  // the value the caller gave it.
  if (!PrepareTree(fTime) || !kOther.PrepareTree(fTime)) return COLLIDE_CONTINUE;
  return m_pkOBBTree->FindIntersect(*kOther.m_pkOBBTree, pkRoot0, pkRoot1, pkObject0, pkObject1, iMaxDepth0, iMaxDepth1,
                                    bCollided);
}

bool NiCollisionData::TestOBBCollisions(float fTime, NiCollisionData& kOther, NiAVObject* pkObject0,
                                        NiAVObject* pkObject1, int32_t iMaxDepth0, int32_t iMaxDepth1) {
  if (!PrepareTree(fTime) || !kOther.PrepareTree(fTime)) return false;
  return m_pkOBBTree->TestIntersect(*kOther.m_pkOBBTree, pkObject0, pkObject1, iMaxDepth0, iMaxDepth1);
}

// True when this record asks for auxiliary callbacks, or when neither side's propagation hangs on
// the outcome. PROPAGATE_ALWAYS with PROPAGATE_NEVER calls back; PROPAGATE_ON_SUCCESS on one side
// alone is enough to hold the callbacks off.
bool NiCollisionData::NeedsCallbacks(PropagationMode eProp0, PropagationMode eProp1) const {
  auto bConditional = [](PropagationMode eMode) {
    return eMode == PROPAGATE_ON_SUCCESS || eMode == PROPAGATE_ON_FAILURE;
  };
  return m_bAuxCallbacks || (!bConditional(eProp0) && !bConditional(eProp1));
}

// Looks at side 0 of the record only; HandleCollision swaps the sides to ask for the other one.
NiCollisionData* NiCollisionData::CallbackOwner(const NiCollisionIntersect& kIntersect) const {
  if (!kIntersect.pkObject0) return nullptr;
  auto* pkOwn = NiDynamicCast<NiCollisionData>(kIntersect.pkObject0->GetCollisionObject());
  // An object without collision data ends the search here, even when its root has a callback.
  if (!pkOwn) return nullptr;
  if (pkOwn->m_pfnCollideCallback) return pkOwn;
  auto* pkRoot = kIntersect.pkRoot0 ? NiDynamicCast<NiCollisionData>(kIntersect.pkRoot0->GetCollisionObject()) : nullptr;
  return pkRoot && pkRoot->m_pfnCollideCallback ? pkRoot : nullptr;
}

int32_t NiCollisionData::HandleCollision(NiCollisionIntersect& kIntersect, PropagationMode eProp0,
                                         PropagationMode eProp1) {
  bool bCall = NeedsCallbacks(eProp0, eProp1);
  int32_t iFirst = 0, iSecond = 0;
  NiCollisionData* pkOwner = bCall ? CallbackOwner(kIntersect) : nullptr;
  if (pkOwner) iFirst = pkOwner->m_pfnCollideCallback(&kIntersect);
  // The second callback sees itself as side 0, and it runs even when the first has already asked
  // to stop everything.
  kIntersect.SwapSides();
  pkOwner = bCall ? CallbackOwner(kIntersect) : nullptr;
  if (pkOwner) iSecond = pkOwner->m_pfnCollideCallback(&kIntersect);
  // Swapped back so the caller gets the record in the order it passed in.
  kIntersect.SwapSides();
  if (iFirst == COLLIDE_STOP_ALL || iSecond == COLLIDE_STOP_ALL) return COLLIDE_STOP_ALL;
  // Any other nonzero answer counts as a stop of the pair: answers 0 and 7 give COLLIDE_STOP_PAIR,
  // while 2 and 1 were already settled above as COLLIDE_STOP_ALL.
  if (iFirst != 0 || iSecond != 0) return COLLIDE_STOP_PAIR;
  return COLLIDE_CONTINUE;
}

// Maps two collision modes to one number that does not depend on their order. The range check
// comes first because it also keeps the table index within 0 to 24.
int32_t NiCollisionData::GetPairKind(const NiCollisionData& kData0, const NiCollisionData& kData1) {
  uint32_t uiA = kData0.m_eCollisionMode, uiB = kData1.m_eCollisionMode;
  // A mode outside the table is not tested either.
  if (uiA == NOTEST || uiB == NOTEST || uiA > USE_NIBOUND || uiB > USE_NIBOUND) return PAIR_NOTEST;
  uint32_t uiLow = uiA < uiB ? uiA : uiB, uiHigh = uiA < uiB ? uiB : uiA;
  // Row lo of the upper triangle of the 4 x 4 table of tested modes.
  static const int32_t aiKind[25] = {0,  1,  2,  -1, 3,  -1, 4,  5,  -1, 6,  -1, -1, 7,
                                     -1, 8,  -1, -1, -1, -1, -1, -1, -1, -1, -1, 9};
  // USE_NIBOUND with USE_TRI sorts to 1 and 4, index 1 * 5 + 4 = 9, kind 6. The -1 entries belong
  // to unsorted pairs or NOTEST and cannot be reached.
  return aiKind[uiLow * 5 + uiHigh];
}

// Starts at the parent, so the object's own record is never returned; null when no ancestor has
// one.
NiCollisionData* NiCollisionData::FindAncestorWithCollisionData(NiAVObject* pkObject) {
  for (NiAVObject* pkAncestor = pkObject ? pkObject->GetParent() : nullptr; pkAncestor;
       pkAncestor = pkAncestor->GetParent()) {
    if (auto* pkData = NiDynamicCast<NiCollisionData>(pkAncestor->GetCollisionObject())) return pkData;
  }
  return nullptr;
}

char* NiCollisionData::GetCollisionModeString(const char* pcName, uint32_t uiMode) {
  return ModeString(pcName, 17, uiMode, g_apcCollisionModes, 5);
}

char* NiCollisionData::GetPropagationModeString(const char* pcName, uint32_t uiMode) {
  // The longest text, PROPAGATE_ON_SUCCESS, needs 3 + 20 + 1 = 24 characters, within the 32
  // allowed.
  return ModeString(pcName, 32, uiMode, g_apcPropagationModes, 4);
}

void NiCollisionData::SetSceneObject(NiAVObject* pkSceneObject) {
  NiCollisionObject::SetSceneObject(pkSceneObject);
  // A mode set before the object was attached could not reach its geometry, so the flags are
  // applied again here.
  ApplyKeepFlags(pkSceneObject, m_eCollisionMode);
}

// Brings the world state after the object's transform. Parents must be updated before their
// children, because a child adds the world velocity stored in the nearest record above it.
void NiCollisionData::UpdateWorldData() {
  NiAVObject* pkObject = GetSceneObject();
  if (!pkObject) return;
  if (m_pkModelABV && m_pkWorldABV) m_pkWorldABV->UpdateWorldData(*m_pkModelABV, pkObject->GetWorldTransform());
  // While this is off, the world velocity stays as SetWorldVelocity left it.
  if (ms_bComputeWorldVelocity) {
    NiNode* pkParent = pkObject->GetParent();
    if (!pkParent) {
      m_kWorldVelocity = m_kLocalVelocity;
    } else {
      // The local velocity is given in the parent's frame and is only rotated. With an unrotated
      // parent moving at (1, 0, 0), a local (0, 2, 0) becomes (1, 2, 0).
      NiPoint3 kVelocity = pkParent->GetWorldRotate() * m_kLocalVelocity;
      auto* pkAbove = NiDynamicCast<NiCollisionData>(pkParent->GetCollisionObject());
      // The search starts above the node it is given, which is why the parent's own record was
      // tried first.
      if (!pkAbove) pkAbove = FindAncestorWithCollisionData(pkParent);
      m_kWorldVelocity = pkAbove ? pkAbove->m_kWorldVelocity + kVelocity : kVelocity;
    }
  }
  m_bWorldVerticesDirty = true;
  m_bWorldNormalsDirty = true;
}

// Both arrays were sized for the old data, so they are dropped rather than refilled; they and the
// tree stay absent until created again.
void NiCollisionData::OnModelDataChange() {
  DestroyWorldVertices();
  DestroyWorldNormals();
  m_usNumVertices = 0;
  m_usNumTriangles = 0;
}

void NiCollisionData::LoadFromOldAVObject(const OldAVObjectRecord& kRecord) {
  // Attached before the volume is set, so that SetModelABV can place the world volume at once.
  SetSceneObject(kRecord.m_pkSceneObject);
  m_ePropagationMode = static_cast<PropagationMode>(kRecord.m_usPropagationMode);
  if (kRecord.m_bHasBoundingVolume) SetModelABV(NiBoundingVolume::CreateFromStream(*kRecord.m_pkStream));
}

// Older data stores a different numbering in the propagation field, so the value is read as an old
// number and replaced. Old 3 becomes PROPAGATE_ALWAYS and turns testing on; old 4 becomes
// PROPAGATE_ALWAYS too, but leaves the collision mode alone. Old values of 5 and above stay
// unchanged.
void NiCollisionData::ConvertOldVersion(uint32_t uiVersion, uint32_t) {
  if (uiVersion >= VERSION_COLLISION_MODE) return;
  // Saved first, because the field is overwritten before the collision mode is chosen from it.
  uint32_t uiOld = m_ePropagationMode;
  const PropagationMode aeProp[5] = {PROPAGATE_NEVER, PROPAGATE_NEVER, PROPAGATE_ON_SUCCESS, PROPAGATE_ALWAYS,
                                     PROPAGATE_ALWAYS};
  if (uiOld < 5) m_ePropagationMode = aeProp[uiOld];
  if (uiOld == 0 || uiOld == 2 || uiOld == 3) {
    if (m_pkModelABV) {
      m_eCollisionMode = USE_ABV;
    } else {
      // Goes through the setter because triangle tests need the keep flags; USE_ABV above needs
      // none.
      SetCollisionMode(USE_OBB);
    }
  }
}

// Passes on the two modes and a separate copy of the model volume, which SetModelABV then owns.
// Callback, velocities, world arrays and tree are not handed over here.
NiObject* NiCollisionData::CreateClone(NiCloneContext& kContext) {
  auto* pkClone = new NiCollisionData;
  RegisterClone(pkClone, kContext);
  pkClone->m_ePropagationMode = m_ePropagationMode;
  pkClone->m_eCollisionMode = m_eCollisionMode;
  if (m_pkModelABV) pkClone->SetModelABV(m_pkModelABV->Clone());
  return pkClone;
}

void NiCollisionData::LoadFromStream(NiNIFStream& kStream) {
  NiCollisionObject::LoadFromStream(kStream);
  kStream.ReadEnum(m_ePropagationMode);
  bool bNewForm = kStream.GetFileVersion() >= VERSION_COLLISION_MODE;
  // Older streams have no such field; reading one anyway would shift all that follows. The mode
  // then keeps its present value until ConvertOldVersion picks one.
  if (bNewForm) kStream.ReadEnum(m_eCollisionMode);
  bool bHasVolume = false;
  kStream.ReadBool(bHasVolume);
  if (bHasVolume) {
    NiBoundingVolume* pkVolume = NiBoundingVolume::CreateFromStream(kStream);
    // A volume that cannot be read leaves both volumes empty.
    if (!pkVolume) kStream.SetDamaged("NiCollisionData: the bounding volume cannot be read.");
    SetModelABV(pkVolume);
  }
}

void NiCollisionData::LinkFromStream(NiNIFStream& kStream) {
  NiCollisionObject::LinkFromStream(kStream);
  if (kStream.GetFileVersion() < VERSION_KEEP_AT_LOAD) ApplyKeepFlags(GetSceneObject(), m_eCollisionMode);
}

// Writes the newer form with the collision mode in it, in the same order in which LoadFromStream
// reads. The flag before the volume tells the reader whether one follows.
void NiCollisionData::SaveToStream(NiNIFStream& kStream) {
  NiCollisionObject::SaveToStream(kStream);
  kStream.WriteEnum(m_ePropagationMode);
  kStream.WriteEnum(m_eCollisionMode);
  kStream.WriteBool(m_pkModelABV != nullptr);
  if (m_pkModelABV) m_pkModelABV->SaveToStream(kStream);
}

// Compares the modes and the kind of the model volume, not its dimensions; velocities and
// callbacks play no part at this level.
bool NiCollisionData::IsEqual(const NiObject* pkOther) const {
  if (!NiCollisionObject::IsEqual(pkOther)) return false;
  auto* pkData = NiDynamicCast<const NiCollisionData>(pkOther);
  if (!pkData || pkData->m_eCollisionMode != m_eCollisionMode || pkData->m_ePropagationMode != m_ePropagationMode) {
    return false;
  }
  // With a volume missing on at least one side, the records match only if both lack it.
  if (!m_pkModelABV || !pkData->m_pkModelABV) return !m_pkModelABV && !pkData->m_pkModelABV;
  return m_pkModelABV->GetType() == pkData->m_pkModelABV->GetType();
}

void NiCollisionData::AddDebugStrings(NiDebugStringArray& kLines) const {
  NiCollisionObject::AddDebugStrings(kLines);
  kLines.Add(NiMakeDebugHeaderString(ms_kTypeRecord.GetName()));
  kLines.Add(GetPropagationModeString("m_ePropagationMode", m_ePropagationMode));
  kLines.Add(GetCollisionModeString("m_eCollisionMode", m_eCollisionMode));
  if (m_pkModelABV) m_pkModelABV->AddDebugStrings("m_pkModelABV->Type", kLines);
  kLines.Add(m_kLocalVelocity.GetDebugString("m_kLocalVelocity"));
  kLines.Add(m_kWorldVelocity.GetDebugString("m_kWorldVelocity"));
}
