#pragma once
// An OpenGL 4.5 compatibility context without a window or display: EGL on
// Mesa's surfaceless platform. Drawing goes into framebuffer objects.
#include <memory>
#include <string>

class D3D9GLContext {
 public:
  // Null, with the reason on standard error, where no context can be made.
  static std::unique_ptr<D3D9GLContext> Create();
  ~D3D9GLContext();
  D3D9GLContext(const D3D9GLContext&) = delete;
  D3D9GLContext& operator=(const D3D9GLContext&) = delete;

  void MakeCurrent() const;
  // GL_VERSION and GL_RENDERER, to keep beside a stored image.
  const std::string& Version() const { return m_kVersion; }
  bool HasS3tc() const { return m_bS3tc; }

 private:
  D3D9GLContext(void* pvDisplay, void* pvContext);

  void* m_pvDisplay;
  void* m_pvContext;
  std::string m_kVersion;
  bool m_bS3tc = false;
};
