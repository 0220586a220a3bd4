// Packs: the first byte sets the pack format switches (bit 0 digests,
// bit 1 header form) and whether the pack is held in memory (bit 2); the
// rest is a pack file in a private folder, opened through the pack manager,
// every entry of its index read.
#include <string>
#include <vector>

#include "base/files/DataPack.h"
#include "base/files/DataPackSwitches.h"
#include "base/files/QdDataPackManager.h"
#include "fuzz/FuzzTarget.h"
#include "testing/TempDir.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  static const vtest::TempDir s_kFolder;
  static const std::string s_kPath = s_kFolder / "fuzz.dat";
  static const std::wstring s_kWidePath(s_kPath.begin(), s_kPath.end());
  Kt::g_bDataPackSHA256 = (data[0] & 1) != 0;
  Kt::g_bDataPackNewHeader = (data[0] & 2) != 0;
  vtest::WriteFile(s_kPath, std::string(reinterpret_cast<const char*>(data + 1), size - 1));
  if (const std::shared_ptr<Kt::DataPack> pack = Kt::QdDataPackManager::OpenPack(s_kWidePath, (data[0] & 4) != 0)) {
    std::vector<uint8_t> out;
    for (const auto& folder : pack->Folders()) {
      for (const auto& file : folder.second->files) pack->ReadEntry(file.second, out);
    }
  }
  Kt::QdDataPackManager::ClosePack(s_kWidePath);
  return 0;
}
