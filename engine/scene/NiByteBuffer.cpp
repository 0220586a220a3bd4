#include "engine/scene/NiByteBuffer.h"

#include <cstring>

uint8_t* NiByteBuffer::Set(uint32_t uiSize, const void* pvSource) {
  if (uiSize > m_uiCapacity) {
    m_pucBuffer.reset();
    m_uiCapacity = uiSize;
  }
  if (!m_pucBuffer) m_pucBuffer.reset(new uint8_t[m_uiCapacity]());
  if (pvSource && uiSize) std::memcpy(m_pucBuffer.get(), pvSource, uiSize);
  return m_pucBuffer.get();
}
