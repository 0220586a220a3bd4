#pragma once
// What a client sends to log in. The password is wiped when the record is
// cleared or destroyed and never appears in its text form.
#include <cstdint>
#include <string>

#include "rules/realm/SConnectionArea.h"

class SClientTryLogin {
 public:
  static constexpr size_t kVersionLength = 15;
  // Both texts empty.
  static constexpr size_t kMinSize = 84;

  SClientTryLogin() { Clear(); }
  SClientTryLogin(const SClientTryLogin& other) = default;
  SClientTryLogin& operator=(const SClientTryLogin& other);
  ~SClientTryLogin();

  void Clear();
  // Upper case, or lower case in the Japanese service region.
  bool SetID(const std::wstring& id);
  bool SetPassword(const std::wstring& password);
  // At most 14 characters each; null gives an empty version.
  bool SetVersion(const wchar_t* version1, const wchar_t* version2);
  // Overwrites the password's characters and empties it.
  void WipePassword();
  // The receiving side's corrector: terminates the versions, drops blanks
  // from the ID and sets its case. It refuses nothing: an ID or password
  // over its limit becomes "too_long".
  void Normalize();

  void WriteToPacket(Kt::Stream& stream) const;
  // A field that cannot be read keeps its value; the versions are always
  // terminated afterwards.
  void ReadFromPacket(Kt::Stream& stream);
  std::wstring ToString() const;
  static size_t MinSize() { return kMinSize; }

  const std::wstring& GetID() const { return m_kID; }
  const std::wstring& GetPassword() const { return m_kPassword; }
  std::wstring GetVersion1() const;
  std::wstring GetVersion2() const;

  SConnectionArea kArea;
  int16_t nRealmNo = 0;
  int16_t nChannelNo = 0;
  int64_t i64PatchNo = 0;

 private:
  std::wstring m_kID;
  std::wstring m_kPassword;
  char16_t m_szVersion1[kVersionLength] = {};
  char16_t m_szVersion2[kVersionLength] = {};
};
