#pragma once
// The program's look: style, colours and the Korean screen font.

class QApplication;

namespace tandril {
void applyLook(QApplication &app);
}
