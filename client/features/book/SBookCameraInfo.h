#pragma once
// Where the book's preview camera stands for one actor: its position (the
// height also where it aims above the actor's origin) and the zoom range.
struct SBookCameraInfo {
  float fPosX = 0.0f;
  float fPosY = 0.0f;
  float fPosZ = 0.0f;
  float fZoomMin = 0.0f;
  float fZoomMax = 0.0f;
};
