/*
 * Brings the core library's process-wide tables and registries up and takes them down again. A
 * static registration object hands the two entry points to NiStaticDataManager, which decides when
 * they run. Start-up goes from the string table through names and default properties to the
 * loaders, the material registry and the transform routines; shut-down undoes the steps in an
 * order that keeps shared strings alive until the end. One flag makes a repeated call of either do
 * nothing, and one table of names and creation functions drives registering, unregistering and
 * listing the loaders.
 */
#include "engine/scene/NiMainLibrary.h"

#include "engine/scene/NiAdditionalGeometryData.h"
#include "engine/scene/NiAlphaAccumulator.h"
#include "engine/scene/NiAlphaProperty.h"
#include "engine/scene/NiAmbientLight.h"
#include "engine/scene/NiBSPNode.h"
#include "engine/scene/NiBaseImageConverter.h"
#include "engine/scene/NiBatchTransform.h"
#include "engine/scene/NiBillboardNode.h"
#include "engine/scene/NiBinaryExtraData.h"
#include "engine/scene/NiBooleanExtraData.h"
#include "engine/scene/NiCamera.h"
#include "engine/scene/NiColorExtraData.h"
#include "engine/scene/NiDefaultAVObjectPalette.h"
#include "engine/scene/NiDirectionalLight.h"
#include "engine/scene/NiDitherProperty.h"
#include "engine/scene/NiExtraData.h"
#include "engine/scene/NiFloatExtraData.h"
#include "engine/scene/NiFloatsExtraData.h"
#include "engine/scene/NiFogProperty.h"
#include "engine/scene/NiHighlightProperty.h"
#include "engine/scene/NiIntegerExtraData.h"
#include "engine/scene/NiIntegersExtraData.h"
#include "engine/scene/NiLODNode.h"
#include "engine/scene/NiLines.h"
#include "engine/scene/NiLinesData.h"
#include "engine/scene/NiMaterial.h"
#include "engine/scene/NiMaterialLibraryBase.h"
#include "engine/scene/NiMaterialProperty.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/scene/NiNode.h"
#include "engine/scene/NiPalette.h"
#include "engine/scene/NiParticles.h"
#include "engine/scene/NiParticlesData.h"
#include "engine/scene/NiPersistentSrcTextureRendererData.h"
#include "engine/scene/NiPixelData.h"
#include "engine/scene/NiPointLight.h"
#include "engine/scene/NiProperty.h"
#include "engine/scene/NiRangeLODData.h"
#include "engine/scene/NiRenderer.h"
#include "engine/scene/NiRendererSpecificProperty.h"
#include "engine/scene/NiScreenElements.h"
#include "engine/scene/NiScreenElementsData.h"
#include "engine/scene/NiScreenGeometry.h"
#include "engine/scene/NiScreenGeometryData.h"
#include "engine/scene/NiScreenLODData.h"
#include "engine/scene/NiScreenPolygon.h"
#include "engine/scene/NiScreenSpaceCamera.h"
#include "engine/scene/NiScreenTexture.h"
#include "engine/scene/NiShadeProperty.h"
#include "engine/scene/NiSingleShaderMaterialLibrary.h"
#include "engine/scene/NiSkinData.h"
#include "engine/scene/NiSkinInstance.h"
#include "engine/scene/NiSkinPartition.h"
#include "engine/scene/NiSortAdjustNode.h"
#include "engine/scene/NiSourceCubeMap.h"
#include "engine/scene/NiSourceTexture.h"
#include "engine/scene/NiSpotLight.h"
#include "engine/scene/NiStencilProperty.h"
#include "engine/scene/NiStringExtraData.h"
#include "engine/scene/NiStringsExtraData.h"
#include "engine/scene/NiSwitchNode.h"
#include "engine/scene/NiSwitchStringExtraData.h"
#include "engine/scene/NiTexture.h"
#include "engine/scene/NiTextureEffect.h"
#include "engine/scene/NiTexturingProperty.h"
#include "engine/scene/NiTriShape.h"
#include "engine/scene/NiTriShapeData.h"
#include "engine/scene/NiTriShapeDynamicData.h"
#include "engine/scene/NiTriStrips.h"
#include "engine/scene/NiTriStripsData.h"
#include "engine/scene/NiVectorExtraData.h"
#include "engine/scene/NiVertWeightsExtraData.h"
#include "engine/scene/NiVertexColorProperty.h"
#include "engine/scene/NiWireframeProperty.h"
#include "engine/scene/NiZBufferProperty.h"
#include "engine/system/NiFixedStringTable.h"
#include "engine/system/NiMath.h"
#include "engine/system/NiMemory.h"
#include "engine/system/NiStaticDataManager.h"
#include "engine/system/NiTPointerAllocator.h"

