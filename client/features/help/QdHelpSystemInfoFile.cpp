// The character's help progress in "HelpInfo.Dat": a reserved u16, the
// record count n (u16), then n records of ID (i32), the do-not-activate-again
// flag (u8) and the count (i32), little-endian and packed, in the order of
// the object list.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "base/text/TextConvert.h"
#include "client/features/help/BuildUserFolderPath.h"
#include "client/features/help/QdHelpObject.h"
#include "client/features/help/QdHelpSystem.h"
#include "engine/system/NiLogger.h"

namespace {

constexpr const char* kInfoFile = "HelpInfo.Dat";

// A file that ends early reads 0 from there on.
uint32_t ReadLittle(std::FILE* pkFile, size_t uiSize) {
  unsigned char aucBytes[4] = {0, 0, 0, 0};
  if (std::fread(aucBytes, 1, uiSize, pkFile) != uiSize) {
    std::fill(aucBytes, aucBytes + 4, 0);
  }
  uint32_t uiValue = 0;
  for (size_t i = uiSize; i-- > 0;) uiValue = uiValue << 8 | aucBytes[i];
  return uiValue;
}

void PutLittle(std::vector<unsigned char>& kBytes, uint32_t uiValue, size_t uiSize) {
  for (size_t i = 0; i < uiSize; ++i) kBytes.push_back(static_cast<unsigned char>(uiValue >> (8 * i)));
}

}  // namespace

void QdHelpSystem::LoadHelpInfoFile(const Kt::GUID& kPlayer) {
  if (kPlayer.IsNull() || m_kLoadedPlayerGuid.IsNotNull()) return;
  std::wstring kFolder;
  if (!BuildUserFolderPath(kPlayer, kFolder)) return;
  m_kLoadedPlayerGuid = kPlayer;
  m_kLoadedFolder = kFolder;
  for (QdHelpObject* pkObject : m_kObjects) pkObject->m_iActivatingCount = 0;
  std::FILE* pkFile = std::fopen((MB(kFolder) + kInfoFile).c_str(), "rb");
  if (pkFile == nullptr) return;
  ReadHelpInfo(pkFile);
  std::fclose(pkFile);
}

// No activation makes a negative count: such a record is damaged and
// dropped (its object keeps its count of 0 and its flag), the others are
// read on, and the damage is logged once for the file.
void QdHelpSystem::ReadHelpInfo(std::FILE* pkFile) {
  ReadLittle(pkFile, 2);
  const uint32_t uiCount = ReadLittle(pkFile, 2);
  uint32_t uiDropped = 0;
  int32_t iFirstDropped = 0;
  for (uint32_t i = 0; i < uiCount; ++i) {
    const auto iID = static_cast<int32_t>(ReadLittle(pkFile, 4));
    const auto byFlag = static_cast<uint8_t>(ReadLittle(pkFile, 1));
    const auto iCount = static_cast<int32_t>(ReadLittle(pkFile, 4));
    QdHelpObject* pkObject = FindObject(iID);
    if (pkObject == nullptr) continue;
    if (iCount < 0) {
      if (uiDropped++ == 0) iFirstDropped = iID;
      continue;
    }
    pkObject->m_byDoNotActivateAgain = byFlag;
    pkObject->m_iActivatingCount = iCount;
  }
  if (uiDropped > 0) {
    NiLogger(8, "[QdHelpSystem] %s: %u records with a negative activation count dropped (the first of help object %d)\n",
             kInfoFile, uiDropped, iFirstDropped);
  }
}

void QdHelpSystem::SaveHelpInfoFile(const Kt::GUID& kPlayer) {
  if (kPlayer.IsNull() || m_kLoadedPlayerGuid.IsNull()) return;
  std::wstring kFolder = kPlayer == m_kLoadedPlayerGuid ? m_kLoadedFolder : std::wstring();
  if (kFolder.empty() && !BuildUserFolderPath(kPlayer, kFolder)) return;
  const auto usCount = static_cast<uint16_t>(m_kObjects.size());
  std::vector<unsigned char> kBytes;
  PutLittle(kBytes, 0, 2);
  PutLittle(kBytes, usCount, 2);
  for (size_t i = 0; i < usCount; ++i) {
    const QdHelpObject& kObject = *m_kObjects[i];
    PutLittle(kBytes, static_cast<uint32_t>(kObject.m_iID), 4);
    PutLittle(kBytes, kObject.m_byDoNotActivateAgain, 1);
    PutLittle(kBytes, static_cast<uint32_t>(kObject.m_iActivatingCount), 4);
  }
  std::FILE* pkFile = std::fopen((MB(kFolder) + kInfoFile).c_str(), "wb");
  if (pkFile == nullptr) return;
  std::fwrite(kBytes.data(), 1, kBytes.size(), pkFile);
  std::fclose(pkFile);
}

void QdHelpSystem::ResetActivatingCount() {
  for (QdHelpObject* pkObject : m_kObjects) pkObject->m_iActivatingCount = 0;
  m_kLoadedPlayerGuid.Clear();
  m_kLoadedFolder.clear();
}
