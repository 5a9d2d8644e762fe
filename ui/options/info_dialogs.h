#pragma once
// The information dialogs of the options sheet and the keypad's `?` button.
#include <functional>

class QDialog;
class QWidget;

namespace zentivo::ui {

enum class InfoTopic { EmulationModes, EditingTape, CostSellMargin, TaxKeys, AddingMachineMode };

// `run` shows the dialog modally (its exec() when none is given).
void showInfoDialog(QWidget* parent, InfoTopic topic, const std::function<int(QDialog&)>& run = {});

}  // namespace zentivo::ui
