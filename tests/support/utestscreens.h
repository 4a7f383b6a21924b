// The platform of the test programs: Qt's offscreen platform with screens of known sizes.
#pragma once

// Chooses the offscreen platform, unless another one is asked for (QT_QPA_PLATFORM): a screen of
// 1280 x 1024 logical pixels, also when a scale factor is asked for (QT_SCALE_FACTOR), without
// the fake frame, so that a window sits where it is put; and to its right a second screen of
// 640 x 512, too small for the main window (at scale 2 a screen of 1280 x 1024 device pixels).
// Call it before the application object is made.
void UseTestScreens();
