/*
 * Applies changes and searches to whole scene graph branches. The functions share a few recursive
 * walks: parent first, children first, or a search that stops at a hit, and pass in the action for
 * one object. A null root is accepted and simply means no work or no result. The model functions
 * at the end build on each other: OptimizeLoadedModel discards skin partitions, and
 * PrepareCharacterModel makes new ones from the optimized model.
 */
#include "client/world/scene/QdSceneSubtree.h"

#include "client/world/render/QdRenderUtil.h"
#include "client/world/scene/QdSceneNames.h"
#include "engine/animation/NiGeomMorpherController.h"
#include "engine/entity/NiEntityStreaming.h"
#include "engine/entity/NiStreamingFactory.h"
#include "engine/optimize/NiSceneOptimizer.h"
#include "engine/particles/NiPSysEmitterCtlr.h"
#include "engine/particles/NiParticleSystem.h"
#include "engine/scene/NiAlphaProperty.h"
#include "engine/scene/NiBillboardNode.h"
#include "engine/scene/NiCamera.h"
#include "engine/scene/NiFogProperty.h"
#include "engine/scene/NiGeometry.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/scene/NiNode.h"
#include "engine/scene/NiParticles.h"
#include "engine/scene/NiRenderer.h"
#include "engine/scene/NiZBufferProperty.h"

namespace {

// About 31 years: the longest key range whose milliseconds are counted.
constexpr float kLongestKeyRangeSeconds = 1.0e9f;

// The children of a node, each slot once, the count read before the visit.
template <typename Visit>
void VisitSubtreeChildren(NiAVObject* pkObject, Visit visit) {
  auto* pkNode = NiDynamicCast<NiNode>(pkObject);
  if (!pkNode) return;
  // With the count fixed here, children that the visit appends to this node are not walked in the
  // same pass; empty slots are skipped.
  const uint32_t uiCount = pkNode->GetArrayCount();
  for (uint32_t i = 0; i < uiCount; ++i)
    if (NiAVObject* pkChild = pkNode->GetAt(i)) visit(pkChild);
}

template <typename Act>
void PreOrder(NiAVObject* pkObject, Act act) {
  // The action runs before the children are listed, so it sees a parent before its descendants,
  // and changes it makes to the child list affect what is visited.
  if (!pkObject) return;
  act(pkObject);
  VisitSubtreeChildren(pkObject, [&](NiAVObject* pkChild) { PreOrder(pkChild, act); });
}

template <typename Act>
void PostOrder(NiAVObject* pkObject, Act act) {
  if (!pkObject) return;
  // Children are finished before their parent is acted on.
  VisitSubtreeChildren(pkObject, [&](NiAVObject* pkChild) { PostOrder(pkChild, act); });
  act(pkObject);
}

// True when the walk ran to the end; stop answers true to end it.
template <typename Stop>
bool Search(NiAVObject* pkObject, Stop stop) {
  // An empty slot counts as searched to the end, so the search goes on with the next sibling.
  if (!pkObject) return true;
  if (stop(pkObject)) return false;
  auto* pkNode = NiDynamicCast<NiNode>(pkObject);
  const uint32_t uiCount = pkNode ? pkNode->GetArrayCount() : 0;
  for (uint32_t i = 0; i < uiCount; ++i)
    if (!Search(pkNode->GetAt(i), stop)) return false;
  return true;
}

template <typename Act>
void ForEachGeometryPre(NiAVObject* pkRoot, Act act) {
  PreOrder(pkRoot, [&](NiAVObject* pkObject) {
    if (auto* pkGeometry = NiDynamicCast<NiGeometry>(pkObject)) act(*pkGeometry);
  });
}

template <typename Act>
void ForEachGeometryPost(NiAVObject* pkRoot, Act act) {
  PostOrder(pkRoot, [&](NiAVObject* pkObject) {
    if (auto* pkGeometry = NiDynamicCast<NiGeometry>(pkObject)) act(*pkGeometry);
  });
}

template <typename Act>
void ForEachController(NiObjectNET& kObject, Act act) {
  // The next link is read after the action, so an action must not unlink or delete the controller
  // it is given.
  for (NiTimeController* pkController = kObject.GetControllers(); pkController; pkController = pkController->GetNext())
    act(*pkController);
}

// Decides whether a geometry's data is expected to change while it is displayed: particles,
// morphed shapes, and everything when the renderer cannot skin in hardware. The last rule does not
// ask whether the geometry has a skin.
bool IsVolatileGeometry(NiGeometry& kGeometry, uint32_t uiRendererFlags) {
  if (NiIsKindOf(&NiParticles::ms_kTypeRecord, &kGeometry)) return true;
  if (!(uiRendererFlags & NiRenderer::CAPS_HARDWARESKINNING)) return true;
  return kGeometry.GetController(&NiGeomMorpherController::ms_kTypeRecord) != nullptr;
}

// Keep positions, normals and indices once the renderer has its copy.
constexpr uint8_t PREPARED_KEEP_FLAGS = 19;
// Every kind of compression allowed.
constexpr uint8_t PREPARED_COMPRESS_FLAGS = 31;

}  // namespace

