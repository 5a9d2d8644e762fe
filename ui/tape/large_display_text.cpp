/*
 * Cuts an over-long text to a character count and ends it with "...".
 */
#include "ui/tape/large_display_text.h"

#include <algorithm>

namespace zentivo::ui {

QString fitLargeDisplayText(const QString& text, int fittingCharacters) {
  if (text.size() <= fittingCharacters) return text;
  // For example, a 12-character text into 9 gives the first 6 characters plus "...". With fewer
  // than 3 fitting characters, only "..." remains, which can be longer than the count.
  return text.left(std::max(0, fittingCharacters - 3)) + QStringLiteral("...");
}

}  // namespace zentivo::ui
