#pragma once
// The entry through which the shader factory makes the binary shader
// library: the renderer recorded as the library's program-wide renderer,
// the ".NSB" files of the folders loaded. True exactly when the out value
// holds a new library; the out value is written on every call.
class NiRenderer;
class NiShaderLibrary;

bool CreateNSBShaderLibrary(NiRenderer* pkRenderer, int iDirectoryCount, const char* const* apcDirectories,
                            bool bRecurse, NiShaderLibrary** ppkLibrary);
// The renderer the last call recorded.
NiRenderer* NSBShaderLibraryRenderer();
