/*
 * Builds animation sequences from file bytes held in memory. The overload taking a tool turns a
 * sequence id into a path and index and passes them to the path overload, which finds or reads the
 * bytes, parses them in a fresh stream and picks the sequence. One lock covers that whole path, so
 * requests from several threads run one after another.
 */
#include "client/world/effects/QdControllerSequenceManager.h"

#include <memory>

#include "base/memory/TSingleton.h"
#include "engine/animation/NiControllerSequence.h"
#include "engine/animation/NiKFMTool.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/system/NiFile.h"
#include "engine/system/NiLogger.h"

QdControllerSequenceManager& QdControllerSequenceManager::Instance() {
  return Kt::TSingleton<QdControllerSequenceManager>::Instance();
}

bool QdControllerSequenceManager::ReadFileImage(const std::string& kPath, std::vector<char>& kImage) {
  std::unique_ptr<NiFile> spFile(NiFile::GetFile(kPath.c_str(), NiFile::READ_ONLY, 32768));
  if (!spFile || !spFile->IsGood()) return false;
  kImage.resize(spFile->GetFileSize());
  // A short read counts as failure; the partly filled buffer is then dropped by the caller.
  return spFile->ReadArray(kImage.data(), static_cast<unsigned int>(kImage.size())) == kImage.size();
}

NiPointer<NiControllerSequence> QdControllerSequenceManager::GetSequence(const std::string& kPath, uint32_t uiIndex) {
  std::lock_guard<std::mutex> kLock(m_kLock);
  auto kFound = m_kFileImages.find(kPath);
  std::vector<char> kRead;
  if (kFound == m_kFileImages.end() && !ReadFileImage(kPath, kRead)) return nullptr;
  // Refers to the cached bytes or to those just read, so a hit copies nothing.
  const std::vector<char>& kImage = kFound != m_kFileImages.end() ? kFound->second : kRead;
  NiNIFStream kStream;
  if (!kStream.Load(kImage.data(), static_cast<uint32_t>(kImage.size()))) {
    NiLogger("QdControllerSequenceManager: Failed to load KF File: %s\n", kPath.c_str());
    return nullptr;
  }
  NiPointer<NiControllerSequence> spSequence = NiControllerSequence::LoadFromKF(kStream, uiIndex);
  if (!spSequence) {
    NiLogger("QdControllerSequenceManager: Failed to add sequence at index %d in %s\n", static_cast<int>(uiIndex),
             kPath.c_str());
    return nullptr;
  }
  // Bytes are kept only once a sequence came out of them, so a failed file is read again on the
  // next request.
  if (kFound == m_kFileImages.end()) m_kFileImages.emplace(kPath, std::move(kRead));
  return spSequence;
}

NiPointer<NiControllerSequence> QdControllerSequenceManager::GetSequence(const NiKFMTool& kTool,
                                                                         uint32_t uiSequenceID) {
  const NiKFMTool::Sequence* pkSequence = kTool.GetSequence(uiSequenceID);
  if (!pkSequence) return nullptr;
  const NiFixedString kFile = kTool.GetFullKFFilename(uiSequenceID);
  const char* pcFile = kFile;
  // The path overload takes the lock itself; the mutex is not recursive, so it must not be held
  // here. A null name cannot be made into a std::string, hence the substitute.
  return GetSequence(pcFile ? pcFile : "", static_cast<uint32_t>(pkSequence->m_iAnimIndex));
}

size_t QdControllerSequenceManager::GetCachedFileCount() const {
  std::lock_guard<std::mutex> kLock(m_kLock);
  return m_kFileImages.size();
}
