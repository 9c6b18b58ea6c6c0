#pragma once

class QWidget;

namespace dosu {

// Whether a window manager runs on the display: without one (a bare X server such as Xvfb)
// nobody answers a request to maximise a window. Other platforms always count as managed.
bool HasWindowManager();

// Shows the window maximised. Where no window manager would do it, the window takes the
// screen's available area itself; its restored size stays the one it had before.
void ShowMaximizedWindow(QWidget& window);

}  // namespace dosu