void SetParticleSystemsHidden(NiAVObject* pkRoot, bool bHidden) {
  PreOrder(pkRoot, [&](NiAVObject* pkObject) {
    if (NiIsKindOf(&NiParticleSystem::ms_kTypeRecord, pkObject)) pkObject->SetAppCulled(bHidden);
  });
}

bool ContainsParticleSystem(NiAVObject* pkRoot) {
  // Search reports false when it was stopped, which here means a particle system was found, hence
  // the negation.
  return !Search(pkRoot, [](NiAVObject* pkObject) { return NiIsKindOf(&NiParticleSystem::ms_kTypeRecord, pkObject); });
}

uint32_t ReparentObjectsByName(NiAVObject* pkRoot, const char* pcName, NiNode* pkNewParent) {
  const NiFixedString kName(pcName);
  uint32_t uiMoved = 0;
  PreOrder(pkRoot, [&](NiAVObject* pkObject) {
    NiNode* pkParent = pkObject->GetParent();
    // Names are compared as interned strings, so case matters here, unlike in the Find functions
    // below. An object without a parent, such as a detached root, cannot be moved.
    if (pkObject->GetName() != kName || !pkParent || !pkNewParent) return;
    // The old parent may hold the last reference, so this pointer keeps the object alive between
    // detaching and attaching.
    NiPointer<NiAVObject> spObject = pkParent->DetachChild(pkObject);
    pkNewParent->AttachChild(spObject, false);
    ++uiMoved;
  });
  return uiMoved;
}

void RemoveAlphaPropertyInSubtree(NiAVObject* pkRoot, NiAlphaProperty* pkAlpha) {
  PreOrder(pkRoot, [&](NiAVObject* pkObject) {
    // Only this very property instance is removed; an object with a different alpha property keeps
    // it.
    if (pkAlpha && pkObject->FindProperty(NiProperty::ALPHA) == pkAlpha) pkObject->DetachProperty(pkAlpha);
  });
}

void ResetFogOnBillboardsAndParticles(NiAVObject* pkRoot) {
  PreOrder(pkRoot, [](NiAVObject* pkObject) {
    if (!NiIsKindOf(&NiBillboardNode::ms_kTypeRecord, pkObject) &&
        !NiIsKindOf(&NiParticleSystem::ms_kTypeRecord, pkObject))
      return;
    // The old fog property is taken off rather than edited, because it may be shared with objects
    // that should keep their fog. Each object gets a disabled one of its own.
    pkObject->DetachPropertyByType(NiProperty::FOG);
    auto* pkFog = new NiFogProperty;
    pkFog->SetFog(false);
    pkObject->AttachProperty(pkFog);
    pkObject->UpdateProperties();
  });
}

void SetAlphaBlendingInSubtree(NiAVObject* pkRoot, bool bBlend) {
  PreOrder(pkRoot, [&](NiAVObject* pkObject) {
    if (auto* pkAlpha = static_cast<NiAlphaProperty*>(pkObject->FindProperty(NiProperty::ALPHA)))
      pkAlpha->SetAlphaBlending(bBlend);
  });
}

void SetFogInSubtree(NiAVObject* pkRoot, bool bFog) {
  PreOrder(pkRoot, [&](NiAVObject* pkObject) {
    if (auto* pkFog = static_cast<NiFogProperty*>(pkObject->FindProperty(NiProperty::FOG))) pkFog->SetFog(bFog);
  });
}

