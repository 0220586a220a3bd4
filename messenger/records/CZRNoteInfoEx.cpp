#include "messenger/records/CZRNoteInfoEx.h"

#include "messenger/object/ZRText.h"

CZRNoteInfoEx::CZRNoteInfoEx() : CZRSerializable(kClassTag, 1, 1) {}

bool CZRNoteInfoEx::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer&) const {
  encoder.WriteU32(m_value1);
  encoder.WriteWideString(m_text.GetText());
  return true;
}

bool CZRNoteInfoEx::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer&) {
  m_value1 = decoder.ReadU32();
  ReadZRText(decoder, m_text);
  return decoder.IsValid();
}
