// Retexturing and recolouring a model: numbered texture variants, custom
// colours, a tint and a switch to another numbered texture set.
#include <cstdio>
#include <string>

#include "client/app/QdError.h"
#include "client/features/item_models/QdItemEx.h"
#include "client/features/item_models/SceneMarks.h"
#include "client/world/QdWorld.h"
#include "client/world/objects/SceneWalk.h"
#include "client/world/render/QdNifMan.h"
#include "client/world/render/QdSubtreeWalks.h"
#include "client/world/render/RenderStateTagExtraData.h"
#include "engine/scene/NiGeometry.h"
#include "engine/scene/NiMaterialProperty.h"
#include "engine/scene/NiNode.h"
#include "engine/scene/NiSourceTexture.h"
#include "engine/scene/NiTexturingProperty.h"
#include "engine/system/NiLogger.h"

namespace {

// The character before the last ".dds" becomes the digit; a name without
// one, or with it only at the start, is left unchanged.
void SetDigitBeforeDds(std::string& kName, char cDigit) {
  // Only the last ".dds" counts, in lower case: "cape1.dds" with '3' becomes "cape3.dds". At
  // position 0 there is no character to overwrite, and uiDds - 1 would wrap round to a huge index.
  const size_t uiDds = kName.rfind(".dds");
  if (uiDds == std::string::npos || uiDds == 0) return;
  kName[uiDds - 1] = cDigit;
}

// Gives every source texture of one geometry the variant with this number. The maps are altered in
// place, without a clone of the property, so whatever shares the property shows the new textures
// too.
void ChangeGeometryTextures(NiGeometry& kGeometry, int32_t iNumber) {
  auto* pkTexturing = static_cast<NiTexturingProperty*>(kGeometry.FindProperty(NiProperty::TEXTURING));
  if (pkTexturing == nullptr) return;
  bool bChanged = false;
  const NiTexturingProperty::NiMapArray& kMaps = pkTexturing->GetMaps();
  for (uint32_t i = 0; i < kMaps.GetSize(); ++i) {
    NiTexturingProperty::Map* pkMap = kMaps.GetAt(i);
    auto* pkSource = pkMap != nullptr ? NiDynamicCast<NiSourceTexture>(pkMap->GetTexture()) : nullptr;
    // The null test on the file name has to come before the std::string below is built, since
    // building one from a null pointer is undefined.
    if (pkSource == nullptr || static_cast<const char*>(pkSource->GetFilename()) == nullptr) continue;
    const std::string kName = QdItemEx::VariantTextureName(static_cast<const char*>(pkSource->GetFilename()), iNumber);
    NiPointer<NiSourceTexture> spTexture = QdNifMan::Instance().GetTexture(kName);
    // A variant that can't be loaded leaves this map with its present texture, and the remaining
    // maps are still tried.
    if (spTexture == nullptr) {
      QdError("QdItemEx::ApplyTextureChange", "[QdItemEx::ApplyTextureChange] Texture load failed : %s", kName.c_str());
      continue;
    }
    pkMap->SetTexture(spTexture);
    bChanged = true;
  }
  // The refresh below is only needed once at least one map holds a new texture.
  if (!bChanged) return;
  kGeometry.UpdateProperties();
  Lumvexa::Renderer::Kernel::SetRenderStateTag(&kGeometry, -1);
}

// Walks the tree and gives colour i to nodes whose user property holds the mark ending in i. Only
// the first child of a marked node is coloured, and only if it is a geometry with a material.
void ApplyCustomColorsBelow(NiAVObject* pkObject, const std::vector<NiColor>& kColors) {
  auto* pkNode = NiDynamicCast<NiNode>(pkObject);
  if (pkNode == nullptr) return;
  for (size_t i = 0; i < kColors.size(); ++i) {
    // The mark has 21 characters before the number, so even a ten-digit index and the terminator
    // fit well within 64.
    char acMark[64];
    std::snprintf(acMark, sizeof acMark, "QD_CUSTOM_ITEM_COLOR_%d", static_cast<int>(i));
    if (!ItemMarks::UserPropContainsNoCase(*pkNode, acMark)) continue;
    auto* pkGeometry = NiDynamicCast<NiGeometry>(pkNode->GetArrayCount() > 0 ? pkNode->GetAt(0) : nullptr);
    auto* pkMaterial = pkGeometry != nullptr
                           ? static_cast<NiMaterialProperty*>(pkGeometry->FindProperty(NiProperty::MATERIAL))
                           : nullptr;
    // A marked node without a usable first child is passed over, yet its children are still walked
    // below.
    if (pkMaterial == nullptr) continue;
    // The colour goes on a clone, so other geometries using the same material keep theirs. The
    // smart pointer keeps the clone alive until the geometry holds it.
    NiPointer<NiMaterialProperty> spClone = static_cast<NiMaterialProperty*>(pkMaterial->Clone());
    spClone->SetEmittance(kColors[i]);
    // The old material leaves before the clone is attached, so the geometry doesn't carry two.
    // Detaching may drop its last reference, so pkMaterial must not be used after this line.
    pkGeometry->DetachProperty(pkMaterial);
    pkGeometry->AttachProperty(spClone);
    pkGeometry->UpdateProperties();
    Lumvexa::Renderer::Kernel::SetRenderStateTag(pkGeometry, -1);
  }
  // Marked nodes are descended into as well. A child tagged HAS_NO_VALID_GEOMETRY is left out with
  // its whole subtree.
  for (uint32_t i = 0; i < pkNode->GetArrayCount(); ++i) {
    NiAVObject* pkChild = pkNode->GetAt(i);
    if (pkChild != nullptr && pkChild->GetExtraData("HAS_NO_VALID_GEOMETRY") == nullptr) {
      ApplyCustomColorsBelow(pkChild, kColors);
    }
  }
}

}  // namespace