void SetZBufferInSubtree(NiAVObject* pkRoot, bool bTest, bool bWrite) {
  PreOrder(pkRoot, [&](NiAVObject* pkObject) {
    auto* pkDepth = static_cast<NiZBufferProperty*>(pkObject->FindProperty(NiProperty::ZBUFFER));
    if (!pkDepth) return;
    pkDepth->SetZBufferTest(bTest);
    pkDepth->SetZBufferWrite(bWrite);
  });
}

void ConvertAlphaInSubtree(NiAVObject* pkRoot) {
  ForEachGeometryPre(pkRoot, [](NiGeometry& kGeometry) { QdRenderUtil::ConvertAlphaBlendToTest(&kGeometry); });
}

// Sets each controller's phase from the server clock, so that machines with the same server time
// show the same point of a cycle. With keys from 1.0 to 3.5 seconds and a clock of 7200 ms, the
// begin is 1000 and the length 2500; (7200 + 1000) % 2500 is 700, giving a phase of 0.7 seconds.
void SyncControllersToServerTime(NiAVObject* pkRoot, uint64_t ulServerMs) {
  const auto kSync = [ulServerMs](NiTimeController& kController) {
    const float fBegin = kController.GetLoKeyTime();
    const float fEnd = kController.GetHiKeyTime();
    // A file's key times past any cycle (or no numbers) hold no count of
    // milliseconds.
    if (!(fBegin >= 0.0f) || !(fEnd > fBegin) || !(fEnd <= kLongestKeyRangeSeconds)) return;
    // The range check above has to come first: converting a negative, huge or NaN float to an
    // unsigned integer is undefined.
    const auto ulBeginMs = static_cast<uint64_t>(static_cast<double>(fBegin) * 1000.0);
    const auto ulLengthMs = static_cast<uint64_t>((static_cast<double>(fEnd) - fBegin) * 1000.0);
    // A range shorter than a millisecond, such as 0.0004 seconds, is cut to 0 and would make the
    // remainder below divide by zero.
    if (ulLengthMs == 0) return;
    // The remainder is taken in whole milliseconds before going to float, since a large server
    // time in a float would lose its milliseconds.
    kController.SetPhase(static_cast<float>((ulServerMs + ulBeginMs) % ulLengthMs) / 1000.0f);
  };
  PreOrder(pkRoot, [&](NiAVObject* pkObject) {
    // Controllers hang on the object and also on its properties, so both lists are walked. A
    // property shared by several objects is set again to the same phase.
    ForEachController(*pkObject, kSync);
    // A file's property link may be empty.
    const NiAVObject::PropertyList& kProperties = pkObject->GetPropertyList();
    for (NiTListIterator kPos = kProperties.GetHeadPos(); kPos; kPos = kProperties.GetNextPos(kPos)) {
      if (NiProperty* pkProperty = kProperties.Get(kPos)) ForEachController(*pkProperty, kSync);
    }
  });
}

void SetControllerPhaseInSubtree(NiAVObject* pkRoot, float fTime) { QdRenderUtil::RestartAnimation(pkRoot, fTime); }

void StopParticleEmitters(NiAVObject* pkRoot, bool bStop) {
  PreOrder(pkRoot, [&](NiAVObject* pkObject) {
    if (!NiIsKindOf(&NiParticleSystem::ms_kTypeRecord, pkObject)) return;
    ForEachController(*pkObject, [&](NiTimeController& kController) {
      // Only emitter controllers are switched; the other controllers of the particle system keep
      // their state.
      if (NiIsKindOf(&NiPSysEmitterCtlr::ms_kTypeRecord, &kController)) kController.SetActive(!bStop);
    });
  });
}

void PrecacheSubtreeGeometry(NiRenderer* pkRenderer, NiAVObject* pkRoot, int32_t iOptionA, int32_t iOptionB) {
  if (!pkRenderer) return;
  ForEachGeometryPost(pkRoot, [&](NiGeometry& kGeometry) {
    // The options are passed on by bit pattern, so -1 arrives as 0xFFFFFFFF.
    pkRenderer->PrecacheGeometry(&kGeometry, static_cast<uint32_t>(iOptionA), static_cast<uint32_t>(iOptionB));
  });
}

