/*
 * Turns text tags on scene objects into switchable levels of bone detail. CreateBoneLODControllers
 * finds the tagged bone roots, BuildSkinMap and SkinBonesInside gather and check the skins for a
 * root, and InitializeFromScene sorts the bones by level and has MakeReducedSkin build a skin per
 * geometry and level. SetBoneLOD then switches by flags and by swapping skins; level 0 keeps the
 * most bones, -1 turns the set off. The bone and skin lists are indexed by level and must both
 * hold m_uiNumLODs slots. Loading needs LoadFromStream, LinkFromStream and PostLink in that order.
 */
#include "engine/animation/NiBoneLODController.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>

#include "engine/scene/NiCloneContext.h"
#include "engine/scene/NiDebugStringArray.h"
#include "engine/scene/NiGeometryData.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/scene/NiNode.h"
#include "engine/scene/NiSameParts.h"
#include "engine/scene/NiSkinData.h"
#include "engine/scene/NiSkinInstance.h"
#include "engine/scene/NiStringExtraData.h"
#include "engine/scene/NiTriBasedGeom.h"
#include "engine/system/NiDebugOutput.h"
#include "engine/system/NiMakeDebugString.h"
#include "engine/system/NiMessageBox.h"

NiImplementTypeRecord(NiBoneLODController, NiTimeController);

// Shared by all controllers and read in Update; -1 means no override, so each keeps its own level.
int32_t NiBoneLODController::ms_iOverrideLOD = -1;

