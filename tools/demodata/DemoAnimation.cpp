#include "tools/demodata/DemoAnimation.h"

#include "engine/animation/NiKFMTool.h"
#include "engine/system/NiPointer.h"
#include "tools/demodata/DemoFaults.h"
#include "tools/demodata/DemoTempFile.h"
#include "tools/demodata/DemoText.h"

namespace demodata {

bool BuildDemoAnimation(const std::string& file, const std::string& text, Bytes& animation, DemoFaults& faults) {
  std::vector<DemoLine> lines;
  if (!SplitDemoSource(file, text, lines, faults)) return false;
  std::string model, root;
  for (const DemoLine& line : lines) {
    const std::string& key = line.words[0].text;
    std::string* value = key == "model" ? &model : key == "root" ? &root : nullptr;
    if (value == nullptr || line.words.size() != 2 || !value->empty()) {
      faults.Add(file, line.number, "a line is \"model FILE\" or \"root NODE\", each once");
      return false;
    }
    *value = line.words[1].text;
  }
  if (model.empty() || root.empty()) {
    faults.Add(file, 0, "an animation names its model and its root node");
    return false;
  }
  NiPointer<NiKFMTool> tool = new NiKFMTool;
  tool->SetModelPath(NiFixedString(model.c_str()));
  tool->SetModelRoot(NiFixedString(root.c_str()));
  const auto save = [&tool](const std::string& path) { return tool->SaveFile(path.c_str()) == NiKFMTool::KFM_SUCCESS; };
  if (!SaveThroughTempFile(".kfm", save, animation)) {
    faults.Add(file, 0, "the animation file could not be written");
    return false;
  }
  return true;
}

}  // namespace demodata
