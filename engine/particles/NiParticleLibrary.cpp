/*
 * Makes the particle classes creatable by name when a NIF stream is read. One table pairs each
 * type name with a function that builds a default object; startup registers the pairs with
 * NiNIFStream and shutdown removes the same names. A flag keeps startup and shutdown paired, so
 * repeated calls of either do nothing. Constructing the first NiParticleLibraryRegistration hands
 * both functions to NiStaticDataManager, which is how the library joins the engine's startup and
 * shutdown.
 */
#include "engine/particles/NiParticleLibrary.h"

#include "engine/particles/NiMeshPSysData.h"
#include "engine/particles/NiMeshParticleSystem.h"
#include "engine/particles/NiPSysAgeDeathModifier.h"
#include "engine/particles/NiPSysAirFieldAirFrictionCtlr.h"
#include "engine/particles/NiPSysAirFieldInheritVelocityCtlr.h"
#include "engine/particles/NiPSysAirFieldModifier.h"
#include "engine/particles/NiPSysAirFieldSpreadCtlr.h"
#include "engine/particles/NiPSysBombModifier.h"
#include "engine/particles/NiPSysBoundUpdateModifier.h"
#include "engine/particles/NiPSysBoxEmitter.h"
#include "engine/particles/NiPSysColliderManager.h"
#include "engine/particles/NiPSysColorModifier.h"
#include "engine/particles/NiPSysCylinderEmitter.h"
#include "engine/particles/NiPSysData.h"
#include "engine/particles/NiPSysDragFieldModifier.h"
#include "engine/particles/NiPSysDragModifier.h"
#include "engine/particles/NiPSysEmitterCtlr.h"
#include "engine/particles/NiPSysEmitterCtlrData.h"
#include "engine/particles/NiPSysEmitterDeclinationCtlr.h"
#include "engine/particles/NiPSysEmitterDeclinationVarCtlr.h"
#include "engine/particles/NiPSysEmitterInitialRadiusCtlr.h"
#include "engine/particles/NiPSysEmitterLifeSpanCtlr.h"
#include "engine/particles/NiPSysEmitterPlanarAngleCtlr.h"
#include "engine/particles/NiPSysEmitterPlanarAngleVarCtlr.h"
#include "engine/particles/NiPSysEmitterSpeedCtlr.h"
#include "engine/particles/NiPSysFieldAttenuationCtlr.h"
#include "engine/particles/NiPSysFieldMagnitudeCtlr.h"
#include "engine/particles/NiPSysFieldMaxDistanceCtlr.h"
#include "engine/particles/NiPSysGravityFieldModifier.h"
#include "engine/particles/NiPSysGravityModifier.h"
#include "engine/particles/NiPSysGravityStrengthCtlr.h"
#include "engine/particles/NiPSysGrowFadeModifier.h"
#include "engine/particles/NiPSysInitialRotAngleCtlr.h"
#include "engine/particles/NiPSysInitialRotAngleVarCtlr.h"
#include "engine/particles/NiPSysInitialRotSpeedCtlr.h"
#include "engine/particles/NiPSysInitialRotSpeedVarCtlr.h"
#include "engine/particles/NiPSysMeshEmitter.h"
#include "engine/particles/NiPSysMeshUpdateModifier.h"
#include "engine/particles/NiPSysModifierActiveCtlr.h"
#include "engine/particles/NiPSysPlanarCollider.h"
#include "engine/particles/NiPSysPositionModifier.h"
#include "engine/particles/NiPSysRadialFieldModifier.h"
#include "engine/particles/NiPSysResetOnLoopCtlr.h"
#include "engine/particles/NiPSysRotationModifier.h"
#include "engine/particles/NiPSysSpawnModifier.h"
#include "engine/particles/NiPSysSphereEmitter.h"
#include "engine/particles/NiPSysSphericalCollider.h"
#include "engine/particles/NiPSysTurbulenceFieldModifier.h"
#include "engine/particles/NiPSysUpdateCtlr.h"
#include "engine/particles/NiPSysVortexFieldModifier.h"
#include "engine/particles/NiParticleSystem.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/system/NiStaticDataManager.h"

