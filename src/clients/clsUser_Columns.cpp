#include "clients/clsUser_Columns.h"

#include <type_traits>

#include "clients/clsUser.h"
#include "data/DatabaseExt.h"

namespace clsUser_Columns {
namespace {

template <auto Member>
Column Text(const char* name) {
  return {QString::fromLatin1(name), ColumnKind::Text, [](const clsUser& u) { return QVariant(u.*Member); },
          [](clsUser& u, const DatabaseField& f) { u.*Member = f.StringValue().trimmed(); }};
}

template <auto Member>
Column PlainText(const char* name) {
  return {QString::fromLatin1(name), ColumnKind::PlainText, [](const clsUser& u) { return QVariant(u.*Member); },
          [](clsUser& u, const DatabaseField& f) { u.*Member = f.StringValue(); }};
}

// Whole numbers and the enumerations stored as them.
template <auto Member>
Column Integer(const char* name, ColumnKind kind = ColumnKind::Integer) {
  return {QString::fromLatin1(name), kind, [](const clsUser& u) { return QVariant(qint64(u.*Member)); },
          [](clsUser& u, const DatabaseField& f) {
            using T = std::remove_cvref_t<decltype(u.*Member)>;
            u.*Member = static_cast<T>(f.IntegerValue());
          }};
}

template <auto Member>
Column Real(const char* name) {
  return {QString::fromLatin1(name), ColumnKind::Real, [](const clsUser& u) { return QVariant(u.*Member); },
          [](clsUser& u, const DatabaseField& f) { u.*Member = f.DoubleValue(); }};
}

template <auto Member>
Column Flag(const char* name) {
  return {QString::fromLatin1(name), ColumnKind::Flag, [](const clsUser& u) { return QVariant(u.*Member); },
          [](clsUser& u, const DatabaseField& f) { u.*Member = f.BooleanValue(); }};
}

// Dates are SQL date-time text; anything else (NULL, empty text, the 0
// that a reset goal start leaves) reads as no date.
template <auto Member>
Column Date(const char* name) {
  return {QString::fromLatin1(name), ColumnKind::Date, [](const clsUser& u) { return (u.*Member).ToVariant(); },
          [](clsUser& u, const DatabaseField& f) { u.*Member = f.DateValue(); }};
}

// The goal dates are read as text, in the user's date forms too.
template <auto Member>
Column DateText(const char* name) {
  return {QString::fromLatin1(name), ColumnKind::Date, [](const clsUser& u) { return (u.*Member).ToVariant(); },
          [](clsUser& u, const DatabaseField& f) { u.*Member = DatabaseExt::StringToDate(f); }};
}

Column WeightColumn() {
  return {QStringLiteral("Weight"), ColumnKind::Real, [](const clsUser& u) { return QVariant(u.Weight()); },
          [](clsUser& u, const DatabaseField& f) { u.Weight(f.DoubleValue()); }};
}

}  // namespace

const std::vector<Column>& RecordColumns() {
  static const std::vector<Column> columns = {
      Integer<&clsUser::UserID>("UserID", ColumnKind::Key),
      Text<&clsUser::FirstName>("FirstName"),
      Text<&clsUser::LastName>("LastName"),
      Text<&clsUser::Street>("Street"),
      Text<&clsUser::City>("City"),
      Text<&clsUser::State>("State"),
      Text<&clsUser::PostalCode>("PostalCode"),
      PlainText<&clsUser::Country>("Country"),
      Date<&clsUser::BirthDate>("BirthDate"),
      WeightColumn(),
      Integer<&clsUser::Gender>("Gender"),
      Real<&clsUser::Height>("Height"),
      Text<&clsUser::Phone1Description>("Phone1Description"),
      Text<&clsUser::Phone1Number>("Phone1Number"),
      Text<&clsUser::Phone2Description>("Phone2Description"),
      Text<&clsUser::Phone2Number>("Phone2Number"),
      Text<&clsUser::Phone3Description>("Phone3Description"),
      Text<&clsUser::Phone3Number>("Phone3Number"),
      PlainText<&clsUser::Email1>("Email1"),
      PlainText<&clsUser::Email2>("Email2"),
      Integer<&clsUser::WeightGoals>("WeightGoals"),
      Integer<&clsUser::ProteinRequirements>("ProteinRequirements"),
      Integer<&clsUser::BodyType>("BodyType"),
      Integer<&clsUser::Profession>("Profession"),
      Text<&clsUser::Notes>("Notes"),
      PlainText<&clsUser::MealHistory>("MealHistory"),
      Real<&clsUser::BaseMetabolicRate>("BaseMetabolicRate"),
      Integer<&clsUser::ProteinRatio>("ProteinRatio"),
      Integer<&clsUser::CarbohydrateRatio>("CarbohydrateRatio"),
      Integer<&clsUser::FatRatio>("FatRatio"),
      Real<&clsUser::BodyFatPct>("BodyFatPct"),
      Integer<&clsUser::RMR>("BodyFatPctGoal"),
      DateText<&clsUser::GoalStartDate>("GoalStartDate"),
      Flag<&clsUser::Master>("Master"),
      Flag<&clsUser::HeartDisease>("HeartDisease"),
      Flag<&clsUser::LiverDisease>("LiverDisease"),
      Flag<&clsUser::PancreaticDisease>("PancreaticDisease"),
      Flag<&clsUser::Anemia>("Anemia"),
      Flag<&clsUser::KidneyDisease>("KidneyDisease"),
      Flag<&clsUser::Lactation>("Lactation"),
      Flag<&clsUser::Hypoglycemia>("Hypoglycemia"),
      Flag<&clsUser::Diabetes>("Diabetes"),
      Flag<&clsUser::Hypertension>("Hypertension"),
      Real<&clsUser::GoalWeight>("GoalWeight"),
      DateText<&clsUser::GoalDate>("GoalDate"),
      Flag<&clsUser::UserOverride>("UserOverride"),
      Real<&clsUser::GoalRate>("GoalRate"),
      Integer<&clsUser::ContestTeam>("Team"),
      Flag<&clsUser::Contest>("Contest"),
      Flag<&clsUser::WebUpload>("WebUpload"),
      PlainText<&clsUser::CptCodes>("CPTCodes"),
      PlainText<&clsUser::HealthOther>("HealthOther"),
  };
  return columns;
}

}  // namespace clsUser_Columns
