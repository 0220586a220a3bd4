// Event scripts (XML): the text parsed through the project's XML guard, then
// read into an event script's commands as a loaded event file is. Message
// boxes (elements of other names) are dropped.
#include <tinyxml.h>

#include <string>

#include "base/files/XmlText.h"
#include "client/features/quest/QdEventScriptData.h"
#include "engine/system/NiMessageBox.h"
#include "fuzz/FuzzTarget.h"

namespace {

int DropEventScriptBox(const char*, const char*, unsigned int) { return 0; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  NiSetMessageBoxHook(&DropEventScriptBox);
  TiXmlDocument kDocument;
  if (!Kt::ParseXmlText(std::string(reinterpret_cast<const char*>(data), size), kDocument)) return 0;
  QdEventScriptData kScript;
  kScript.ReadXml(kDocument);
  return 0;
}
