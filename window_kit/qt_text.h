#pragma once
// The domain's UTF-8 texts as Qt strings.
#include <QString>
#include <string_view>

namespace zentivo::ui {

inline QString fromView(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace zentivo::ui
