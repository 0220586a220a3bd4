/*
 * Opens an engine file as a binary stream, valid only while the file exists and is good.
 */
#include "engine/physics/NiPhysXEngineFileStream.h"

NiPhysXEngineFileStream::NiPhysXEngineFileStream(const char* path, NiFile::OpenMode mode, unsigned int bufferSize)
    : NiPhysXBinaryStream(NiFile::GetFile(path, mode, bufferSize)) {}

bool NiPhysXEngineFileStream::IsValid() const { return Stream() && Stream()->IsGood(); }
