#include "engine/scene/NiMainLibrary.h"

#include "engine/scene/NiAlphaAccumulator.h"
#include "engine/scene/NiAlphaProperty.h"
#include "engine/scene/NiCamera.h"
#include "engine/scene/NiFogProperty.h"
#include "engine/scene/NiLines.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/scene/NiProperty.h"
#include "engine/scene/NiTriShape.h"
#include "engine/scene/NiTriStrips.h"
#include "engine/scene/NiZBufferProperty.h"
#include "engine/system/NiFixedStringTable.h"

namespace {

void RegisterLoaders() {
  NiNIFStream::InitLoaderRegistry();
  NiNIFStream::RegisterLoader("NiAlphaAccumulator", &NiAlphaAccumulator::CreateObject);
  NiNIFStream::RegisterLoader("NiAlphaProperty", &NiAlphaProperty::CreateObject);
  NiNIFStream::RegisterLoader("NiBackToFrontAccumulator", &NiBackToFrontAccumulator::CreateObject);
  NiNIFStream::RegisterLoader("NiCamera", &NiCamera::CreateObject);
  NiNIFStream::RegisterLoader("NiFogProperty", &NiFogProperty::CreateObject);
  NiNIFStream::RegisterLoader("NiLines", &NiLines::CreateObject);
  NiNIFStream::RegisterLoader("NiLinesData", &NiLinesData::CreateObject);
  NiNIFStream::RegisterLoader("NiTriShape", &NiTriShape::CreateObject);
  NiNIFStream::RegisterLoader("NiTriStrips", &NiTriStrips::CreateObject);
  NiNIFStream::RegisterLoader("NiZBufferProperty", &NiZBufferProperty::CreateObject);
}

}  // namespace

void NiMainLibraryInit() {
  NiFixedStringTable::Create();
  NiProperty::SetDefault(new NiAlphaProperty);
  NiProperty::SetDefault(new NiFogProperty);
  NiProperty::SetDefault(new NiZBufferProperty);
  RegisterLoaders();
}

// Defaults hold names and engine memory: they go before the string table and
// the allocator.
void NiMainLibraryShutdown() {
  NiNIFStream::ShutdownLoaderRegistry();
  for (uint32_t uiType = 0; uiType < NiProperty::MAX_TYPES; ++uiType) NiProperty::ReleaseDefault(uiType);
  NiFixedStringTable::Destroy();
}
