#pragma once
// Turns a file name stored in a scene file into the paths to try on disk:
// the name as stored, the bare name, the stored path below the reference
// file's folder, the bare name there, and the bare name in the default
// folder.
#include <cstdint>

class NiFileSearchPath {
 public:
  static constexpr uint32_t MAX_PATH_LENGTH = 260;

  NiFileSearchPath();
  virtual ~NiFileSearchPath() = default;

  // Null or empty empties the path; longer texts keep 259 characters.
  void SetFilePath(const char* pcPath);
  // The folder (with drive) of the given file.
  void SetReferencePath(const char* pcPath);
  const char* GetFilePath() const { return m_acFilePath; }
  const char* GetReferencePath() const { return m_acReferencePath; }

  // Starts the candidates again.
  virtual void Reset();
  // The next candidate in pcPath; false when none is left. A candidate that
  // does not fit the buffer is passed over.
  virtual bool GetNextSearchPath(char* pcPath, uint32_t uiSize);

  // The folder of the last candidate; empty means no such candidate.
  static void SetDefaultPath(const char* pcPath);
  static const char* GetDefaultPath();

 private:
  bool MakeCandidate(uint32_t uiIndex, char* pcPath, uint32_t uiSize) const;

  uint32_t m_uiNextPath;
  char m_acFilePath[MAX_PATH_LENGTH];
  char m_acReferencePath[MAX_PATH_LENGTH];
};
