#pragma once
// The scene of an imported model (DemoModelImport.h): a root node holding
// the model's nodes, the top one placed into the demo's frame, and each
// mesh a lit, textured shape skinned over its bones.
#include <string>
#include <vector>

#include "engine/scene/NiNode.h"
#include "engine/scene/NiPixelData.h"
#include "engine/system/NiColor.h"
#include "engine/system/NiPoint3.h"
#include "engine/system/NiPointer.h"
#include "engine/system/NiTransform.h"

namespace demodata {

struct DemoImportedModel;

// An empty node below the root, where effects or overhead displays hang.
struct DemoExtraNode {
  std::string name;
  NiPoint3 at;  // in the demo's frame
};

struct DemoModelLook {
  std::string root;             // the root node's name
  std::string skin;             // the first shape's name
  NiTransform place;            // laid over the model's top node
  std::vector<DemoExtraNode> extraNodes;
};

// The PNG's texels times the tint, as 32-bit texels; null with the reason
// when it cannot be decoded.
NiPointer<NiPixelData> ReadDemoPng(const std::string& path, const NiColor& tint, std::string& why);

// False with the reason when a bone names no node of the model.
bool MakeDemoModelScene(const DemoImportedModel& model, const DemoModelLook& look, NiPixelData* texture,
                        NiPointer<NiNode>& root, std::string& why);

}  // namespace demodata