namespace {

constexpr const char* ROOT_TAG = "NiBoneLOD#BoneRoot#";
constexpr const char* BONE_TAG = "NiBoneLOD#Bone#";
constexpr const char* SKIN_TAG = "NiBoneLOD#Skin#";
// A weight at or below this counts as no influence when SkinBonesInside looks at bones outside the
// root.
constexpr float MIN_WEIGHT = 1e-7f;
constexpr uint32_t MAX_MESSAGE = 1024;

// The index of the object's first string extra data containing the text,
// or -1.
int32_t FindTag(const NiObjectNET* pkObject, const char* pcTag) {
  for (uint16_t i = 0; i < pkObject->GetExtraDataSize(); ++i) {
    auto* pkText = NiDynamicCast<NiStringExtraData>(pkObject->GetExtraDataAt(i));
    const char* pcValue = pkText ? static_cast<const char*>(pkText->GetValue()) : nullptr;
    // The tag may stand anywhere in the text, so callers still have to check the form of what they
    // found.
    if (pcValue && std::strstr(pcValue, pcTag)) return i;
  }
  return -1;
}

// Needs an index from FindTag, since the cast is unchecked. The text belongs to the extra data, so
// read or copy it before RemoveTag.
const char* TagText(const NiObjectNET* pkObject, int32_t iIndex) {
  return static_cast<NiStringExtraData*>(pkObject->GetExtraDataAt(static_cast<uint16_t>(iIndex)))->GetValue();
}

void RemoveTag(NiObjectNET* pkObject, int32_t iIndex) {
  if (!pkObject->RemoveExtraDataAt(static_cast<uint16_t>(iIndex))) {
    NiDebugOutput("Error:  Unsuccessful attempt to remove extra data.\n");
  }
}

// The part after the last '#' is kept even when empty: "NiBoneLOD#Bone#3#" gives "NiBoneLOD",
// "Bone", "3" and "". Callers tell a closed tag by that empty part.
std::vector<std::string> SplitTag(const char* pcText) {
  std::vector<std::string> kParts;
  std::string kPart;
  for (const char* pc = pcText; *pc; ++pc) {
    if (*pc == '#') {
      kParts.push_back(kPart);
      kPart.clear();
    } else {
      kPart += *pc;
    }
  }
  kParts.push_back(kPart);
  return kParts;
}

// A decimal level within [0, MAX_LOD]; false for anything else.
bool ParseLevel(const std::string& kText, int32_t& iLevel) {
  // At most three digits keep atoi from overflowing, and the digit test refuses signs and blanks.
  // "007" passes as 7.
  if (kText.empty() || kText.size() > 3 || !std::all_of(kText.begin(), kText.end(), ::isdigit)) return false;
  iLevel = std::atoi(kText.c_str());
  return iLevel <= NiBoneLODController::MAX_LOD;
}

// Walks up the parent chain, so the root itself counts as inside and a null object as outside.
bool IsAtOrBelow(const NiAVObject* pkObject, const NiAVObject* pkRoot) {
  for (const NiAVObject* pkWalk = pkObject; pkWalk; pkWalk = pkWalk->GetParent()) {
    if (pkWalk == pkRoot) return true;
  }
  return false;
}

// Visits a parent before its children. When fnVisit returns false the children of that object are
// skipped, but its siblings are still visited. Empty child slots arrive as null and end at the
// first test.
template <class Visit>
void VisitTree(NiAVObject* pkObject, Visit fnVisit) {
  if (!pkObject) return;
  if (!fnVisit(pkObject)) return;
  if (auto* pkNode = NiDynamicCast<NiNode>(pkObject)) {
    for (uint32_t i = 0; i < pkNode->GetArrayCount(); ++i) VisitTree(pkNode->GetAt(i), fnVisit);
  }
}

// Appends to the list without clearing it, and includes pkObject itself when it is a geometry.
void CollectGeometries(NiAVObject* pkObject, std::vector<NiTriBasedGeom*>& kGeometries) {
  VisitTree(pkObject, [&](NiAVObject* pkVisit) {
    if (auto* pkGeometry = NiDynamicCast<NiTriBasedGeom>(pkVisit)) kGeometries.push_back(pkGeometry);
    return true;
  });
}

void ReportArtError(const char* pcText) { NiMessageBox(pcText, NiBoneLODController::ERROR_TITLE); }

// The skins the tags of the scene assign to levels, for one bone root.
// Tags of exactly the form "NiBoneLOD#Skin#a#b#" are removed; a level out
// of range is ignored; a reversed pair maps its skins to no level, so they
// are never shown.
NiBoneLODController::SkinMap BuildSkinMap(NiAVObject* pkScene, NiNode* pkRoot) {
  NiBoneLODController::SkinMap kSkins;
  VisitTree(pkScene, [&](NiAVObject* pkObject) {
    const int32_t iTag = FindTag(pkObject, SKIN_TAG);
    if (iTag < 0) return true;
    // A copy, because the tag may be removed below while its text is still needed.
    const std::string kText = TagText(pkObject, iTag);
    const std::vector<std::string> kParts = SplitTag(kText.c_str());
    int32_t iFirst = 0, iLast = 0;
    // The closing '#' is optional here: four parts are enough to give the levels, while removal
    // below asks for the exact form.
    const bool bLevels = kParts.size() >= 4 && kParts[0] == "NiBoneLOD" && kParts[1] == "Skin" &&
                         ParseLevel(kParts[2], iFirst) && ParseLevel(kParts[3], iLast);
    // The four parts plus their four '#': "NiBoneLOD#Skin#0#2#" gives 9 + 4 + 1 + 1 + 4 = 19, the
    // length of the whole text.
    const size_t stExact =
        kParts.size() >= 4 ? kParts[0].size() + kParts[1].size() + kParts[2].size() + kParts[3].size() + 4 : 0;
    if (kParts.size() == 5 && kParts[4].empty() && kText.size() == stExact) RemoveTag(pkObject, iTag);
    if (!bLevels) return true;
    std::vector<NiTriBasedGeom*> kGeometries;
    CollectGeometries(pkObject, kGeometries);
    for (NiTriBasedGeom* pkGeometry : kGeometries) {
      NiSkinInstance* pkSkin = pkGeometry->GetSkinInstance();
      // The first bone alone decides which root a skin belongs to; SkinBonesInside later checks
      // the other bones.
      if (!pkSkin || pkSkin->GetBoneCount() == 0 || !IsAtOrBelow(pkSkin->GetBones()[0], pkRoot)) continue;
      std::vector<uint32_t>& kLevels = kSkins[pkGeometry];
      // Parents are visited first, so a tag further down replaces the levels from above: 0 to 2 on
      // a node and 1 to 1 on a mesh below it leave that mesh with level 1 only.
      kLevels.clear();
      for (int32_t iLevel = iFirst; iLevel <= iLast; ++iLevel) kLevels.push_back(static_cast<uint32_t>(iLevel));
    }
    return true;
  });
  return kSkins;
}

// Every weighted bone of the skins lies at or below the root.
bool SkinBonesInside(const NiBoneLODController::SkinMap& kSkins, NiNode* pkRoot) {
  for (const auto& kEntry : kSkins) {
    const NiSkinInstance* pkSkin = kEntry.first->GetSkinInstance();
    // Record i describes bone i of the skin instance, so both arrays are walked with one index.
    const NiSkinData::BoneRecord* pkRecords = pkSkin->GetSkinData()->GetBoneData();
    for (uint32_t i = 0; i < pkSkin->GetBoneCount(); ++i) {
      const NiAVObject* pkBone = pkSkin->GetBones()[i];
      if (IsAtOrBelow(pkBone, pkRoot)) continue;
      const NiSkinData::BoneRecord& kRecord = pkRecords[i];
      bool bWeighted = false;
      // A record without vertex data counts as weightless.
      for (uint16_t v = 0; kRecord.m_pkBoneVertData && v < kRecord.m_usVerts; ++v) {
        bWeighted = bWeighted || kRecord.m_pkBoneVertData[v].m_fWeight > MIN_WEIGHT;
      }
      // A bone outside the tree is tolerated when it moves nothing; MakeReducedSkin leaves such
      // bones out.
      if (!bWeighted) continue;
      char acText[MAX_MESSAGE];
      std::snprintf(acText, sizeof(acText),
                    "Bone \"%s\" affecting skin \"%s\" is outside of the root bone hierarchy.\n\nFix this problem "
                    "in the art package and export again. No Bone LODs will be \ncreated at this time.",
                    static_cast<const char*>(pkBone->GetName()), static_cast<const char*>(kEntry.first->GetName()));
      ReportArtError(acText);
      return false;
    }
  }
  return true;
}

}  // namespace

