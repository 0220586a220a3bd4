// Packs: the bytes as a pack file in a private folder, opened through the
// pack manager, and every entry of its index read.
#include <string>
#include <vector>

#include "base/files/DataPack.h"
#include "base/files/QdDataPackManager.h"
#include "fuzz/FuzzTarget.h"
#include "testing/TempDir.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const vtest::TempDir s_kFolder;
  static const std::string s_kPath = s_kFolder / "fuzz.dat";
  static const std::wstring s_kWidePath(s_kPath.begin(), s_kPath.end());
  vtest::WriteFile(s_kPath, std::string(reinterpret_cast<const char*>(data), size));
  if (const std::shared_ptr<Kt::DataPack> pack = Kt::QdDataPackManager::OpenPack(s_kWidePath, (size & 1) != 0)) {
    std::vector<uint8_t> out;
    for (const auto& folder : pack->Folders()) {
      for (const auto& file : folder.second->files) pack->ReadEntry(file.second, out);
    }
  }
  Kt::QdDataPackManager::ClosePack(s_kWidePath);
  return 0;
}
