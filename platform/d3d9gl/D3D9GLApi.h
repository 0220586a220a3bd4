#pragma once
// The OpenGL and EGL declarations the backend uses, with the prototypes of
// functions newer than OpenGL 1.1.
#define GL_GLEXT_PROTOTYPES 1
#define EGL_EGLEXT_PROTOTYPES 1
#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GL/gl.h>
#include <GL/glext.h>
