#include "messenger/records/CZRGameListData.h"

#include "messenger/object/ZRList.h"

CZRGameListData::CZRGameListData() : CZRSerializable(kClassTag, 1, 1) {}

bool CZRGameListData::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const {
  EncodeZRList(encoder, buffer, m_games);
  return true;
}

bool CZRGameListData::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) {
  DecodeZRList(decoder, buffer, m_games, "CZRGameListData::m_games");
  return decoder.IsValid();
}
