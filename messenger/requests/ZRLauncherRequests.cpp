#include "messenger/requests/ZRLauncherRequests.h"

#include "messenger/object/ZRText.h"

CZRExecutePatcherFunc::CZRExecutePatcherFunc() : CZRFunc(kCode, 1, 0) {}

CZRExecutePatcherFunc::CZRExecutePatcherFunc(const char16_t* text1, const char16_t* text2, const char16_t* arguments,
                                             uint32_t value1, uint32_t value2)
    : CZRExecutePatcherFunc() {
  CopyZRText(m_text1, text1);
  CopyZRText(m_text2, text2);
  CopyZRText(m_arguments, arguments);
  m_value1 = value1;
  m_value2 = value2;
}

bool CZRExecutePatcherFunc::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const {
  EncodeByMode<CZRFunc>(encoder, buffer);
  if (IsRequest()) {
    encoder.WriteWideString(m_text1);
    encoder.WriteWideString(m_text2);
    encoder.WriteWideString(m_arguments);
    encoder.WriteU32(m_value1);
    encoder.WriteU32(m_value2);
  }
  return true;
}

bool CZRExecutePatcherFunc::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) {
  DecodeByMode<CZRFunc>(decoder, buffer);
  if (IsRequest()) {
    ReadZRText(decoder, m_text1);
    ReadZRText(decoder, m_text2);
    ReadZRText(decoder, m_arguments);
    m_value1 = decoder.ReadU32();
    m_value2 = decoder.ReadU32();
  }
  return decoder.IsValid();
}

CZRExecuteLauncherFunc::CZRExecuteLauncherFunc() : CZRFunc(kCode, 1, 0) {}

CZRExecuteLauncherFunc::CZRExecuteLauncherFunc(uint32_t value1, uint32_t value2, const char16_t* arguments,
                                               uint32_t value3)
    : CZRExecuteLauncherFunc() {
  m_value1 = value1;
  m_value2 = value2;
  CopyZRText(m_arguments, arguments);
  m_value3 = value3;
}

bool CZRExecuteLauncherFunc::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const {
  EncodeByMode<CZRFunc>(encoder, buffer);
  if (IsRequest()) {
    encoder.WriteU32(m_value1);
    encoder.WriteU32(m_value2);
    encoder.WriteWideString(m_arguments);
    encoder.WriteU32(m_value3);
  }
  return true;
}

bool CZRExecuteLauncherFunc::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) {
  DecodeByMode<CZRFunc>(decoder, buffer);
  if (IsRequest()) {
    m_value1 = decoder.ReadU32();
    m_value2 = decoder.ReadU32();
    ReadZRText(decoder, m_arguments);
    m_value3 = decoder.ReadU32();
  }
  return decoder.IsValid();
}

CZRExecuteCommonFunc::CZRExecuteCommonFunc() : CZRFunc(kCode, 1, 0) {}

CZRExecuteCommonFunc::CZRExecuteCommonFunc(uint32_t kind, const char16_t* arguments) : CZRExecuteCommonFunc() {
  m_kind = kind;
  CopyZRText(m_arguments, arguments);
}

bool CZRExecuteCommonFunc::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const {
  EncodeByMode<CZRFunc>(encoder, buffer);
  if (IsRequest()) {
    encoder.WriteU32(m_kind);
    encoder.WriteWideString(m_arguments);
  }
  return true;
}

bool CZRExecuteCommonFunc::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) {
  DecodeByMode<CZRFunc>(decoder, buffer);
  if (IsRequest()) {
    m_kind = decoder.ReadU32();
    ReadZRText(decoder, m_arguments);
  }
  return decoder.IsValid();
}

CZRExecuteTVLPatcherFunc::CZRExecuteTVLPatcherFunc() : CZRFunc(kCode, 1, 0) {}

CZRExecuteTVLPatcherFunc::CZRExecuteTVLPatcherFunc(uint32_t value1, const char16_t* text1, const char16_t* text2,
                                                   const char16_t* arguments, uint32_t value2, uint32_t value3,
                                                   uint32_t value4, const char16_t* shortText, uint32_t value5)
    : CZRExecuteTVLPatcherFunc() {
  m_value1 = value1;
  CopyZRText(m_text1, text1);
  CopyZRText(m_text2, text2);
  CopyZRText(m_arguments, arguments);
  m_value2 = value2;
  m_value3 = value3;
  m_value4 = value4;
  CopyZRText(m_shortText, shortText);
  m_value5 = value5;
}

bool CZRExecuteTVLPatcherFunc::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const {
  EncodeByMode<CZRFunc>(encoder, buffer);
  if (IsRequest()) {
    encoder.WriteU32(m_value1);
    encoder.WriteWideString(m_text1);
    encoder.WriteWideString(m_text2);
    encoder.WriteWideString(m_arguments);
    encoder.WriteU32(m_value2);
    encoder.WriteU32(m_value3);
    encoder.WriteU32(m_value4);
    encoder.WriteWideString(m_shortText);
    encoder.WriteU32(m_value5);
  }
  return true;
}

