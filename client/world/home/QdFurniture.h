#pragma once
// One piece of house furniture: the wall and floor tiles, the door and every
// placed piece. A piece is made from an item whose definition says it is
// furniture and of which type; the item's resource row names the XML file,
// which names the mesh and the textures that replace the mesh's own. The
// piece keeps where it stands (surface normal, turn, the piece a decoration
// stands on and the attach point) for the walls and the interior.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "client/world/objects/QdIWorldObject.h"
#include "engine/physics/NiPhysXKinematicSrc.h"
#include "engine/physics/NiPhysXScene.h"
#include "engine/system/NiColor.h"
#include "engine/scene/NiSourceTexture.h"

class CItemDef;
class NxActor;
class TiXmlElement;

class QdFurniture : public QdIWorldObject {
  NiDeclareTypeRecord

      public :
      // Types (item ability 5040).
      static constexpr int32_t TYPE_FLOOR = 1;
  static constexpr int32_t TYPE_DECO = 2;
  static constexpr int32_t TYPE_WALL_TILE = 3;
  static constexpr int32_t TYPE_WALL = 4;
  static constexpr int32_t TYPE_FLOOR_TILE = 5;
  static constexpr int32_t TYPE_LAST = 10;
  static constexpr uint16_t kAbilType = 5040;

  // One texture of the mesh replaced by a file (names in lower case).
  struct TexturePair {
    std::string kSource;
    std::string kFile;
    NiPointer<NiSourceTexture> spTexture;
  };
  using TextureList = std::vector<TexturePair>;
  // Puts the replacements on the mesh; false when that failed. The item
  // models own the replacement itself; unset, nothing is replaced.
  using TextureApplier = std::function<bool(NiAVObject& kScene, const TextureList& kList)>;
  static void SetTextureApplier(TextureApplier fnApply);

  // A complete piece of the item, or null (logged).
  static QdFurniture* GetFurnitureFromDef(int32_t iItemNo);
  // The piece a picked scene node belongs to: tiles are looked through, a
  // house part (a definition with an equip position) ends the search.
  static QdFurniture* FromSceneNode(NiAVObject* pkNode);
  // Keeps the object's alpha.
  static void SetObjectColor(NiAVObject* pkObject, const NiColor& kColor);
  // The one way a piece goes: physics first.
  static void DeleteWorldObject(QdIWorldObject* pkObject);

  QdFurniture() = default;
  ~QdFurniture() override;

  // The argument is the item definition.
  bool ParseXml(const TiXmlNode* pkNode, void* pvArgument = nullptr, bool bUtf8 = false) override;
  bool LoadMesh();
  // Puts this piece's texture replacements on a scene (its own mesh, or a
  // surface tile cloned from the same model).
  bool ApplyTexturesTo(NiAVObject& kScene) const;

  // A copy keeps the piece's kind and placement state; parent, attach
  // point and physics stay with the original.
  NiObject* CreateClone(NiCloneContext& kContext) override;
  void CopyMembers(QdFurniture* pkDest, NiCloneContext& kContext);

  bool Update(float fAccumTime, float fFrameTime) override;
  void Draw(NiRenderer*, NiCullingProcess*) override {}
  bool ProcessAction(QdAction*) override { return true; }
  NiAVObject* GetNIFRoot() const override { return const_cast<QdFurniture*>(this); }
  // The mesh file's physics props stand at the piece, their bodies moved by
  // the piece's nodes, in the group after the one given.
  void InitPhysX(void* pvPhysXScene, int32_t iGroup) override;
  void ReleasePhysX() override;
  NxActor* GetPhysXActor() const { return m_pkPhysXActor; }

  int32_t GetFurnitureType() const { return m_iFurnitureType; }
  void SetFurnitureType(int32_t iType) { m_iFurnitureType = iType; }
  const CItemDef* GetItemDef() const { return m_pkItemDef; }
  int32_t GetItemNo() const;
  const std::string& GetMeshPath() const { return m_kMeshPath; }
  const std::string& GetXmlPath() const { return m_kXmlPath; }
  void SetXmlPath(const std::string& kPath) { m_kXmlPath = kPath; }
  const TextureList& GetTextureList() const { return m_kTextureList; }
  NiNode* GetMeshRoot() const { return m_spNifRoot; }

  int32_t GetRotate() const { return m_iRotate; }
  float GetRotateAngle() const { return m_fRotateAngle; }
  // Only floor pieces and decorations turn.
  void SetRotate(int32_t iQuarterTurns);
  // The scene turns at the next SetRotate or wall move.
  void IncRotate(float fRadians) { m_fRotateAngle += fRadians; }
  const NiPoint3& GetNormal() const { return m_kNormal; }
  void SetNormal(const NiPoint3& kNormal) { m_kNormal = kNormal; }
  QdIWorldObject* GetParentFurniture() const { return m_pkParentFurniture; }
  void SetParentFurniture(QdIWorldObject* pkParent) { m_pkParentFurniture = pkParent; }
  int32_t GetAttachIndex() const { return m_iAttachIndex; }
  void SetAttachIndex(int32_t iIndex) { m_iAttachIndex = iIndex; }
  // Sets the local transform that gives this world transform.
  void SetWorldTransform(const NiTransform& kWorld);

 private:
  void ReadTexture(const TiXmlElement& kElement);
  void LinkPropBodies(NiPhysXScene& kProp, NiPhysXScene& kScene, int32_t iGroup);

  const CItemDef* m_pkItemDef = nullptr;
  int32_t m_iFurnitureType = 0;
  NiPoint3 m_kNormal = NiPoint3(0.0f, 0.0f, 1.0f);
  float m_fRotateAngle = 0.0f;
  int32_t m_iRotate = 0;
  std::string m_kMeshPath;
  TextureList m_kTextureList;
  NiPointer<NiNode> m_spNifRoot;
  std::string m_kXmlPath;
  QdIWorldObject* m_pkParentFurniture = nullptr;
  int32_t m_iAttachIndex = 1;
  NiPhysXScene* m_pkPhysXScene = nullptr;
  NxActor* m_pkPhysXActor = nullptr;
  std::vector<NiPointer<NiPhysXScene>> m_kPhysXProps;
  std::vector<NiPointer<NiPhysXKinematicSrc>> m_kPhysXLinks;
};
