// The collision walks over two subtrees and the subtree operations.
#include <functional>
#include <initializer_list>

#include "engine/collision/NiBoundingVolume.h"
#include "engine/collision/NiCollisionData.h"
#include "engine/collision/NiCollisionWalk.h"
#include "engine/collision/NiPairRoutines.h"
#include "engine/collision/NiSphereBV.h"
#include "engine/scene/NiNode.h"
#include "engine/scene/NiSwitchNode.h"
#include "engine/scene/NiTriBasedGeom.h"
#include "engine/system/NiBound.h"

namespace {

using CD = NiCollisionData;
// In PreTestBounds a mesh with 25 vertices gets no fitted box, one with 26 does.
constexpr uint16_t FITTED_BOX_VERTICES = 26;

// Null for a null object, for one without a collision object, and for one whose collision object
// is of another type. The walks treat all three as having no data.
CD* DataOf(NiAVObject* pkObject) {
  return pkObject ? NiDynamicCast<CD>(pkObject->GetCollisionObject()) : nullptr;
}

// The children of a node in slot order; with bActiveOnly a switch node
// gives its active child alone.
template <class Visit>
int32_t ForChildren(NiAVObject* pkObject, bool bActiveOnly, Visit fnVisit) {
  auto* pkNode = NiDynamicCast<NiNode>(pkObject);
  // Anything but a node has no children to visit, and 0 lets the walk go on.
  if (!pkNode) return 0;
  auto* pkSwitch = bActiveOnly ? NiDynamicCast<NiSwitchNode>(pkNode) : nullptr;
  if (pkSwitch) {
    // A negative index means no active child, so the switch node adds nothing.
    NiAVObject* pkActive = pkSwitch->GetIndex() < 0 ? nullptr : pkSwitch->GetAt(static_cast<uint32_t>(pkSwitch->GetIndex()));
    return pkActive ? fnVisit(pkActive) : 0;
  }
  for (uint32_t i = 0; i < pkNode->GetArrayCount(); ++i) {
    NiAVObject* pkChild = pkNode->GetAt(i);
    // Empty slots are passed over. A stop from one child is returned at once, which is how it
    // travels up through every level of the recursion.
    if (pkChild && fnVisit(pkChild) == CD::COLLIDE_STOP_ALL) return CD::COLLIDE_STOP_ALL;
  }
  return 0;
}

// Whether the walk may go from this object to its children. A node without data is transparent and
// passes. An untested node has no result of its own, so only PROPAGATE_ALWAYS opens it; a tested
// one is decided by its mode and the pair's result.
bool PassesLevel(NiAVObject* pkObject, bool bCollided) {
  if (!NiDynamicCast<NiNode>(pkObject)) return false;
  CD* pkData = DataOf(pkObject);
  if (!pkData) return true;
  if (pkData->GetCollisionMode() == CD::NOTEST) return pkData->GetPropagationMode() == CD::PROPAGATE_ALWAYS;
  return NiCollisionWalk::ShouldPropagate(pkData->GetPropagationMode(), bCollided);
}

// The find walk and the test walk share their descent and propagation; they
// differ in the pair step.
using PairStep = std::function<int32_t(NiCollisionWalkRecord&, NiCollisionWalkRecord&)>;

// The children of side 0 (bSide0) or side 1 against the other side.
int32_t CompareChildren(const PairStep& fnPairs, NiAVObject* pkParent, bool bSide0, bool bActiveOnly,
                        NiCollisionWalkRecord& kRecord0, NiCollisionWalkRecord& kRecord1) {
  // The child gets a fresh record with bDescending off, while the other side's record is handed on
  // by reference and keeps its flag. PropagateBy depends on this.
  return ForChildren(pkParent, bActiveOnly, [&](NiAVObject* pkChild) {
    if (bSide0) {
      NiCollisionWalkRecord kChild = kRecord0.Child(pkChild);
      return fnPairs(kChild, kRecord1);
    }
    NiCollisionWalkRecord kChild = kRecord1.Child(pkChild);
    return fnPairs(kRecord0, kChild);
  });
}

// Brings both sides down to objects with data. Side 0 goes first; the recursion returns here for
// side 1 once side 0 has data or is no node. A leaf without data ends the branch with 0, since
// there is nothing to test.
int32_t DescendBy(const PairStep& fnPairs, NiCollisionWalkRecord& kRecord0, NiCollisionWalkRecord& kRecord1) {
  if (!DataOf(kRecord0.pkObject) && NiDynamicCast<NiNode>(kRecord0.pkObject)) {
    return CompareChildren(fnPairs, kRecord0.pkObject, true, true, kRecord0, kRecord1);
  }
  if (!DataOf(kRecord1.pkObject) && NiDynamicCast<NiNode>(kRecord1.pkObject)) {
    return CompareChildren(fnPairs, kRecord1.pkObject, false, true, kRecord0, kRecord1);
  }
  return 0;
}

// Goes on below a pair so that combinations of the two subtrees are not repeated. Take A with
// children a1 and a2 against B with b1 and b2, all set to PROPAGATE_ALWAYS: after A-B come A-b1
// and A-b2 with A held fixed, then a1-B and a2-B, each of which goes down B by itself. Because A
// is held, A-b1 does not open A, and a1-b1 is reached once.
int32_t PropagateBy(const PairStep& fnPairs, NiCollisionWalkRecord& kRecord0, NiCollisionWalkRecord& kRecord1,
                    const bool& bCollided) {
  if (kRecord0.bDescending) {
    return PassesLevel(kRecord1.pkObject, bCollided)
               ? CompareChildren(fnPairs, kRecord1.pkObject, false, false, kRecord0, kRecord1)
               : 0;
  }
  // Object 0 must have collision data here; the pair steps make sure of it by descending first
  // when data is missing.
  CD::PropagationMode eMode = DataOf(kRecord0.pkObject)->GetPropagationMode();
  // A conditional mode that is met opens side 0 alone. Side 1 is not lost: each child of side 0
  // meets it as a new pair and may open it then.
  if ((eMode == CD::PROPAGATE_ON_SUCCESS && bCollided) || (eMode == CD::PROPAGATE_ON_FAILURE && !bCollided)) {
    return CompareChildren(fnPairs, kRecord0.pkObject, true, false, kRecord0, kRecord1);
  }
  // The flag turns the nested call into the branch above, which opens side 1 only. It must be
  // cleared again before side 0's children are compared, as the caller still uses this record.
  kRecord0.bDescending = true;
  int32_t iResult = PropagateBy(fnPairs, kRecord0, kRecord1, bCollided);
  kRecord0.bDescending = false;
  if (iResult == CD::COLLIDE_STOP_ALL) return iResult;
  // The flag is read again through the reference. In the find walk it belongs to this level and
  // has not changed; in the test walk the pairs just visited may have changed it.
  return PassesLevel(kRecord0.pkObject, bCollided)
             ? CompareChildren(fnPairs, kRecord0.pkObject, true, false, kRecord0, kRecord1)
             : 0;
}

PairStep FindStep(float fTime) {
  return [fTime](NiCollisionWalkRecord& kR0, NiCollisionWalkRecord& kR1) {
    return NiCollisionWalk::FindPairs(fTime, kR0, kR1);
  };
}

// Holds the flag by reference, so every pair of the walk writes to the same one. The step must not
// outlive the caller's variable.
PairStep TestStep(float fTime, bool& bCollided) {
  return [fTime, &bCollided](NiCollisionWalkRecord& kR0, NiCollisionWalkRecord& kR1) {
    return NiCollisionWalk::TestPairs(fTime, kR0, kR1, bCollided);
  };
}

// World vertices have to exist before the update can bring them to the current transform. Without
// bCreate, the caller has already seen that both sides have them.
void PrepareVertices(CD& kData0, CD& kData1, bool bCreate = true) {
  for (CD* pkData : {&kData0, &kData1}) {
    if (bCreate && !pkData->GetWorldVertices()) pkData->CreateWorldVertices();
    pkData->UpdateWorldVertices();
  }
}

// The box trees of both sides, world vertices made first when asked.
void PrepareTrees(const NiCollisionWalkRecord& kRecord0, CD& kData0, const NiCollisionWalkRecord& kRecord1, CD& kData1,
                  bool bCreateVertices) {
  PrepareVertices(kData0, kData1, bCreateVertices);
  // The trees come after the vertices, each built with its own side's bin size.
  kData0.CreateOBBTree(static_cast<uint32_t>(kRecord0.iBinSize));
  kData1.CreateOBBTree(static_cast<uint32_t>(kRecord1.iBinSize));
}

// Both objects must have collision data, as the pointers are used unchecked.
bool BothHaveWorldVertices(const NiCollisionWalkRecord& kRecord0, const NiCollisionWalkRecord& kRecord1) {
  return DataOf(kRecord0.pkObject)->GetWorldVertices() && DataOf(kRecord1.pkObject)->GetWorldVertices();
}

// The trees of both sides against each other, world vertices made first
// when asked.
int32_t FindTrees(float fTime, NiCollisionWalkRecord& kRecord0, NiCollisionWalkRecord& kRecord1, bool& bCollided,
                  bool bCreateVertices) {
  CD& kData0 = *DataOf(kRecord0.pkObject);
  CD& kData1 = *DataOf(kRecord1.pkObject);
  PrepareTrees(kRecord0, kData0, kRecord1, kData1, bCreateVertices);
  // The tree walk reports its own collisions, so it is given the roots and objects directly
  // instead of an intersect record.
  return kData0.FindOBBCollisions(fTime, kData1, kRecord0.pkRoot, kRecord1.pkRoot, kRecord0.pkObject, kRecord1.pkObject,
                                  kRecord0.iMaxDepth, kRecord1.iMaxDepth, bCollided);
}

int32_t TestTrees(float fTime, NiCollisionWalkRecord& kRecord0, NiCollisionWalkRecord& kRecord1, bool& bCollided,
                  bool bCreateVertices) {
  CD& kData0 = *DataOf(kRecord0.pkObject);
  CD& kData1 = *DataOf(kRecord1.pkObject);
  PrepareTrees(kRecord0, kData0, kRecord1, kData1, bCreateVertices);
  if (!kData0.TestOBBCollisions(fTime, kData1, kRecord0.pkObject, kRecord1.pkObject, kRecord0.iMaxDepth,
                                kRecord1.iMaxDepth)) {
    return 0;
  }
  // One tree hit settles the test walk: the flag carries the answer and 1 stops all levels above.
  bCollided = true;
  return 1;
}

// The pair kind, or PAIR_NOTEST when the bounds pre-test says the pair
// cannot touch.
int32_t PreTestedKind(float fTime, NiAVObject* pkObject0, NiAVObject* pkObject1) {
  // The kind is taken before the pre-test, which needs it to decide which volumes to make.
  int32_t iKind = CD::GetPairKind(*DataOf(pkObject0), *DataOf(pkObject1));
  if (iKind == CD::PAIR_NOTEST || !NiCollisionWalk::PreTestBounds(fTime, pkObject0, pkObject1, iKind)) {
    return CD::PAIR_NOTEST;
  }
  return iKind;
}

bool IsTestedMode(CD::CollisionMode eMode, CD::CollisionMode eA, CD::CollisionMode eB) {
  return eMode == eA || eMode == eB;
}

// The model sphere of a bound-tested object: its world bound taken back
// into model space.
void GiveModelSphere(NiAVObject& kObject, CD& kData) {
  const NiTransform& kWorld = kObject.GetWorldTransform();
  NiTransform kInverse;
  kWorld.Invert(kInverse);
  NiSphere kSphere;
  kSphere.m_kCenter = kInverse * kObject.GetWorldBound().m_kCenter;
  // The radius only needs the scale. With a world scale of 2 the inverse scale is 0.5, and a world
  // radius of 10 becomes a model radius of 5.
  kSphere.m_fRadius = kObject.GetWorldBound().m_fRadius * kInverse.m_fScale;
  // An existing sphere is changed in place, so repeated pre-tests need no new volume. A volume of
  // another type is replaced.
  if (auto* pkSphere = dynamic_cast<NiSphereBV*>(kData.GetModelSpaceABV())) {
    pkSphere->SetSphere(kSphere);
    return;
  }
  kData.SetModelABV(new NiSphereBV(kSphere.m_fRadius, kSphere.m_kCenter));
}

template <class Visit>
void VisitSubtree(NiAVObject* pkObject, Visit fnVisit) {
  // Covers a null root as well as empty child slots, because the recursion passes slots on
  // unchecked.
  if (!pkObject) return;
  fnVisit(*pkObject);
  if (auto* pkNode = NiDynamicCast<NiNode>(pkObject)) {
    // Parents come before children, and all slots of a switch node are visited, active or not.
    for (uint32_t i = 0; i < pkNode->GetArrayCount(); ++i) VisitSubtree(pkNode->GetAt(i), fnVisit);
  }
}

template <class Visit>
void VisitData(NiAVObject* pkObject, Visit fnVisit) {
  // Objects without data are skipped, but their children are still reached.
  VisitSubtree(pkObject, [&](NiAVObject& kObject) {
    if (CD* pkData = DataOf(&kObject)) fnVisit(*pkData);
  });
}

}  // namespace