bool CZRExecuteTVLPatcherFunc::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) {
  DecodeByMode<CZRFunc>(decoder, buffer);
  if (IsRequest()) {
    m_value1 = decoder.ReadU32();
    ReadZRText(decoder, m_text1);
    ReadZRText(decoder, m_text2);
    ReadZRText(decoder, m_arguments);
    m_value2 = decoder.ReadU32();
    m_value3 = decoder.ReadU32();
    m_value4 = decoder.ReadU32();
    ReadZRText(decoder, m_shortText);
    m_value5 = decoder.ReadU32();
  }
  return decoder.IsValid();
}

CZRExecuteTVLLauncherFunc::CZRExecuteTVLLauncherFunc() : CZRFunc(kCode, 1, 0) {}

CZRExecuteTVLLauncherFunc::CZRExecuteTVLLauncherFunc(uint32_t value1, uint32_t value2, const char16_t* arguments1,
                                                     uint32_t value3, const char16_t* arguments2)
    : CZRExecuteTVLLauncherFunc() {
  m_value1 = value1;
  m_value2 = value2;
  CopyZRText(m_arguments1, arguments1);
  m_value3 = value3;
  CopyZRText(m_arguments2, arguments2);
}

bool CZRExecuteTVLLauncherFunc::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const {
  EncodeByMode<CZRFunc>(encoder, buffer);
  if (IsRequest()) {
    encoder.WriteU32(m_value1);
    encoder.WriteU32(m_value2);
    encoder.WriteWideString(m_arguments1);
    encoder.WriteU32(m_value3);
    encoder.WriteWideString(m_arguments2);
  }
  return true;
}

bool CZRExecuteTVLLauncherFunc::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) {
  DecodeByMode<CZRFunc>(decoder, buffer);
  if (IsRequest()) {
    m_value1 = decoder.ReadU32();
    m_value2 = decoder.ReadU32();
    ReadZRText(decoder, m_arguments1);
    m_value3 = decoder.ReadU32();
    ReadZRText(decoder, m_arguments2);
  }
  return decoder.IsValid();
}

CZRExecuteTVLInstallerFunc::CZRExecuteTVLInstallerFunc() : CZRFunc(kCode, 1, 0) {}

CZRExecuteTVLInstallerFunc::CZRExecuteTVLInstallerFunc(uint32_t value1, uint32_t value2, uint32_t value3,
                                                       const char16_t* text1, const char16_t* text2,
                                                       const char16_t* shortText)
    : CZRExecuteTVLInstallerFunc() {
  m_value1 = value1;
  m_value2 = value2;
  m_value3 = value3;
  CopyZRText(m_text1, text1);
  CopyZRText(m_text2, text2);
  CopyZRText(m_shortText, shortText);
}

bool CZRExecuteTVLInstallerFunc::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const {
  EncodeByMode<CZRFunc>(encoder, buffer);
  if (IsRequest()) {
    encoder.WriteU32(m_value1);
    encoder.WriteU32(m_value2);
    encoder.WriteU32(m_value3);
    encoder.WriteWideString(m_text1);
    encoder.WriteWideString(m_text2);
    encoder.WriteWideString(m_shortText);
  }
  return true;
}

bool CZRExecuteTVLInstallerFunc::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) {
  DecodeByMode<CZRFunc>(decoder, buffer);
  if (IsRequest()) {
    m_value1 = decoder.ReadU32();
    m_value2 = decoder.ReadU32();
    m_value3 = decoder.ReadU32();
    ReadZRText(decoder, m_text1);
    ReadZRText(decoder, m_text2);
    ReadZRText(decoder, m_shortText);
  }
  return decoder.IsValid();
}

CZRIsTVLInstalledFunc::CZRIsTVLInstalledFunc() : CZRFunc(kCode, 1, 0) {}

bool CZRIsTVLInstalledFunc::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const {
  EncodeByMode<CZRFunc>(encoder, buffer);
  if (IsReply()) encoder.WriteU32(m_installed);
  return true;
}

bool CZRIsTVLInstalledFunc::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) {
  DecodeByMode<CZRFunc>(decoder, buffer);
  if (IsReply()) m_installed = decoder.ReadU32();
  return decoder.IsValid();
}

CZRMinimizeAllFunc::CZRMinimizeAllFunc() : CZRFunc(kCode, 1, 0) {}

CZRMinimizeAllFunc::CZRMinimizeAllFunc(uint32_t option) : CZRMinimizeAllFunc() { m_option = option; }

bool CZRMinimizeAllFunc::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const {
  EncodeByMode<CZRFunc>(encoder, buffer);
  if (IsRequest()) encoder.WriteU8(static_cast<uint8_t>(m_option));
  return true;
}

