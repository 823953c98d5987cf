#include "body/BodyFatFigures.h"

#include "body/BodyCompositionPage.h"
#include "body/BodyRanges.h"
#include "clients/basCalculations.h"
#include "core/VarTypes.h"
#include "data/clsBodyComposition.h"

using basMain::GenderEnum;
using basMain::SiteMethodEnum;

namespace BodyFatFigures {

double Percent(const clsBodyComposition& entry, const Client& client, const NullableDate& asOf, clsDatabase& db) {
  using BodyCompositionPage::Site;
  const SiteMethodEnum method = entry.SiteMethod;
  const QList<Site> sites = BodyCompositionPage::SitesOf(method, client.Gender);
  // Weight only, and three sites without a gender to choose the sites by.
  if (method == SiteMethodEnum::WeightOnly || !sites.contains(Site::Weight)) return 0;

  // What the formula takes by method: the weight for five and nine sites,
  // the height for five, the typed percentage for the entered one, and the
  // skinfold value (one site, or the sum of the method's sites) for the rest.
  double weight = 0, height = 0, entered = 0, skinfold = 0;
  switch (method) {
    case SiteMethodEnum::PercentEntered: entered = entry.BodyFatPct; break;
    case SiteMethodEnum::FiveSites: height = client.HeightFeet; [[fallthrough]];
    case SiteMethodEnum::NineSites: weight = entry.Weight; [[fallthrough]];
    default:
      for (Site site : sites) {
        if (site != Site::Weight) skinfold += BodyCompositionPage::Value(entry, site);
      }
  }
  return basCalculations::BodyFatPercent(db, method, client.Gender, weight, client.BirthDate, asOf, height, entered,
                                         skinfold);
}

Figures CalcFat(const clsBodyComposition& entry, const Client& client, const NullableDate& asOf, clsDatabase& db) {
  const double percent = Percent(entry, client, asOf, db);
  if (!(entry.Weight > 0) || percent == 0) {
    Figures blank;
    const double limit = basCalculations::OneSiteFoldLimit(client.Gender);
    blank.FoldOutsideMethod = entry.SiteMethod == SiteMethodEnum::OneSite && limit > 0 &&
                              BodyCompositionPage::Value(entry, BodyCompositionPage::Site::Supraillium) > limit;
    return blank;
  }
  // A percentage that is not a number is out of the range as well.
  if (!BodyRanges::IsBodyFat(percent)) return {true, true, percent, 0, 0};
  return {false, false, percent, basCalculations::FatWeight(entry.Weight, percent),
          basCalculations::LeanWeight(entry.Weight, percent)};
}

QString FoldOutsideMethodText(basMain::GenderEnum gender) {
  return QStringLiteral(
             "A suprailiac fold above %1 mm is outside what the one-site method measures: its figure would fall as "
             "the fold grows. Measure three, five or nine sites instead.")
      .arg(VarTypes::ToStringLocale(basCalculations::OneSiteFoldLimit(gender), 1));
}

}  // namespace BodyFatFigures
