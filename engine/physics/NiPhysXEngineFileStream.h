#pragma once
// An SDK byte stream over an engine file.
#include "engine/physics/NiPhysXBinaryStream.h"
#include "engine/system/NiFile.h"

class NiPhysXEngineFileStream : public NiPhysXBinaryStream {
 public:
  NiPhysXEngineFileStream(const char* path, NiFile::OpenMode mode, unsigned int bufferSize);
  // The file is open.
  bool IsValid() const;
};
