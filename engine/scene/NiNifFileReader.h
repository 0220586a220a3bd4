#pragma once
// Reads pixel data stored in a scene file (".nif"): the file must hold
// exactly one top-level object, a pixel data. The loaded objects stay with
// the reader until its next read, so a caller takes its own reference.
#include "engine/scene/NiImageFileReader.h"
#include "engine/scene/NiNIFStream.h"

class NiNifFileReader : public NiImageFileReader {
 public:
  bool CanReadFile(const char* pcExtension) const override { return IsOneOf(pcExtension, {".nif"}); }

 protected:
  // The pixel data to reuse is not used.
  NiPixelData* DoReadFile(ImageFileStream& kStream, NiPixelData* pkReuse) override;
  bool DoReadHeader(ImageFileStream& kStream, Header& kHeader) override;

 private:
  NiNIFStream m_kStream;
};