namespace {

// True from the start of NiParticleLibraryInit until the start of NiParticleLibraryShutdown. It is
// constant-initialised, so it holds false before any constructor of a static object can run.
bool g_bParticleLibraryStarted = false;

// One instantiation per class gives the table plain function pointers of a single type, although
// the classes differ. T needs an accessible default constructor and must derive from NiObject. An
// abstract class such as NiPSysVolumeEmitter cannot be used, because new T would not compile.
template <class T>
NiObject* CreateParticleObject() {
  // The caller receives a bare pointer to a default-constructed object; no reference is taken
  // here. The object's own LoadFromStream fills in the values afterwards.
  return new T;
}

// The name is the key for both registering and unregistering, so it has to stay valid and
// unchanged between the two; the table uses string literals, which last for the whole run.
struct ParticleLoader {
  const char* pcName;
  NiNIFStream::CreateFunction pfnCreate;
};

// Init, shutdown and the name list all walk this table, so a new class needs just one entry here
// and its header above. The name and the template argument are written separately and the compiler
// does not compare them, so they must be kept alike by hand. For example, looking up
// "NiPSysSphericalCollider" leads to a new collider with radius 1, which its loader then
// overwrites if the file version holds a radius.
const ParticleLoader g_akParticleLoaders[] = {
    {"NiMeshParticleSystem", &CreateParticleObject<NiMeshParticleSystem>},
    {"NiMeshPSysData", &CreateParticleObject<NiMeshPSysData>},
    {"NiParticleSystem", &CreateParticleObject<NiParticleSystem>},
    {"NiPSysAirFieldAirFrictionCtlr", &CreateParticleObject<NiPSysAirFieldAirFrictionCtlr>},
    {"NiPSysAirFieldInheritVelocityCtlr", &CreateParticleObject<NiPSysAirFieldInheritVelocityCtlr>},
    {"NiPSysAirFieldModifier", &CreateParticleObject<NiPSysAirFieldModifier>},
    {"NiPSysAirFieldSpreadCtlr", &CreateParticleObject<NiPSysAirFieldSpreadCtlr>},
    {"NiPSysAgeDeathModifier", &CreateParticleObject<NiPSysAgeDeathModifier>},
    {"NiPSysBombModifier", &CreateParticleObject<NiPSysBombModifier>},
    {"NiPSysBoundUpdateModifier", &CreateParticleObject<NiPSysBoundUpdateModifier>},
    {"NiPSysBoxEmitter", &CreateParticleObject<NiPSysBoxEmitter>},
    {"NiPSysColliderManager", &CreateParticleObject<NiPSysColliderManager>},
    {"NiPSysColorModifier", &CreateParticleObject<NiPSysColorModifier>},
    {"NiPSysCylinderEmitter", &CreateParticleObject<NiPSysCylinderEmitter>},
    {"NiPSysData", &CreateParticleObject<NiPSysData>},
    {"NiPSysDragFieldModifier", &CreateParticleObject<NiPSysDragFieldModifier>},
    {"NiPSysDragModifier", &CreateParticleObject<NiPSysDragModifier>},
    {"NiPSysEmitterCtlr", &CreateParticleObject<NiPSysEmitterCtlr>},
    {"NiPSysEmitterCtlrData", &CreateParticleObject<NiPSysEmitterCtlrData>},
    {"NiPSysEmitterDeclinationCtlr", &CreateParticleObject<NiPSysEmitterDeclinationCtlr>},
    {"NiPSysEmitterDeclinationVarCtlr", &CreateParticleObject<NiPSysEmitterDeclinationVarCtlr>},
    {"NiPSysEmitterInitialRadiusCtlr", &CreateParticleObject<NiPSysEmitterInitialRadiusCtlr>},
    {"NiPSysEmitterLifeSpanCtlr", &CreateParticleObject<NiPSysEmitterLifeSpanCtlr>},
    {"NiPSysEmitterPlanarAngleCtlr", &CreateParticleObject<NiPSysEmitterPlanarAngleCtlr>},
    {"NiPSysEmitterPlanarAngleVarCtlr", &CreateParticleObject<NiPSysEmitterPlanarAngleVarCtlr>},
    {"NiPSysEmitterSpeedCtlr", &CreateParticleObject<NiPSysEmitterSpeedCtlr>},
    {"NiPSysFieldAttenuationCtlr", &CreateParticleObject<NiPSysFieldAttenuationCtlr>},
    {"NiPSysFieldMagnitudeCtlr", &CreateParticleObject<NiPSysFieldMagnitudeCtlr>},
    {"NiPSysFieldMaxDistanceCtlr", &CreateParticleObject<NiPSysFieldMaxDistanceCtlr>},
    {"NiPSysGravityModifier", &CreateParticleObject<NiPSysGravityModifier>},
    {"NiPSysGravityFieldModifier", &CreateParticleObject<NiPSysGravityFieldModifier>},
    {"NiPSysGravityStrengthCtlr", &CreateParticleObject<NiPSysGravityStrengthCtlr>},
    {"NiPSysGrowFadeModifier", &CreateParticleObject<NiPSysGrowFadeModifier>},
    {"NiPSysInitialRotAngleCtlr", &CreateParticleObject<NiPSysInitialRotAngleCtlr>},
    {"NiPSysInitialRotAngleVarCtlr", &CreateParticleObject<NiPSysInitialRotAngleVarCtlr>},
    {"NiPSysInitialRotSpeedCtlr", &CreateParticleObject<NiPSysInitialRotSpeedCtlr>},
    {"NiPSysInitialRotSpeedVarCtlr", &CreateParticleObject<NiPSysInitialRotSpeedVarCtlr>},
    {"NiPSysMeshEmitter", &CreateParticleObject<NiPSysMeshEmitter>},
    {"NiPSysMeshUpdateModifier", &CreateParticleObject<NiPSysMeshUpdateModifier>},
    {"NiPSysModifierActiveCtlr", &CreateParticleObject<NiPSysModifierActiveCtlr>},
    {"NiPSysPlanarCollider", &CreateParticleObject<NiPSysPlanarCollider>},
    {"NiPSysPositionModifier", &CreateParticleObject<NiPSysPositionModifier>},
    {"NiPSysRadialFieldModifier", &CreateParticleObject<NiPSysRadialFieldModifier>},
    {"NiPSysResetOnLoopCtlr", &CreateParticleObject<NiPSysResetOnLoopCtlr>},
    {"NiPSysRotationModifier", &CreateParticleObject<NiPSysRotationModifier>},
    {"NiPSysSpawnModifier", &CreateParticleObject<NiPSysSpawnModifier>},
    {"NiPSysSphereEmitter", &CreateParticleObject<NiPSysSphereEmitter>},
    {"NiPSysSphericalCollider", &CreateParticleObject<NiPSysSphericalCollider>},
    {"NiPSysTurbulenceFieldModifier", &CreateParticleObject<NiPSysTurbulenceFieldModifier>},
    {"NiPSysUpdateCtlr", &CreateParticleObject<NiPSysUpdateCtlr>},
    {"NiPSysVortexFieldModifier", &CreateParticleObject<NiPSysVortexFieldModifier>},
};

}  // namespace

