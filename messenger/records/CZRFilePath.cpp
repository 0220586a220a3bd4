#include "messenger/records/CZRFilePath.h"

#include "messenger/object/ZRText.h"

CZRFilePath::CZRFilePath() : CZRSerializable(kClassTag, 1, 1) {}

bool CZRFilePath::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer&) const {
  encoder.WriteWideString(m_path);
  return true;
}

bool CZRFilePath::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer&) {
  ReadZRText(decoder, m_path);
  return decoder.IsValid();
}
