#pragma once
// Operations over the subtree of a loaded model: each walks every object
// below a root (pre-order, post-order, or a search that may stop) and
// changes one thing. Null roots do nothing. The world loader, the actors,
// housing and the model windows prepare loaded scene graphs with them.
#include <cstdint>
#include <vector>

#include "client/world/render/QdSubtreeWalks.h"

class NiAlphaProperty;
class NiAVObject;
class NiCamera;
class NiEntityErrorInterface;
class NiEntityStreaming;
class NiNIFStream;
class NiNode;
class NiRenderer;

// Sets or clears the hidden flag of every particle system.
void SetParticleSystemsHidden(NiAVObject* pkRoot, bool bHidden);
bool ContainsParticleSystem(NiAVObject* pkRoot);
// Moves every object of that name that has a parent under the new parent
// (appended); the walk goes on into moved objects. The number moved.
uint32_t ReparentObjectsByName(NiAVObject* pkRoot, const char* pcName, NiNode* pkNewParent);
// Detaches that very alpha property wherever it is attached.
void RemoveAlphaPropertyInSubtree(NiAVObject* pkRoot, NiAlphaProperty* pkAlpha);
// Billboards and particle systems get a fog property of their own with fog
// off.
void ResetFogOnBillboardsAndParticles(NiAVObject* pkRoot);
void SetAlphaBlendingInSubtree(NiAVObject* pkRoot, bool bBlend);
void SetFogInSubtree(NiAVObject* pkRoot, bool bFog);
void SetZBufferInSubtree(NiAVObject* pkRoot, bool bTest, bool bWrite);
void ConvertAlphaInSubtree(NiAVObject* pkRoot);
// Scenery runs in step with the server: every time controller of the
// subtree and of its properties whose key range begins at or after 0 and
// is not empty takes the phase ((ms + begin) mod length) of the server's
// milliseconds, in whole milliseconds, so the phase stays small.
void SyncControllersToServerTime(NiAVObject* pkRoot, uint64_t ulServerMs);
// Every time controller of the subtree's objects takes the phase -x: a
// controller whose phase is -x runs x seconds behind the clock.
void SetControllerPhaseInSubtree(NiAVObject* pkRoot, float fTime);
// Switches the emitter controllers of the particle systems off or on.
void StopParticleEmitters(NiAVObject* pkRoot, bool bStop);
void PrecacheSubtreeGeometry(NiRenderer* pkRenderer, NiAVObject* pkRoot, int32_t iOptionA, int32_t iOptionB);
void ReleaseSkinPartitionsInSubtree(NiAVObject* pkRoot);
void SetMaterialsDirtyInSubtree(NiAVObject* pkRoot, bool bDirty);
void SetGeometryMarkersInSubtree(NiAVObject* pkRoot, uint8_t ucMarkerA, uint8_t ucMarkerB);
// Starts the controllers of visible objects (when asked) and tells the
// renderer how each visible geometry's data may change: volatile for
// particles, morphing and meshes the hardware cannot skin, static else.
void PrepareGeometryDataInSubtree(NiAVObject* pkRoot, bool bStartControllers);

void CompactChildArraysInSubtree(NiNode* pkNode);
// Compacts the child arrays, drops the skin partitions, runs the
// optimizer's controller pass (the flag picks the static look-at removal)
// and grouping pass, and has every geometry choose its shader again. False
// for a null root.
bool OptimizeLoadedModel(NiAVObject* pkRoot, bool bFlag);
// A character's model after it was loaded or changed: the preparation
// above, then skin partitions of at most kCharacterBonesPerPartition bones
// (a geometry's NiBonesPerPartition tag wins) and one set of weights for
// the co-located vertices of its skins, so that its meshes show no seams.
constexpr uint32_t kCharacterBonesPerPartition = 30;
bool PrepareCharacterModel(NiAVObject* pkRoot, bool bFlag);

// Names compare without case; lists hold plain pointers in visit order.
std::vector<NiAVObject*> FindAllByName(NiAVObject* pkRoot, const char* pcName);
std::vector<NiCamera*> FindAllCameras(NiAVObject* pkRoot);
std::vector<NiCamera*> FindCamerasByName(NiAVObject* pkRoot, const char* pcName);
NiAVObject* FindFirstByName(NiAVObject* pkRoot, const char* pcName);
NiCamera* FindFirstCamera(NiAVObject* pkRoot);
NiCamera* FindFirstCameraByName(NiAVObject* pkRoot, const char* pcName);

// The file's first top-level object when it is a node; null otherwise.
NiNode* LoadNifRootNode(NiNIFStream& kStream, const char* pcPath);
// The streaming object registered under the format name, or null.
NiEntityStreaming* FindStreamingFormat(const char* pcFormat);
// Loads the entity file with the format's streaming object (handed back
// through the out argument), reporting into the receiver.
bool LoadEntityFile(const char* pcFormat, const char* pcFile, NiEntityStreaming*& pkStreaming,
                    NiEntityErrorInterface* pkErrors);
