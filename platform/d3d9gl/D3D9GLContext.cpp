/*
 * Makes an OpenGL context through EGL without any surface. Create goes from display to API to
 * context and returns null at the first step that fails, then makes the context current to read
 * its version text and look for S3TC. MakeCurrent switches only if another context is current, so
 * calling it before each piece of GL work costs little.
 */
#include "platform/d3d9gl/D3D9GLContext.h"

#include <cstdio>
#include <cstring>

#include "platform/d3d9gl/D3D9GLApi.h"

std::unique_ptr<D3D9GLContext> D3D9GLContext::Create() {
  // The default display needs an X server or a device; the surfaceless one
  // needs neither.
  auto pfnGetDisplay = reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
  if (!pfnGetDisplay) {
    std::fprintf(stderr, "d3d9gl: EGL lacks eglGetPlatformDisplayEXT\n");
    return nullptr;
  }
  EGLDisplay pvDisplay = pfnGetDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
  EGLint iMajor = 0, iMinor = 0;
  if (pvDisplay == EGL_NO_DISPLAY || !eglInitialize(pvDisplay, &iMajor, &iMinor)) {
    std::fprintf(stderr, "d3d9gl: no surfaceless EGL display (error 0x%x)\n", eglGetError());
    return nullptr;
  }
  // eglCreateContext makes a context for the API bound last, which is OpenGL ES unless told
  // otherwise, so this has to come first.
  if (!eglBindAPI(EGL_OPENGL_API)) {
    std::fprintf(stderr, "d3d9gl: EGL offers no desktop OpenGL\n");
    return nullptr;
  }
  // The compatibility profile keeps the matrix stacks, fixed-function fog and client arrays that
  // the backend uses; a core profile has none of them.
  const EGLint aiAttributes[] = {EGL_CONTEXT_MAJOR_VERSION,
                                 4,
                                 EGL_CONTEXT_MINOR_VERSION,
                                 5,
                                 EGL_CONTEXT_OPENGL_PROFILE_MASK,
                                 EGL_CONTEXT_OPENGL_COMPATIBILITY_PROFILE_BIT,
                                 EGL_NONE};
  // No config is chosen, as the context is never given a surface to match.
  EGLContext pvContext = eglCreateContext(pvDisplay, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, aiAttributes);
  if (pvContext == EGL_NO_CONTEXT) {
    std::fprintf(stderr, "d3d9gl: no OpenGL 4.5 compatibility context (error 0x%x)\n", eglGetError());
    return nullptr;
  }
  // eglTerminate is never called: the display stays for the process, as the
  // driver it unloads would otherwise leave leaks behind.
  std::unique_ptr<D3D9GLContext> spContext(new D3D9GLContext(pvDisplay, pvContext));
  // The GL queries below answer for the current context only.
  spContext->MakeCurrent();
  spContext->m_kVersion = std::string(reinterpret_cast<const char*>(glGetString(GL_VERSION))) + " | " +
                          reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  GLint iCount = 0;
  glGetIntegerv(GL_NUM_EXTENSIONS, &iCount);
  for (GLint i = 0; i < iCount; ++i) {
    if (std::strcmp(reinterpret_cast<const char*>(glGetStringi(GL_EXTENSIONS, i)), "GL_EXT_texture_compression_s3tc") ==
        0)
      spContext->m_bS3tc = true;
  }
  return spContext;
}

D3D9GLContext::D3D9GLContext(void* pvDisplay, void* pvContext) : m_pvDisplay(pvDisplay), m_pvContext(pvContext) {}

D3D9GLContext::~D3D9GLContext() {
  // EGL puts off destroying a context for as long as it is current, so it is let go first.
  if (eglGetCurrentContext() == m_pvContext)
    eglMakeCurrent(m_pvDisplay, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
  eglDestroyContext(m_pvDisplay, m_pvContext);
}

void D3D9GLContext::MakeCurrent() const {
  if (eglGetCurrentContext() != m_pvContext) eglMakeCurrent(m_pvDisplay, EGL_NO_SURFACE, EGL_NO_SURFACE, m_pvContext);
}
