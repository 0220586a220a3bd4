#pragma once
// An image from a file or from pixel data in memory, uploaded by the
// renderer. Source textures make their renderer data as soon as they are
// created or loaded.
#include <cstdint>

#include "engine/scene/NiPersistentSrcTextureRendererData.h"
#include "engine/scene/NiPixelData.h"
#include "engine/scene/NiTexture.h"
#include "engine/system/NiFixedString.h"
#include "engine/system/NiPointer.h"

class NiRenderer;

class NiSourceTexture : public NiTexture {
  NiDeclareTypeRecord

 public:
  // Textures make their renderer data when created and at the end of a
  // load; nothing turns this off.
  static constexpr bool PRELOAD = true;

  // Null when the renderer cannot make the renderer data.
  static NiSourceTexture* Create(const NiFixedString& kFilename, const FormatPrefs& kPrefs,
                                 bool bLoadDirectToRendererHint = false, bool bSrcRendererDataIsPersistent = false);
  static NiSourceTexture* Create(NiPixelData* pkPixelData, const FormatPrefs& kPrefs);

  NiSourceTexture() = default;

  // From the renderer data, else the persistent data, else the pixel data;
  // 0 without any.
  uint32_t GetWidth() const override;
  uint32_t GetHeight() const override;

  const NiFixedString& GetFilename() const { return m_kFilename; }
  // The name as found on disk among the texture folders.
  const NiFixedString& GetPlatformSpecificFilename() const { return m_kPlatformFilename; }
  // Unifies the separators and finds the platform name.
  void SetFileName(const char* pcFilename);

  NiPixelData* GetSourcePixelData() const { return m_spSrcPixelData; }
  NiPersistentSrcTextureRendererData* GetPersistentSourceRendererData() const { return m_spPersistentSrcRendererData; }
  void SetPersistentSourceRendererData(NiPersistentSrcTextureRendererData* pkData) {
    m_spPersistentSrcRendererData = pkData;
  }
  bool GetStatic() const { return m_bStatic; }
  void SetStatic(bool bStatic) { m_bStatic = bStatic; }
  bool GetLoadDirectToRendererHint() const { return m_bLoadDirectToRendererHint; }
  // Whether the source object of a scene file is persistent data rather
  // than pixel data.
  bool GetSourceRendererDataIsPersistent() const { return m_bSrcRendererDataIsPersistent; }
  void SetSourceRendererDataIsPersistent(bool bPersistent) { m_bSrcRendererDataIsPersistent = bPersistent; }
  uint32_t GetReloadLevel() const { return m_uiReloadLevel; }

  // Reads the platform file through the image converter, unless there is no
  // file name or an image is held already.
  virtual void LoadPixelDataFromFile();
  virtual void DestroyAppPixelData();
  // Asks the current renderer (when there is one) for the renderer data;
  // static textures then drop their pixel data when the application asks it.
  virtual bool CreateRendererData();
  // Uploads the texture again from the file, skipping uiLevel levels, and
  // keeps the level as its reload level. Only that upload skips uiLevel:
  // the renderer's setting, which other threads' textures load with
  // meanwhile, is not switched, and later uploads take it again.
  void Reload(uint32_t uiLevel);
  // The levels an upload skips: the reload level during Reload's upload,
  // else the renderer's setting.
  uint32_t GetUploadSkipLevel(const NiRenderer& kRenderer) const;

  static void SetDestroyAppDataFlag(bool bDestroy) { ms_bDestroyAppData = bDestroy; }
  static bool GetDestroyAppDataFlag() { return ms_bDestroyAppData; }

  void LoadFromStream(NiNIFStream& kStream) override;
  void LinkFromStream(NiNIFStream& kStream) override;
  bool RegisterForSave(NiNIFStream& kStream) override;
  void SaveToStream(NiNIFStream& kStream) override;
  void PostLink(NiNIFStream& kStream) override;
  bool IsEqual(const NiObject* pkOther) const override;
  void AddDebugStrings(NiDebugStringArray& kLines) const override;

 protected:
  void SetSourcePixelData(NiPixelData* pkPixelData) { m_spSrcPixelData = pkPixelData; }
  // The name with one kind of separator, cut to the longest path.
  static NiFixedString UnifiedFileName(const char* pcFilename);
  void ReadFormatPrefs(NiNIFStream& kStream);

 private:
  // A null texture when the renderer data cannot be made.
  static NiSourceTexture* Upload(NiSourceTexture* pkTexture);
  void ReadFileName(NiNIFStream& kStream, bool bExternal);
  // A texture the stream's palette knows under the name stands in for this
  // one in the load; false when there is none.
  bool UseKnownTexture(NiNIFStream& kStream, const char* pcName);
  // The first candidate of the stream's search path that is loaded already
  // replaces this texture; otherwise the first that exists becomes the file
  // name and this texture is known under it.
  void FindExternalFile(NiNIFStream& kStream);

  static bool ms_bDestroyAppData;

  NiFixedString m_kFilename;
  NiFixedString m_kPlatformFilename;
  NiPointer<NiPersistentSrcTextureRendererData> m_spPersistentSrcRendererData;
  NiPointer<NiPixelData> m_spSrcPixelData;
  bool m_bStatic = true;
  bool m_bLoadDirectToRendererHint = false;
  bool m_bSrcRendererDataIsPersistent = false;
  uint32_t m_uiReloadLevel = 0;
  bool m_bReloading = false;
};