NiBoneLODController::NiBoneLODController() = default;

NiBoneLODController::~NiBoneLODController() = default;

bool NiBoneLODController::CreateBoneLODControllers(NiAVObject* pkScene) {
  std::vector<NiNode*> kRoots;
  VisitTree(pkScene, [&](NiAVObject* pkObject) {
    const int32_t iTag = FindTag(pkObject, ROOT_TAG);
    if (iTag < 0) return true;
    // The tag is removed only when it is the whole text; a string that carries more than the tag
    // stays on the object.
    if (std::strcmp(TagText(pkObject, iTag), ROOT_TAG) == 0) RemoveTag(pkObject, iTag);
    if (auto* pkNode = NiDynamicCast<NiNode>(pkObject)) kRoots.push_back(pkNode);
    // Nothing below a tagged object is searched, so a root nested under another root gets no
    // controller of its own.
    return false;
  });
  if (kRoots.empty()) return false;
  for (NiNode* pkRoot : kRoots) {
    const SkinMap kSkins = BuildSkinMap(pkScene, pkRoot);
    if (kSkins.empty()) {
      ReportArtError(
          "No skin geometry has been defined for use with Bone LOD.\n\nFix this problem in the art package and "
          "export again. No Bone\nLODs will be created at this time.");
      return false;
    }
    if (!SkinBonesInside(kSkins, pkRoot)) return false;
    // The smart pointer keeps the controller alive while RemoveController takes it off the root
    // again after a failure.
    NiPointer<NiBoneLODController> spController = new NiBoneLODController;
    spController->SetTarget(pkRoot);
    if (!spController->InitializeFromScene(pkRoot, kSkins)) {
      pkRoot->RemoveController(spController);
      return false;
    }
    // InitializeFromScene leaves m_iLOD at -1, so this call is not refused as a change to the same
    // level. It shows the skins mapped to level 0 and activates the tagged bones.
    spController->SetBoneLOD(0);
  }
  return true;
}

// m_iLOD is left alone, so a caller that empties the lists of a controller in use must reset it
// too, as PostLink does.
void NiBoneLODController::ClearLists() {
  m_kBoneLists.clear();
  m_kSkinLists.clear();
  m_kSkinGeometries.clear();
  m_uiNumLODs = 0;
}

// Builds the lists from scratch: first the tagged levels, then a level for each untagged object,
// then the reduced skins. The skins must still be the source ones here, because MakeReducedSkin
// reads them from the geometries and SetBoneLOD later replaces them. On false the lists may be
// half filled and the controller is to be dropped.
bool NiBoneLODController::InitializeFromScene(NiNode* pkBoneRoot, const SkinMap& kSkins) {
  ClearLists();
  std::map<const NiAVObject*, int32_t> kTags;
  int32_t iMaxLevel = 0;
  VisitTree(pkBoneRoot, [&](NiAVObject* pkObject) {
    // Only nodes are taken, which the cast to NiNode below relies on.
    const int32_t iTag = NiIsKindOf(&NiNode::ms_kTypeRecord, pkObject) ? FindTag(pkObject, BONE_TAG) : -1;
    if (iTag < 0) return true;
    const std::vector<std::string> kParts = SplitTag(TagText(pkObject, iTag));
    int32_t iLevel = 0;
    if (kParts.size() >= 3 && kParts[0] == "NiBoneLOD" && kParts[1] == "Bone" && ParseLevel(kParts[2], iLevel)) {
      kTags[pkObject] = iLevel;
      iMaxLevel = std::max(iMaxLevel, iLevel);
    }
    return true;
  });
  // Levels count from 0, so a highest tag of 2 gives three levels, and a tree without valid tags
  // gives one.
  m_uiNumLODs = static_cast<uint32_t>(iMaxLevel) + 1;
  for (uint32_t i = 0; i < m_uiNumLODs; ++i) m_kBoneLists.push_back(std::make_unique<BoneList>());
  for (const auto& kTag : kTags) {
    // A bone stands once, in the list of the last level it is active at. Tags 0, 2 and 2 give
    // lists of one, none and two bones; SetBoneLOD works out the levels below from that.
    m_kBoneLists[kTag.second]->push_back(static_cast<NiNode*>(const_cast<NiAVObject*>(kTag.first)));
  }
  // An untagged bone lives as long as any bone below it.
  std::map<const NiAVObject*, int32_t> kValues(kTags);
  // Works from the leaves up and returns the highest level found in the subtree. An untagged
  // parent of bones with 1 and 3 gets 3, and an untagged leaf gets 0.
  std::function<int32_t(NiAVObject*)> fnValue = [&](NiAVObject* pkObject) {
    int32_t iValue = 0;
    if (auto* pkNode = NiDynamicCast<NiNode>(pkObject)) {
      for (uint32_t i = 0; i < pkNode->GetArrayCount(); ++i) {
        if (pkNode->GetAt(i)) iValue = std::max(iValue, fnValue(pkNode->GetAt(i)));
      }
    }
    auto kTagged = kTags.find(pkObject);
    // A tagged bone keeps its own level in kValues but still passes the higher one up: tagged 1
    // above a bone of 3, it stays at 1 while its untagged parent gets 3.
    if (kTagged != kTags.end()) return std::max(iValue, kTagged->second);
    kValues[pkObject] = iValue;
    return iValue;
  };
  fnValue(pkBoneRoot);
  // A level without skins keeps a null slot, so that the index still equals the level.
  for (uint32_t i = 0; i < m_uiNumLODs; ++i) m_kSkinLists.push_back(nullptr);
  for (const auto& kEntry : kSkins) {
    for (uint32_t uiLevel : kEntry.second) {
      // Skin tags may name levels above the highest bone level; these have no slot and are
      // dropped.
      if (uiLevel >= m_uiNumLODs) continue;
      NiSkinInstance* pkReduced = MakeReducedSkin(kEntry.first, static_cast<int32_t>(uiLevel), kValues, kSkins);
      if (!pkReduced) return false;
      if (!m_kSkinLists[uiLevel]) m_kSkinLists[uiLevel] = std::make_unique<SkinList>();
      m_kSkinLists[uiLevel]->push_back({kEntry.first, pkReduced});
    }
  }
  // Skins mapped to no level are listed too, since SetBoneLOD hides whatever is in this list.
  for (const auto& kEntry : kSkins) m_kSkinGeometries.push_back(kEntry.first);
  SetBoneLOD(-1);
  return true;
}

