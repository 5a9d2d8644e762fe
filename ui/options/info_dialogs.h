#pragma once
// The information dialogs of the options sheet and the keypad's `?` button.
class QWidget;

namespace zentivo::ui {

enum class InfoTopic { EmulationModes, EditingTape, CostSellMargin, TaxKeys, AddingMachineMode };

void showInfoDialog(QWidget* parent, InfoTopic topic);

}  // namespace zentivo::ui
