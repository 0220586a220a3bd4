/*
 * Builds a piece of house furniture from an item number and turns and places it in the scene.
 * GetFurnitureFromDef goes from the item definition to its resource row and on to the XML file;
 * ParseXml reads the mesh path and texture pairs, and LoadMesh then loads the mesh, hangs it under
 * the piece and puts the replacements on it. A failure at one of these steps gives null. One
 * applier, shared by all pieces, does the replacing, so pieces made before it is set keep their
 * mesh's own textures. Removal goes through DeleteWorldObject, so that physics is released first.
 */
#include "client/world/home/QdFurniture.h"

#include <strings.h>
#include <tinyxml.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "base/memory/TSingleton.h"
#include "base/text/TextConvert.h"
#include "base/text/ToLower.h"
#include "base/util/NeutralRegistry.h"
#include "client/world/home/HomeItems.h"
#include "client/script/ScriptBorrowRegistry.h"
#include "client/world/objects/ClientServices.h"
#include "client/world/objects/SceneWalk.h"
#include "client/world/render/QdNifMan.h"
#include "engine/scene/NiGeometry.h"
#include "engine/scene/NiGeometryData.h"
#include "engine/system/NiLogger.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/items/CItemDef.h"
#include "rules/tables/CTableDataManager.h"

NiImplementTypeRecord(QdFurniture, QdIWorldObject);

namespace {

constexpr const char* kParseFunction = "QdFurniture::ParseXml";
constexpr int32_t kResourceTable = 28;
constexpr float kQuarterTurn = 1.5707964f;

// The function-local static is built at first use, so SetTextureApplier can be called during the
// static initialisation of another source file without meeting an unbuilt object.
QdFurniture::TextureApplier& Applier() {
  static QdFurniture::TextureApplier fnApply;
  return fnApply;
}

// Attribute names match over the keyword's length, in any case.
bool NameIs(const char* pcName, const char* pcKeyword) { return strncasecmp(pcName, pcKeyword, strlen(pcKeyword)) == 0; }

std::string Lower(std::string kText) {
  ToLower(kText);
  return kText;
}

// An unknown resource number gives an empty string, the same as a row without a path;
// GetFurnitureFromDef looks the row up first to tell the two apart in the log.
std::string ResourceXmlPath(int32_t iResNo) {
  const auto& kRows = Kt::TSingleton<CTableDataManager>::Instance().Table<kResourceTable>();
  const auto kFound = kRows.find(tagTBL_KEY<int>(iResNo));
  return kFound != kRows.end() ? MB(kFound->second.xmlPath) : std::string();
}

// Diagnostics of a piece's model: the box of its vertices (in model space)
// tells a model made off its origin or below the floor.
void CheckMeshBounds(NiAVObject* pkScene, const char* pcId) {
  bool bAny = false;
  NiPoint3 kMin;
  NiPoint3 kMax;
  ForEachGeometry(pkScene, [&](NiGeometry& kGeometry) {
    const NiGeometryData* pkData = kGeometry.GetModelData();
    const NiPoint3* pkVertices = pkData != nullptr ? pkData->GetVertices() : nullptr;
    if (pkVertices == nullptr) return;
    for (uint16_t i = 0; i < pkData->GetVertexCount(); ++i) {
      const NiPoint3& kPoint = pkVertices[i];
      // The first vertex sets both corners. Starting from a zero box would stretch a model lying
      // wholly between x 10 and 20 back to x 0 and hide the offset looked for here.
      if (!bAny) kMin = kMax = kPoint;
      bAny = true;
      kMin = NiPoint3(std::min(kMin.x, kPoint.x), std::min(kMin.y, kPoint.y), std::min(kMin.z, kPoint.z));
      kMax = NiPoint3(std::max(kMax.x, kPoint.x), std::max(kMax.y, kPoint.y), std::max(kMax.z, kPoint.z));
    }
  });
  const NiPoint3 kZero(0.0f, 0.0f, 0.0f);
  // A model without vertices, or a box with one corner exactly at the origin such as (0,0,0) to
  // (100,100,50), passes without a message.
  if (!bAny || kMin == kZero || kMax == kZero) return;
  const auto Log = [&](const char* pcFormat) {
    NiLogger(9, pcFormat, pcId, static_cast<double>(kMin.x), static_cast<double>(kMin.y), static_cast<double>(kMin.z),
             static_cast<double>(kMax.x), static_cast<double>(kMax.y), static_cast<double>(kMax.z));
  };
  // No extent along one axis: a flat plane from (-5,-5,0) to (5,5,0) is reported here and not
  // checked further.
  if (kMin.x == kMax.x || kMin.y == kMax.y || kMin.z == kMax.z) {
    Log("[QdFurniture] %s furniture has some error(%f,%f,%f)(%f,%f,%f)\n");
    return;
  }
  // All three axes must lie on the same side of the origin: (10,10,5) to (20,20,9) is reported,
  // (10,10,0) to (20,20,9) is not. A box wholly on the negative side gets this message and the
  // next one too.
  if ((kMin.x > 0.0f && kMin.y > 0.0f && kMin.z > 0.0f) || (kMax.x < 0.0f && kMax.y < 0.0f && kMax.z < 0.0f)) {
    Log("[QdFurniture] %s furniture has odd align(%f,%f,%f)(%f,%f,%f)\n");
  }
  if (kMin.z < 0.0f) Log("[QdFurniture] %s furniture has odd z(%f,%f,%f)(%f,%f,%f)\n");
}

}  // namespace

