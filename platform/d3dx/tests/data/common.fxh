// Shared by the effects of a folder.
#define GAIN_DEFAULT 2.0
float SharedGain = GAIN_DEFAULT;