namespace {

// True from the beginning of start-up to the beginning of shut-down. Since shut-down clears it,
// the library can be started again afterwards.
bool g_bInitialized = false;
// Either pointer may be null, which skips that step. Shut-down leaves both set, so a later start
// builds the constant tables again without a new hand-over.
void (*g_pfnCreateConstantTables)() = nullptr;
void (*g_pfnDestroyConstantTables)() = nullptr;

// Gives each class a plain function whose address fits the loader table, as a constructor's
// address cannot be taken. T needs a public default constructor and must derive from NiObject.
template <class T>
NiObject* Create() {
  return new T;
}

// Pairs the name found in a scene file with the function that makes the object. The name need not
// be the class's own: "NiClusterAccumulator" makes a NiAlphaAccumulator, and "NiRotatingParticles"
// makes a NiParticles. The names are string literals, so pointers to them stay valid for the whole
// run.
struct Loader {
  const char* pcName;
  NiNIFStream::CreateFunction pfnCreate;
};

// The scene-file class names of the core library, in registration order.
// An old name may create another class ("NiCollisionSwitch" is a plain node).
const Loader g_akLoaders[] = {
    {"NiAdditionalGeometryData", &Create<NiAdditionalGeometryData>},
    {"NiAlphaAccumulator", &Create<NiAlphaAccumulator>},
    {"NiAlphaProperty", &Create<NiAlphaProperty>},
    {"NiAmbientLight", &Create<NiAmbientLight>},
    {"NiAutoNormalParticles", &Create<NiParticles>},
    {"NiAutoNormalParticlesData", &NiParticlesData::CreateObject},
    {"NiBillboardNode", &Create<NiBillboardNode>},
    {"NiBinaryExtraData", &Create<NiBinaryExtraData>},
    {"NiBooleanExtraData", &Create<NiBooleanExtraData>},
    {"NiBSPNode", &Create<NiBSPNode>},
    {"NiCamera", &Create<NiCamera>},
    {"NiClusterAccumulator", &Create<NiAlphaAccumulator>},
    {"NiCollisionSwitch", &Create<NiNode>},
    {"NiColorExtraData", &Create<NiColorExtraData>},
    {"NiDefaultAVObjectPalette", &Create<NiDefaultAVObjectPalette>},
    {"NiDirectionalLight", &Create<NiDirectionalLight>},
    {"NiDitherProperty", &Create<NiDitherProperty>},
    {"NiExtraData", &Create<NiExtraData>},
    {"NiFloatExtraData", &Create<NiFloatExtraData>},
    {"NiFloatsExtraData", &Create<NiFloatsExtraData>},
    {"NiFogProperty", &Create<NiFogProperty>},
    {"NiIntegerExtraData", &Create<NiIntegerExtraData>},
    {"NiIntegersExtraData", &Create<NiIntegersExtraData>},
    {"NiLODNode", &Create<NiLODNode>},
    {"NiLines", &Create<NiLines>},
    {"NiLinesData", &Create<NiLinesData>},
    {"NiMaterialProperty", &Create<NiMaterialProperty>},
    {"NiNode", &Create<NiNode>},
    {"NiPalette", &Create<NiPalette>},
    {"NiParticles", &Create<NiParticles>},
    {"NiParticlesData", &NiParticlesData::CreateObject},
    {"NiPersistentSrcTextureRendererData", &Create<NiPersistentSrcTextureRendererData>},
    {"NiPixelData", &Create<NiPixelData>},
    {"NiPointLight", &Create<NiPointLight>},
    {"NiRangeLODData", &Create<NiRangeLODData>},
    {"NiRendererSpecificProperty", &Create<NiRendererSpecificProperty>},
    {"NiRotatingParticles", &Create<NiParticles>},
    {"NiRotatingParticlesData", &NiParticlesData::CreateRotatingObject},
    {"NiScreenLODData", &Create<NiScreenLODData>},
    {"NiScreenElements", &Create<NiScreenElements>},
    {"NiScreenElementsData", &Create<NiScreenElementsData>},
    {"NiScreenTexture", &Create<NiScreenTexture>},
    {"NiShadeProperty", &Create<NiShadeProperty>},
    {"NiSkinData", &Create<NiSkinData>},
    {"NiSkinInstance", &Create<NiSkinInstance>},
    {"NiSkinPartition", &Create<NiSkinPartition>},
    {"NiSortAdjustNode", &Create<NiSortAdjustNode>},
    {"NiSourceTexture", &Create<NiSourceTexture>},
    {"NiSourceCubeMap", &Create<NiSourceCubeMap>},
    {"NiSpecularProperty", &Create<NiSpecularProperty>},
    {"NiSpotLight", &Create<NiSpotLight>},
    {"NiStencilProperty", &Create<NiStencilProperty>},
    {"NiStringExtraData", &Create<NiStringExtraData>},
    {"NiStringsExtraData", &Create<NiStringsExtraData>},
    {"NiSwitchNode", &Create<NiSwitchNode>},
    {"NiSwitchStringExtraData", &Create<NiSwitchStringExtraData>},
    {"NiTextureEffect", &Create<NiTextureEffect>},
    {"NiTexturingProperty", &Create<NiTexturingProperty>},
    {"NiTriShape", &Create<NiTriShape>},
    {"NiTriShapeData", &Create<NiTriShapeData>},
    {"NiTriShapeDynamicData", &Create<NiTriShapeDynamicData>},
    {"NiTriStrips", &Create<NiTriStrips>},
    {"NiTriStripsData", &Create<NiTriStripsData>},
    {"NiVectorExtraData", &Create<NiVectorExtraData>},
    {"NiVertexColorProperty", &Create<NiVertexColorProperty>},
    {"NiVertWeightsExtraData", &Create<NiVertWeightsExtraData>},
    {"NiWireframeProperty", &Create<NiWireframeProperty>},
    {"NiZBufferProperty", &Create<NiZBufferProperty>},
    {"NiScreenSpaceCamera", &Create<NiScreenSpaceCamera>},
    {"NiScreenGeometry", &Create<NiScreenGeometry>},
    {"NiScreenGeometryData", &Create<NiScreenGeometryData>},
    {"NiScreenPolygon", &Create<NiScreenPolygon>},
};

// One default instance per property type fills the slots nobody overrides.
void CreateDefaultProperties() {
  // SetDefault is given no slot, only the instance, so the property itself has to tell which type
  // it stands for. Nothing here keeps the pointers; shut-down gives the defaults back through
  // ReleaseDefault, type by type. A property type added to this list needs no line of its own
  // there, as that loop covers every type below MAX_TYPES.
  NiProperty::SetDefault(new NiAlphaProperty);
  NiProperty::SetDefault(new NiDitherProperty);
  NiProperty::SetDefault(new NiFogProperty);
  NiProperty::SetDefault(new NiMaterialProperty);
  NiProperty::SetDefault(new NiRendererSpecificProperty);
  NiProperty::SetDefault(new NiShadeProperty);
  NiProperty::SetDefault(new NiSpecularProperty);
  NiProperty::SetDefault(new NiStencilProperty);
  NiProperty::SetDefault(new NiTexturingProperty);
  NiProperty::SetDefault(new NiVertexColorProperty);
  NiProperty::SetDefault(new NiWireframeProperty);
  NiProperty::SetDefault(new NiZBufferProperty);
}

}  // namespace

