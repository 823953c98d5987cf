#pragma once

#include "framework/NullableDate.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QTextStream>

class TransferRecordSink;
class clsDatabase;

// Writes client and recipe transfer files (frame in TransferFormat) and the
// web upload's meal-plan and body-composition payloads, reading and writing
// the database it is made with. It keeps no other state: make one where it
// is needed.
//
// The writers catch nothing: a failure raises a RuntimeException and leaves
// no file at the target (TransferFileWriter). Transfer identifiers given to
// clients, user foods and user-made exercises on the way are committed at
// once and stay, so later exports repeat them.
//
// Client file, line by line: the header "ALIMORAVERSION5X+"; the sections
// USERS, FOODS, FOODMEASURES, MEASURES, MEALITEMS, USEREXERCISEENERGY,
// CUSTOMDIETARYVALUES, EXERCISES and USEREXERCISES, each its marker line and
// one record per row of all listed clients together; "ENDOFFILE" and the
// meal suggestions; "ENDOFFILE2" and the version line. Every marker is
// written also when no record follows it.
class clsDataTransfer {
public:
  explicit clsDataTransfer(clsDatabase& db) : mDb(db) {}

  // The client transfer file of the listed clients (a template is exported
  // like a client), replacing a file of that name. An empty path raises.
  void Export(const QString& path, const QList<qint32>& clientIds);

  // The recipe transfer file of the listed recipes: header
  // "AlimoraRecipeExport", FOODS, FOODMEASURES, MEASURES, RecipeFoods,
  // RecipeItems, "ENDOFFILE", "ENDOFFILE2", the version line. Only recipes
  // whose summary food is a user food are written; none such raises
  // "There were no matching recipes to export due to an error.".
  void ExportRecipes(const QString& path, const QList<qint64>& recipeIds);

  // The meal plan of one client as four texts of transfer records, under
  // "Food" and "FoodMeasure" (every food any meal item of the client uses,
  // whatever its date), "MealItem" (the items from the first day to the
  // last, both whole days) and "MealNote" (every meal suggestion). Raises,
  // before reading anything, for client 0 or a Nil date.
  QMap<QString, QString> ExportMealPlanToDictionary(qint64 clientId, const NullableDate& firstDate,
                                                    const NullableDate& lastDate);
  // The client's body compositions as transfer records (client, date, weight,
  // body fat percent): all in date order, or those of the latest date only.
  // Empty for client 0 or a client without compositions.
  QString ExportBodyCompositionsToAdeString(qint64 clientId, bool latestOnly);

  // One client's profile, body profiles and exercise log as an XML fragment
  // (a <user> element, TAB-indented, CR LF lines). Values are escaped.
  QString GetUserExportXML(const QString& uniqueId, qint32 clientId);

  // Reads delimited transfer fields from a stream: the next field of the
  // record in buffer, reading more lines while the record has no VT yet.
  // After the record's last field the buffer holds "ENDOFLINE" and VT; a
  // buffer holding an end marker (or a stream at its end) comes back whole.
  // The counter rises by one on every call.
  static QString GetField(QString& buffer, qint64& fieldCounter, QTextStream& stream);
  // 1 plus the TABs of the line.
  static qint64 FieldCount(const QString& line);

  // A new transfer identifier: a GUID whose groups are joined by ".".
  static QString RandomID();
  // The version line: VERSION_INFORMATION, the format version, "MacOS", the
  // application's version, 38 and the database region.
  void Ade5_WriteVersionInfo(TransferRecordSink& sink, qint64 formatVersion);

private:
  clsDatabase& mDb;
};
