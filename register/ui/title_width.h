#pragma once
// Dialogs wide enough for their whole title: a window manager cuts a title that does not
// fit between the window's icon and its buttons.
class QWidget;

namespace tolvarin::ui {

// Room the title bar takes besides the title: the icon, the buttons and their margins.
inline constexpr int kTitleBarExtras = 140;

// The width the window needs for its title (in a bold title-bar font, as most window
// managers draw it).
int titleWidth(const QWidget& window);

// Keeps the window (laid out by a box layout) at least titleWidth wide.
void fitTitle(QWidget& window);

}  // namespace tolvarin::ui
