#pragma once
// A source texture of six square faces, read from one six-face image, from
// six images or from six files, and uploaded as a cube map.
#include <cstdint>

#include "engine/scene/NiSourceTexture.h"

class NiFileSearchPath;
class NiRenderer;

class NiSourceCubeMap : public NiSourceTexture {
  NiDeclareTypeRecord

 public:
  static constexpr uint32_t FACE_COUNT = 6;

  // Each returns null when the given renderer cannot make the device data;
  // the image forms also when the faces cannot make one cube image.
  static NiSourceCubeMap* Create(const char* pcFilename, NiRenderer* pkRenderer, const FormatPrefs& kPrefs);
  static NiSourceCubeMap* Create(NiPixelData* const apkFaces[FACE_COUNT], NiRenderer* pkRenderer,
                                 const FormatPrefs& kPrefs);
  // The image must have six faces already.
  static NiSourceCubeMap* Create(NiPixelData* pkPixelData, NiRenderer* pkRenderer, const FormatPrefs& kPrefs);
  // Kept for old callers: one file per face, found through a search path.
  static NiSourceCubeMap* Create(const char* const apcFilenames[FACE_COUNT], NiRenderer* pkRenderer,
                                 const FormatPrefs& kPrefs);

  NiSourceCubeMap() = default;

  uint32_t GetCurrentFace() const { return m_uiCurrentFace; }
  void SetCurrentFace(uint32_t uiFace) { m_uiCurrentFace = uiFace; }

  // Reads the platform file through the image converter unless an image is
  // held already.
  void LoadPixelData();
  void ReleasePixelData() { SetSourcePixelData(nullptr); }
  // Asks the current renderer, when there is one.
  bool CreateRendererData() override;

  void LoadFromStream(NiNIFStream& kStream) override;
  void LinkFromStream(NiNIFStream& kStream) override;
  void PostLink(NiNIFStream& kStream) override;
  void AddDebugStrings(NiDebugStringArray& kLines) const override;

 private:
  // The object, or null (and the object destroyed) when the renderer given
  // cannot make its device data.
  static NiSourceCubeMap* Upload(NiSourceCubeMap* pkCubeMap, NiRenderer* pkRenderer);
  // One six-face image from face 0's size, format and levels. Faces that are
  // missing stay zeroed; false without face 0 or when a face differs from it.
  bool AssembleFaces(NiPixelData* const apkFaces[FACE_COUNT]);
  // Reads each face from the first path of the finder that exists.
  bool LoadFaceFiles(const char* const apcFilenames[FACE_COUNT], NiFileSearchPath& kFinder);
  void LoadOldBlock(NiNIFStream& kStream);

  uint32_t m_uiCurrentFace = 0;
};