void ReleaseSkinPartitionsInSubtree(NiAVObject* pkRoot) {
  ForEachGeometryPost(pkRoot, [](NiGeometry& kGeometry) {
    // The skin instance itself stays; only its partition is dropped. PrepareCharacterModel builds
    // new partitions afterwards.
    if (NiSkinInstance* pkSkin = kGeometry.GetSkinInstance()) pkSkin->SetSkinPartition(nullptr);
  });
}

void SetMaterialsDirtyInSubtree(NiAVObject* pkRoot, bool bDirty) {
  ForEachGeometryPost(pkRoot, [&](NiGeometry& kGeometry) { kGeometry.MarkMaterialsDirty(bDirty); });
}

void SetGeometryMarkersInSubtree(NiAVObject* pkRoot, uint8_t ucMarkerA, uint8_t ucMarkerB) {
  ForEachGeometryPost(pkRoot, [&](NiGeometry& kGeometry) {
    kGeometry.SetMarkerA(ucMarkerA);
    kGeometry.SetMarkerB(ucMarkerB);
  });
}

void PrepareGeometryDataInSubtree(NiAVObject* pkRoot, bool bStartControllers) {
  PreOrder(pkRoot, [&](NiAVObject* pkObject) {
    // This skips just the culled object; its children are still walked and prepared unless they
    // are culled themselves.
    if (pkObject->GetAppCulled()) return;
    if (bStartControllers) {
      // The start time is the lowest finite float, which lies before any time the scene can run
      // at.
      ForEachController(*pkObject, [](NiTimeController& kController) { kController.Start(-3.4028235e38f); });
    }
    auto* pkGeometry = NiDynamicCast<NiGeometry>(pkObject);
    NiGeometryData* pkData = pkGeometry ? pkGeometry->GetModelData() : nullptr;
    if (!pkData) return;
    NiRenderer* pkRenderer = NiRenderer::GetRenderer();
    // Without a renderer the flags are 0, so no hardware skinning is assumed and the data is
    // marked volatile.
    const uint32_t uiFlags = pkRenderer ? pkRenderer->GetFlags() : 0;
    pkData->SetConsistency(IsVolatileGeometry(*pkGeometry, uiFlags) ? NiGeometryData::VOLATILE
                                                                     : NiGeometryData::STATIC);
    pkData->SetCompressFlags(PREPARED_COMPRESS_FLAGS);
    pkData->SetKeepFlags(PREPARED_KEEP_FLAGS);
  });
}

void CompactChildArraysInSubtree(NiNode* pkNode) {
  if (!pkNode) return;
  // Compacting comes before the loop because it can shrink the array, and the loop then runs over
  // the new count.
  pkNode->CompactChildArray();
  for (uint32_t i = 0; i < pkNode->GetArrayCount(); ++i)
    if (auto* pkChild = NiDynamicCast<NiNode>(pkNode->GetAt(i))) CompactChildArraysInSubtree(pkChild);
}

// Prepares a freshly loaded model for use. The skin partitions are gone afterwards, so a skinned
// model that needs them has to go through PrepareCharacterModel. False is returned only for a null
// root.
bool OptimizeLoadedModel(NiAVObject* pkRoot, bool bFlag) {
  if (!pkRoot) return false;
  if (auto* pkNode = NiDynamicCast<NiNode>(pkRoot)) CompactChildArraysInSubtree(pkNode);
  ReleaseSkinPartitionsInSubtree(pkRoot);
  NiSceneOptimizer::OptimizeSubtreeControllers(pkRoot, true, true, bFlag, true);
  NiSceneOptimizer::GroupNodesByTransform(pkRoot);
  UpdateGeometryFlagsRecursive(pkRoot, false);
  return true;
}

bool PrepareCharacterModel(NiAVObject* pkRoot, bool bFlag) {
  if (!OptimizeLoadedModel(pkRoot, bFlag)) return false;
  // Partitions can only be made now, as the optimization step before would have thrown them away.
  NiSceneOptimizer::MakeSkinPartitions(pkRoot, true, true, kCharacterBonesPerPartition, true);
  // The weight step takes a node, so a root that is a single geometry goes without it.
  if (auto* pkNode = NiDynamicCast<NiNode>(pkRoot)) NiSceneOptimizer::UnifySharedVertexSkinWeights(pkNode);
  return true;
}