void NiMainLibraryInit() {
  if (g_bInitialized) return;
  // Set before the work begins, so a nested call during start-up returns at once and a
  // constant-table hand-over made meanwhile is built immediately.
  g_bInitialized = true;
  // Comes first because the steps below make shared strings, among them the type and slot names
  // and the names held by the default properties.
  NiFixedStringTable::Create();
  if (g_pfnCreateConstantTables) g_pfnCreateConstantTables();
  NiTextureEffect::InitTypeNames();
  // The slot names are ready before CreateDefaultProperties makes the default NiTexturingProperty;
  // shut-down keeps the mirrored order and releases the default first.
  NiTexturingProperty::InitMapSlotNames();
  CreateDefaultProperties();
  NiBaseImageConverter::SetImageConverter(new NiBaseImageConverter);
  // The registry has to exist before the loop below can enter anything. A class missing from
  // g_akLoaders gets no loader from this library, so a new streamable class needs an entry there.
  NiNIFStream::InitLoaderRegistry();
  for (const Loader& kLoader : g_akLoaders) NiNIFStream::RegisterLoader(kLoader.pcName, kLoader.pfnCreate);
  NiScreenGeometryData::CreateElementPool();
  NiTexture::SetErrorPixelFormat(NiPixelFormatDesc::FMT_A8B8G8R8);
  // Memory owned by this library: shut-down frees it with NiMemFree, so the table must come from
  // the matching engine allocator.
  NiFastSqrtTable = NiMakeSqrtMantissaTable();
  NiSingleShaderMaterialLibrary::Create();
  // Follows the creation of the shader library without harm to it, since this call only empties
  // the default working directory and leaves registered materials in place.
  NiMaterial::InitMaterialRegistry();
  NiSelectTransformRoutines();
}