// Searches downwards for nodes marked "ChangedTexture". At such a node the search ends and all
// geometry beneath it is changed, marked or not. Without a world no mark is looked at, so the walk
// reaches the leaves and changes nothing.
void QdItemEx::ApplyTextureChange(int32_t iNumber, NiAVObject* pkNode) {
  auto* pkRoot = NiDynamicCast<NiNode>(pkNode);
  if (pkRoot == nullptr) return;
  if (QdWorld::GetWorld() == nullptr || !ItemMarks::UserPropContains(*pkRoot, "ChangedTexture")) {
    for (uint32_t i = 0; i < pkRoot->GetArrayCount(); ++i) ApplyTextureChange(iNumber, pkRoot->GetAt(i));
    return;
  }
  ForEachGeometry(pkRoot, [iNumber](NiGeometry& kGeometry) { ChangeGeometryTextures(kGeometry, iNumber); });
}

// Puts the number in place of the two characters before the first ".dds": "armor_01.dds" with 5
// gives "armor_05.dds", with 12 "armor_12.dds". At least four characters must precede the
// extension, so "a01.dds" comes back unchanged.
std::string QdItemEx::VariantTextureName(const std::string& kName, int32_t iNumber) {
  const size_t uiDds = kName.find(".dds");
  if (uiDds == std::string::npos || uiDds <= 3) return kName;
  // A number below 10 gets a leading "0" (5 gives "05", -5 "0-5"); a
  // longer text takes the two characters' place all the same.
  const std::string kNumber = (iNumber < 10 ? "0" : "") + std::to_string(iNumber);
  std::string kChanged = kName;
  kChanged.replace(uiDds - 2, 2, kNumber);
  return kChanged;
}