std::vector<NiAVObject*> FindAllByName(NiAVObject* pkRoot, const char* pcName) {
  std::vector<NiAVObject*> kFound;
  PreOrder(pkRoot, [&](NiAVObject* pkObject) {
    // Matches come in walk order, parents before children. A null pcName matches objects whose
    // name is null too. The pointers hold no references and are good only while the tree keeps the
    // objects.
    if (NameEqualsIgnoreCase(pkObject->GetName(), pcName)) kFound.push_back(pkObject);
  });
  return kFound;
}

std::vector<NiCamera*> FindAllCameras(NiAVObject* pkRoot) {
  std::vector<NiCamera*> kFound;
  PreOrder(pkRoot, [&](NiAVObject* pkObject) {
    if (auto* pkCamera = NiDynamicCast<NiCamera>(pkObject)) kFound.push_back(pkCamera);
  });
  return kFound;
}

std::vector<NiCamera*> FindCamerasByName(NiAVObject* pkRoot, const char* pcName) {
  std::vector<NiCamera*> kFound;
  PreOrder(pkRoot, [&](NiAVObject* pkObject) {
    auto* pkCamera = NiDynamicCast<NiCamera>(pkObject);
    if (pkCamera && NameEqualsIgnoreCase(pkCamera->GetName(), pcName)) kFound.push_back(pkCamera);
  });
  return kFound;
}

NiAVObject* FindFirstByName(NiAVObject* pkRoot, const char* pcName) {
  NiAVObject* pkFound = nullptr;
  Search(pkRoot, [&](NiAVObject* pkObject) {
    // The first match is the one met first going down: a parent before its children, a lower slot
    // with its whole branch before a higher one.
    if (NameEqualsIgnoreCase(pkObject->GetName(), pcName)) pkFound = pkObject;
    return pkFound != nullptr;
  });
  return pkFound;
}

NiCamera* FindFirstCamera(NiAVObject* pkRoot) {
  NiCamera* pkFound = nullptr;
  Search(pkRoot, [&](NiAVObject* pkObject) {
    // This is overwritten at each visit, but the search stops at the first camera, so what remains
    // is that camera or null.
    pkFound = NiDynamicCast<NiCamera>(pkObject);
    return pkFound != nullptr;
  });
  return pkFound;
}

NiCamera* FindFirstCameraByName(NiAVObject* pkRoot, const char* pcName) {
  NiCamera* pkFound = nullptr;
  Search(pkRoot, [&](NiAVObject* pkObject) {
    auto* pkCamera = NiDynamicCast<NiCamera>(pkObject);
    // An object with the right name that is no camera is passed over, where FindFirstByName would
    // have returned it.
    if (pkCamera && NameEqualsIgnoreCase(pkCamera->GetName(), pcName)) pkFound = pkCamera;
    return pkFound != nullptr;
  });
  return pkFound;
}

NiNode* LoadNifRootNode(NiNIFStream& kStream, const char* pcPath) {
  if (!kStream.Load(pcPath) || kStream.GetObjectCount() == 0) return nullptr;
  // Only the first top-level object is considered, and null results if it is not a node. The
  // pointer carries no reference, so the caller should take one before the stream gives up its
  // objects.
  return NiDynamicCast<NiNode>(kStream.GetObjectAt(0));
}

NiEntityStreaming* FindStreamingFormat(const char* pcFormat) {
  NiStreamingFactory* pkFactory = NiStreamingFactory::Get();
  return pkFactory ? pkFactory->FindStreamingFormat(pcFormat) : nullptr;
}

bool LoadEntityFile(const char* pcFormat, const char* pcFile, NiEntityStreaming*& pkStreaming,
                    NiEntityErrorInterface* pkErrors) {
  // The output is written even on failure: null tells that the format is unknown, while false with
  // a pointer set means the file did not load.
  pkStreaming = FindStreamingFormat(pcFormat);
  if (!pkStreaming) return false;
  // The handler is set before loading so that errors met in the file reach it.
  pkStreaming->SetErrorHandler(pkErrors);
  return pkStreaming->Load(pcFile);
}
