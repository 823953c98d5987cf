#include "data/clsFood_Columns.h"

#include "data/clsFood.h"

namespace clsFood_Columns {
namespace {

template <auto Member>
Column Integer(const char* name, ColumnKind kind = ColumnKind::Integer) {
  return {QString::fromLatin1(name), kind, [](const clsFood& f) { return QVariant(qint64(f.*Member)); },
          [](clsFood& f, const DatabaseField& v) { f.*Member = qint32(v.IntegerValue()); }};
}

template <auto Member>
Column Single(const char* name) {
  return {QString::fromLatin1(name), ColumnKind::Single, [](const clsFood& f) { return QVariant(double(f.*Member)); },
          [](clsFood& f, const DatabaseField& v) { f.*Member = float(v.DoubleValue()); }};
}

template <auto Member>
Column Double(const char* name) {
  return {QString::fromLatin1(name), ColumnKind::Double, [](const clsFood& f) { return QVariant(f.*Member); },
          [](clsFood& f, const DatabaseField& v) { f.*Member = v.DoubleValue(); }};
}

template <auto Member>
Column Flag(const char* name) {
  return {QString::fromLatin1(name), ColumnKind::Flag,
          [](const clsFood& f) { return QVariant(qint64(f.*Member ? 1 : 0)); },
          [](clsFood& f, const DatabaseField& v) { f.*Member = v.BooleanValue(); }};
}

template <auto Member>
Column Text(const char* name) {
  return {QString::fromLatin1(name), ColumnKind::Text, [](const clsFood& f) { return QVariant(f.*Member); },
          [](clsFood& f, const DatabaseField& v) { f.*Member = v.StringValue(); }};
}

}  // namespace

const std::vector<Column>& Columns() {
  static const std::vector<Column> columns = {
      Integer<&clsFood::FoodID>("FoodID", ColumnKind::Key),
      Integer<&clsFood::CategoryID>("CategoryID"),
      Text<&clsFood::Name>("Name"),
      Single<&clsFood::Calories>("Calories"),
      Single<&clsFood::Fat>("Fat"),
      Single<&clsFood::Sodium>("Sodium"),
      Single<&clsFood::Carbohydrates>("Carbohydrates"),
      Single<&clsFood::SaturatedFat>("SaturatedFat"),
      Single<&clsFood::Cholesterol>("Cholesterol"),
      Single<&clsFood::Protein>("Protein"),
      Single<&clsFood::Fiber>("Fiber"),
      Single<&clsFood::Sugars>("Sugars"),
      Single<&clsFood::Pot>("Pot"),
      Single<&clsFood::A>("A"),
      Single<&clsFood::Thi>("Thi"),
      Single<&clsFood::Rib>("Rib"),
      Single<&clsFood::Nia>("Nia"),
      Single<&clsFood::B6>("B6"),
      Single<&clsFood::B12>("B12"),
      Single<&clsFood::Fol>("Fol"),
      Single<&clsFood::C>("C"),
      Single<&clsFood::Calc>("Calc"),
      Single<&clsFood::Iron>("Iron"),
      Single<&clsFood::Mag>("Mag"),
      Single<&clsFood::Zn>("Zn"),
      Single<&clsFood::MonoFat>("MonoFat"),
      Single<&clsFood::PolyFat>("PolyFat"),
      Single<&clsFood::Folate>("Folate"),
      Single<&clsFood::Phosphorus>("Phosphorus"),
      Double<&clsFood::TransFat>("TransFat"),
      Single<&clsFood::E>("E"),
      Single<&clsFood::D>("D"),
      Single<&clsFood::K>("K"),
      Single<&clsFood::Chromium>("Chromium"),
      Single<&clsFood::Copper>("Copper"),
      Single<&clsFood::Iodine>("Iodine"),
      Single<&clsFood::Selenium>("Selenium"),
      Single<&clsFood::Alcohol>("Alcohol"),
      Single<&clsFood::Caffeine>("Caffeine"),
      Integer<&clsFood::MaxIntakeMale>("MaxIntakeMale"),
      Integer<&clsFood::MaxIntakeFemale>("MaxIntakeFemale"),
      Single<&clsFood::ServingSize>("ServingSize"),
      Flag<&clsFood::Master>("Master"),
      Text<&clsFood::TransferId>("TransferID"),
  };
  return columns;
}

bool IsNutrient(const Column& column) {
  return (column.mKind == ColumnKind::Single || column.mKind == ColumnKind::Double) &&
         column.mName != QLatin1String("ServingSize");
}

const Column* Find(QStringView name) {
  for (const Column& column : Columns()) {
    if (column.mName == name) return &column;
  }
  return nullptr;
}

}  // namespace clsFood_Columns