// Safe to call again: while the library is started, a second call returns before registering any
// name twice.
void NiParticleLibraryInit() {
  if (g_bParticleLibraryStarted) return;
  // Set ahead of the loop, so a nested call during registration would return at once.
  g_bParticleLibraryStarted = true;
  for (const ParticleLoader& kLoader : g_akParticleLoaders)
    NiNIFStream::RegisterLoader(kLoader.pcName, kLoader.pfnCreate);
}

// Does nothing unless the library was started. Clearing the flag lets a later
// NiParticleLibraryInit register the whole table again.
void NiParticleLibraryShutdown() {
  if (!g_bParticleLibraryStarted) return;
  g_bParticleLibraryStarted = false;
  for (const ParticleLoader& kLoader : g_akParticleLoaders) NiNIFStream::UnregisterLoader(kLoader.pcName);
}

// Lists the names in table order, whether or not the library has been started. The vector belongs
// to the caller, but its pointers refer to string literals and must not be freed.
std::vector<const char*> NiParticleLibraryLoaderNames() {
  std::vector<const char*> kNames;
  for (const ParticleLoader& kLoader : g_akParticleLoaders) kNames.push_back(kLoader.pcName);
  return kNames;
}

// Counts constructed registration objects across the program. The constant initial value is in
// place before dynamic initialisation begins, so registration objects with static storage can
// count on it in whatever order their source files are initialised.
int NiParticleLibraryRegistration::ms_iConstructions = 0;

NiParticleLibraryRegistration::NiParticleLibraryRegistration() {
  // The post-increment compares the old count: the first object sees 0 and adds the library, the
  // second sees 1 and adds nothing. Without the count, each further object would add the same pair
  // of functions again. The loaders themselves are registered when NiParticleLibraryInit runs, not
  // by this constructor directly.
  if (ms_iConstructions++ == 0) NiStaticDataManager::AddLibrary(&NiParticleLibraryInit, &NiParticleLibraryShutdown);
}
