#pragma once
// Requests that start the patcher, the launcher and the TVL program, handle
// the stand-alone message window and write the log service and the game log.
#include <cstdint>

#include "messenger/object/CZRFunc.h"

class CZRExecutePatcherFunc : public CZRFunc {
 public:
  static constexpr uint32_t kCode = 0x8001;
  CZRExecutePatcherFunc();
  CZRExecutePatcherFunc(const char16_t* text1, const char16_t* text2, const char16_t* arguments, uint32_t value1,
                        uint32_t value2);
  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;
  const char16_t* GetTypeName() const override { return u"CZRExecutePatcherFunc"; }

  char16_t m_text1[256] = {};
  char16_t m_text2[256] = {};
  char16_t m_arguments[2000] = {};
  uint32_t m_value1 = 1;
  uint32_t m_value2 = 0;
};

class CZRExecuteLauncherFunc : public CZRFunc {
 public:
  static constexpr uint32_t kCode = 0x8002;
  CZRExecuteLauncherFunc();
  CZRExecuteLauncherFunc(uint32_t value1, uint32_t value2, const char16_t* arguments, uint32_t value3);
  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;
  const char16_t* GetTypeName() const override { return u"CZRExecuteLauncherFunc"; }

  uint32_t m_value1 = 0;
  uint32_t m_value2 = 0;
  char16_t m_arguments[2000] = {};
  uint32_t m_value3 = 1;
};

class CZRExecuteCommonFunc : public CZRFunc {
 public:
  static constexpr uint32_t kCode = 0x8003;
  CZRExecuteCommonFunc();
  CZRExecuteCommonFunc(uint32_t kind, const char16_t* arguments);
  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;
  const char16_t* GetTypeName() const override { return u"CZRExecuteCommonFunc"; }

  uint32_t m_kind = 0;
  char16_t m_arguments[1024] = {};
};

class CZRExecuteTVLPatcherFunc : public CZRFunc {
 public:
  static constexpr uint32_t kCode = 0x8015;
  CZRExecuteTVLPatcherFunc();
  CZRExecuteTVLPatcherFunc(uint32_t value1, const char16_t* text1, const char16_t* text2, const char16_t* arguments,
                           uint32_t value2, uint32_t value3, uint32_t value4, const char16_t* shortText,
                           uint32_t value5);
  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;
  const char16_t* GetTypeName() const override { return u"CZRExecuteTVLPatcherFunc"; }

  uint32_t m_value1 = 0;
  char16_t m_text1[256] = {};
  char16_t m_text2[256] = {};
  char16_t m_arguments[1024] = {};
  uint32_t m_value2 = 1;
  uint32_t m_value3 = 0;
  uint32_t m_value4 = 0;
  char16_t m_shortText[32] = {};
  uint32_t m_value5 = 0;
};

class CZRExecuteTVLLauncherFunc : public CZRFunc {
 public:
  static constexpr uint32_t kCode = 0x8016;
  CZRExecuteTVLLauncherFunc();
  CZRExecuteTVLLauncherFunc(uint32_t value1, uint32_t value2, const char16_t* arguments1, uint32_t value3,
                            const char16_t* arguments2);
  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;
  const char16_t* GetTypeName() const override { return u"CZRExecuteTVLLauncherFunc"; }

  uint32_t m_value1 = 0;
  uint32_t m_value2 = 0;
  char16_t m_arguments1[1024] = {};
  uint32_t m_value3 = 1;
  char16_t m_arguments2[1024] = {};
};

class CZRExecuteTVLInstallerFunc : public CZRFunc {
 public:
  static constexpr uint32_t kCode = 0x8020;
  CZRExecuteTVLInstallerFunc();
  CZRExecuteTVLInstallerFunc(uint32_t value1, uint32_t value2, uint32_t value3, const char16_t* text1,
                             const char16_t* text2, const char16_t* shortText);
  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;
  const char16_t* GetTypeName() const override { return u"CZRExecuteTVLInstallerFunc"; }