void QdFurniture::SetTextureApplier(TextureApplier fnApply) { Applier() = std::move(fnApply); }

bool QdFurniture::ApplyTexturesTo(NiAVObject& kScene) const {
  // Nothing to replace counts as success: LoadMesh returns this result, and false makes
  // GetFurnitureFromDef discard the piece.
  if (m_kTextureList.empty() || !Applier()) return true;
  return Applier()(kScene, m_kTextureList);
}

// The piece comes back with no smart pointer holding it, so the caller has to attach it, keep it
// in a NiPointer or hand it to DeleteWorldObject.
QdFurniture* QdFurniture::GetFurnitureFromDef(int32_t iItemNo) {
  const CItemDef* pkDef = Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr().GetDef(iItemNo);
  if (pkDef == nullptr) {
    NiLogger(8, "[QdFurniture] GetFurnitureFromDef, Can't Find %d Item from defmgr\n", iItemNo);
    return nullptr;
  }
  const int32_t iType = pkDef->GetAbil(kAbilType);
  if (iType == 0) {
    NiLogger(8, "[QdFurniture] GetFurnitureFromDef, %d Item is not furniture\n", iItemNo);
    return nullptr;
  }
  const auto& kRows = Kt::TSingleton<CTableDataManager>::Instance().Table<kResourceTable>();
  if (kRows.find(tagTBL_KEY<int>(pkDef->GetResNo())) == kRows.end()) {
    NiLogger(8, "[QdFurniture] GetFurnitureFromDef, can't find %d Item's res\n", iItemNo);
    return nullptr;
  }
  const std::string kPath = ResourceXmlPath(pkDef->GetResNo());
  if (kPath.empty()) client::OutputDebug("[WARNING](%s-%d) xmlPath.length() == 0\n", "QdFurniture::GetFurnitureFromDef", __LINE__);
  // An empty path was only warned about above; it ends here, as does a path of one character,
  // before an object is made.
  if (kPath.size() < 2) return nullptr;

  auto* pkFurniture = new QdFurniture;
  pkFurniture->SetFurnitureType(iType);
  pkFurniture->SetXmlPath(kPath);
  TiXmlDocument kDocument;
  const TiXmlElement* pkTop = client::LoadXmlFile(kDocument, kPath) ? kDocument.FirstChildElement() : nullptr;
  // The cast only fits the void pointer of ParseXml, which turns it back into a const definition.
  // The piece keeps that pointer without owning it, so the definition must outlive the piece.
  if (pkTop == nullptr || !pkFurniture->ParseXml(pkTop, const_cast<CItemDef*>(pkDef))) {
    DeleteWorldObject(pkFurniture);
    client::AssertLine("QdFurniture::GetFurnitureFromDef", __LINE__, "pkFurniture != NULL");
    NiLogger(8, "[QdFurniture] GetFurnitureFromDef, can't create %d item, paht(%s)\n", iItemNo, kPath.c_str());
    return nullptr;
  }
  return pkFurniture;
}

