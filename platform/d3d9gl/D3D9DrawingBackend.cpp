/*
 * Tries the GL backend first and falls back to the recording one, so the caller gets a backend and
 * never null.
 */
#include "platform/d3d9gl/D3D9DrawingBackend.h"

#include <cstdio>

#include "platform/d3d9/D3D9RecordingBackend.h"
#include "platform/d3d9gl/D3D9GLBackend.h"

std::unique_ptr<D3D9Backend> D3D9MakeDrawingBackend() {
  if (std::unique_ptr<D3D9Backend> spBackend = D3D9GLBackend::Create()) return spBackend;
  std::fprintf(stderr, "d3d9: no OpenGL context can be made; frames are recorded, not drawn\n");
  return std::make_unique<D3D9RecordingBackend>();
}
