#pragma once
// What a log is registered with: its outputs, their set-up and its level.
#include <cstdint>
#include <string>

#include "base/text/Stream.h"

struct tagInitLogDesc {
  // Output flags.
  static constexpr uint32_t kFile = 0x1;
  static constexpr uint32_t kTrace = 0x2;
  static constexpr uint32_t kConsole = 0x4;
  // A memory-mapped file in place of the plain one.
  static constexpr uint32_t kFileMM = 0x8;
  // Lines without the level and time prefix.
  static constexpr uint32_t kNoHeader = 0x100;

  // The fields in order, numbers as 4 bytes, texts count-prefixed.
  void WriteToPacket(Kt::Stream& stream) const;
  bool ReadFromPacket(Kt::Stream& stream);

  uint32_t m_dwLogID = 0;
  uint32_t m_dwOutputFlags = 0;
  // Base character attribute of console lines.
  uint32_t m_dwConsoleAttribute = 0;
  std::wstring m_kFolder;
  std::wstring m_kLogName;
  // Locale of the plain file's text; empty: the user's default.
  std::string m_kLocaleName;
  int32_t m_iMaxLevel = 0;
};