// Makes the skin for one level: bones whose value reaches iLOD stay, and the weights of the others
// move to the nearest staying bone above. Returns null, after telling the user, when a dropped
// bone has no such ancestor. The source skin is only read.
NiSkinInstance* NiBoneLODController::MakeReducedSkin(NiTriBasedGeom* pkGeometry, int32_t iLOD,
                                                     const std::map<const NiAVObject*, int32_t>& kValues,
                                                     const SkinMap& kSkins) const {
  const NiSkinInstance* pkSkin = pkGeometry->GetSkinInstance();
  const NiSkinData* pkData = pkSkin->GetSkinData();
  struct Staying {
    NiAVObject* m_pkBone;
    const NiSkinData::BoneRecord* m_pkSource;
    std::vector<NiSkinData::VertexWeight> m_kWeights;
  };
  std::vector<Staying> kStaying;
  // -1 marks an object outside the root's tree, as each object inside has a value of 0 or more.
  auto fnValueOf = [&](const NiAVObject* pkObject) {
    auto kFound = kValues.find(pkObject);
    return kFound == kValues.end() ? -1 : kFound->second;
  };
  // The pointer leads into kStaying and is good only until the next push_back.
  auto fnFind = [&](const NiAVObject* pkBone) -> Staying* {
    for (Staying& kEntry : kStaying) {
      if (kEntry.m_pkBone == pkBone) return &kEntry;
    }
    return nullptr;
  };
  // The record another mapped skin has for the bone, or null.
  auto fnOtherRecord = [&](const NiAVObject* pkBone) -> const NiSkinData::BoneRecord* {
    for (const auto& kEntry : kSkins) {
      const NiSkinInstance* pkOther = kEntry.first->GetSkinInstance();
      for (uint32_t i = 0; i < pkOther->GetBoneCount(); ++i) {
        if (pkOther->GetBones()[i] == pkBone) return &pkOther->GetSkinData()->GetBoneData()[i];
      }
    }
    return nullptr;
  };
  const NiSkinData::BoneRecord* pkRecords = pkData->GetBoneData();
  for (uint32_t i = 0; i < pkSkin->GetBoneCount(); ++i) {
    NiAVObject* pkBone = pkSkin->GetBones()[i];
    if (fnValueOf(pkBone) < iLOD) continue;
    const NiSkinData::BoneRecord& kRecord = pkRecords[i];
    // Starts with a copy of the bone's own weights, so moved weights can be appended without
    // touching the source record.
    kStaying.push_back({pkBone, &kRecord, {kRecord.m_pkBoneVertData, kRecord.m_pkBoneVertData + kRecord.m_usVerts}});
  }
  // A second pass, because a receiver can stand anywhere in the bone array and must already be in
  // kStaying to be found.
  for (uint32_t i = 0; i < pkSkin->GetBoneCount(); ++i) {
    NiAVObject* pkBone = pkSkin->GetBones()[i];
    // Bones outside the root's tree were found to weigh nothing: ignored.
    if (fnValueOf(pkBone) >= iLOD || fnValueOf(pkBone) < 0) continue;
    Staying* pkReceiver = nullptr;
    // At iLOD 2, a bone of level 0 under one of level 1 under one of level 3 skips the middle one
    // and gives its weights to the top one.
    for (NiAVObject* pkUp = pkBone->GetParent(); pkUp && !pkReceiver; pkUp = pkUp->GetParent()) {
      // Leaving the root's tree ends the search; nothing above it can receive weights.
      if (fnValueOf(pkUp) < 0) break;
      if (fnValueOf(pkUp) < iLOD) continue;
      pkReceiver = fnFind(pkUp);
      if (pkReceiver) break;
      // This ancestor stays active but is no bone of this skin. Its skin-to-bone transform and
      // bound are needed for a new record, so they are borrowed from another mapped skin that uses
      // it; if none does, the search goes on upwards.
      if (const NiSkinData::BoneRecord* pkOther = fnOtherRecord(pkUp)) {
        // Added with no weights yet; later dropped bones of the same skin find this entry through
        // fnFind instead of adding it again.
        kStaying.push_back({pkUp, pkOther, {}});
        pkReceiver = &kStaying.back();
      }
    }
    if (!pkReceiver) {
      NiDebugOutput("Error: Bone without valid bone parent found during NiBoneLODController conversion.\n");
      char acText[MAX_MESSAGE];
      std::snprintf(acText, sizeof(acText),
                    "\"%s\" is not active at Bone LOD %d. It must have a bone above it that\nis active at Bone LOD "
                    "%d and that controls at least one vertex in a skin that is\nactive at Bone LOD %d.\n\nFix this "
                    "problem in the art package and export again. No Bone LODs will be\ncreated at this time.",
                    static_cast<const char*>(pkBone->GetName()), iLOD, iLOD, iLOD);
      ReportArtError(acText);
      return nullptr;
    }
    const NiSkinData::BoneRecord& kRecord = pkRecords[i];
    // A vertex may now occur twice in one list, say with 0.6 from the receiver and 0.4 from the
    // dropped bone. SortAndMergeBoneVertexData gets the list in that state once it is copied.
    pkReceiver->m_kWeights.insert(pkReceiver->m_kWeights.end(), kRecord.m_pkBoneVertData,
                                  kRecord.m_pkBoneVertData + kRecord.m_usVerts);
  }
  // The records and their weight arrays are handed to the new NiSkinData and not freed here.
  auto* pkNewRecords = new NiSkinData::BoneRecord[kStaying.size()];
  std::vector<NiAVObject*> kBones;
  for (size_t i = 0; i < kStaying.size(); ++i) {
    NiSkinData::BoneRecord& kRecord = pkNewRecords[i];
    kRecord.m_kSkinToBone = kStaying[i].m_pkSource->m_kSkinToBone;
    kRecord.m_kBound = kStaying[i].m_pkSource->m_kBound;
    // The count has 16 bits, so a longer list is cut at 65535 entries. The allocation and the copy
    // use the cut count too and so stay in step with it.
    kRecord.m_usVerts = static_cast<uint16_t>(std::min<size_t>(kStaying[i].m_kWeights.size(), UINT16_MAX));
    kRecord.m_pkBoneVertData = new NiSkinData::VertexWeight[kRecord.m_usVerts];
    std::copy_n(kStaying[i].m_kWeights.begin(), kRecord.m_usVerts, kRecord.m_pkBoneVertData);
    kRecord.SortAndMergeBoneVertexData();
    // Same order as the records, since bone i and record i belong together.
    kBones.push_back(kStaying[i].m_pkBone);
  }
  NiGeometryData* pkModel = pkGeometry->GetModelData();
  auto* pkNewData = new NiSkinData(static_cast<uint32_t>(kStaying.size()), pkNewRecords, pkData->GetRootParentToSkin(),
                                   pkModel ? pkModel->GetVertices() : nullptr);
  return new NiSkinInstance(pkNewData, pkSkin->GetRootParent(), kBones.data());
}

