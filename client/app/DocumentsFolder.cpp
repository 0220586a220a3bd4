/*
 * Takes the folder from the environment, then from the desktop's user-dirs file, and last falls
 * back to Documents under the home.
 */
#include "client/app/DocumentsFolder.h"

#include <cstdlib>
#include <fstream>

std::string DocumentsFolder() {
  if (const char* pcDocuments = std::getenv("XDG_DOCUMENTS_DIR")) {
    if (*pcDocuments) return pcDocuments;
  }
  const char* pcHome = std::getenv("HOME");
  if (!pcHome || !*pcHome) return std::string();
  std::ifstream kDirs(std::string(pcHome) + "/.config/user-dirs.dirs");
  std::string kLine;
  // A missing file ends this loop at once, leaving the fallback.
  while (std::getline(kDirs, kLine)) {
    const std::string kKey = "XDG_DOCUMENTS_DIR=\"";
    if (kLine.compare(0, kKey.size(), kKey) != 0) continue;
    std::string kValue = kLine.substr(kKey.size());
    if (!kValue.empty() && kValue.back() == '"') kValue.pop_back();
    // With home /home/a, "$HOME/Docs" becomes "/home/a/Docs".
    if (kValue.compare(0, 5, "$HOME") == 0) kValue = pcHome + kValue.substr(5);
    return kValue;
  }
  return std::string(pcHome) + "/Documents";
}
