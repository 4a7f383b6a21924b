// What the fuzz targets share: the application object that pictures need, and the check that
// stops a run when an invariant breaks.
#pragma once

// Creates the one application object, on the test screens; bitmaps and fonts need it and
// nothing is ever shown. Qt gets an argument list of its own, so it takes none of the fuzzer's.
void StartOffscreenApplication();

// Stops the run with the broken invariant's description, so the fuzzer keeps the input.
void Require(bool holds, const char *invariant);