// Returns false and changes nothing when there are no levels, the level is out of range or it is
// already set. -1 is allowed: it deactivates the listed bones and hides the listed skins.
bool NiBoneLODController::SetBoneLOD(int32_t iLOD) {
  if (m_uiNumLODs == 0 || iLOD == m_iLOD || iLOD < -1 || iLOD >= static_cast<int32_t>(m_uiNumLODs)) return false;
  for (size_t uiLevel = 0; uiLevel < m_kBoneLists.size(); ++uiLevel) {
    if (!m_kBoneLists[uiLevel]) continue;
    // A bone in list n is active at levels 0 to n. With three levels and iLOD 1, lists 1 and 2 are
    // active and list 0 is not.
    const bool bActive = iLOD >= 0 && static_cast<int32_t>(uiLevel) >= iLOD;
    for (NiNode* pkBone : *m_kBoneLists[uiLevel]) {
      const uint16_t usFlags = pkBone->GetFlags();
      pkBone->SetFlags(bActive ? (usFlags | NiAVObject::SELECTIVE_UPDATE_MASK)
                               : (usFlags & ~NiAVObject::SELECTIVE_UPDATE_MASK));
    }
  }
  // Hides the listed skins first and then shows those of the new level. A geometry can belong to
  // several levels, so hiding per old level afterwards could hide one that is needed.
  for (NiTriBasedGeom* pkGeometry : m_kSkinGeometries) {
    pkGeometry->SetFlags((pkGeometry->GetFlags() | NiAVObject::APP_CULLED_MASK) & ~NiAVObject::SELECTIVE_UPDATE_MASK);
  }
  // The range test above keeps the index inside the list, as m_kSkinLists has m_uiNumLODs slots.
  if (iLOD >= 0 && m_kSkinLists[iLOD]) {
    for (const SkinInfo& kInfo : *m_kSkinLists[iLOD]) {
      NiTriBasedGeom* pkGeometry = kInfo.m_pkGeometry;
      pkGeometry->SetFlags((pkGeometry->GetFlags() & ~NiAVObject::APP_CULLED_MASK) | NiAVObject::SELECTIVE_UPDATE_MASK);
      // The geometry gets the skin built for this level, at level 0 as well; the lists keep the
      // skins of the other levels alive meanwhile.
      pkGeometry->SetSkinInstance(kInfo.m_spSkinInstance);
    }
  }
  m_iLOD = iLOD;
  return true;
}

