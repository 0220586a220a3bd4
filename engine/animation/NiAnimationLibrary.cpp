#include "engine/animation/NiAnimationLibrary.h"

#include "engine/animation/NiAlphaController.h"
#include "engine/animation/NiBSplineBasisData.h"
#include "engine/animation/NiBSplineColorInterpolator.h"
#include "engine/animation/NiBSplineCompColorInterpolator.h"
#include "engine/animation/NiBSplineCompFloatInterpolator.h"
#include "engine/animation/NiBSplineCompPoint3Interpolator.h"
#include "engine/animation/NiBSplineCompTransformInterpolator.h"
#include "engine/animation/NiBSplineData.h"
#include "engine/animation/NiBSplineFloatInterpolator.h"
#include "engine/animation/NiBSplinePoint3Interpolator.h"
#include "engine/animation/NiBSplineTransformInterpolator.h"
#include "engine/animation/NiBlendAccumTransformInterpolator.h"
#include "engine/animation/NiBlendBoolInterpolator.h"
#include "engine/animation/NiBlendColorInterpolator.h"
#include "engine/animation/NiBlendFloatInterpolator.h"
#include "engine/animation/NiBlendPoint3Interpolator.h"
#include "engine/animation/NiBlendQuaternionInterpolator.h"
#include "engine/animation/NiBlendTransformInterpolator.h"
#include "engine/animation/NiBoneLODController.h"
#include "engine/animation/NiBoolData.h"
#include "engine/animation/NiBoolInterpolator.h"
#include "engine/animation/NiBoolTimelineInterpolator.h"
#include "engine/animation/NiColorData.h"
#include "engine/animation/NiColorExtraDataController.h"
#include "engine/animation/NiColorInterpolator.h"
#include "engine/animation/NiControllerManager.h"
#include "engine/animation/NiControllerSequence.h"
#include "engine/animation/NiFlipController.h"
#include "engine/animation/NiFloatData.h"
#include "engine/animation/NiFloatExtraDataController.h"
#include "engine/animation/NiFloatInterpolator.h"
#include "engine/animation/NiFloatsExtraDataController.h"
#include "engine/animation/NiFloatsExtraDataPoint3Controller.h"
#include "engine/animation/NiGeomMorpherController.h"
#include "engine/animation/NiGeomMorpherUpdateTask.h"
#include "engine/animation/NiKeyframeManager.h"
#include "engine/animation/NiLightColorController.h"
#include "engine/animation/NiLightDimmerController.h"
#include "engine/animation/NiLookAtController.h"
#include "engine/animation/NiLookAtInterpolator.h"
#include "engine/animation/NiMaterialColorController.h"
#include "engine/animation/NiMorphData.h"
#include "engine/animation/NiMultiTargetTransformController.h"
#include "engine/animation/NiOldControllerConverter.h"
#include "engine/animation/NiPathController.h"
#include "engine/animation/NiPathInterpolator.h"
#include "engine/animation/NiPoint3Interpolator.h"
#include "engine/animation/NiPosData.h"
#include "engine/animation/NiQuaternionInterpolator.h"
#include "engine/animation/NiRollController.h"
#include "engine/animation/NiRotData.h"
#include "engine/animation/NiSequence.h"
#include "engine/animation/NiSequenceStreamHelper.h"
#include "engine/animation/NiStringPalette.h"
#include "engine/animation/NiTextKeyExtraData.h"
#include "engine/animation/NiTextureTransformController.h"
#include "engine/animation/NiTransformController.h"
#include "engine/animation/NiTransformData.h"
#include "engine/animation/NiTransformInterpolator.h"
#include "engine/animation/NiUVController.h"
#include "engine/animation/NiUVData.h"
#include "engine/animation/NiVisController.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/system/NiStaticDataManager.h"