// Set to zero before any constructor runs, so the count is right whichever source file's
// registration object is built first.
int NiMainLibraryRegistration::ms_iConstructions = 0;

NiMainLibraryRegistration::NiMainLibraryRegistration() {
  // The old value is tested: with three including source files the constructors see 0, 1 and 2,
  // and only the first hands the functions over. They are passed, not called, so no part of the
  // library starts here.
  if (ms_iConstructions++ == 0) NiStaticDataManager::SetMainLibrary(&NiMainLibraryInit, &NiMainLibraryShutdown);
}

void NiMainLibrarySetShaderConstantTables(void (*pfnCreate)(), void (*pfnDestroy)()) {
  g_pfnCreateConstantTables = pfnCreate;
  g_pfnDestroyConstantTables = pfnDestroy;
  // While the library is stopped, before its first start or after a shut-down, the pair is only
  // stored and the next NiMainLibraryInit calls it. Once started, that step has passed, so the
  // tables have to be built here. A null create function just clears the stored one.
  if (g_bInitialized && pfnCreate) pfnCreate();
}

// Reads the constant table and not the loader registry, so the answer is the same before start-up,
// while running and after shut-down. The caller gets its own vector, but the strings remain the
// table's.
std::vector<const char*> NiMainLibraryLoaderNames() {
  std::vector<const char*> kNames;
  for (const Loader& kLoader : g_akLoaders) kNames.push_back(kLoader.pcName);
  return kNames;
}

// Defaults hold names and engine memory: they go before the string table and
// the allocator.
void NiMainLibraryShutdown() {
  // Covers both a shut-down without a start and a second one; either would otherwise release
  // things that do not exist.
  if (!g_bInitialized) return;
  g_bInitialized = false;
  // Withdraws this library's own names while the loader registry still exists;
  // ShutdownLoaderRegistry closes it further down.
  for (const Loader& kLoader : g_akLoaders) NiNIFStream::UnregisterLoader(kLoader.pcName);
  if (g_pfnDestroyConstantTables) g_pfnDestroyConstantTables();
  NiTextureEffect::ReleaseTypeNames();
  // Walks every type number rather than the list in CreateDefaultProperties, so a default that was
  // set elsewhere in place of an original one is released too.
  for (uint32_t uiType = 0; uiType < NiProperty::MAX_TYPES; ++uiType) NiProperty::ReleaseDefault(uiType);
  NiTexturingProperty::ReleaseMapSlotNames();
  // Drops the converter installed at start-up, or whichever one has replaced it since.
  NiBaseImageConverter::SetImageConverter(nullptr);
  NiNIFStream::ShutdownLoaderRegistry();
  NiRenderer::ClearRenderer();
  NiScreenGeometryData::DestroyElementPool();
  NiTexture::ReleaseErrorTextures();
  NiMemFree(NiFastSqrtTable);
  // Cleared so that no stale address remains; the next start-up makes a new table.
  NiFastSqrtTable = nullptr;
  // Only forgets the materials. One destroyed later, for instance along with the shader library
  // below, erases its name from an empty map, which does nothing.
  NiMaterial::ShutdownMaterialRegistry();
  // Goes before the library registry is emptied, so a library destroyed here can still take itself
  // out in the normal way.
  NiSingleShaderMaterialLibrary::Destroy();
  NiMaterialLibraryBase::ShutdownRegistry();
  // Lists in static objects may still hold nodes: the blocks stay for them.
  NiTPointerAllocator::Shared().ReleaseBlocks();
  // Last, because everything released above may still hold shared strings.
  NiFixedStringTable::Destroy();
}
