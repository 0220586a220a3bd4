/*
 * Offers candidate paths for a stored file name by splitting it into parts and replacing some of
 * them. Set both paths, then call GetNextSearchPath until it returns false; m_uiNextPath holds the
 * progress, and only Reset rewinds it, not the setters. The default folder is shared by all
 * objects.
 */
#include "engine/system/NiFileSearchPath.h"

#include <cstring>

#include "engine/system/NiPath.h"
#include "engine/system/PathParts.h"

namespace {

constexpr uint32_t CANDIDATE_COUNT = 5;

char g_acDefaultPath[NiFileSearchPath::MAX_PATH_LENGTH] = "";

// Copies at most size - 1 characters; null or empty gives the empty text.
void CopyText(char* pcTo, size_t stSize, const char* pcFrom) {
  const size_t stLength = pcFrom ? strnlen(pcFrom, stSize - 1) : 0;
  std::memcpy(pcTo, pcFrom ? pcFrom : "", stLength);
  pcTo[stLength] = 0;
}

}  // namespace

NiFileSearchPath::NiFileSearchPath() : m_uiNextPath(0) {
  m_acFilePath[0] = 0;
  m_acReferencePath[0] = 0;
}

void NiFileSearchPath::SetFilePath(const char* pcPath) {
  CopyText(m_acFilePath, sizeof(m_acFilePath), pcPath);
  NiPath::UnifySeparators(m_acFilePath);
}

void NiFileSearchPath::SetReferencePath(const char* pcPath) {
  m_acReferencePath[0] = 0;
  if (pcPath == nullptr || pcPath[0] == 0) return;
  PathParts kParts(pcPath);
  // Without name and extension, only the drive and folder are left to join.
  kParts.m_acFname[0] = 0;
  kParts.m_acExt[0] = 0;
  if (!kParts.GetFullPath(m_acReferencePath, sizeof(m_acReferencePath))) m_acReferencePath[0] = 0;
  NiPath::UnifySeparators(m_acReferencePath);
}

void NiFileSearchPath::Reset() { m_uiNextPath = 0; }

bool NiFileSearchPath::GetNextSearchPath(char* pcPath, uint32_t uiSize) {
  while (m_uiNextPath < CANDIDATE_COUNT) {
    // Advanced before the attempt, so a candidate that does not fit is not tried again.
    uint32_t uiIndex = m_uiNextPath++;
    if (uiIndex == 4 && g_acDefaultPath[0] == 0) return false;
    if (MakeCandidate(uiIndex, pcPath, uiSize)) {
      NiPath::UnifySeparators(pcPath);
      return true;
    }
  }
  return false;
}

bool NiFileSearchPath::MakeCandidate(uint32_t uiIndex, char* pcPath, uint32_t uiSize) const {
  PathParts kParts(m_acFilePath);
  switch (uiIndex) {
    case 0:
      break;
    case 1:
      kParts.m_acDrive[0] = 0;
      kParts.m_acDir[0] = 0;
      break;
    case 2:
      // The stored folder taken as relative to the reference folder.
      CopyText(kParts.m_acSubDir, sizeof(kParts.m_acSubDir), kParts.m_acDir);
      // Overwrites m_acDir, so the stored folder had to be saved first. For "tex\a.dds" and
      // reference folder "C:\game\", this case gives "C:\game\tex\a.dds" and the next one
      // "C:\game\a.dds".
      CopyText(kParts.m_acDir, sizeof(kParts.m_acDir), m_acReferencePath);
      // The reference folder already carries its own drive.
      kParts.m_acDrive[0] = 0;
      break;
    case 3:
      CopyText(kParts.m_acDir, sizeof(kParts.m_acDir), m_acReferencePath);
      kParts.m_acDrive[0] = 0;
      break;
    default:
      CopyText(kParts.m_acDir, sizeof(kParts.m_acDir), g_acDefaultPath);
      kParts.m_acDrive[0] = 0;
      break;
  }
  return kParts.GetFullPath(pcPath, uiSize);
}

void NiFileSearchPath::SetDefaultPath(const char* pcPath) { CopyText(g_acDefaultPath, sizeof(g_acDefaultPath), pcPath); }

const char* NiFileSearchPath::GetDefaultPath() { return g_acDefaultPath; }