namespace {

bool g_bInitialized = false;

template <class T>
NiObject* Create() {
  return new T;
}

struct Loader {
  const char* pcName;
  NiNIFStream::CreateFunction pfnCreate;
};

const Loader g_akLoaders[] = {
    {"NiAlphaController", &Create<NiAlphaController>},
    {"NiBlendAccumTransformInterpolator", &Create<NiBlendAccumTransformInterpolator>},
    {"NiBlendBoolInterpolator", &Create<NiBlendBoolInterpolator>},
    {"NiBlendColorInterpolator", &Create<NiBlendColorInterpolator>},
    {"NiBlendFloatInterpolator", &Create<NiBlendFloatInterpolator>},
    {"NiBlendPoint3Interpolator", &Create<NiBlendPoint3Interpolator>},
    {"NiBlendQuaternionInterpolator", &Create<NiBlendQuaternionInterpolator>},
    {"NiBlendTransformInterpolator", &Create<NiBlendTransformInterpolator>},
    {"NiBoneLODController", &Create<NiBoneLODController>},
    {"NiBoolData", &Create<NiBoolData>},
    {"NiBoolInterpolator", &Create<NiBoolInterpolator>},
    {"NiBoolTimelineInterpolator", &Create<NiBoolTimelineInterpolator>},
    {"NiBSplineBasisData", &Create<NiBSplineBasisData>},
    {"NiBSplineColorInterpolator", &Create<NiBSplineColorInterpolator>},
    {"NiBSplineCompColorInterpolator", &Create<NiBSplineCompColorInterpolator>},
    {"NiBSplineCompFloatInterpolator", &Create<NiBSplineCompFloatInterpolator>},
    {"NiBSplineCompPoint3Interpolator", &Create<NiBSplineCompPoint3Interpolator>},
    {"NiBSplineCompTransformInterpolator", &Create<NiBSplineCompTransformInterpolator>},
    {"NiBSplineData", &Create<NiBSplineData>},
    {"NiBSplineFloatInterpolator", &Create<NiBSplineFloatInterpolator>},
    {"NiBSplinePoint3Interpolator", &Create<NiBSplinePoint3Interpolator>},
    {"NiBSplineTransformInterpolator", &Create<NiBSplineTransformInterpolator>},
    {"NiColorData", &Create<NiColorData>},
    {"NiColorExtraDataController", &Create<NiColorExtraDataController>},
    {"NiColorInterpolator", &Create<NiColorInterpolator>},
    {"NiControllerManager", &Create<NiControllerManager>},
    {"NiControllerSequence", &Create<NiControllerSequence>},
    {"NiFlipController", &Create<NiFlipController>},
    {"NiFloatData", &Create<NiFloatData>},
    {"NiFloatExtraDataController", &Create<NiFloatExtraDataController>},
    {"NiFloatInterpolator", &Create<NiFloatInterpolator>},
    {"NiFloatsExtraDataController", &Create<NiFloatsExtraDataController>},
    {"NiFloatsExtraDataPoint3Controller", &Create<NiFloatsExtraDataPoint3Controller>},
    {"NiGeomMorpherController", &Create<NiGeomMorpherController>},
    {"NiKeyframeController", &Create<NiTransformController>},
    {"NiKeyframeData", &Create<NiTransformData>},
    {"NiKeyframeManager", &Create<NiKeyframeManager>},
    {"NiLightColorController", &Create<NiLightColorController>},
    {"NiLightDimmerController", &Create<NiLightDimmerController>},
    {"NiLookAtController", &Create<NiLookAtController>},
    {"NiLookAtInterpolator", &Create<NiLookAtInterpolator>},
    {"NiMaterialColorController", &Create<NiMaterialColorController>},
    {"NiMorphData", &Create<NiMorphData>},
    {"NiMultiTargetTransformController", &Create<NiMultiTargetTransformController>},
    {"NiPathController", &Create<NiPathController>},
    {"NiPathInterpolator", &Create<NiPathInterpolator>},
    {"NiPoint3Interpolator", &Create<NiPoint3Interpolator>},
    {"NiPosData", &Create<NiPosData>},
    {"NiQuaternionInterpolator", &Create<NiQuaternionInterpolator>},
    {"NiRollController", &Create<NiRollController>},
    {"NiRotData", &Create<NiRotData>},
    {"NiSequence", &Create<NiSequence>},
    {"NiSequenceStreamHelper", &Create<NiSequenceStreamHelper>},
    {"NiStringPalette", &Create<NiStringPalette>},
    {"NiTextKeyExtraData", &Create<NiTextKeyExtraData>},
    {"NiTextureTransformController", &Create<NiTextureTransformController>},
    {"NiTransformController", &Create<NiTransformController>},
    {"NiTransformData", &Create<NiTransformData>},
    {"NiTransformInterpolator", &Create<NiTransformInterpolator>},
    {"NiUVController", &Create<NiUVController>},
    {"NiUVData", &Create<NiUVData>},
    {"NiVisController", &Create<NiVisController>},
    {"NiVisData", &Create<NiBoolData>},
};

NiFixedString* g_pkStartKeyName = nullptr;
NiFixedString* g_pkEndKeyName = nullptr;

}  // namespace

void NiAnimationLibraryInit() {
  if (g_bInitialized) return;
  g_bInitialized = true;
  for (const Loader& kLoader : g_akLoaders) NiNIFStream::RegisterLoader(kLoader.pcName, kLoader.pfnCreate);
  NiNIFStream::RegisterPostProcessFunction(&NiOldControllerConverter::ConvertOldControllers);
  NiGeomMorpherUpdateTask::CreatePool();
  g_pkStartKeyName = new NiFixedString("start");
  g_pkEndKeyName = new NiFixedString("end");
}

void NiAnimationLibraryShutdown() {
  if (!g_bInitialized) return;
  g_bInitialized = false;
  for (const Loader& kLoader : g_akLoaders) NiNIFStream::UnregisterLoader(kLoader.pcName);
  NiNIFStream::UnregisterPostProcessFunction(&NiOldControllerConverter::ConvertOldControllers);
  NiGeomMorpherUpdateTask::DestroyPool();
  delete g_pkStartKeyName;
  delete g_pkEndKeyName;
  g_pkStartKeyName = g_pkEndKeyName = nullptr;
}

const NiFixedString& NiAnimationStartKeyName() {
  static const NiFixedString kNone;
  return g_pkStartKeyName ? *g_pkStartKeyName : kNone;
}

const NiFixedString& NiAnimationEndKeyName() {
  static const NiFixedString kNone;
  return g_pkEndKeyName ? *g_pkEndKeyName : kNone;
}

std::vector<const char*> NiAnimationLibraryLoaderNames() {
  std::vector<const char*> kNames;
  for (const Loader& kLoader : g_akLoaders) kNames.push_back(kLoader.pcName);
  return kNames;
}

int NiAnimationLibraryRegistration::ms_iConstructions = 0;

NiAnimationLibraryRegistration::NiAnimationLibraryRegistration() {
  if (ms_iConstructions++ == 0) NiStaticDataManager::AddLibrary(&NiAnimationLibraryInit, &NiAnimationLibraryShutdown);
}
