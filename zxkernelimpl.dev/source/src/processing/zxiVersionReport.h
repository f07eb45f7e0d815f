#pragma once

#include "processing/zxiStreams.h"

class zxaPlatform;

// Tells the debug channel which build of the engine is running and which one the kernel was
// compiled against, and warns when they differ.
void ReportVersion(const zxiMessageStream& messages, const zxaPlatform* platform);
