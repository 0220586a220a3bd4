#pragma once
// One base texture of a model swapped for another file: the source is the
// bare file name the scene uses, both names in lower case; the replacement
// is loaded when first needed and kept.
#include <string>
#include <vector>

#include "engine/scene/NiSourceTexture.h"
#include "engine/system/NiPointer.h"

class NiAVObject;

struct TexturePair {
  std::string kSource;
  std::string kReplacement;
  NiPointer<NiSourceTexture> spTexture;

  // Puts the replacements on every geometry below the node whose base
  // texture is a source; with bHonourNoColorChange the subtrees marked
  // "NoColorChange" keep theirs. False only without a node.
  static bool ApplyTexture(NiAVObject* pkNode, std::vector<TexturePair>& kPairs, bool bHonourNoColorChange);
  // The bare lower-case file name of a texture path: after the last
  // backslash.
  static std::string BareName(const char* pcPath);
};
