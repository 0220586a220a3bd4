// The table dump: the bytes as the content of the main dump file, written
// encoded into a private folder beside an empty second dump, and loaded
// from there as start-up does. The encoded form itself has its own target
// (encoded): a checksum would stop nearly every input here.
#include <string>
#include <vector>

#include "base/files/EncodedFile.h"
#include "fuzz/FuzzTarget.h"
#include "rules/tables/CTableDataManager.h"
#include "testing/TempDir.h"

namespace {

std::wstring Wide(const std::string& kText) { return std::wstring(kText.begin(), kText.end()); }

// The second dump holds one table: an empty one is its count, 0.
const vtest::TempDir& DumpFolder() {
  static const vtest::TempDir s_kFolder;
  static const bool s_bWritten = Kt::WriteEncodedFile(Wide(s_kFolder / "TB2.BIN"), std::vector<uint8_t>(4, 0));
  (void)s_bWritten;
  return s_kFolder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const vtest::TempDir& kFolder = DumpFolder();
  if (!Kt::WriteEncodedFile(Wide(kFolder / "TB.BIN"), data, size)) return 0;
  CTableDataManager kManager;
  kManager.LoadDump(Wide(kFolder.Path()) + L"/");
  return 0;
}
