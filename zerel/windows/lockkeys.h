#pragma once
// Caps Lock and Num Lock states where the windowing system tells them
// (X11 keyboard indicators); unknown elsewhere.

#include <optional>

struct LockKeys {
  std::optional<bool> caps, num;
};

LockKeys queryLockKeys();