void NiBoneLODController::Update(float) {
  if (ms_iOverrideLOD == -1 || ms_iOverrideLOD == m_iLOD || m_uiNumLODs == 0) return;
  // An override beyond the last level is clamped: 5 with three levels sets level 2. Later updates
  // ask for 2 again, which SetBoneLOD refuses as no change.
  SetBoneLOD(std::min(ms_iOverrideLOD, static_cast<int32_t>(m_uiNumLODs) - 1));
}

bool NiBoneLODController::TargetIsRequiredType() const { return NiIsKindOf(&NiNode::ms_kTypeRecord, m_pkTarget); }

// Fills two lists in step, entry i of one belonging to entry i of the other. A geometry appears
// once for each level it has a skin in.
void NiBoneLODController::GetSkinData(std::vector<NiTriBasedGeom*>& kGeometries,
                                      std::vector<NiSkinInstance*>& kInstances) const {
  kGeometries.clear();
  kInstances.clear();
  for (const auto& pkList : m_kSkinLists) {
    for (const SkinInfo& kInfo : pkList ? *pkList : SkinList()) {
      kGeometries.push_back(kInfo.m_pkGeometry);
      kInstances.push_back(kInfo.m_spSkinInstance);
    }
  }
}

void NiBoneLODController::RemoveSkinGeometry(NiTriBasedGeom* pkGeometry) {
  for (auto& pkList : m_kSkinLists) {
    if (!pkList) continue;
    pkList->erase(std::remove_if(pkList->begin(), pkList->end(),
                                 [pkGeometry](const SkinInfo& kInfo) { return kInfo.m_pkGeometry == pkGeometry; }),
                  pkList->end());
    // An emptied list becomes a null slot rather than being erased, which would shift the higher
    // levels to wrong indices.
    if (pkList->empty()) pkList.reset();
  }
  auto kFound = std::find(m_kSkinGeometries.begin(), m_kSkinGeometries.end(), pkGeometry);
  // The last entry takes the place of the removed one, which is fine because the order of this
  // list carries no meaning. An unknown geometry changes nothing.
  if (kFound == m_kSkinGeometries.end()) return;
  *kFound = m_kSkinGeometries.back();
  m_kSkinGeometries.pop_back();
}

void NiBoneLODController::ReplaceSkinGeometry(NiTriBasedGeom* pkOld, NiTriBasedGeom* pkNew) {
  for (auto& pkList : m_kSkinLists) {
    for (SkinInfo& kInfo : pkList ? *pkList : SkinList()) {
      if (kInfo.m_pkGeometry == pkOld) kInfo.m_pkGeometry = pkNew;
    }
  }
  std::replace(m_kSkinGeometries.begin(), m_kSkinGeometries.end(), pkOld, pkNew);
}

// Also true for a skin mapped to no level, as m_kSkinGeometries holds those too.
bool NiBoneLODController::IsSkinGeometry(NiTriBasedGeom* pkGeometry) const {
  return std::find(m_kSkinGeometries.begin(), m_kSkinGeometries.end(), pkGeometry) != m_kSkinGeometries.end();
}

// ---- Stream and clones ------------------------------------------------------

