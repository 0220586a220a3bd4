// Animation-state (KFM) files: the bytes as a file in a private folder,
// loaded by the tool the actor manager uses, and saved again when it read.
#include <string>

#include "engine/animation/NiKFMTool.h"
#include "fuzz/FuzzEngine.h"
#include "fuzz/FuzzTarget.h"
#include "testing/TempDir.h"

namespace {

const vtest::TempDir& KfmFolder() {
  static const vtest::TempDir s_kFolder;
  return s_kFolder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::StartEngine();
  const std::string kPath = KfmFolder() / "actor.kfm";
  vtest::WriteFile(kPath, std::string(reinterpret_cast<const char*>(data), size));
  NiPointer<NiKFMTool> spTool = new NiKFMTool;
  if (spTool->LoadFile(kPath.c_str()) == NiKFMTool::KFM_SUCCESS) spTool->SaveFile((KfmFolder() / "saved.kfm").c_str());
  return 0;
}
