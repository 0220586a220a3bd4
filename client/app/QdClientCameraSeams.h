#pragma once
// What the camera asks of the program: the hit-point-bar option a movie
// hides and puts back, the local input's mouse buttons and the
// application's clock.
void InstallClientCameraSeams();