void NiBoneLODController::LoadFromStream(NiNIFStream& kStream) {
  // The link IDs can only be resolved once linking starts, so this step keeps just the counts that
  // LinkFromStream needs to take the IDs in the same order.
  NiTimeController::LoadFromStream(kStream);
  kStream.ReadValue(m_iLOD);
  kStream.ReadValue(m_uiNumLODs);
  uint32_t uiSlots = 0;
  kStream.ReadValue(uiSlots);
  // The count comes from the file, so it is checked before memory is taken for it; a failed check
  // ends the load.
  if (!kStream.CheckArraySize(uiSlots, 4)) return;
  m_kLoadedBoneCounts.assign(uiSlots, 0);
  for (uint32_t& uiCount : m_kLoadedBoneCounts) {
    kStream.ReadValue(uiCount);
    if (!kStream.CheckArraySize(uiCount, 4)) return;
    for (uint32_t i = 0; i < uiCount; ++i) kStream.ReadLinkID();
  }
  kStream.ReadValue(uiSlots);
  if (!kStream.CheckArraySize(uiSlots, 4)) return;
  m_kLoadedSkinCounts.assign(uiSlots, 0);
  for (uint32_t& uiCount : m_kLoadedSkinCounts) {
    kStream.ReadValue(uiCount);
    // A skin entry is a pair of links, geometry and skin instance, hence 8 here against 4 for a
    // bone and twice the count in the loop.
    if (!kStream.CheckArraySize(uiCount, 8)) return;
    for (uint32_t i = 0; i < 2 * uiCount; ++i) kStream.ReadLinkID();
  }
  kStream.ReadValue(m_uiLoadedGeometries);
  if (!kStream.CheckArraySize(m_uiLoadedGeometries, 4)) return;
  for (uint32_t i = 0; i < m_uiLoadedGeometries; ++i) kStream.ReadLinkID();
}

// Takes the IDs in exactly the order LoadFromStream read them: bones by level, skin pairs by
// level, then geometries. One call more or less would shift every later link.
void NiBoneLODController::LinkFromStream(NiNIFStream& kStream) {
  NiTimeController::LinkFromStream(kStream);
  m_kBoneLists.clear();
  for (uint32_t uiCount : m_kLoadedBoneCounts) {
    m_kBoneLists.push_back(std::make_unique<BoneList>());
    for (uint32_t i = 0; i < uiCount; ++i) {
      // An ID that gives no node is still used up, but adds nothing to the list.
      if (NiNode* pkBone = kStream.ResolveLinkIDAs<NiNode>()) m_kBoneLists.back()->push_back(pkBone);
    }
  }
  m_kSkinLists.clear();
  for (uint32_t uiCount : m_kLoadedSkinCounts) {
    // A level without skins becomes an empty list here, not a null slot; the other methods treat
    // both alike.
    m_kSkinLists.push_back(std::make_unique<SkinList>());
    for (uint32_t i = 0; i < uiCount; ++i) {
      SkinInfo kInfo;
      kInfo.m_pkGeometry = kStream.ResolveLinkIDAs<NiTriBasedGeom>();
      kInfo.m_spSkinInstance = kStream.ResolveLinkIDAs<NiSkinInstance>();
      // Both links are taken before the test, so a half-resolved pair is dropped without upsetting
      // the order.
      if (kInfo.m_pkGeometry && kInfo.m_spSkinInstance) m_kSkinLists.back()->push_back(kInfo);
    }
  }
  m_kSkinGeometries.clear();
  for (uint32_t i = 0; i < m_uiLoadedGeometries; ++i) {
    if (NiTriBasedGeom* pkGeometry = kStream.ResolveLinkIDAs<NiTriBasedGeom>()) m_kSkinGeometries.push_back(pkGeometry);
  }
  // The counts serve only between loading and linking.
  m_kLoadedBoneCounts.clear();
  m_kLoadedSkinCounts.clear();
  m_uiLoadedGeometries = 0;
}

// The stored level is applied again; the lists must fit the level count.
void NiBoneLODController::PostLink(NiNIFStream& kStream) {
  NiTimeController::PostLink(kStream);
  // SetBoneLOD uses a level below m_uiNumLODs as an index without looking at the list size, so
  // lists of another size must not get through.
  if (m_kBoneLists.size() != m_uiNumLODs || m_kSkinLists.size() != m_uiNumLODs) {
    kStream.SetDamaged("Bone level lists do not fit the level count.");
    ClearLists();
    m_iLOD = -1;
    return;
  }
  const int32_t iStored = m_iLOD;
  // Without this reset SetBoneLOD would see the level as already set and do nothing. A stored
  // level out of range is refused there, which leaves -1.
  m_iLOD = -1;
  SetBoneLOD(iStored);
}

bool NiBoneLODController::RegisterForSave(NiNIFStream& kStream) {
  if (!NiTimeController::RegisterForSave(kStream)) return false;
  for (const auto& pkList : m_kSkinLists) {
    // Skins of levels not shown hang on no geometry, so they are registered from here before
    // SaveToStream writes links to them.
    for (const SkinInfo& kInfo : pkList ? *pkList : SkinList()) kInfo.m_spSkinInstance->RegisterForSave(kStream);
  }
  return true;
}

