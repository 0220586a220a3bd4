#pragma once
// Start-up and shut-down of the renderer library, before any renderer exists
// and after the last one: the program creators under their file extensions
// and the Direct3D shader factory.
void NiDX9RendererLibraryInit();
void NiDX9RendererLibraryShutdown();
