/*
 * Supplies the defaults an event inherits when it adds no fields, key or value of its own: nothing
 * is written or read, and both getters return 0.
 */
#include "messenger/object/CZREvent.h"

CZREvent::CZREvent(uint32_t code, uint8_t mode) : CZRSerializable(kClassTag, 1, mode), m_code(code) {}

bool CZREvent::EncodeFields(CZRSerializableEncoder&, CZRStreamBuffer&) const { return true; }

bool CZREvent::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer&) { return decoder.IsValid(); }

const char16_t* CZREvent::GetTypeName() const { return u"CZREvent"; }

uint32_t CZREvent::GetSerialKey() const { return 0; }

uint32_t CZREvent::GetEventValue() const { return 0; }

// Drops the value, so GetEventValue still returns 0 afterwards.
void CZREvent::SetEventValue(uint32_t) {}
