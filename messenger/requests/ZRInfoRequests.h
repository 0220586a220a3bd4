#pragma once
// Requests for server lists, web addresses, paths and the games and game
// servers the library knows.
#include <cstdint>
#include <vector>

#include "messenger/object/CZRFunc.h"
#include "messenger/records/CZRGameCode.h"
#include "messenger/records/CZRGameListData.h"
#include "messenger/records/CZRGameServerCode.h"
#include "messenger/text/CZRServerEntry.h"

// Each reply appends its entries to the list.
class CZRGetServerInfoFunc : public CZRFunc {
 public:
  static constexpr uint32_t kCode = 0x801E;
  CZRGetServerInfoFunc();
  CZRGetServerInfoFunc(uint32_t first, uint32_t second);
  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;
  const char16_t* GetTypeName() const override { return u"CZRGetServerInfoFunc"; }

  uint32_t m_first = 0;
  uint32_t m_second = 0;
  std::vector<CZRServerEntry> m_servers;
};

class CZRSetServerInfoFunc : public CZRFunc {
 public:
  static constexpr uint32_t kCode = 0x801C;
  CZRSetServerInfoFunc();
  explicit CZRSetServerInfoFunc(const std::vector<CZRServerEntry>& servers);
  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;
  const char16_t* GetTypeName() const override { return u"CZRSetServerInfoFunc"; }

  std::vector<CZRServerEntry> m_servers;
};

// One target field follows the selector (1 to 4); other selectors carry none.
class CZRGetUrlFunc : public CZRFunc {
 public:
  static constexpr uint32_t kCode = 0x8004;
  CZRGetUrlFunc();
  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;
  const char16_t* GetTypeName() const override { return u"CZRGetUrlFunc"; }

  uint32_t m_selector = 1;
  uint32_t m_target1 = 0;
  uint32_t m_target2 = 0;
  uint32_t m_target3 = 0;
  char16_t m_targetText[256] = {};
  uint32_t m_parameter = 0;
  char16_t m_parameterText[256] = {};
  uint32_t m_flag1 = 0;
  uint32_t m_flag2 = 0;
  uint32_t m_flag3 = 0;
  char16_t m_url[1024] = {};
};

class CZRGetUrlExFunc : public CZRFunc {
 public:
  static constexpr uint32_t kCode = 0x8009;
  CZRGetUrlExFunc();
  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;
  const char16_t* GetTypeName() const override { return u"CZRGetUrlExFunc"; }

  uint32_t m_selector = 1;
  uint32_t m_target1 = 0;
  uint32_t m_target2 = 0;
  uint64_t m_target3 = 0;
  char16_t m_targetText[512] = {};
  uint32_t m_parameter = 0;
  char16_t m_parameterText[256] = {};
  uint32_t m_flag1 = 0;
  uint32_t m_flag2 = 0;
  uint32_t m_flag3 = 0;
  uint32_t m_options = 0x10000;
  char16_t m_url[1024] = {};
};

class CZRGetPathFunc : public CZRFunc {
 public:
  static constexpr uint32_t kCode = 0x8005;
  CZRGetPathFunc();
  explicit CZRGetPathFunc(uint32_t kind);
  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;
  const char16_t* GetTypeName() const override { return u"CZRGetPathFunc"; }

  uint32_t m_kind = 0;
  char16_t m_path[260] = {};
};

class CZRGetGameListFunc : public CZRFunc {
 public:
  static constexpr uint32_t kCode = 0x8008;
  CZRGetGameListFunc();
  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;
  const char16_t* GetTypeName() const override { return u"CZRGetGameListFunc"; }

  CZRGameListData m_games;
};

class CZRGetSupportGameListFunc : public CZRFunc {
 public:
  static constexpr uint32_t kCode = 0x800C;
  CZRGetSupportGameListFunc();
  explicit CZRGetSupportGameListFunc(uint32_t option);
  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;
  const char16_t* GetTypeName() const override { return u"CZRGetSupportGameListFunc"; }

  uint32_t m_option = 1;
  std::vector<CZRGameCode> m_games;
};

class CZRGetGameServerListFunc : public CZRFunc {
 public:
  static constexpr uint32_t kCode = 0x800D;
  CZRGetGameServerListFunc();
  explicit CZRGetGameServerListFunc(uint32_t gameCode);
  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;
  const char16_t* GetTypeName() const override { return u"CZRGetGameServerListFunc"; }

  uint32_t m_gameCode = 0;
  std::vector<CZRGameServerCode> m_servers;
};

// A game code out, one of the game's names back.
class CZRGameNameRequest : public CZRFunc {
 public:
  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;

  uint32_t m_gameCode = 0;
  char16_t m_name[128] = {};

 protected:
  explicit CZRGameNameRequest(uint32_t code, uint32_t serialKey = 0);
};

class CZRGetGameFullNameFunc : public CZRGameNameRequest {
 public:
  static constexpr uint32_t kCode = 0x800E;
  CZRGetGameFullNameFunc();
  explicit CZRGetGameFullNameFunc(uint32_t gameCode);
  const char16_t* GetTypeName() const override { return u"CZRGetGameFullNameFunc"; }
};

class CZRGetGameShortNameFunc : public CZRGameNameRequest {
 public:
  static constexpr uint32_t kCode = 0x800F;
  CZRGetGameShortNameFunc();
  explicit CZRGetGameShortNameFunc(uint32_t gameCode);
  const char16_t* GetTypeName() const override { return u"CZRGetGameShortNameFunc"; }
};

class CZRGetGameServerNameFunc : public CZRFunc {
 public:
  static constexpr uint32_t kCode = 0x8011;
  CZRGetGameServerNameFunc();
  CZRGetGameServerNameFunc(uint32_t gameCode, uint32_t serverCode);
  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;
  const char16_t* GetTypeName() const override { return u"CZRGetGameServerNameFunc"; }

  uint32_t m_gameCode = 0;
  uint32_t m_serverCode = 0;
  char16_t m_name[128] = {};
};