// Writes in the order LoadFromStream reads. A null slot is written as a count of 0, so the number
// of slots survives.
void NiBoneLODController::SaveToStream(NiNIFStream& kStream) {
  NiTimeController::SaveToStream(kStream);
  kStream.WriteValue(m_iLOD);
  kStream.WriteValue(m_uiNumLODs);
  kStream.WriteValue(static_cast<uint32_t>(m_kBoneLists.size()));
  for (const auto& pkList : m_kBoneLists) {
    kStream.WriteValue(static_cast<uint32_t>(pkList ? pkList->size() : 0));
    for (NiNode* pkBone : pkList ? *pkList : BoneList()) kStream.SaveLinkID(pkBone);
  }
  kStream.WriteValue(static_cast<uint32_t>(m_kSkinLists.size()));
  for (const auto& pkList : m_kSkinLists) {
    kStream.WriteValue(static_cast<uint32_t>(pkList ? pkList->size() : 0));
    for (const SkinInfo& kInfo : pkList ? *pkList : SkinList()) {
      kStream.SaveLinkID(kInfo.m_pkGeometry);
      kStream.SaveLinkID(kInfo.m_spSkinInstance);
    }
  }
  kStream.WriteValue(static_cast<uint32_t>(m_kSkinGeometries.size()));
  for (NiTriBasedGeom* pkGeometry : m_kSkinGeometries) kStream.SaveLinkID(pkGeometry);
}

// Copies only the numbers; the lists point at other scene objects and are filled in ProcessClone,
// which looks up the clones of those objects.
NiObject* NiBoneLODController::CreateClone(NiCloneContext& kContext) {
  auto* pkClone = new NiBoneLODController;
  CopyMembers(pkClone, kContext);
  pkClone->m_iLOD = m_iLOD;
  pkClone->m_uiNumLODs = m_uiNumLODs;
  return pkClone;
}

void NiBoneLODController::ProcessClone(NiCloneContext& kContext) {
  NiTimeController::ProcessClone(kContext);
  auto* pkCopy = static_cast<NiBoneLODController*>(kContext.GetClone(this));
  if (!pkCopy) return;
  auto fnCloneOf = [&kContext](auto* pkObject) {
    NiObject* pkClone = kContext.GetClone(pkObject);
    // An object that was not cloned along is shared: the copy then points at the same bone or
    // geometry as this controller.
    return pkClone ? static_cast<decltype(pkObject)>(pkClone) : pkObject;
  };
  pkCopy->ClearLists();
  // ClearLists has just set the count to 0, so it must be set again after that call.
  pkCopy->m_uiNumLODs = m_uiNumLODs;
  for (const auto& pkList : m_kBoneLists) {
    // Null slots are copied as null, which keeps index and level together.
    pkCopy->m_kBoneLists.push_back(pkList ? std::make_unique<BoneList>() : nullptr);
    for (NiNode* pkBone : pkList ? *pkList : BoneList()) pkCopy->m_kBoneLists.back()->push_back(fnCloneOf(pkBone));
  }
  for (const auto& pkList : m_kSkinLists) {
    pkCopy->m_kSkinLists.push_back(pkList ? std::make_unique<SkinList>() : nullptr);
    for (const SkinInfo& kInfo : pkList ? *pkList : SkinList()) {
      // Uses Clone, not the lookup alone, because a skin of a level not shown is reached through
      // no geometry.
      auto* pkSkin = static_cast<NiSkinInstance*>(kInfo.m_spSkinInstance->Clone(kContext));
      pkCopy->m_kSkinLists.back()->push_back({fnCloneOf(kInfo.m_pkGeometry), pkSkin});
    }
  }
  for (NiTriBasedGeom* pkGeometry : m_kSkinGeometries) pkCopy->m_kSkinGeometries.push_back(fnCloneOf(pkGeometry));
}

// Compares the levels and list sizes but not the entries, which point at different objects in two
// separate scenes.
bool NiBoneLODController::IsEqual(const NiObject* pkOther) const {
  if (!NiTimeController::IsEqual(pkOther)) return false;
  const auto* pkLOD = static_cast<const NiBoneLODController*>(pkOther);
  if (m_iLOD != pkLOD->m_iLOD || m_uiNumLODs != pkLOD->m_uiNumLODs ||
      m_kBoneLists.size() != pkLOD->m_kBoneLists.size() || m_kSkinLists.size() != pkLOD->m_kSkinLists.size() ||
      m_kSkinGeometries.size() != pkLOD->m_kSkinGeometries.size()) {
    return false;
  }
  for (size_t i = 0; i < m_kBoneLists.size(); ++i) {
    // Null and empty lists count as equal, so a null slot that loads back as an empty list makes
    // no difference.
    const size_t stA = m_kBoneLists[i] ? m_kBoneLists[i]->size() : 0;
    const size_t stB = pkLOD->m_kBoneLists[i] ? pkLOD->m_kBoneLists[i]->size() : 0;
    if (stA != stB) return false;
  }
  for (size_t i = 0; i < m_kSkinLists.size(); ++i) {
    const size_t stA = m_kSkinLists[i] ? m_kSkinLists[i]->size() : 0;
    const size_t stB = pkLOD->m_kSkinLists[i] ? pkLOD->m_kSkinLists[i]->size() : 0;
    if (stA != stB) return false;
  }
  return true;
}

void NiBoneLODController::AddDebugStrings(NiDebugStringArray& kLines) const {
  kLines.Add(NiMakeDebugHeaderString(ms_kTypeRecord.GetName()));
  kLines.Add(NiMakeDebugString("m_iLOD", m_iLOD));
  kLines.Add(NiMakeDebugString("m_uiNumLODs", m_uiNumLODs));
}
