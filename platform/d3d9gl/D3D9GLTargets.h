#pragma once
// The stand-in's colour and depth surfaces as OpenGL textures drawn through
// one framebuffer object. A surface is "live" from its first draw in a
// scene to the scene's end: the GL copy holds the picture and the memory is
// brought up to date at the end (or earlier when the surface is about to be
// read as a texture). Between scenes the memory holds the picture, so
// clears, locks and copies made there are taken up at the next draw.
#include <cstdint>
#include <map>

#include "platform/d3d9/D3D9Types.h"

class IDirect3DSurface9;

class D3D9GLTargets {
 public:
  D3D9GLTargets();
  ~D3D9GLTargets();
  D3D9GLTargets(const D3D9GLTargets&) = delete;
  D3D9GLTargets& operator=(const D3D9GLTargets&) = delete;

  // Binds the framebuffer for drawing into the surfaces (depth may be null);
  // the reason when it cannot.
  const char* Bind(IDirect3DSurface9* pkColour, IDirect3DSurface9* pkDepth);
  // Repeats on the GL copies a clear the device has made in memory, when
  // either surface is live.
  void Clear(IDirect3DSurface9* pkColour, IDirect3DSurface9* pkDepth, const RECT& kArea, uint32_t uiFlags,
             D3DCOLOR uiColour, float fZ, uint32_t uiStencil);
  // Brings the memory of a live surface up to date; nothing for others.
  void WriteBack(const IDirect3DSurface9* pkSurface);
  // Writes back and lets go of every live surface.
  void EndScene();
  // Lets go of every surface without writing back (the device was reset).
  void Forget();

 private:
  struct Target {
    uint32_t uiTexture = 0;
    uint32_t uiWidth = 0, uiHeight = 0;
    D3DFORMAT eFormat = D3DFMT_UNKNOWN;
    bool bLive = false;
    bool bUsed = false;
  };

  const char* MakeLive(IDirect3DSurface9* pkSurface, Target*& rpkTarget);
  void Upload(const IDirect3DSurface9& kSurface, const Target& kTarget);
  void Download(IDirect3DSurface9& kSurface, const Target& kTarget);
  void Attach(const Target* pkColour, const Target* pkDepth);
  void Detach(uint32_t uiTexture);
  void Unbind();
  void Release(IDirect3DSurface9* pkSurface, Target& kTarget);

  std::map<IDirect3DSurface9*, Target> m_kTargets;
  uint32_t m_uiFramebuffer = 0;
  uint32_t m_uiAttachedColour = 0, m_uiAttachedDepth = 0;
  bool m_bComplete = false;
};