  uint32_t m_value1 = 0;
  uint32_t m_value2 = 1;
  uint32_t m_value3 = 0;
  char16_t m_text1[1024] = {};
  char16_t m_text2[1024] = {};
  char16_t m_shortText[32] = {};
};

class CZRIsTVLInstalledFunc : public CZRFunc {
 public:
  static constexpr uint32_t kCode = 0x8017;
  CZRIsTVLInstalledFunc();
  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;
  const char16_t* GetTypeName() const override { return u"CZRIsTVLInstalledFunc"; }

  uint32_t m_installed = 0;
};

class CZRMinimizeAllFunc : public CZRFunc {
 public:
  static constexpr uint32_t kCode = 0x8019;
  CZRMinimizeAllFunc();
  explicit CZRMinimizeAllFunc(uint32_t option);
  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;
  const char16_t* GetTypeName() const override { return u"CZRMinimizeAllFunc"; }

  uint32_t m_option = 0;
};

class CZRStartStandAloneMsgFunc : public CZRFunc {
 public:
  static constexpr uint32_t kCode = 0x1007;
  CZRStartStandAloneMsgFunc();
  explicit CZRStartStandAloneMsgFunc(const char16_t* text);
  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;
  const char16_t* GetTypeName() const override { return u"CZRStartStandAloneMsgFunc"; }

  char16_t m_text[1024] = {};
};

class CZRBringForwardStandAloneMsgFunc : public CZRFunc {
 public:
  static constexpr uint32_t kCode = 0x1006;
  CZRBringForwardStandAloneMsgFunc();
  const char16_t* GetTypeName() const override { return u"CZRBringForwardStandAloneMsgFunc"; }
};

class CZRWriteToQuivpenFunc : public CZRFunc {
 public:
  static constexpr uint32_t kCode = 0x801F;
  CZRWriteToQuivpenFunc();
  explicit CZRWriteToQuivpenFunc(const char16_t* text);
  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;
  const char16_t* GetTypeName() const override { return u"CZRWriteToQuivpenFunc"; }

  char16_t m_text[1024] = {};
};

class CZRGameLogInitializeFunc : public CZRFunc {
 public:
  static constexpr uint32_t kCode = 0xF010;
  CZRGameLogInitializeFunc();
  CZRGameLogInitializeFunc(const char16_t* text1, const char16_t* text2, const char16_t* text3);
  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;
  const char16_t* GetTypeName() const override { return u"CZRGameLogInitializeFunc"; }

  char16_t m_text1[32] = {};
  char16_t m_text2[256] = {};
  char16_t m_text3[32] = {};
};

class CZRGameLogWriteStageLogFunc : public CZRFunc {
 public:
  static constexpr uint32_t kCode = 0xF012;
  CZRGameLogWriteStageLogFunc();
  CZRGameLogWriteStageLogFunc(uint32_t stage, const char16_t* text);
  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;
  const char16_t* GetTypeName() const override { return u"CZRGameLogWriteStageLogFunc"; }

  uint32_t m_stage = 0;
  char16_t m_text[256] = {};
};

class CZRGameLogWriteErrorLogFunc : public CZRFunc {
 public:
  static constexpr uint32_t kCode = 0xF013;
  CZRGameLogWriteErrorLogFunc();
  CZRGameLogWriteErrorLogFunc(uint32_t error, const char16_t* text);
  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;
  const char16_t* GetTypeName() const override { return u"CZRGameLogWriteErrorLogFunc"; }

  uint32_t m_error = 0;
  char16_t m_text[256] = {};
};

class CZRGameLogFinalizeFunc : public CZRFunc {
 public:
  static constexpr uint32_t kCode = 0xF011;
  CZRGameLogFinalizeFunc();
  const char16_t* GetTypeName() const override { return u"CZRGameLogFinalizeFunc"; }
};
