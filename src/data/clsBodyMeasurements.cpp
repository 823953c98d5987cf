#include "data/clsBodyMeasurements.h"

#include "app/basMain.h"
#include "core/Universals.h"
#include "data/GraphSeries.h"
#include "data/RecordKeys.h"
#include "data/clsDatabase.h"

#include <algorithm>

namespace {

QString KeyText(qint32 id) { return VarTypes::ToStringCode(id); }

}  // namespace

clsBodyMeasurements::clsBodyMeasurements(clsDatabase* db) : mDatabase(db) {}

clsDatabase& clsBodyMeasurements::Db() const { return mDatabase != nullptr ? *mDatabase : *basMain::ALDB(); }

void clsBodyMeasurements::GetBodyMeasurements(qint32 userId) {
  const RecordSetRef rows = Db().BodyMeasurementGet(userId);
  if (!rows) return;
  for (; !rows->Eof(); rows->MoveNext()) {
    auto record = std::make_shared<clsBodyMeasurement>();
    record->BodyMeasurementID = qint32(rows->Field("BodyMeasurementID").IntegerValue());
    record->MeasurementDate = rows->Field("MeasurementDate").DateValue();
    record->Bicep = rows->Field("Bicep").DoubleValue();
    record->Calf = rows->Field("Calf").DoubleValue();
    record->Chest = rows->Field("Chest").DoubleValue();
    record->Forearm = rows->Field("Forearm").DoubleValue();
    record->Hips = rows->Field("Hips").DoubleValue();
    record->LowerThigh = rows->Field("LowerThigh").DoubleValue();
    record->UpperThigh = rows->Field("UpperThigh").DoubleValue();
    record->Waist = rows->Field("Waist").DoubleValue();
    record->Shoulder = rows->Field("Shoulders").DoubleValue();
    mcolBodyMeasurements.emplace_back(KeyText(record->BodyMeasurementID), record);
  }
  rows->Close();
}

void clsBodyMeasurements::Add(qint32 userId, const NullableDate& measurementDate, double shoulder, double chest,
                              double waist, double hips, double upperThigh, double bicep, double forearm,
                              double lowerThigh, double calf) {
  const qint32 id = Db().BodyMeasurementAdd(userId, measurementDate, shoulder, chest, waist, hips, upperThigh, bicep,
                                            forearm, lowerThigh, calf);
  auto record = std::make_shared<clsBodyMeasurement>();
  record->BodyMeasurementID = id;
  record->MeasurementDate = measurementDate;
  record->Shoulder = shoulder;
  record->Chest = chest;
  record->Waist = waist;
  record->Hips = hips;
  record->UpperThigh = upperThigh;
  record->Bicep = bicep;
  record->Forearm = forearm;
  record->LowerThigh = lowerThigh;
  record->Calf = calf;
  mcolBodyMeasurements.emplace_back(KeyText(id), record);
}

void clsBodyMeasurements::Edit(const NullableDate& measurementDate, double shoulder, double waist, double hips,
                               double chest, double upperThigh, double bicep, double forearm, double lowerThigh,
                               double calf, qint32 bodyMeasurementId) {
  Db().BodyMeasurementEdit(measurementDate, shoulder, waist, hips, chest, upperThigh, bicep, forearm, lowerThigh, calf,
                           bodyMeasurementId);
  // The row is written; a measurement that is not loaded has no record to change.
  const clsBodyMeasurementRef record = Find(KeyText(bodyMeasurementId));
  if (!record) return;
  record->MeasurementDate = measurementDate;
  record->Shoulder = shoulder;
  record->Waist = waist;
  record->Hips = hips;
  record->Chest = chest;
  record->UpperThigh = upperThigh;
  record->Bicep = bicep;
  record->Forearm = forearm;
  record->LowerThigh = lowerThigh;
  record->Calf = calf;
}

void clsBodyMeasurements::Delete(qint32 bodyMeasurementId) {
  Db().BodyMeasurementDelete(bodyMeasurementId);
  const QString key = KeyText(bodyMeasurementId);
  const auto found = std::find_if(mcolBodyMeasurements.begin(), mcolBodyMeasurements.end(),
                                  [&key](const auto& entry) { return entry.first == key; });
  if (found != mcolBodyMeasurements.end()) mcolBodyMeasurements.erase(found);
}

clsBodyMeasurementRef clsBodyMeasurements::Find(const QString& key) const {
  for (const auto& [entryKey, record] : mcolBodyMeasurements) {
    if (entryKey == key) return record;
  }
  return nullptr;
}

clsBodyMeasurementRef clsBodyMeasurements::Item(const QString& key) const {
  const NullableDate date = KeyTextDate(key);
  if (date.IsNil()) return Find(key);
  for (const auto& entry : mcolBodyMeasurements) {
    const clsBodyMeasurementRef& record = entry.second;
    if (record && !record->DateTaken().IsNil() && record->DateTaken().TotalSeconds() == date.TotalSeconds()) {
      return record;
    }
  }
  return nullptr;
}

clsBodyMeasurementRef clsBodyMeasurements::Item(qint64 position) const {
  if (position < 1 || position > Count()) return nullptr;
  return mcolBodyMeasurements[size_t(position - 1)].second;
}

clsBodyMeasurementRef clsBodyMeasurements::Item(const NullableDate& date) const {
  const double day = Universals::TrimTime(date).TotalSeconds();
  for (const auto& entry : mcolBodyMeasurements) {
    const clsBodyMeasurementRef& record = entry.second;
    if (!record || record->DateTaken().IsNil()) continue;
    if (Universals::TrimTime(record->DateTaken()).TotalSeconds() == day) return record;
  }
  return nullptr;
}

// ---- chart data ----

QStringList clsBodyMeasurements::graphGetChartSelectorNames() { return clsBodyMeasurement::GetChartSelectorNames(); }

QList<qint64> clsBodyMeasurements::graphGetChartSelectors() { return clsBodyMeasurement::GetChartSelectors(); }

QList<clsGraphPoint> clsBodyMeasurements::graphGetData(qint64 selector, const NullableDate& startDate,
                                                       const NullableDate& endDate) {
  return GraphSeries::Data(*this, selector, startDate, endDate);
}

void clsBodyMeasurements::graphGetDateRange(NullableDate& startDate, NullableDate& endDate) {
  GraphSeries::DateRange(*this, startDate, endDate);
}

QString clsBodyMeasurements::graphGetXLabel(basMain::UnitTypeEnum) { return QStringLiteral("Measurement Date"); }

QString clsBodyMeasurements::graphGetYLabel(basMain::UnitTypeEnum unit) {
  switch (unit) {
    case basMain::UnitTypeEnum::Imperial: return QStringLiteral("inches");
    case basMain::UnitTypeEnum::Metric: return QStringLiteral("cm");
  }
  return QString();
}

void clsBodyMeasurements::graphGetValueRange(double& minValue, double& maxValue) {
  GraphSeries::ValueRange(*this, graphGetChartSelectors(), minValue, maxValue);
}

QString clsBodyMeasurements::graphGetChartTitle() { return QStringLiteral("Body Measurements Graph"); }
