/*
 * Connects the collision volumes to the dispatch tables of NiBoundingVolume and disconnects them
 * again. Each source file that includes the header counts in through a static object, and the
 * first one hands the init and shutdown functions to the static data manager. Init registers the
 * stream loader, fills the load, pair and triangle tables and makes the shared sphere; shutdown
 * takes all of this back. One started flag guards both, so repeating either call does nothing.
 */
#include "engine/collision/NiCollisionLibrary.h"

#include <initializer_list>

#include "engine/collision/NiBoxBV.h"
#include "engine/collision/NiCapsuleBV.h"
#include "engine/collision/NiCollisionData.h"
#include "engine/collision/NiHalfSpaceBV.h"
#include "engine/collision/NiPairTests.h"
#include "engine/collision/NiSphereBV.h"
#include "engine/collision/NiUnionBV.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/system/NiStaticDataManager.h"

namespace {

bool g_bStarted = false;
NiSphereBV* g_pkSharedSphere = nullptr;

// Gives each volume type a plain function of one signature, so that its address fits a cell of the
// load table. The new volume passes to the caller; nothing here keeps it.
template <class T>
NiBoundingVolume* LoadVolume(NiNIFStream& kStream) {
  T* pkVolume = new T;
  pkVolume->LoadFromStream(kStream);
  return pkVolume;
}

using BV = NiBoundingVolume;

// Row is the first kind, column the second. If KIND_COUNT were 6, kinds 2 and 1 would land in cell
// 2 * 6 + 1 = 13, and kinds 1 and 2 in cell 8.
void SetPair(int iKind0, int iKind1, BV::TestFunction pfnTest, BV::FindFunction pfnFind) {
  BV::ms_aTestTable[iKind0 * BV::KIND_COUNT + iKind1] = pfnTest;
  BV::ms_aFindTable[iKind0 * BV::KIND_COUNT + iKind1] = pfnFind;
}

void SetTri(int iKind, BV::TriTestFunction pfnTest, BV::TriFindFunction pfnFind) {
  BV::ms_aTriTestTable[iKind] = pfnTest;
  BV::ms_aTriFindTable[iKind] = pfnFind;
}

// Two different kinds are entered in one order only, for example capsule before sphere. The
// mirrored cell is not set here, so a lookup has to bring the kinds into the order used below.
void FillTables() {
  using namespace NiPairTests;
  SetPair(BV::SPHERE_BV, BV::SPHERE_BV, &SphereSphereTest, &SphereSphereFind);
  SetPair(BV::CAPSULE_BV, BV::SPHERE_BV, &CapsuleSphereTest, &CapsuleSphereFind);
  SetPair(BV::CAPSULE_BV, BV::CAPSULE_BV, &CapsuleCapsuleTest, &CapsuleCapsuleFind);
  SetPair(BV::BOX_BV, BV::SPHERE_BV, &BoxSphereTest, &BoxSphereFind);
  SetPair(BV::BOX_BV, BV::BOX_BV, &BoxBoxTest, &BoxBoxFind);
  SetPair(BV::BOX_BV, BV::CAPSULE_BV, &BoxCapsuleTest, &BoxCapsuleFind);
  SetTri(BV::BOX_BV, &BoxTriTest, &BoxTriFind);
  SetTri(BV::SPHERE_BV, &SphereTriTest, &SphereTriFind);
  SetTri(BV::CAPSULE_BV, &CapsuleTriTest, &CapsuleTriFind);
  for (int iKind : {BV::SPHERE_BV, BV::BOX_BV, BV::CAPSULE_BV, BV::HALFSPACE_BV}) {
    SetPair(BV::UNION_BV, iKind, &UnionOtherTest, &UnionOtherFind);
  }
  // The reserved kind never exists as an object; only the find cell names it.
  BV::ms_aFindTable[BV::UNION_BV * BV::KIND_COUNT + BV::RESERVED_BV] = &UnionOtherFind;
  SetPair(BV::UNION_BV, BV::UNION_BV, &UnionUnionTest, &UnionUnionFind);
  SetPair(BV::HALFSPACE_BV, BV::SPHERE_BV, &HalfSpaceSphereTest, &HalfSpaceSphereFind);
  SetPair(BV::HALFSPACE_BV, BV::BOX_BV, &HalfSpaceBoxTest, &HalfSpaceBoxFind);
  SetPair(BV::HALFSPACE_BV, BV::CAPSULE_BV, &HalfSpaceCapsuleTest, &HalfSpaceCapsuleFind);
  SetPair(BV::HALFSPACE_BV, BV::HALFSPACE_BV, &HalfSpaceHalfSpaceTest, &HalfSpaceHalfSpaceFind);
  SetTri(BV::UNION_BV, &UnionTriTest, &UnionTriFind);
  SetTri(BV::HALFSPACE_BV, &HalfSpaceTriTest, &HalfSpaceTriFind);
}

void ClearTables() {
  for (uint32_t i = 0; i < BV::KIND_COUNT * BV::KIND_COUNT; ++i) {
    BV::ms_aTestTable[i] = nullptr;
    BV::ms_aFindTable[i] = nullptr;
  }
  for (uint32_t i = 0; i < BV::KIND_COUNT; ++i) {
    BV::ms_aTriTestTable[i] = nullptr;
    BV::ms_aTriFindTable[i] = nullptr;
    BV::ms_aLoadTable[i] = nullptr;
  }
}

}  // namespace

void NiCollisionLibraryInit() {
  if (g_bStarted) return;
  g_bStarted = true;
  NiNIFStream::RegisterLoader("NiCollisionData", &NiCollisionData::CreateObject);
  BV::ms_aLoadTable[BV::SPHERE_BV] = &LoadVolume<NiSphereBV>;
  BV::ms_aLoadTable[BV::BOX_BV] = &LoadVolume<NiBoxBV>;
  BV::ms_aLoadTable[BV::CAPSULE_BV] = &LoadVolume<NiCapsuleBV>;
  BV::ms_aLoadTable[BV::RESERVED_BV] = &NiSphereBV::LoadReserved;
  BV::ms_aLoadTable[BV::UNION_BV] = &LoadVolume<NiUnionBV>;
  BV::ms_aLoadTable[BV::HALFSPACE_BV] = &LoadVolume<NiHalfSpaceBV>;
  FillTables();
  g_pkSharedSphere = new NiSphereBV;
}

void NiCollisionLibraryShutdown() {
  if (!g_bStarted) return;
  g_bStarted = false;
  NiNIFStream::UnregisterLoader("NiCollisionData");
  ClearTables();
  delete g_pkSharedSphere;
  // Keeps NiCollisionLibrarySharedSphere from returning the deleted sphere; a later init makes a
  // new one.
  g_pkSharedSphere = nullptr;
}

bool NiCollisionLibraryIsStarted() { return g_bStarted; }

NiSphereBV* NiCollisionLibrarySharedSphere() { return g_pkSharedSphere; }

// A constant initial value is in place before any static constructor runs, so the count is right
// whichever source file registers first.
int NiCollisionLibraryRegistration::ms_iConstructions = 0;

void NiCollisionLibraryRegister() {
  // The first call sees 0 and registers; the second sees 1 and only raises the count.
  if (NiCollisionLibraryRegistration::ms_iConstructions++ == 0) {
    NiStaticDataManager::AddLibrary(&NiCollisionLibraryInit, &NiCollisionLibraryShutdown);
  }
}

NiCollisionLibraryRegistration::NiCollisionLibraryRegistration() { NiCollisionLibraryRegister(); }
