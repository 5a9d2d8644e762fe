#pragma once
// The font of schedules and lists: every character one width, so columns line up
// under their headings.
#include <QFont>

namespace zentivo::ui::financial {

// The system's fixed font when it really is fixed-pitch, else the first installed
// monospace family.
QFont fixedPitchFont();

}  // namespace zentivo::ui::financial
