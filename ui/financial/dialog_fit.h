#pragma once
// Keeping the calculator and tool dialogs readable on their screen: wide enough
// for their title, never wider than the screen, and inside it.
class QString;
class QWidget;

namespace zentivo::ui::financial {

// The width a title needs in the title bar, with room for its icon and buttons.
int titleWidth(const QWidget* window, const QString& title);
// At least as wide as the window's title (a title bar cuts a longer one), up to
// the width of the screen the window is on.
void fitWidthToTitle(QWidget* window);
// The widest a field may ask to be so its window still fits on its screen.
int widestFieldWidth(const QWidget* field);
// Shrinks a window that grew past its screen and moves it back inside the
// screen's available area.
void keepOnScreen(QWidget* window);

}  // namespace zentivo::ui::financial