// Climbs from the picked node towards the root, because the mesh hangs below its piece and a pick
// usually meets geometry first.
QdFurniture* QdFurniture::FromSceneNode(NiAVObject* pkNode) {
  for (; pkNode != nullptr; pkNode = pkNode->GetParent()) {
    auto* pkFurniture = dynamic_cast<QdFurniture*>(pkNode);
    if (pkFurniture == nullptr) continue;
    const CItemDef* pkDef = pkFurniture->GetItemDef();
    // This test comes before the tile test, so a tile whose definition has an equip position gives
    // null instead of letting the search climb on.
    if (pkDef != nullptr && pkDef->GetEquipPos() != 0) return nullptr;
    const int32_t iType = pkFurniture->GetFurnitureType();
    if (iType == TYPE_WALL_TILE || iType == TYPE_FLOOR_TILE) continue;
    return pkFurniture;
  }
  return nullptr;
}

void QdFurniture::SetObjectColor(NiAVObject* pkObject, const NiColor& kColor) {
  if (pkObject == nullptr) return;
  pkObject->SetTintColor(NiColorA(kColor.r, kColor.g, kColor.b, pkObject->GetLocalTint().a));
}

void QdFurniture::DeleteWorldObject(QdIWorldObject* pkObject) {
  if (pkObject == nullptr) return;
  pkObject->ReleasePhysX();
  // Deleted here unless a scene node still holds it; then with that node.
  NiPointer<QdIWorldObject> spLast = pkObject;
}

// Physics is not released here; DeleteWorldObject does that before it lets go of its reference.
QdFurniture::~QdFurniture() {
  ScriptBorrowRegistry::Leave(this);
  m_kTextureList.clear();
  m_spNifRoot = nullptr;
  m_pkItemDef = nullptr;
}

int32_t QdFurniture::GetItemNo() const { return m_pkItemDef != nullptr ? m_pkItemDef->GetItemNo() : 0; }

// The definition decides the type and the XML only the name, mesh and textures. Unknown attributes
// are logged and skipped, while a wrong root element or a type outside 1 to 10 fails the piece.
bool QdFurniture::ParseXml(const TiXmlNode* pkNode, void* pvArgument, bool /*bUtf8*/) {
  if (pkNode == nullptr) client::AssertLine(kParseFunction, __LINE__, "pkFirstElement");
  const TiXmlElement* pkElement = pkNode != nullptr ? pkNode->ToElement() : nullptr;
  const auto* pkDef = static_cast<const CItemDef*>(pvArgument);
  if (pkElement == nullptr || pkDef == nullptr) return false;
  m_pkItemDef = pkDef;
  m_iFurnitureType = pkDef->GetAbil(kAbilType);
  if (m_iFurnitureType < TYPE_FLOOR || m_iFurnitureType > TYPE_LAST) {
    m_iFurnitureType = 0;
    return false;
  }
  if (strcmp(pkElement->Value(), "FURNITURE") != 0) {
    const TiXmlDocument* pkDocument = pkElement->GetDocument();
    client::Error(kParseFunction, "%s xml has no FURNITURE Attribute!", pkDocument != nullptr ? pkDocument->Value() : "");
    return false;
  }
  for (const TiXmlAttribute* pkAttr = pkElement->FirstAttribute(); pkAttr != nullptr; pkAttr = pkAttr->Next()) {
    if (NameIs(pkAttr->Name(), "NAME")) {
      SetID(pkAttr->Value());
    } else if (!NameIs(pkAttr->Name(), "ATTACH_TO") && !NameIs(pkAttr->Name(), "TYPE")) {
      client::Error(kParseFunction, "QdFurniture : Unknown attribute - %s", pkAttr->Name());
    }
  }
  for (const TiXmlElement* pkChild = pkElement->FirstChildElement(); pkChild != nullptr;
       pkChild = pkChild->NextSiblingElement()) {
    if (strcmp(pkChild->Value(), "MESH") == 0) {
      // An element without text leaves the path empty, and a later MESH element replaces an
      // earlier one.
      m_kMeshPath = pkChild->GetText() != nullptr ? pkChild->GetText() : "";
    } else if (strcmp(pkChild->Value(), "TEXTURE") == 0) {
      ReadTexture(*pkChild);
    } else {
      // What follows an unknown element is not read.
      client::Error(kParseFunction, "QdFurniture - Unknown tag : %s", pkChild->Value());
      break;
    }
  }
  // Loading waits until all children are read, so TEXTURE elements may stand before or after MESH.
  return LoadMesh();
}