bool CZRMinimizeAllFunc::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) {
  DecodeByMode<CZRFunc>(decoder, buffer);
  if (IsRequest()) m_option = decoder.ReadU8();
  return decoder.IsValid();
}

CZRStartStandAloneMsgFunc::CZRStartStandAloneMsgFunc() : CZRFunc(kCode, 1, 0) {}

CZRStartStandAloneMsgFunc::CZRStartStandAloneMsgFunc(const char16_t* text) : CZRStartStandAloneMsgFunc() {
  CopyZRText(m_text, text);
}

bool CZRStartStandAloneMsgFunc::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const {
  EncodeByMode<CZRFunc>(encoder, buffer);
  if (IsRequest()) encoder.WriteWideString(m_text);
  return true;
}

bool CZRStartStandAloneMsgFunc::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) {
  DecodeByMode<CZRFunc>(decoder, buffer);
  if (IsRequest()) ReadZRText(decoder, m_text);
  return decoder.IsValid();
}

CZRBringForwardStandAloneMsgFunc::CZRBringForwardStandAloneMsgFunc() : CZRFunc(kCode, 1, 0) {}

CZRWriteToQuivpenFunc::CZRWriteToQuivpenFunc() : CZRFunc(kCode, 1, 0) {}

CZRWriteToQuivpenFunc::CZRWriteToQuivpenFunc(const char16_t* text) : CZRWriteToQuivpenFunc() {
  CopyZRText(m_text, text);
}

bool CZRWriteToQuivpenFunc::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const {
  EncodeByMode<CZRFunc>(encoder, buffer);
  if (IsRequest()) encoder.WriteWideString(m_text);
  return true;
}

bool CZRWriteToQuivpenFunc::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) {
  DecodeByMode<CZRFunc>(decoder, buffer);
  if (IsRequest()) ReadZRText(decoder, m_text);
  return decoder.IsValid();
}

CZRGameLogInitializeFunc::CZRGameLogInitializeFunc() : CZRFunc(kCode, 1, 0) {}

CZRGameLogInitializeFunc::CZRGameLogInitializeFunc(const char16_t* text1, const char16_t* text2, const char16_t* text3)
    : CZRGameLogInitializeFunc() {
  CopyZRText(m_text1, text1);
  CopyZRText(m_text2, text2);
  CopyZRText(m_text3, text3);
}

bool CZRGameLogInitializeFunc::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const {
  EncodeByMode<CZRFunc>(encoder, buffer);
  if (IsRequest()) {
    encoder.WriteWideString(m_text1);
    encoder.WriteWideString(m_text2);
    encoder.WriteWideString(m_text3);
  }
  return true;
}

bool CZRGameLogInitializeFunc::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) {
  DecodeByMode<CZRFunc>(decoder, buffer);
  if (IsRequest()) {
    ReadZRText(decoder, m_text1);
    ReadZRText(decoder, m_text2);
    ReadZRText(decoder, m_text3);
  }
  return decoder.IsValid();
}

CZRGameLogWriteStageLogFunc::CZRGameLogWriteStageLogFunc() : CZRFunc(kCode, 1, 0) {}

CZRGameLogWriteStageLogFunc::CZRGameLogWriteStageLogFunc(uint32_t stage, const char16_t* text)
    : CZRGameLogWriteStageLogFunc() {
  m_stage = stage;
  CopyZRText(m_text, text);
}

bool CZRGameLogWriteStageLogFunc::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const {
  EncodeByMode<CZRFunc>(encoder, buffer);
  if (IsRequest()) {
    encoder.WriteU32(m_stage);
    encoder.WriteWideString(m_text);
  }
  return true;
}

bool CZRGameLogWriteStageLogFunc::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) {
  DecodeByMode<CZRFunc>(decoder, buffer);
  if (IsRequest()) {
    m_stage = decoder.ReadU32();
    ReadZRText(decoder, m_text);
  }
  return decoder.IsValid();
}

CZRGameLogWriteErrorLogFunc::CZRGameLogWriteErrorLogFunc() : CZRFunc(kCode, 1, 0) {}

CZRGameLogWriteErrorLogFunc::CZRGameLogWriteErrorLogFunc(uint32_t error, const char16_t* text)
    : CZRGameLogWriteErrorLogFunc() {
  m_error = error;
  CopyZRText(m_text, text);
}

bool CZRGameLogWriteErrorLogFunc::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const {
  EncodeByMode<CZRFunc>(encoder, buffer);
  if (IsRequest()) {
    encoder.WriteU32(m_error);
    encoder.WriteWideString(m_text);
  }
  return true;
}

bool CZRGameLogWriteErrorLogFunc::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) {
  DecodeByMode<CZRFunc>(decoder, buffer);
  if (IsRequest()) {
    m_error = decoder.ReadU32();
    ReadZRText(decoder, m_text);
  }
  return decoder.IsValid();
}

CZRGameLogFinalizeFunc::CZRGameLogFinalizeFunc() : CZRFunc(kCode, 1, 0) {}
