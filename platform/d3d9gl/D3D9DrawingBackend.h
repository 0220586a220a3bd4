#pragma once
// The backend a program's devices draw with: the GL backend where a context
// can be made, else the recording one (said once on standard error). Set
// it as the machine's backend factory before devices are created.
#include <memory>

class D3D9Backend;

std::unique_ptr<D3D9Backend> D3D9MakeDrawingBackend();
