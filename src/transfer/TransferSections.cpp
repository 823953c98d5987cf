#include "transfer/TransferSections.h"

#include "app/basMain.h"
#include "core/DateExt.h"
#include "core/RuntimeException.h"
#include "data/clsDatabase.h"
#include "transfer/TransferFileWriter.h"
#include "transfer/TransferFormat.h"
#include "transfer/clsDataTransfer.h"

#include <cmath>

namespace TransferSections {

QString Text(const RecordSetRef& rows, const char* column) { return rows->Field(column).StringValue(); }

QString Flag(const RecordSetRef& rows, const char* column) {
  return rows->Field(column).BooleanValue() ? QStringLiteral("-1") : QStringLiteral("0");
}

QString UsDate(const RecordSetRef& rows, const char* column, const QString& missing) {
  return DateExt::DateValueAsShortDateUS(rows->Field(column).Value(), true, missing);
}

QString WholeGrams(const RecordSetRef& rows, const char* column) {
  const double grams = rows->Field(column).DoubleValue();
  return QString::number(std::isfinite(grams) ? qint64(std::llround(grams)) : 0);
}

void ForEachRow(const RecordSetRef& rows, const std::function<void()>& call) {
  if (!rows) return;
  while (!rows->Eof()) {
    call();
    rows->MoveNext();
  }
  rows->Close();
}

void WriteFoods(TransferRecordSink& sink, const RecordSetRef& rows) {
  static const char* const kValueColumns[] = {"FoodID",
                                              "CategoryID",
                                              "Name",
                                              "Calories",
                                              "Fat",
                                              "Sodium",
                                              "Carbohydrates",
                                              "SaturatedFat",
                                              "Cholesterol",
                                              "Protein",
                                              "Fiber",
                                              "Sugars",
                                              "Pot",
                                              "A",
                                              "Thi",
                                              "Rib",
                                              "Nia",
                                              "B6",
                                              "B12",
                                              "Fol",
                                              "C",
                                              "Calc",
                                              "Iron",
                                              "Mag",
                                              "Zn",
                                              "Phosphorus",
                                              "Folate",
                                              "MonoFat",
                                              "PolyFat",
                                              "MaxIntakeMale",
                                              "MaxIntakeFemale",
                                              "ServingSize"};
  clsDatabase& db = *NotNil(basMain::ALDB());
  QStringList values;
  ForEachRow(rows, [&] {
    QString transferId = Text(rows, "TransferID");
    if (transferId.isEmpty()) {
      if (rows->Field("Master").IntegerValue() == 0) {
        transferId = clsDataTransfer::RandomID();
        db.FoodSetTransferID(qint32(rows->Field("FoodID").IntegerValue()), transferId);
      } else {
        transferId = QStringLiteral("0");
      }
    }
    values.clear();
    for (const char* column : kValueColumns) values.append(Text(rows, column));
    values << Flag(rows, "Master") << transferId;
    sink.WriteRecord(values);
  });
}

void WriteFoodMeasures(TransferRecordSink& sink, const RecordSetRef& rows) {
  ForEachRow(rows, [&] {
    sink.WriteRecord({Text(rows, "FoodID"), Text(rows, "MeasureID"), WholeGrams(rows, "GramWeight")});
  });
}

void WriteMeasures(TransferRecordSink& sink, const RecordSetRef& rows) {
  ForEachRow(rows, [&] { sink.WriteRecord({Text(rows, "MeasureID"), Text(rows, "Description")}); });
}

void WriteMealItems(TransferRecordSink& sink, const RecordSetRef& rows) {
  ForEachRow(rows, [&] {
    sink.WriteRecord({Text(rows, "UserID"), UsDate(rows, "MealDate", TransferFormat::kMissingDate),
                      Text(rows, "MealCode"), Text(rows, "FoodID"), Text(rows, "GramWeight"), Text(rows, "Measure"),
                      Text(rows, "NumberOfServings"), Text(rows, "MeasureID")});
  });
}

void WriteMealSuggestions(TransferRecordSink& sink, const RecordSetRef& rows) {
  ForEachRow(rows, [&] {
    QString note = Text(rows, "Suggestion");
    note.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    note.replace(u'\r', u' ');
    note.replace(u'\n', u' ');
    sink.WriteRecord({Text(rows, "UserID"), UsDate(rows, "MealDate", TransferFormat::kMissingDate),
                      Text(rows, "MealCode"), note.left(50)});
  });
}

void WriteFoodSections(TransferRecordSink& sink, const std::function<RecordSetRef()>& foods,
                       const std::function<RecordSetRef()>& foodMeasures,
                       const std::function<RecordSetRef()>& measures) {
  sink.WriteMarker(QStringLiteral("FOODS"));
  WriteFoods(sink, foods());
  sink.WriteMarker(QStringLiteral("FOODMEASURES"));
  WriteFoodMeasures(sink, foodMeasures());
  sink.WriteMarker(QStringLiteral("MEASURES"));
  WriteMeasures(sink, measures());
}

}  // namespace TransferSections
