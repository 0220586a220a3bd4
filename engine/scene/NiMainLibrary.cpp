#include "engine/scene/NiMainLibrary.h"

#include "engine/scene/NiProperty.h"
#include "engine/system/NiFixedStringTable.h"

void NiMainLibraryInit() { NiFixedStringTable::Create(); }

// Defaults hold names and engine memory: they go before the string table and
// the allocator.
void NiMainLibraryShutdown() {
  for (uint32_t uiType = 0; uiType < NiProperty::MAX_TYPES; ++uiType) NiProperty::ReleaseDefault(uiType);
  NiFixedStringTable::Destroy();
}
