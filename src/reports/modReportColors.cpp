#include "reports/modReportColors.h"
#include "core/Preferences.h"

#include "core/clsRegistry.h"

#include <QVariant>
#include <exception>

namespace modReportColors {

namespace {

std::optional<QColor> SavedColor(const QString& name) {
  const QVariant value = Preferences::Store().GetPreference(name);
  if (value.typeId() != QMetaType::QColor) return std::nullopt;
  return value.value<QColor>();
}

}  // namespace

QString PrefName(const QString& report, const QString& part) { return report + u'_' + part; }

std::optional<NamedColorKX> GetReportColor(const QString& report, const QString& part) {
  try {
    if (const std::optional<QColor> color = SavedColor(PrefName(report, part))) return NamedColorKX(part, *color);
  } catch (const std::exception&) {
    // A colour that cannot be read counts as none: the report draws its default.
  }
  return std::nullopt;
}

NamedColorKX GetReportColor(const QString& report, const QString& part, const QColor& defaultColor) {
  return GetReportColor(report, part).value_or(NamedColorKX(part, defaultColor));
}

void SetReportColor(const QString& report, const QString& part, const QColor& color) {
  Preferences::Store().SetPreference(PrefName(report, part), QColor(color.red(), color.green(), color.blue()));
}

void SetDefaultReportColor(const QString& report, const QString& part, const QColor& color) {
  if (!SavedColor(PrefName(report, part))) SetReportColor(report, part, color);
}

}  // namespace modReportColors
