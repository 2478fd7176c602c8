#pragma once
// Before the first web view of the program is made.

#include <QtGlobal>

#include <unistd.h>

namespace net {

// The browser engine refuses to start sandboxed for root; run that way
// without the sandbox rather than ending the program.
inline void prepareWebEngine() {
  if (geteuid() == 0 && qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX"))
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
}

}  // namespace net
