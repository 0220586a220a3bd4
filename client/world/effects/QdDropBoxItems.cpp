/*
 * Fills a drop box with its item and sets up what the player sees: name, name colour, model,
 * transparency and particle. SetItem and SetItemNum store m_iItemNo and then run SetOriginMesh,
 * which reads the item's values through GetAbil, so the number has to be in place first. Items
 * that use the shared transform table go on to TakeItemModel, which applies the m_kTransform
 * chosen here. The mask tests ask about m_iItemNo, while IsNameVisible asks about the first stored
 * item.
 */
#include <cwchar>

#include "base/memory/TSingleton.h"
#include "client/script/InterfaceText.h"
#include "client/world/effects/QdDropBox.h"
#include "client/world/effects/QdDropTransformTable.h"
#include "client/world/effects/QdParticle.h"
#include "client/world/objects/ClientServices.h"
#include "client/world/objects/SceneWalk.h"
#include "engine/scene/NiAlphaProperty.h"
#include "engine/scene/NiGeometry.h"
#include "engine/scene/NiMaterialProperty.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/items/CItemDef.h"
#include "rules/items/QdItemOptionMgr.h"

namespace {

// Item types whose model takes its transform from the shared table.
constexpr int32_t kTableTransformTypes[] = {420000, 430000, 400020};
// Grades of sealed items, named in white.
constexpr uint32_t kWhite = 0xFFFFFFFF;
constexpr int32_t kSealGradeA = -1;
constexpr int32_t kSealGradeB = -2;
constexpr int32_t kItemTypeFlagUnique = 32;
constexpr int32_t kUniqueColourText = 4097;
constexpr int32_t kGradeColourText = 4100;
constexpr float kTransparentBoxAlpha = 0.5f;
constexpr uint8_t kBoxAlphaReference = 10;

const CItemDef* ItemDefinition(int32_t iItemNo) {
  return Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr().GetDef(iItemNo);
}

// A grade without a colour text (or one that is no number) names in white.
uint32_t RarityColour(const QdBase_Item& kItem) {
  // The two seal grades leave early because they are negative and would index below the grade
  // texts. Otherwise a unique item takes text 4097 whatever its grade, and others take 4100 plus
  // the grade, so grade 3 reads text 4103.
  const int32_t iGrade = Kt::TSingleton<QdControlDefMgr>::Instance().GetItemOptionMgr().GradeOf(kItem);
  if (iGrade == kSealGradeA || iGrade == kSealGradeB) return kWhite;
  const CItemDef* pkDef = ItemDefinition(kItem.ItemNo());
  const int32_t iText = pkDef != nullptr && pkDef->IsType(kItemTypeFlagUnique) ? kUniqueColourText
                                                                               : kGradeColourText + iGrade;
  const wchar_t* pcText = TTW(iText).c_str();
  wchar_t* pcEnd = nullptr;
  // The text is read as hexadecimal, so "FF8000" gives 0xFF8000. When no digit is found wcstoul
  // leaves pcEnd at the start, which tells a missing colour from a real value of 0.
  const unsigned long ulColour = std::wcstoul(pcText, &pcEnd, 16);
  return pcEnd != pcText ? static_cast<uint32_t>(ulColour) : kWhite;
}

void SetAlphaTest(NiAlphaProperty& kAlpha) {
  kAlpha.SetAlphaTesting(true);
  // With a reference of 10, a pixel of alpha 9 is dropped and one of alpha 10 is drawn.
  kAlpha.SetTestMode(NiAlphaProperty::TEST_GREATEREQUAL);
  kAlpha.SetTestRef(kBoxAlphaReference);
}

// Every geometry below gets the test settings on an alpha property it has
// and the alpha on its material.
void SetModelAlpha(NiAVObject* pkObject, float fAlpha) {
  ForEachGeometry(pkObject, [fAlpha](NiGeometry& kGeometry) {
    // Geometry without an alpha property gets none made for it; its material alpha is still set
    // below.
    if (auto* pkAlpha = NiDynamicCast<NiAlphaProperty>(kGeometry.FindProperty(NiProperty::ALPHA))) SetAlphaTest(*pkAlpha);
    if (auto* pkMaterial = NiDynamicCast<NiMaterialProperty>(kGeometry.FindProperty(NiProperty::MATERIAL))) {
      pkMaterial->SetAlpha(fAlpha);
    }
  });
}

}  // namespace

int32_t QdDropBox::GetAbil(uint16_t usType) const {
  const CItemDef* pkDef = ItemDefinition(m_iItemNo);
  if (pkDef == nullptr) return 0;
  const int32_t iValue = pkDef->GetAbil(usType);
  // A definition that holds 0 as its item type reports kUnsetItemType instead, while an item with
  // no definition gives 0 for this ability too.
  return iValue == 0 && usType == kAbilItemType ? kUnsetItemType : iValue;
}

bool QdDropBox::IsMoney() const { return GetItemKind() == KIND_MONEY; }