namespace NiCollisionWalk {

bool ShouldPropagate(uint32_t uiMode, bool bCollided) {
  switch (uiMode) {
    case CD::PROPAGATE_ON_SUCCESS:
      return bCollided;
    case CD::PROPAGATE_ON_FAILURE:
      return !bCollided;
    case CD::PROPAGATE_ALWAYS:
      return true;
    // PROPAGATE_NEVER ends up here, as does any value that is not a known mode.
    default:
      return false;
  }
}

// One step of the find walk. Objects without data are descended through, levels marked as untested
// are skipped, and a remaining pair is tested by kind and then followed downwards. The recursion
// returns to this function through the step made by FindStep.
int32_t FindPairs(float fTime, NiCollisionWalkRecord& kRecord0, NiCollisionWalkRecord& kRecord1) {
  CD* pkData0 = DataOf(kRecord0.pkObject);
  CD* pkData1 = DataOf(kRecord1.pkObject);
  if (!pkData0 || !pkData1) return FindDescend(fTime, kRecord0, kRecord1);
  auto Skips = [](const CD& kData) {
    return kData.GetPropagationMode() == CD::PROPAGATE_ALWAYS && kData.GetCollisionMode() == CD::NOTEST;
  };
  bool bSkip0 = Skips(*pkData0), bSkip1 = Skips(*pkData1);
  if (bSkip0 || bSkip1) return FindSkipLevel(fTime, kRecord0, kRecord1, bSkip0, bSkip1);
  // The side that propagates on failure is put first, because PropagateBy looks at side 0's mode
  // first. After the exchange the condition is false, so this happens at most once per pair. The
  // intersect record then lists the sides in the exchanged order.
  if (pkData0->GetPropagationMode() != CD::PROPAGATE_ON_FAILURE &&
      pkData1->GetPropagationMode() == CD::PROPAGATE_ON_FAILURE) {
    return FindPairs(fTime, kRecord1, kRecord0);
  }
  bool bCollided = false;
  if (pkData0->GetCollisionMode() == CD::NOTEST || pkData1->GetCollisionMode() == CD::NOTEST) {
    // An untested pair counts as collided, so a side set to propagate on success still opens its
    // children.
    bCollided = true;
  } else {
    // A new record for each pair, so no normals or triangles are left over from another one.
    NiCollisionIntersect kIntersect;
    if (FindByKind(fTime, kRecord0, kRecord1, kIntersect, bCollided) == CD::COLLIDE_STOP_ALL) return CD::COLLIDE_STOP_ALL;
  }
  return FindPropagate(fTime, kRecord0, kRecord1, bCollided);
}

int32_t FindByKind(float fTime, NiCollisionWalkRecord& kRecord0, NiCollisionWalkRecord& kRecord1,
                   NiCollisionIntersect& kIntersect, bool& bCollided) {
  // Stays false when the pre-test rules the pair out, which lets PROPAGATE_ON_FAILURE descend.
  bCollided = false;
  kIntersect.pkRoot0 = kRecord0.pkRoot;
  kIntersect.pkObject0 = kRecord0.pkObject;
  kIntersect.pkRoot1 = kRecord1.pkRoot;
  kIntersect.pkObject1 = kRecord1.pkObject;
  switch (PreTestedKind(fTime, kRecord0.pkObject, kRecord1.pkObject)) {
    case 0:
    case 1:
      return FindOBBOBB(fTime, kRecord0, kRecord1, kIntersect, bCollided);
    case 2:
      return FindOBBOrABVTri(fTime, kRecord0, kRecord1, kIntersect, bCollided);
    case 5:
    case 6:
      return FindABVTri(fTime, kRecord0, kRecord1, kIntersect, bCollided);
    case 4:
      return FindTriTri(fTime, kRecord0, kRecord1, kIntersect, bCollided);
    case 3:
    case 7:
    case 8:
    case 9:
      return FindABVABV(fTime, kRecord0, kRecord1, kIntersect, true, bCollided);
    default:
      return 0;
  }
}

int32_t FindABVABV(float fTime, NiCollisionWalkRecord& kRecord0, NiCollisionWalkRecord& kRecord1,
                   NiCollisionIntersect& kIntersect, bool bCalcNormals, bool& bCollided) {
  if (!NiFindABVCollision(fTime, kRecord0.pkObject, kRecord1.pkObject, kIntersect.fTime, kIntersect.kPoint,
                          bCalcNormals, kIntersect.kNormal0, kIntersect.kNormal1)) {
    return 0;
  }
  // Set before the callbacks run, so propagation sees the hit whatever they return.
  bCollided = true;
  CD& kData0 = *DataOf(kRecord0.pkObject);
  // The data of side 0 runs the callbacks for both sides, and its result decides whether the walk
  // stops.
  return kData0.HandleCollision(kIntersect, kData0.GetPropagationMode(),
                                DataOf(kRecord1.pkObject)->GetPropagationMode());
}

int32_t FindOBBOrABVTri(float fTime, NiCollisionWalkRecord& kRecord0, NiCollisionWalkRecord& kRecord1,
                        NiCollisionIntersect& kIntersect, bool& bCollided) {
  // This kind never makes world vertices itself. Trees are used only when both sides already have
  // them; otherwise a volume is tested against triangles.
  if (!BothHaveWorldVertices(kRecord0, kRecord1)) return FindABVTri(fTime, kRecord0, kRecord1, kIntersect, bCollided);
  return FindTrees(fTime, kRecord0, kRecord1, bCollided, false);
}

int32_t FindOBBOBB(float fTime, NiCollisionWalkRecord& kRecord0, NiCollisionWalkRecord& kRecord1,
                   NiCollisionIntersect&, bool& bCollided) {
  return FindTrees(fTime, kRecord0, kRecord1, bCollided, true);
}

int32_t FindABVTri(float fTime, NiCollisionWalkRecord& kRecord0, NiCollisionWalkRecord& kRecord1,
                   NiCollisionIntersect& kIntersect, bool& bCollided) {
  return NiFindABVTriCollision(fTime, kRecord0.pkObject, kRecord1.pkObject, true, kIntersect, bCollided);
}

int32_t FindTriTri(float fTime, NiCollisionWalkRecord& kRecord0, NiCollisionWalkRecord& kRecord1,
                   NiCollisionIntersect& kIntersect, bool& bCollided) {
  // The triangles are compared in world space, so both vertex arrays must be current before the
  // search starts.
  PrepareVertices(*DataOf(kRecord0.pkObject), *DataOf(kRecord1.pkObject));
  return NiFindTriTriCollision(fTime, kRecord0.pkObject, kRecord1.pkObject, true, kIntersect, bCollided);
}

// The result is taken by value, so it stays fixed for this level while deeper pairs work out their
// own.
int32_t FindPropagate(float fTime, NiCollisionWalkRecord& kRecord0, NiCollisionWalkRecord& kRecord1, bool bCollided) {
  return PropagateBy(FindStep(fTime), kRecord0, kRecord1, bCollided);
}

int32_t FindDescend(float fTime, NiCollisionWalkRecord& kRecord0, NiCollisionWalkRecord& kRecord1) {
  return DescendBy(FindStep(fTime), kRecord0, kRecord1);
}

// Opens the level that is not tested itself, side 0 first. If both sides skip, side 1 follows when
// the recursion returns with a child of side 0. A skipped object that is no node has nothing below
// it, so the branch ends with 0 unless the other side can be opened.
int32_t FindSkipLevel(float fTime, NiCollisionWalkRecord& kRecord0, NiCollisionWalkRecord& kRecord1, bool bSkip0,
                      bool bSkip1) {
  if (bSkip0 && NiDynamicCast<NiNode>(kRecord0.pkObject)) {
    return CompareChildren(FindStep(fTime), kRecord0.pkObject, true, true, kRecord0, kRecord1);
  }
  if (bSkip1 && NiDynamicCast<NiNode>(kRecord1.pkObject)) {
    return CompareChildren(FindStep(fTime), kRecord1.pkObject, false, true, kRecord0, kRecord1);
  }
  return 0;
}

int32_t FindChildren0(NiNode* pkNode, float fTime, NiCollisionWalkRecord& kRecord0, NiCollisionWalkRecord& kRecord1) {
  return CompareChildren(FindStep(fTime), pkNode, true, false, kRecord0, kRecord1);
}

int32_t FindChildren1(NiNode* pkNode, float fTime, NiCollisionWalkRecord& kRecord0, NiCollisionWalkRecord& kRecord1) {
  return CompareChildren(FindStep(fTime), pkNode, false, false, kRecord0, kRecord1);
}

bool TestPairs(float fTime, NiCollisionWalkRecord& kRecord0, NiCollisionWalkRecord& kRecord1) {
  bool bCollided = false;
  // The return code only says whether the walk was cut short; the flag holds the answer.
  TestPairs(fTime, kRecord0, kRecord1, bCollided);
  return bCollided;
}

int32_t TestPairs(float fTime, NiCollisionWalkRecord& kRecord0, NiCollisionWalkRecord& kRecord1, bool& bCollided) {
  CD* pkData0 = DataOf(kRecord0.pkObject);
  CD* pkData1 = DataOf(kRecord1.pkObject);
  if (!pkData0 || !pkData1) return TestDescend(fTime, kRecord0, kRecord1, bCollided);
  // Cleared only here, after the descent for missing data, so passing through objects without data
  // leaves the shared flag alone.
  bCollided = false;
  if (pkData0->GetCollisionMode() == CD::NOTEST || pkData1->GetCollisionMode() == CD::NOTEST) {
    // No test means success, as in the find walk, so propagation on success goes on.
    bCollided = true;
  } else if (TestByKind(fTime, kRecord0, kRecord1, bCollided) == 1) {
    // Leaves at once with the flag set by the test, before propagation or another pair can change
    // it.
    return 1;
  }
  return TestPropagate(fTime, kRecord0, kRecord1, bCollided);
}

// The same choice by kind as FindByKind, but without an intersect record, since the test routines
// report no details.
int32_t TestByKind(float fTime, NiCollisionWalkRecord& kRecord0, NiCollisionWalkRecord& kRecord1, bool& bCollided) {
  switch (PreTestedKind(fTime, kRecord0.pkObject, kRecord1.pkObject)) {
    case 0:
    case 1:
      return TestOBBOBB(fTime, kRecord0, kRecord1, bCollided);
    case 2:
      return TestOBBOrABVTri(fTime, kRecord0, kRecord1, bCollided);
    case 5:
    case 6:
      return TestABVTri(fTime, kRecord0, kRecord1, bCollided);
    case 4:
      return TestTriTri(fTime, kRecord0, kRecord1, bCollided);
    case 3:
    case 7:
    case 8:
    case 9:
      return TestABVABV(fTime, kRecord0, kRecord1, bCollided);
    default:
      return 0;
  }
}

int32_t TestABVABV(float fTime, NiCollisionWalkRecord& kRecord0, NiCollisionWalkRecord& kRecord1, bool& bCollided) {
  if (!NiTestABVCollision(fTime, kRecord0.pkObject, kRecord1.pkObject)) return 0;
  bCollided = true;
  CD& kData0 = *DataOf(kRecord0.pkObject);
  // A touching pair of volumes ends the walk only when the data asks for callbacks on it.
  // Otherwise the walk goes on to propagation with the flag set.
  return kData0.NeedsCallbacks(kData0.GetPropagationMode(), DataOf(kRecord1.pkObject)->GetPropagationMode()) ? 1 : 0;
}

int32_t TestOBBOrABVTri(float fTime, NiCollisionWalkRecord& kRecord0, NiCollisionWalkRecord& kRecord1,
                        bool& bCollided) {
  if (!BothHaveWorldVertices(kRecord0, kRecord1)) return TestABVTri(fTime, kRecord0, kRecord1, bCollided);
  return TestTrees(fTime, kRecord0, kRecord1, bCollided, false);
}

int32_t TestOBBOBB(float fTime, NiCollisionWalkRecord& kRecord0, NiCollisionWalkRecord& kRecord1, bool& bCollided) {
  return TestTrees(fTime, kRecord0, kRecord1, bCollided, true);
}

int32_t TestABVTri(float fTime, NiCollisionWalkRecord& kRecord0, NiCollisionWalkRecord& kRecord1, bool& bCollided) {
  return NiTestABVTriCollision(fTime, kRecord0.pkObject, kRecord1.pkObject, bCollided);
}

int32_t TestTriTri(float fTime, NiCollisionWalkRecord& kRecord0, NiCollisionWalkRecord& kRecord1, bool& bCollided) {
  PrepareVertices(*DataOf(kRecord0.pkObject), *DataOf(kRecord1.pkObject));
  return NiTestTriTriCollision(fTime, kRecord0.pkObject, kRecord1.pkObject, bCollided);
}

// The flag is passed twice: the step writes to it through its reference and PropagateBy reads it
// between the two descents.
int32_t TestPropagate(float fTime, NiCollisionWalkRecord& kRecord0, NiCollisionWalkRecord& kRecord1, bool& bCollided) {
  return PropagateBy(TestStep(fTime, bCollided), kRecord0, kRecord1, bCollided);
}

int32_t TestDescend(float fTime, NiCollisionWalkRecord& kRecord0, NiCollisionWalkRecord& kRecord1, bool& bCollided) {
  return DescendBy(TestStep(fTime, bCollided), kRecord0, kRecord1);
}

int32_t TestChildren0(NiNode* pkNode, float fTime, NiCollisionWalkRecord& kRecord0, NiCollisionWalkRecord& kRecord1,
                      bool& bCollided) {
  return CompareChildren(TestStep(fTime, bCollided), pkNode, true, false, kRecord0, kRecord1);
}

int32_t TestChildren1(NiNode* pkNode, float fTime, NiCollisionWalkRecord& kRecord0, NiCollisionWalkRecord& kRecord1,
                      bool& bCollided) {
  return CompareChildren(TestStep(fTime, bCollided), pkNode, false, false, kRecord0, kRecord1);
}

// Works with model volumes: it makes the missing ones where it can, counts the sides that have one
// and compares the two volumes only when both do. True means that the exact test is still needed,
// not that the objects touch.
bool PreTestBounds(float fTime, NiAVObject* pkObject0, NiAVObject* pkObject1, int32_t iKind) {
  NiAVObject* apkObject[2] = {pkObject0, pkObject1};
  CD* apkData[2] = {DataOf(pkObject0), DataOf(pkObject1)};
  if (!apkData[0] || !apkData[1]) return false;
  int iVolumes = 0;
  // Kind 6 has one side tested by its bound. That side gets a sphere and is counted here, because
  // the loop below counts no side in USE_NIBOUND mode. With a box on the other side the count
  // reaches 2 and the volumes are compared.
  if (iKind == 6) {
    int iBound = apkData[0]->GetCollisionMode() == CD::USE_NIBOUND ? 0 : 1;
    GiveModelSphere(*apkObject[iBound], *apkData[iBound]);
    ++iVolumes;
  }
  // These kinds go straight to the pair test; no volume is made or compared for them.
  if (iKind == 7 || iKind > CD::PAIR_NOTEST) return true;
  if (iKind == CD::PAIR_NOTEST) return false;
  for (int i = 0; i < 2; ++i) {
    CD& kData = *apkData[i];
    CD::CollisionMode eMode = kData.GetCollisionMode();
    if (IsTestedMode(eMode, CD::USE_OBB, CD::USE_TRI)) {
      if (!kData.GetModelSpaceABV()) {
        auto* pkGeometry = NiDynamicCast<NiTriBasedGeom>(apkObject[i]);
        // Only triangle geometry can be tested by triangles or trees, so any other object without
        // a volume rules the pair out.
        if (!pkGeometry) return false;
        NiGeometryData* pkModel = pkGeometry->GetModelData();
        // A smaller mesh stays without a box and is not counted, so its pair goes on to the exact
        // test. A box made here is kept in the data and found again by the next pre-test.
        if (pkModel && pkModel->GetVertexCount() >= FITTED_BOX_VERTICES) {
          kData.SetModelABV(NiBoundingVolume::CreateBoxBV(pkModel->GetVertexCount(), pkModel->GetVertices()));
        }
      }
      if (kData.GetModelSpaceABV()) ++iVolumes;
    } else if (eMode == CD::USE_ABV && kData.GetModelSpaceABV()) {
      ++iVolumes;
    }
  }
  // With fewer than two volumes nothing can be ruled out, so the pair passes.
  return iVolumes < 2 || NiTestABVCollision(fTime, pkObject0, pkObject1);
}

bool HasCollisionData(NiAVObject* pkObject, bool bRecursive) {
  if (!pkObject) return false;
  // Any type of collision object counts here, not just NiCollisionData.
  if (pkObject->GetCollisionObject()) return true;
  auto* pkNode = bRecursive ? NiDynamicCast<NiNode>(pkObject) : nullptr;
  // Without bRecursive the node pointer is null and the loop does not run.
  for (uint32_t i = 0; pkNode && i < pkNode->GetArrayCount(); ++i) {
    if (HasCollisionData(pkNode->GetAt(i), true)) return true;
  }
  return false;
}

// Both velocities are set to the same vector for every object with data, with no rotation applied
// in between.
void SetVelocity(NiAVObject* pkObject, const NiPoint3& kVelocity) {
  VisitData(pkObject, [&](CD& kData) {
    kData.SetLocalVelocity(kVelocity);
    kData.SetWorldVelocity(kVelocity);
  });
}

void CreateCollisionData(NiAVObject* pkObject, uint32_t uiCollisionMode) {
  VisitSubtree(pkObject, [&](NiAVObject& kObject) {
    // An object that already has a collision object of any type is left as it is, including its
    // modes.
    if (!NiDynamicCast<NiTriBasedGeom>(&kObject) || kObject.GetCollisionObject()) return;
    // The pointer is not stored here; the object passed to the constructor is the only link to the
    // new data. The mode below is cast without a check, so callers must pass a CollisionMode
    // value.
    CD* pkData = new CD(&kObject);
    pkData->SetPropagationMode(CD::PROPAGATE_NEVER);
    pkData->SetCollisionMode(static_cast<CD::CollisionMode>(uiCollisionMode));
  });
}

namespace {

// Existing data, or new data for geometry that has no collision object. Null for nodes and for
// objects whose collision object is of another type, which is not replaced; callers skip these.
CD* DataOrNew(NiAVObject& kObject) {
  if (CD* pkData = DataOf(&kObject)) return pkData;
  if (!NiDynamicCast<NiGeometry>(&kObject) || kObject.GetCollisionObject()) return nullptr;
  return new CD(&kObject);
}

}  // namespace

void CreateWorldNormals(NiAVObject* pkObject) {
  VisitSubtree(pkObject, [](NiAVObject& kObject) {
    if (CD* pkData = DataOrNew(kObject)) pkData->CreateWorldNormals();
  });
}

void CreateWorldVertices(NiAVObject* pkObject) {
  VisitSubtree(pkObject, [](NiAVObject& kObject) {
    if (CD* pkData = DataOrNew(kObject)) pkData->CreateWorldVertices();
  });
}

void CreateOBBTrees(NiAVObject* pkObject, uint32_t uiBinSize) {
  VisitSubtree(pkObject, [uiBinSize](NiAVObject& kObject) {
    if (!NiDynamicCast<NiTriBasedGeom>(&kObject)) return;
    CD* pkData = DataOf(&kObject);
    // New data is made only where the slot is empty. A collision object of another type stays, and
    // that geometry gets no tree.
    if (!pkData && !kObject.GetCollisionObject()) pkData = new CD(&kObject);
    if (pkData) pkData->CreateOBBTree(uiBinSize);
  });
}

void DestroyOBBTrees(NiAVObject* pkObject) {
  VisitSubtree(pkObject, [](NiAVObject& kObject) {
    // The data itself stays; only its tree is destroyed.
    CD* pkData = NiDynamicCast<NiTriBasedGeom>(&kObject) ? DataOf(&kObject) : nullptr;
    if (pkData) pkData->DestroyOBBTree();
  });
}

// These four act on existing data only and never create any, unlike the create functions above.
void DestroyWorldNormals(NiAVObject* pkObject) { VisitData(pkObject, [](CD& kData) { kData.DestroyWorldNormals(); }); }
void DestroyWorldVertices(NiAVObject* pkObject) { VisitData(pkObject, [](CD& kData) { kData.DestroyWorldVertices(); }); }
void UpdateWorldNormals(NiAVObject* pkObject) { VisitData(pkObject, [](CD& kData) { kData.UpdateWorldNormals(); }); }
void UpdateWorldVertices(NiAVObject* pkObject) { VisitData(pkObject, [](CD& kData) { kData.UpdateWorldVertices(); }); }

void UpdateWorldData(NiAVObject* pkObject) {
  VisitSubtree(pkObject, [](NiAVObject& kObject) {
    // Goes through the base class, so collision objects of other types are updated too; VisitData
    // would pass them over.
    if (NiCollisionObject* pkCollision = kObject.GetCollisionObject()) pkCollision->UpdateWorldData();
  });
}

}  // namespace NiCollisionWalk
