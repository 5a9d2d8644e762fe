#pragma once
// Where the tape window goes: its stored placement when that is on a screen, otherwise
// centred above the key pad's place.
#include <QSize>

class QWidget;

namespace tolvarin::ui {

// Reads [VemoCalculator] Window of tolvarin.ini and places the tape window.
void placeTapeWindow(QWidget& tape, QSize keyPad);
// Writes the tape window's placement there.
void storeTapePlacement(const QWidget& tape);

}  // namespace tolvarin::ui
