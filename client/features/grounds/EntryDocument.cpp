/*
 * Walks the child elements of a ground and of a mode and hands each known one to a reader passed
 * in by the caller, so the ground's own fields stay the caller's business. An unknown child only
 * turns the result false; the walk goes on, so the caller keeps whatever could be read.
 */
#include "client/features/grounds/EntryDocument.h"

#include <tinyxml.h>

#include <cstring>

namespace entrydocument {

bool ReadModes(const TiXmlElement* pkGround, const std::function<bool(const TiXmlElement*, size_t)>& kReadMode) {
  static const char* const kModes[kModeCount] = {"MODE_1", "MODE_2", "MODE_3"};
  bool bRead = true;
  for (const TiXmlElement* pkChild = pkGround->FirstChildElement(); pkChild != nullptr;
       pkChild = pkChild->NextSiblingElement()) {
    bool bMode = false;
    for (size_t i = 0; i < kModeCount; ++i) {
      if (std::strcmp(pkChild->Value(), kModes[i]) != 0) continue;
      // The reader stands left of &&, so it still runs for later modes after an earlier one
      // failed.
      bRead = kReadMode(pkChild, i) && bRead;
      bMode = true;
    }
    if (!bMode) bRead = false;
  }
  return bRead;
}

bool ReadClassItems(const TiXmlElement* pkMode, std::list<SEntryClassItem>& kClassItems, SEntryClassItem& kDefault,
                    void (*pfnReadItem)(const TiXmlElement*, SEntryClassItem&)) {
  bool bRead = true;
  for (const TiXmlElement* pkChild = pkMode->FirstChildElement(); pkChild != nullptr;
       pkChild = pkChild->NextSiblingElement()) {
    if (std::strcmp(pkChild->Value(), "CLASS_ITEM") == 0) {
      // The new entry is in the list before the reader fills it, so entries keep document order.
      pfnReadItem(pkChild, kClassItems.emplace_back());
    } else if (std::strcmp(pkChild->Value(), "DEFAULT_CLASS_ITEM") == 0) {
      pfnReadItem(pkChild, kDefault);
    } else {
      bRead = false;
    }
  }
  return bRead;
}

}  // namespace entrydocument