// A null node stands for the model's own mesh root, and only then are the geometry flags brought
// up to date here. A caller passing its own node gets the colours alone.
void QdItemEx::ApplyCustomColors(const std::vector<NiColor>& kColors, NiAVObject* pkNode) {
  if (kColors.empty()) return;
  const bool bDefault = pkNode == nullptr;
  if (bDefault) pkNode = m_spMeshRoot;
  ApplyCustomColorsBelow(pkNode, kColors);
  if (bDefault && pkNode != nullptr) UpdateGeometryFlagsRecursive(pkNode, false);
}

// Appends the materials found below the node and doesn't clear the list first. The node itself is
// not examined, so a bare geometry passed in adds nothing. A material shared by two geometries is
// listed twice.
void QdItemEx::CollectColorMaterials(NiAVObject* pkNode, bool bHonourNoColorChange) {
  auto* pkParent = NiDynamicCast<NiNode>(pkNode);
  if (pkParent == nullptr) return;
  for (uint32_t i = 0; i < pkParent->GetArrayCount(); ++i) {
    NiAVObject* pkChild = pkParent->GetAt(i);
    // Skipping a child here also skips everything under it.
    if (pkChild == nullptr || (bHonourNoColorChange && ItemMarks::HasNoColorChange(*pkChild))) continue;
    if (auto* pkGeometry = NiDynamicCast<NiGeometry>(pkChild)) {
      if (auto* pkMaterial = static_cast<NiMaterialProperty*>(pkGeometry->FindProperty(NiProperty::MATERIAL))) {
        m_kColorMaterials.push_back(pkMaterial);
      }
    } else if (auto* pkNode = NiDynamicCast<NiNode>(pkChild)) {
      // This pkNode is the child and hides the parameter of the same name. A "char_root" is left
      // out only while it is culled; a visible one is walked like other nodes.
      const bool bHiddenCharRoot = pkNode->GetAppCulled() && std::string(pkNode->GetName()) == "char_root";
      if (!bHiddenCharRoot) CollectColorMaterials(pkNode, bHonourNoColorChange);
    }
  }
}

// A texture number of -1 means colour only. The result of the texture change is not looked at, so
// the colour is set even when the textures stay as they were.
void QdItemEx::SetColor(const NiColor& kColor, int32_t iTextureNumber) {
  if (iTextureNumber != -1) ChangeTextureNumber(iTextureNumber);
  // The list is gathered anew so that it never holds a material since let go.
  m_kColorMaterials.clear();
  CollectColorMaterials(m_spMeshRoot, true);
  for (NiMaterialProperty* pkMaterial : m_kColorMaterials) pkMaterial->SetEmittance(kColor);
  if (m_spMeshRoot == nullptr) return;
  m_spMeshRoot->UpdateProperties();
  m_spMeshRoot->UpdateEffects();
}

bool QdItemEx::ChangeTextureNumber(int32_t iDigit) {
  // '0' + a value outside 0..9 is no digit: -1 gives '/', 44 '\\', which
  // would send the file names into other folders.
  if (iDigit < 0 || iDigit > 9) {
    NiLogger(8, "[QdItemEx::ChangeTextureNumber] %d is not a digit: the textures stay\n", iDigit);
    return false;
  }
  const char cDigit = static_cast<char>('0' + iDigit);
  // Replacement names are renumbered and their textures fetched before ApplyTexture runs, because
  // it works from these pairs.
  for (TexturePair& kPair : m_kTexturePairs) {
    SetDigitBeforeDds(kPair.kReplacement, cDigit);
    kPair.spTexture = QdNifMan::Instance().GetTexture(kPair.kReplacement);
  }
  if (!TexturePair::ApplyTexture(m_spMeshRoot, m_kTexturePairs, true)) return false;
  // Source names follow only after success, so that they name the textures now in use: after a
  // change to 3, "cape1.dds" is kept as "cape3.dds", and a later change to 5 starts from there.
  // After a failure they keep the old digit, and the next call rewrites the replacements anyway.
  for (TexturePair& kPair : m_kTexturePairs) SetDigitBeforeDds(kPair.kSource, cDigit);
  return true;
}
