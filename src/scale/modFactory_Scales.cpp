#include "scale/modFactory_Scales.h"

namespace modFactory_Scales {

QList<QPair<QString, QString>> SupportedTypes() {
  return {{QStringLiteral("Tanita BF Series (350, etc.)"), QStringLiteral("frmScaleData_TanitaBf350")}};
}

QString SupportedName(const QString& name) {
  if (name.isEmpty()) return {};
  for (const auto& [text, window] : SupportedTypes()) {
    if (window.compare(name, Qt::CaseInsensitive) == 0) return window;
  }
  return {};
}

}  // namespace modFactory_Scales
