/*
 * Reuses one block while it is large enough and drops the old contents when it has to grow.
 */
#include "engine/scene/NiByteBuffer.h"

#include "engine/system/NiMemcpy.h"

uint8_t* NiByteBuffer::Set(uint32_t uiSize, const void* pvSource) {
  if (uiSize > m_uiCapacity) {
    m_pucBuffer.reset();
    m_uiCapacity = uiSize;
  }
  // A block is made even for size 0, so a null answer means a failed copy.
  if (!m_pucBuffer) m_pucBuffer.reset(new uint8_t[m_uiCapacity]());
  if (pvSource && NiMemcpy(m_pucBuffer.get(), m_uiCapacity, pvSource, uiSize) != 0) return nullptr;
  return m_pucBuffer.get();
}
