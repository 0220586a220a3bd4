#pragma once
// The members of a general session.
#include <cstdint>
#include <vector>

#include "messenger/object/CZRSerializable.h"
#include "messenger/records/CZRSessionMemberInfo.h"

class CZRSessionMemberList : public CZRSerializable {
 public:
  static constexpr uint16_t kClassTag = 0x6D6C;

  CZRSessionMemberList();

  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;

  std::vector<CZRSessionMemberInfo> m_members;
};
