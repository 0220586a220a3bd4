/*
 * Turns the items into XML text, writes it and lets the manager parse it from the neighbouring
 * "bin" folder.
 */
#include "client/features/sound/tests/SoundTableFile.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <locale>
#include <sstream>

#include "client/features/sound/QdSoundMan.h"

bool SoundTableFile::Read(const std::string& kFolder, const std::vector<Item>& kItems) {
  std::ostringstream kXml;
  // Keeps the decimal point a dot under any global locale, as commas separate the three numbers of
  // VOLUME.
  kXml.imbue(std::locale::classic());
  kXml << "<SOUND>";
  for (const Item& kItem : kItems) {
    kXml << "<ITEM ID='" << kItem.id << "' VOLUME='" << kItem.volume << ", " << kItem.minDistance << ", "
         << kItem.maxDistance << "'>" << (kItem.path.empty() ? kItem.id + ".wav" : kItem.path) << "</ITEM>";
  }
  kXml << "</SOUND>";
  std::error_code kError;
  std::filesystem::create_directories(kFolder + "/XML", kError);
  std::filesystem::create_directories(kFolder + "/bin", kError);
  // The temporary stream closes at the end of this statement, so the file is complete before it is
  // parsed.
  std::ofstream(kFolder + "/XML/sound.xml", std::ios::binary) << kXml.str();
  char acPrevious[4096] = {};
  if (::getcwd(acPrevious, sizeof acPrevious) == nullptr || ::chdir((kFolder + "/bin").c_str()) != 0) return false;
  const bool bRead = QdSoundMan::Instance().ParseXml("sound.xml");
  // Goes back first, so a failed parse does not skip it.
  return ::chdir(acPrevious) == 0 && bRead;
}
