#include "ui/app/screen_fit.h"

#include <algorithm>

namespace zentivo::ui {
namespace {

int keptWithin(int start, int length, int areaStart, int areaLength) {
  return std::max(areaStart, std::min(start, areaStart + areaLength - length));
}

}  // namespace

QPoint keptOnScreen(const QRect& window, const QRect& available) {
  return {keptWithin(window.x(), window.width(), available.x(), available.width()),
          keptWithin(window.y(), window.height(), available.y(), available.height())};
}

}  // namespace zentivo::ui
