#include "rules/realm/SClientTryLogin.h"

#include <algorithm>

#include "base/filter/CLocal.h"
#include "base/memory/TSingleton.h"
#include "base/text/Stream.h"
#include "base/text/WipeText.h"
#include "platform/crt/CaseMapping.h"

namespace {

constexpr int32_t kRegionJapan = 7;
constexpr int32_t kRegionVietnam = 16;
const wchar_t kTooLong[] = L"too_long";

int32_t ServiceRegion() { return Kt::TSingleton<LOCAL_MGR::CLocal>::Instance().ServiceRegion(); }

void CopyVersion(char16_t (&out)[SClientTryLogin::kVersionLength], const wchar_t* text) {
  std::fill(std::begin(out), std::end(out), u'\0');
  for (size_t i = 0; text != nullptr && text[i] != L'\0' && i + 1 < SClientTryLogin::kVersionLength; ++i) {
    out[i] = static_cast<char16_t>(text[i]);
  }
}

std::wstring VersionText(const char16_t (&version)[SClientTryLogin::kVersionLength]) {
  std::wstring text;
  for (size_t i = 0; i < SClientTryLogin::kVersionLength && version[i] != u'\0'; ++i) text += version[i];
  return text;
}

// A text pop that leaves the field as it was when it fails.
void PopText(Kt::Stream& stream, std::wstring& field) {
  std::wstring text;
  if (stream.Pop(text)) field.swap(text);
  Kt::WipeText(text);
}

}  // namespace

SClientTryLogin& SClientTryLogin::operator=(const SClientTryLogin& other) {
  if (this == &other) return *this;
  WipePassword();
  kArea = other.kArea;
  nRealmNo = other.nRealmNo;
  nChannelNo = other.nChannelNo;
  i64PatchNo = other.i64PatchNo;
  m_kID = other.m_kID;
  m_kPassword = other.m_kPassword;
  std::copy(std::begin(other.m_szVersion1), std::end(other.m_szVersion1), std::begin(m_szVersion1));
  std::copy(std::begin(other.m_szVersion2), std::end(other.m_szVersion2), std::begin(m_szVersion2));
  return *this;
}

SClientTryLogin::~SClientTryLogin() { WipePassword(); }

void SClientTryLogin::Clear() {
  m_kID.clear();
  WipePassword();
  kArea.Clear();
  std::fill(std::begin(m_szVersion1), std::end(m_szVersion1), u'\0');
  std::fill(std::begin(m_szVersion2), std::end(m_szVersion2), u'\0');
  nRealmNo = 0;
  nChannelNo = 0;
  i64PatchNo = 0;
}

bool SClientTryLogin::SetID(const std::wstring& id) {
  m_kID = id;
  if (ServiceRegion() == kRegionJapan) {
    for (wchar_t& c : m_kID) c = crt::ToLowerCase(c);
  } else {
    crt::ToUpperCase(m_kID);
  }
  return true;
}

bool SClientTryLogin::SetPassword(const std::wstring& password) {
  WipePassword();
  m_kPassword = password;
  return true;
}

bool SClientTryLogin::SetVersion(const wchar_t* version1, const wchar_t* version2) {
  CopyVersion(m_szVersion1, version1);
  CopyVersion(m_szVersion2, version2);
  return true;
}

void SClientTryLogin::WipePassword() { Kt::WipeText(m_kPassword); }

void SClientTryLogin::Normalize() {
  m_szVersion1[kVersionLength - 1] = u'\0';
  m_szVersion2[kVersionLength - 1] = u'\0';
  std::wstring id = m_kID;
  id.erase(std::remove(id.begin(), id.end(), L' '), id.end());
  SetID(id);
  const bool vietnam = ServiceRegion() == kRegionVietnam;
  if (m_kID.size() > (vietnam ? 50u : 20u)) SetID(kTooLong);
  if (m_kPassword.size() > (vietnam ? 64u : 20u)) SetPassword(kTooLong);
}

void SClientTryLogin::WriteToPacket(Kt::Stream& stream) const {
  stream.Push(m_kID);
  stream.Push(m_kPassword);
  kArea.WriteToPacket(stream);
  stream.Push(m_szVersion1);
  stream.Push(m_szVersion2);
  stream.Push(nRealmNo);
  stream.Push(nChannelNo);
  stream.Push(i64PatchNo);
}

void SClientTryLogin::ReadFromPacket(Kt::Stream& stream) {
  PopText(stream, m_kID);
  PopText(stream, m_kPassword);
  kArea.ReadFromPacket(stream);
  stream.Pop(m_szVersion1);
  stream.Pop(m_szVersion2);
  m_szVersion1[kVersionLength - 1] = u'\0';
  m_szVersion2[kVersionLength - 1] = u'\0';
  stream.Pop(nRealmNo);
  stream.Pop(nChannelNo);
  stream.Pop(i64PatchNo);
}

std::wstring SClientTryLogin::ToString() const {
  return L"SClientTryLogin[ID:" + m_kID + L"," + kArea.ToString() + L",Ver1:" + GetVersion1() + L",Ver2:" +
         GetVersion2() + L",R:" + std::to_wstring(nRealmNo) + L",C:" + std::to_wstring(nChannelNo) +
         L",PatchVer:" + std::to_wstring(i64PatchNo) + L"]";
}

std::wstring SClientTryLogin::GetVersion1() const { return VersionText(m_szVersion1); }

std::wstring SClientTryLogin::GetVersion2() const { return VersionText(m_szVersion2); }
