/*
 * Walks a scene below a node and swaps base textures by file name. For each geometry the bare
 * lower-case name of its current texture is looked up among the pairs, and the pair's replacement
 * is loaded on its first match and then shared through the caller's vector. Keys in the pairs must
 * already be lower case, because the comparison is exact.
 */
#include "client/features/item_models/TexturePair.h"

#include <cstring>

#include "base/text/ToLower.h"
#include "client/features/item_models/SceneMarks.h"
#include "client/world/render/QdNifMan.h"
#include "engine/scene/NiGeometry.h"
#include "engine/scene/NiNode.h"
#include "engine/scene/NiSourceTexture.h"
#include "engine/scene/NiTexturingProperty.h"
#include "engine/system/NiLogger.h"

namespace {

// When two pairs name the same source, the first one wins.
TexturePair* PairOfSource(std::vector<TexturePair>& kPairs, const std::string& kName) {
  for (TexturePair& kPair : kPairs) {
    if (kPair.kSource == kName) return &kPair;
  }
  return nullptr;
}

void ApplyToGeometry(NiGeometry& kGeometry, std::vector<TexturePair>& kPairs) {
  auto* pkTexturing = static_cast<NiTexturingProperty*>(kGeometry.FindProperty(NiProperty::TEXTURING));
  if (pkTexturing == nullptr) return;
  const auto* pkSource = NiDynamicCast<NiSourceTexture>(pkTexturing->GetBaseTexture());
  if (pkSource == nullptr) return;
  const char* pcFile = pkSource->GetFilename();
  if (pcFile == nullptr || *pcFile == '\0') return;
  TexturePair* pkPair = PairOfSource(kPairs, TexturePair::BareName(pcFile));
  if (pkPair == nullptr) return;
  // A failed load leaves the pointer null, so the next geometry with this source tries and logs
  // again.
  if (pkPair->spTexture == nullptr) pkPair->spTexture = QdNifMan::Instance().GetTexture(pkPair->kReplacement);
  if (pkPair->spTexture == nullptr) {
    NiLogger(8, "[QdItemEx] CreateTexutre(%s) Failed\n", pkPair->kReplacement.c_str());
    NiLogger(8, "[ASSERT](%s-%d) !\"Can't create New Texture : Invalid Path!\"\n", "TexturePair::ApplyTexture",
             __LINE__);
    return;
  }
  // A geometry whose own property list is empty keeps its texture, even though a texturing
  // property was found for it.
  if (kGeometry.GetPropertyList().IsEmpty()) return;
  pkTexturing->SetBaseTexture(pkPair->spTexture);
}

void ApplyBelow(NiNode& kNode, std::vector<TexturePair>& kPairs, bool bHonour) {
  for (uint32_t i = 0; i < kNode.GetArrayCount(); ++i) {
    NiAVObject* pkChild = kNode.GetAt(i);
    // Skipping a marked child skips its whole subtree, since the recursion never enters it.
    if (pkChild == nullptr || (bHonour && ItemMarks::HasNoColorChange(*pkChild))) continue;
    if (auto* pkGeometry = NiDynamicCast<NiGeometry>(pkChild)) {
      ApplyToGeometry(*pkGeometry, kPairs);
    } else if (auto* pkChildNode = NiDynamicCast<NiNode>(pkChild)) {
      ApplyBelow(*pkChildNode, kPairs, bHonour);
    }
  }
}

}  // namespace

bool TexturePair::ApplyTexture(NiAVObject* pkNode, std::vector<TexturePair>& kPairs, bool bHonourNoColorChange) {
  if (pkNode == nullptr) return false;
  if (kPairs.empty()) return true;
  if (auto* pkRoot = NiDynamicCast<NiNode>(pkNode)) ApplyBelow(*pkRoot, kPairs, bHonourNoColorChange);
  return true;
}

// "Tex\Blade_A.DDS" gives "blade_a.dds"; a path with only forward slashes is kept whole.
std::string TexturePair::BareName(const char* pcPath) {
  const char* pcSlash = std::strrchr(pcPath, '\\');
  std::string kName = pcSlash != nullptr ? pcSlash + 1 : pcPath;
  ToLower(kName);
  return kName;
}
