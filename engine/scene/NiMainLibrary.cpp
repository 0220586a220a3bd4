#include "engine/scene/NiMainLibrary.h"

#include "engine/scene/NiMaterialProperty.h"
#include "engine/scene/NiProperty.h"
#include "engine/scene/NiShadeProperty.h"
#include "engine/scene/NiSpecularProperty.h"
#include "engine/scene/NiStencilProperty.h"
#include "engine/scene/NiVertexColorProperty.h"
#include "engine/scene/NiWireframeProperty.h"
#include "engine/system/NiFixedStringTable.h"

namespace {

void CreateDefaultProperties() {
  NiProperty::SetDefault(new NiMaterialProperty);
  NiProperty::SetDefault(new NiShadeProperty);
  NiProperty::SetDefault(new NiSpecularProperty);
  NiProperty::SetDefault(new NiStencilProperty);
  NiProperty::SetDefault(new NiVertexColorProperty);
  NiProperty::SetDefault(new NiWireframeProperty);
}

}  // namespace

void NiMainLibraryInit() {
  NiFixedStringTable::Create();
  CreateDefaultProperties();
}

// Defaults hold names and engine memory: they go before the string table and
// the allocator.
void NiMainLibraryShutdown() {
  for (uint32_t uiType = 0; uiType < NiProperty::MAX_TYPES; ++uiType) NiProperty::ReleaseDefault(uiType);
  NiFixedStringTable::Destroy();
}
