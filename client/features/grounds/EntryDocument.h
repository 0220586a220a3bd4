#pragma once
// The walks the entry documents of the special grounds share: the three
// modes of a ground and the class items of a mode. Each is false for a
// child it does not know (which it skips) or a part that read false.
#include <cstddef>
#include <functional>
#include <list>

#include "client/features/grounds/SEntryClassItem.h"

class TiXmlElement;

namespace entrydocument {

constexpr size_t kModeCount = 3;

// MODE_1, MODE_2 and MODE_3 handed to the reader as modes 0, 1 and 2.
bool ReadModes(const TiXmlElement* pkGround, const std::function<bool(const TiXmlElement*, size_t)>& kReadMode);
// CLASS_ITEM appended to the list, DEFAULT_CLASS_ITEM read into the default.
bool ReadClassItems(const TiXmlElement* pkMode, std::list<SEntryClassItem>& kClassItems, SEntryClassItem& kDefault,
                    void (*pfnReadItem)(const TiXmlElement*, SEntryClassItem&));

}  // namespace entrydocument
