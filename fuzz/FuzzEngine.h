#pragma once
// The engine as the scene and image targets need it: started once per
// process, with every scene-file class library registered and engine memory
// taken straight from the C heap, so that the sanitizer sees each overrun of
// an engine block. It is never shut down: the engine shuts down at exit.
namespace fuzz {

void StartEngine();

}  // namespace fuzz
