#pragma once
// Where the tape window goes: its stored placement when that is on a screen, otherwise
// centred above the key pad's place.
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace tolvarin::ui {

// Reads [VemoCalculator] Window of tolvarin.ini and places the tape window.
void placeTapeWindow(QWidget& tape, QSize keyPad);
// Writes the tape window's placement there.
void storeTapePlacement(const QWidget& tape);

// The frame the window manager put around a window; none before it has framed it.
QMargins frameMargins(const QWidget& window);

// Where the key pad (its inside, of size pad) goes so that its frame sits directly below
// the tape window's frame, centred under it. A frame not known yet (no margins) is taken
// to be like the other window's: the same window manager frames both.
QPoint keyPadPlace(const QRect& tapeInside, QMargins tapeFrame, QMargins padFrame, QSize pad);

// The same on a screen: below the tape when the pad fits there, else beside the tape
// (right, or left when there is no room on the right), kept inside `available`; below
// after all when neither side has room.
QPoint keyPadPlace(const QRect& tapeInside, QMargins tapeFrame, QMargins padFrame, QSize pad, const QRect& available);

}  // namespace tolvarin::ui
