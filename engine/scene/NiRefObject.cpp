#include "engine/scene/NiRefObject.h"

std::atomic<uint32_t> NiRefObject::ms_uiObjects{0};

NiRefObject::NiRefObject() { ms_uiObjects.fetch_add(1); }

NiRefObject::~NiRefObject() { ms_uiObjects.fetch_sub(1); }

void NiRefObject::DecRefCount() {
  if (m_uiRefCount.fetch_sub(1) == 1) DeleteSelf();
}

void NiRefObject::DeleteSelf() { delete this; }
