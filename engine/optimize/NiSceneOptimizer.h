#pragma once
// The scene-graph optimizer: stateless operations over a loaded subtree that
// cut skinned meshes into hardware partitions, remove seams between
// co-located skinned meshes, and remove, merge and simplify what an
// exporter produced. Every pass that removes or merges objects honours the
// keep map and the artists' keep tags. Recursive passes visit an object,
// then the children of a node in child order, reading the child count again
// after each child.
#include <cstdint>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class NiAVObject;
class NiGeometry;
class NiGeometryData;
class NiInterpController;
class NiNode;
class NiObjectNET;
class NiPoint3;
class NiProperty;
class NiSkinInstance;
class NiTexture;
class NiTransformController;
class NiTriBasedGeom;
class NiTriShape;
class NiAnimationKey;
class NiVisController;

namespace NiSceneOptimizer {

// Objects that must survive: present means kept.
using KeepMap = std::unordered_map<const NiAVObject*, bool>;
using ObjectSet = std::unordered_set<NiAVObject*>;
using PropertySet = std::unordered_set<NiProperty*>;
using TextureSet = std::unordered_set<NiTexture*>;

// ---- Skin partitions and shared-vertex weights ------------------------------

// Every skinned triangle geometry of the subtree (and every skin a bone
// level-of-detail controller names) gets a partition. Bones per partition
// are kept to 4..255, whatever the caller or a tag asks.
void MakeSkinPartitions(NiAVObject* pkObject, bool bPartitionWithoutMaterial, bool bKeepSkinWeights,
                        uint32_t uiBonesPerPartition, bool bForceBoneIndices);
void MakeSkinPartition(NiTriBasedGeom* pkGeometry, NiSkinInstance* pkSkin, bool bPartitionWithoutMaterial,
                       bool bKeepSkinWeights, uint32_t uiBonesPerPartition, bool bForceBoneIndices);
// Co-located vertices of partitioned skins with identical world transforms
// get the weights of the first visited, limited to the bones all share.
// Indices from the partitions that lie outside their arrays are skipped.
void UnifySharedVertexSkinWeights(NiNode* pkRoot);
void CollectPartitionedSkinGeometry(NiAVObject* pkObject, std::vector<NiTriBasedGeom*>& kGeometries);
// Rotation column by column, translation, scale; -1, 0 or 1.
int CompareWorldTransforms(const NiAVObject* pkA, const NiAVObject* pkB);
void UnifySkinWeightsInGroup(NiTriBasedGeom* const* ppkGeometries, uint32_t uiCount);
int ComparePositions(const NiPoint3& kA, const NiPoint3& kB);

// ---- Tags, keep rules and names ----------------------------------------------

// Whether a string extra data of the object holds any of the tags.
bool HasStringExtraDataTag(const NiObjectNET* pkObject, const char* const* ppcTags, uint32_t uiTags);
bool IsKeepTagged(const NiObjectNET* pkObject);
void CollectObjectsToKeep(NiAVObject* pkObject, KeepMap& kMap);
bool IsKept(const KeepMap& kMap, const NiAVObject* pkObject);
bool CanMergeGeometries(const NiGeometry* pkA, const NiGeometry* pkB);
void RemoveOptimizerExtraData(NiAVObject* pkObject, bool bRemoveKeepTags);
void NameUnnamedObjects(NiAVObject* pkObject);
void RemoveNames(NiAVObject* pkObject);

// ---- Node and property passes -------------------------------------------------

void ShareEqualProperties(NiAVObject* pkRoot);
bool CollectBadTexturingProperties(NiAVObject* pkObject, PropertySet& kSet);
void RemovePropertiesInSet(NiAVObject* pkObject, const PropertySet& kSet);
bool CollectNonPowerOfTwoTextures(NiAVObject* pkObject, TextureSet& kSet);
bool IsPowerOfTwoTexture(const NiTexture* pkTexture);
void CollectPropertiesOfType(NiAVObject* pkObject, std::vector<NiProperty*>& kArray, uint32_t uiType);
bool HaveSameProperties(const NiAVObject* pkA, const NiAVObject* pkB);
bool HaveSameLocalTransform(const NiAVObject* pkA, const NiAVObject* pkB);
// False, with the equal property, when the list holds one that compares
// equal.
bool IsUniqueProperty(NiProperty* pkProperty, const std::vector<NiProperty*>& kList, NiProperty*& pkEqual);
void InheritMissingProperties(const NiAVObject* pkSource, NiAVObject* pkTarget);
NiProperty* FindInheritedTexturingProperty(const NiAVObject* pkObject);
NiAVObject* GetRoot(NiAVObject* pkObject);

// Each answers whether the node itself may go (or be collapsed).
bool RemoveChildlessNodes(NiNode* pkNode, const KeepMap& kMap);
bool RemoveMultiMaterialNodes(NiNode* pkNode, const KeepMap& kMap);
bool CollapseSingleChildNodes(NiNode* pkNode, const KeepMap& kMap);
void MergeSiblingNodes(NiNode* pkNode, const KeepMap& kMap);
void RemoveHiddenObjects(NiAVObject* pkObject, const KeepMap& kMap);
void CollectChildlessNodes(NiAVObject* pkObject, std::vector<NiNode*>& kArray, const KeepMap& kMap);
void CollectMultiMaterialNodes(NiAVObject* pkObject, std::vector<NiNode*>& kArray, const KeepMap& kMap);
// Only nodes present in the set are collected.
void CollectSingleChildNodes(NiAVObject* pkObject, std::vector<NiNode*>& kArray, const ObjectSet& kSet);
void RemoveHiddenGeometryInSet(NiAVObject* pkObject, const ObjectSet& kSet);
// The child's transform becomes the parent's followed by its own.
void PushTransformToChild(const NiAVObject* pkParent, NiAVObject* pkChild);
// The scene builder's grouping pass: after an update, siblings with equal
// local transforms are merged as by MergeSiblingNodes, in every node of the
// subtree, honouring the subtree's keep map.
void GroupNodesByTransform(NiAVObject* pkRoot);

// ---- Geometry passes ------------------------------------------------------------

void MergeSiblingTriShapes(NiNode* pkNode, bool bSkipAlphaBlended, const KeepMap& kMap);
NiTriShape* MergeTriShapes(const std::vector<NiTriShape*>& kShapes);
// True when no triangle is left.
bool RemoveDegenerateTriangles(NiTriShape* pkShape);
bool FilterDegenerateTriangles(NiTriShape* pkShape);
bool IsUsableTriangle(uint16_t usI0, uint16_t usI1, uint16_t usI2, const NiPoint3& kP0, const NiPoint3& kP1,
                      const NiPoint3& kP2);
void RemoveEmptyTriShapes(NiNode* pkNode);
// The optional map gives, for each new vertex, its old index.
void WeldVertices(NiTriShape* pkShape, std::vector<uint16_t>* pkNewToOld = nullptr);
void RemoveUnreferencedVertices(NiTriShape* pkShape, std::vector<uint16_t>* pkNewToOld = nullptr);
bool CanDropNormals(NiGeometry* pkGeometry);
void RemoveUnneededNormals(NiAVObject* pkObject);
void RemoveUnreferencedTextureSets(NiAVObject* pkObject);
void CollectGeometriesSharingData(const NiGeometryData* pkData, NiAVObject* pkObject,
                                  std::vector<NiGeometry*>& kArray);
void CollectBoneChildren(NiAVObject* pkObject, ObjectSet& kSet);
void SortChildrenByTexture(NiNode* pkNode, const void*& pvFirstKey, const void*& pvLastKey);

// ---- Animation passes -------------------------------------------------------------

void ReduceAnimationKeys(NiAVObject* pkObject, float fTolerance);
void ReduceTransformKeys(NiTransformController* pkController, float fTolerance);
// Each takes the keys and answers the kept ones in a new array of the same
// kind (null and 0 for none); the first and last key always stay.
// Neighbouring keys of one time never divide by zero: such keys stay.
void ReduceLinearFloatKeys(uint32_t uiCount, const NiAnimationKey* pkKeys, float fTolerance, uint32_t& uiNewCount,
                           NiAnimationKey*& pkNewKeys);
void ReduceBezierFloatKeys(uint32_t uiCount, const NiAnimationKey* pkKeys, float fTolerance, uint32_t& uiNewCount,
                           NiAnimationKey*& pkNewKeys);
void ReduceLinearPositionKeys(uint32_t uiCount, const NiAnimationKey* pkKeys, float fTolerance,
                              uint32_t& uiNewCount, NiAnimationKey*& pkNewKeys);
void ReduceBezierPositionKeys(uint32_t uiCount, const NiAnimationKey* pkKeys, float fTolerance,
                              uint32_t& uiNewCount, NiAnimationKey*& pkNewKeys);
void ReduceLinearRotationKeys(uint32_t uiCount, const NiAnimationKey* pkKeys, float fTolerance,
                              uint32_t& uiNewCount, NiAnimationKey*& pkNewKeys);
void ReduceBezierRotationKeys(uint32_t uiCount, const NiAnimationKey* pkKeys, float fTolerance,
                              uint32_t& uiNewCount, NiAnimationKey*& pkNewKeys);
// Reduces the axis channels of the one Euler key in place.
void ReduceEulerRotationKeys(uint32_t uiCount, NiAnimationKey* pkKeys, float fTolerance);
void RemoveConstantVisControllers(NiAVObject* pkObject);
bool CollectConstantVisControllers(NiAVObject* pkObject, std::vector<NiVisController*>& kArray);
void RemoveStaticLookAtControllers(NiAVObject* pkObject);
bool IsAnimated(const NiAVObject* pkObject, bool bCheckAncestors);
void ApplyControllerTimeRanges(NiAVObject* pkObject);
// The scene builder's controller pass: with each switch, in order, key
// reduction at tolerance 0 (only flat runs and keys exactly on the line go),
// constant visibility controllers, static look-at controllers and
// controller time ranges.
void OptimizeSubtreeControllers(NiAVObject* pkRoot, bool bReduceKeys, bool bRemoveConstantVisibility,
                                bool bRemoveStaticLookAt, bool bApplyTimeRanges);

}  // namespace NiSceneOptimizer
