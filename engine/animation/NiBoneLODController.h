#pragma once
// Levels of detail of a skeleton: at level 0 every bone moves and every
// skin has its full bone set; higher levels update fewer bones and switch
// skins to reduced instances weighted to the surviving ancestor bones, or
// hide them. The levels come from "NiBoneLOD#" text tags of the art; the
// conversion builds everything in advance, so a switch only changes flags
// and swaps skin instances.
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/scene/NiTimeController.h"
#include "engine/system/NiPointer.h"

class NiAVObject;
class NiNode;
class NiSkinInstance;
class NiTriBasedGeom;

class NiBoneLODController : public NiTimeController {
  NiDeclareTypeRecord

 public:
  // Levels a tag may name: a higher one is ignored.
  static constexpr int32_t MAX_LOD = 255;
  static constexpr const char* ERROR_TITLE = "Bone LOD Creation Error";

  struct SkinInfo {
    NiTriBasedGeom* m_pkGeometry = nullptr;
    NiPointer<NiSkinInstance> m_spSkinInstance;
  };
  using SkinMap = std::map<NiTriBasedGeom*, std::vector<uint32_t>>;

  NiBoneLODController();
  ~NiBoneLODController() override;

  // One controller per tagged bone root of the scene; false when there is
  // none or the art is broken (reported through the message box).
  static bool CreateBoneLODControllers(NiAVObject* pkScene);
  bool InitializeFromScene(NiNode* pkBoneRoot, const SkinMap& kSkins);
  // -1 (no level: every switched skin hidden) or a level below the count.
  bool SetBoneLOD(int32_t iLOD);
  int32_t GetBoneLOD() const { return m_iLOD; }
  uint32_t GetNumberOfBoneLODs() const { return m_uiNumLODs; }
  void GetSkinData(std::vector<NiTriBasedGeom*>& kGeometries, std::vector<NiSkinInstance*>& kInstances) const;
  void RemoveSkinGeometry(NiTriBasedGeom* pkGeometry);
  void ReplaceSkinGeometry(NiTriBasedGeom* pkOld, NiTriBasedGeom* pkNew);
  bool IsSkinGeometry(NiTriBasedGeom* pkGeometry) const;
  // A level every controller switches to on its next update; -1 for none.
  static void SetOverrideLOD(int32_t iLOD) { ms_iOverrideLOD = iLOD; }

  void Update(float fTime) override;
  bool TargetIsRequiredType() const override;

  NiObject* CreateClone(NiCloneContext& kContext) override;
  void ProcessClone(NiCloneContext& kContext) override;
  void LoadFromStream(NiNIFStream& kStream) override;
  void LinkFromStream(NiNIFStream& kStream) override;
  void PostLink(NiNIFStream& kStream) override;
  bool RegisterForSave(NiNIFStream& kStream) override;
  void SaveToStream(NiNIFStream& kStream) override;
  bool IsEqual(const NiObject* pkOther) const override;
  void AddDebugStrings(NiDebugStringArray& kLines) const override;

 private:
  using BoneList = std::vector<NiNode*>;
  using SkinList = std::vector<SkinInfo>;

  NiSkinInstance* MakeReducedSkin(NiTriBasedGeom* pkGeometry, int32_t iLOD,
                                  const std::map<const NiAVObject*, int32_t>& kValues, const SkinMap& kSkins) const;
  void ClearLists();

  int32_t m_iLOD = -1;
  uint32_t m_uiNumLODs = 0;
  std::vector<std::unique_ptr<BoneList>> m_kBoneLists;
  std::vector<std::unique_ptr<SkinList>> m_kSkinLists;
  std::vector<NiTriBasedGeom*> m_kSkinGeometries;
  // Slot sizes read from a file, until linking resolves them.
  std::vector<uint32_t> m_kLoadedBoneCounts;
  std::vector<uint32_t> m_kLoadedSkinCounts;
  uint32_t m_uiLoadedGeometries = 0;

  static int32_t ms_iOverrideLOD;
};