void QdFurniture::ReadTexture(const TiXmlElement& kElement) {
  const char* pcSource = nullptr;
  for (const TiXmlAttribute* pkAttr = kElement.FirstAttribute(); pkAttr != nullptr; pkAttr = pkAttr->Next()) {
    if (NameIs(pkAttr->Name(), "SRC")) {
      pcSource = pkAttr->Value();
    } else {
      client::Error(kParseFunction, "QdItemEx - Unknown tag : %s", pkAttr->Name());
    }
  }
  const char* pcFile = kElement.GetText();
  // A pair needs both the SRC name and the file name; with one missing, the element is dropped
  // without failing the piece.
  if (pcSource == nullptr || pcFile == nullptr) return;
  TexturePair kPair{Lower(pcSource), Lower(pcFile), nullptr};
  // Looked up by the name already in lower case, so "Wall.TGA" and "wall.tga" ask for the same
  // texture.
  kPair.spTexture = QdNifMan::Instance().GetTexture(kPair.kFile);
  m_kTextureList.push_back(std::move(kPair));
}

bool QdFurniture::LoadMesh() {
  if (m_kMeshPath.empty() && GetActorManager() == nullptr) {
    NiLogger(8, "[QdFurniture] %s furniture has no mesh\n", GetID().c_str());
    return false;
  }
  // A root that is already loaded is reused, so a second call neither loads nor attaches the mesh
  // again but does apply the textures once more.
  if (!m_kMeshPath.empty() && m_spNifRoot == nullptr) m_spNifRoot = QdNifMan::Instance().GetNif(m_kMeshPath, 1);
  if (m_spNifRoot == nullptr) {
    NiLogger(8, "[QdFurniture] can't load %s furniture, %s nif\n", GetID().c_str(), m_kMeshPath.c_str());
    return false;
  }
  if (m_spNifRoot->GetParent() != this) AttachChild(m_spNifRoot, true);
  const bool bApplied = ApplyTexturesTo(*m_spNifRoot);
  CheckMeshBounds(m_spNifRoot, GetID().c_str());
  return bApplied;
}

bool QdFurniture::Update(float fAccumTime, float fFrameTime) {
  QdIWorldObject::Update(fAccumTime, fFrameTime);
  return true;
}

// The count is absolute, not added to the present turn: 1 and then 2 ends at a half turn. It is
// not wrapped either, so 5 is kept as 5 with an angle of about 7.85 radians.
void QdFurniture::SetRotate(int32_t iQuarterTurns) {
  if (m_iFurnitureType != TYPE_FLOOR && m_iFurnitureType != TYPE_DECO) return;
  m_fRotateAngle = static_cast<float>(iQuarterTurns) * kQuarterTurn;
  m_iRotate = iQuarterTurns;
  // Stand on the surface first, then turn about the up axis.
  NiTransform kWorld = GetWorldTransform();
  // The product applies its right-hand factor first, so the turn happens about the model's own up
  // axis and the result is then tilted onto the normal. Position and scale stay as they were.
  kWorld.m_Rotate = homeitems::UpOnto(m_kNormal) * homeitems::TurnAboutUp(m_fRotateAngle);
  SetWorldTransform(kWorld);
}

void QdFurniture::SetWorldTransform(const NiTransform& kWorld) {
  NiTransform kLocal = kWorld;
  if (NiNode* pkParent = GetParent()) {
    NiTransform kInverse;
    pkParent->GetWorldTransform().Invert(kInverse);
    // Taking the parent's transform out: under an unturned, unscaled parent at (100,0,0), a world
    // position of (130,0,0) becomes the local (30,0,0). Without a parent, world and local are the
    // same.
    kLocal = kInverse * kWorld;
  }
  SetTranslate(kLocal.m_Translate);
  // The qualified name is needed because this class's SetRotate, which takes quarter turns, hides
  // the one taking a matrix.
  NiAVObject::SetRotate(kLocal.m_Rotate);
  SetScale(kLocal.m_fScale);
}

NEUTRAL_HOOK(QdFurniture, SetTextureApplier, [] { return static_cast<bool>(Applier()); });
