#pragma once

#include "core/ProgramEnums.h"

#include <QList>
#include <QString>
#include <optional>

class clsBodyComposition;

// The measurement pages of the body composition window as plain values:
// the body sites, which page and which sites each measuring method uses,
// the entry fields' names and checks, the texts a stored value shows in,
// and what a save of a page stores.
//
// An entry field is named "cn", its page's method word, "_" and its site
// ("cnNineSite_Tricep"); the fields of one site on different pages show
// one value.
namespace BodyCompositionPage {

enum class Site {
  Weight,
  Tricep,
  Chest,
  Abdomen,
  Supraillium,
  Thigh,
  IliacCrest,
  Subscapula,
  Kidney,
  Bicep,
  MedialCalf,
  BodyFat
};

// The pages of the page panel, by index.
enum Page : qint64 {
  kOneSitePage = 0,
  kThreeSiteFemalePage = 1,
  kThreeSiteMalePage = 2,
  kFiveSitePage = 3,
  kBodyFatPage = 4,
  kWeightOnlyPage = 5,
  kNineSitePage = 6,
};
inline constexpr qint64 kPageCount = 7;

// "Weight", "Tricep", ..., "BodyFat": the site as field names write it.
QString SiteName(Site site);
std::optional<Site> SiteOfName(const QString& name);
// The site part of a field name: after its first "_", up to the next one;
// empty without a "_".
QString SiteNameOfField(const QString& fieldName);
// "OneSite", "ThreeSiteFemale", ... for the page's fields; empty outside.
QString PageWord(qint64 page);
QString FieldName(qint64 page, Site site);

// The page shown for a method: three sites by the male page for a male
// client and the female page for any other gender; -1 for a value outside
// the six methods.
qint64 PageOf(basMain::SiteMethodEnum method, basMain::GenderEnum gender);
// The sites a method measures, weight first, in the order the page lists
// them; none for three sites and a gender other than male or female, and
// none for a value outside the six methods.
QList<Site> SitesOf(basMain::SiteMethodEnum method, basMain::GenderEnum gender);

// The stored value of a site: BodyFat is the entry's BodyFatPct.
double Value(const clsBodyComposition& entry, Site site);
void SetValue(clsBodyComposition& entry, Site site, double value);

// What an entry field accepts, and what it says otherwise.
struct FieldRule {
  double MinValue = 0;
  double MaxValue = 0;
  QString RangeErrorMessage;
  QString ValueErrorMessage;
};
// The rule of a field by its name, in the unit it is typed in: weights as
// BodyRanges::Weight of the display unit, skinfolds 3 to 60 mm except the
// one-site suprailiac field (1 to 60 mm), body fat as BodyRanges::BodyFat.
// Both messages name the range and its unit.
FieldRule RuleOf(const QString& fieldName, basMain::UnitTypeEnum unit);

// The text a field shows for a stored value: a weight in pounds as
// "-000.00" in pounds, or in kilograms (pounds / 2.2) as "-00.00" in any
// other unit system; a skinfold as the plain locale number; a body-fat
// percentage as "-00.00". A value below zero keeps its minus sign.
QString FieldText(Site site, double storedValue, basMain::UnitTypeEnum unit);
// A typed weight in pounds: as typed in pounds, times 2.2 in kilograms;
// 0 in a unit system that is neither.
double WeightPounds(const QString& text, basMain::UnitTypeEnum unit);
// A weight in pounds shown in the unit system, as FieldText shows it.
QString WeightText(double pounds, basMain::UnitTypeEnum unit);

// Why the page may not be saved, or empty text when it may: the display
// unit system must be pounds or kilograms, and the three-site method needs
// a male or female client.
QString SaveRefusal(basMain::SiteMethodEnum method, basMain::GenderEnum gender, basMain::UnitTypeEnum unit);

// The entry a save stores. page holds the shown page: its method, its
// sites' values and its weight in stored units, and for the entered
// percentage its BodyFatPct. A new entry (stored null) takes the page's
// sites and 0 for the others; an existing one keeps what the page does not
// measure. The body-fat percentage stored is the one typed for the entered
// percentage, the computed one (0 when blank) for the skinfold methods, and
// for weight only the stored entry's (0 for a new one).
clsBodyComposition EntryToStore(const clsBodyComposition* stored, const clsBodyComposition& page,
                                const QList<Site>& pageSites, bool figuresBlank, double computedPercent);

}  // namespace BodyCompositionPage
