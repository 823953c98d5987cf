#include "reports/PaperSize.h"
#include "core/Preferences.h"

#include "core/clsRegistry.h"

#include <algorithm>
#include <array>

namespace PaperSize {

namespace {

const QString kPreference = QStringLiteral("ReportPaperSize");

}  // namespace

Kind OfLocale(const QLocale& locale) {
  static constexpr std::array kLetterCountries = {QLocale::UnitedStates,
                                                  QLocale::Canada,
                                                  QLocale::Mexico,
                                                  QLocale::Chile,
                                                  QLocale::Colombia,
                                                  QLocale::CostaRica,
                                                  QLocale::DominicanRepublic,
                                                  QLocale::ElSalvador,
                                                  QLocale::Guatemala,
                                                  QLocale::Nicaragua,
                                                  QLocale::Panama,
                                                  QLocale::PuertoRico,
                                                  QLocale::Venezuela,
                                                  QLocale::Philippines};
  const QLocale::Territory territory = locale.territory();
  if (territory == QLocale::AnyTerritory) return Letter;
  return std::find(kLetterCountries.begin(), kLetterCountries.end(), territory) != kLetterCountries.end() ? Letter : A4;
}

Kind Current() {
  const QString stored = Preferences::Store().GetPreference(kPreference, QString()).toString();
  if (stored == QStringLiteral("Letter")) return Letter;
  if (stored == QStringLiteral("A4")) return A4;
  return OfLocale(QLocale::system());
}

void SetCurrent(Kind kind) {
  Preferences::Store().SetPreference(kPreference, kind == A4 ? QStringLiteral("A4") : QStringLiteral("Letter"));
}

QSize Points(Kind kind, bool landscape) {
  const QSize portrait = kind == A4 ? QSize(595, 842) : QSize(612, 792);
  return landscape ? portrait.transposed() : portrait;
}

QSize Points(bool landscape) { return Points(Current(), landscape); }

}  // namespace PaperSize