bool QdDropBox::HasItemTypeMask(int32_t iMask) const {
  const CItemDef* pkDef = ItemDefinition(m_iItemNo);
  return pkDef != nullptr && pkDef->IsType(iMask);
}

bool QdDropBox::IsItemTypeMask2() const { return HasItemTypeMask(2); }

bool QdDropBox::IsItemTypeMask4() const { return HasItemTypeMask(4); }

bool QdDropBox::IsOtherItem() const { return !IsMoney() && !IsItemTypeMask2() && !IsItemTypeMask4(); }

bool QdDropBox::IsNameVisible() const {
  // Reads the stored items, not m_iItemNo, so a box filled by SetItemNum alone shows no name until
  // an item is added.
  const CItemDef* pkDef = m_kItems.empty() ? nullptr : ItemDefinition(m_kItems.front().ItemNo());
  return pkDef != nullptr && pkDef->GetAbil(kAbilNameHidden) == 0;
}

int32_t QdDropBox::AddItem(const QdBase_Item& kItem) {
  m_kItems.push_back(kItem);
  return 0;
}

const QdBase_Item* QdDropBox::GetItem(size_t szPos) const {
  if (szPos < m_kItems.size()) return &m_kItems[szPos];
  client::AssertLine("QdDropBox::GetItem", __LINE__, "szPos < GetCount()");
  return nullptr;
}

void QdDropBox::SetItem(const QdBase_Item& kItem) {
  // An empty item clears the name only; stored items, item number and mesh stay as they are.
  if (kItem.IsEmpty()) {
    SetName(std::wstring());
    return;
  }
  SetName(ItemName(kItem.ItemNo(), kItem.EnchantInfo()));
  AddItem(kItem);
  // Has to precede SetOriginMesh, whose GetAbil calls look up the definition by this number.
  m_iItemNo = kItem.ItemNo();
  SetOriginMesh();
  SetNameColor(RarityColour(kItem));
}

void QdDropBox::SetItemNum(int32_t iItemNo) {
  // An unknown number leaves the box untouched. A known one sets name and mesh, but stores no item
  // and leaves the name colour alone.
  if (ItemDefinition(iItemNo) == nullptr) return;
  SetName(ItemName(iItemNo, SEnchantInfo()));
  m_iItemNo = iItemNo;
  SetOriginMesh();
}

void QdDropBox::SetOriginMesh() {
  const int32_t iType = GetAbil(kAbilItemType);
  // An item uses the table either because its own ability asks for it or because its type is in
  // the fixed list.
  bool bTableType = GetAbil(kAbilOwnTransform) != 0;
  for (const int32_t iTableType : kTableTransformTypes) bTableType = bTableType || iType == iTableType;
  if (bTableType) {
    QdDropTransformTable& kTable = QdDropTransformTable::Instance();
    // Cheap to repeat: once the table is loaded, Load returns at once.
    kTable.Load(QdDropTransformTable::kPath);
    if (const SDropTransform* pkRow = kTable.Find(GetAbil(kAbilTransformRow))) {
      m_kTransform = *pkRow;
    } else {
      // Without a row the box keeps the transform it had and the model is still taken.
      client::AssertLine("QdDropBox::SetOriginMesh", __LINE__, "0");
    }
    // Comes after the row lookup because the model root is given the scale and rotation of
    // m_kTransform.
    TakeItemModel();
  }
  if (!m_bOpaque) {
    // The box blends once, however often its mesh is set up (the item,
    // then the drop of a money box); a new model takes the alpha.
    if (!m_bOriginMeshSet) {
      NiAlphaProperty* pkAlpha = new NiAlphaProperty;
      pkAlpha->SetAlphaBlending(true);
      pkAlpha->SetSrcBlendMode(NiAlphaProperty::ALPHA_SRCALPHA);
      pkAlpha->SetDestBlendMode(NiAlphaProperty::ALPHA_INVSRCALPHA);
      SetAlphaTest(*pkAlpha);
      AttachProperty(pkAlpha);
      // Property changes reach the geometry below only through this update.
      NiAVObject::UpdateProperties();
    }
    SetModelAlpha(this, kTransparentBoxAlpha);
    NiNode::Update(0.0f, true);
  }
  m_bOriginMeshSet = true;
}

void QdDropBox::AttachParticle() {
  // Runs before the node lookup; the manager may be the item model's, through the fallback in
  // GetActorManager.
  if (NiActorManager* pkManager = GetActorManager()) pkManager->Update(0.0f);
  if (m_kParticleName.empty() || m_kParticleNode.empty()) return;
  NiAVObject* pkRoot = GetNIFRoot();
  // The effect needs a parent that can hold children, so a named object that is no NiNode counts
  // as missing.
  auto* pkNode = NiDynamicCast<NiNode>(pkRoot != nullptr ? pkRoot->FindByName(m_kParticleNode.c_str()) : nullptr);
  if (pkNode == nullptr) return;
  NiPointer<QdParticle> spEffect = CreateEffect(m_kParticleName.c_str(), 1.0f);
  if (spEffect != nullptr) pkNode->AttachChild(spEffect, true);
}
