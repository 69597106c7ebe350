#pragma once

// Initialises libcurl once for the whole program (thread-safe; later calls do nothing). Every
// unit that makes a libcurl handle calls it first.
void QuorvelCurlGlobalInit();
