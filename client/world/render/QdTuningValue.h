#pragma once
// A tuning number of the render pipeline: the result of the global script
// function of that name called without arguments, under the script lock; 0
// (after the script runtime's error line) when there is no such function or
// it fails.
float QdTuningValue(const char* pcFunction);
