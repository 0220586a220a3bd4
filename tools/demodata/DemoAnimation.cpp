#include "tools/demodata/DemoAnimation.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include <unistd.h>

#include "engine/animation/NiKFMTool.h"
#include "engine/system/NiPointer.h"
#include "tools/demodata/DemoFaults.h"
#include "tools/demodata/DemoText.h"

namespace demodata {

namespace {

// The tool writes files only: through a private temporary one.
bool SaveAnimation(NiKFMTool& tool, Bytes& animation) {
  std::error_code failure;
  const std::filesystem::path folder = std::filesystem::temp_directory_path(failure);
  if (failure) return false;
  const std::filesystem::path path = folder / ("vaelorn-demo-" + std::to_string(::getpid()) + ".kfm");
  const bool saved = tool.SaveFile(path.c_str()) == NiKFMTool::KFM_SUCCESS;
  std::ifstream in(path, std::ios::binary);
  animation.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  in.close();
  std::filesystem::remove(path, failure);
  return saved && !animation.empty();
}

}  // namespace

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
  if (!SaveAnimation(*tool, animation)) {
    faults.Add(file, 0, "the animation file could not be written");
    return false;
  }
  return true;
}

}  // namespace demodata
