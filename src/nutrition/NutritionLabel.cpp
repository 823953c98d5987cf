#include "nutrition/NutritionLabel.h"

#include "app/basMain.h"
#include "core/StringExt.h"
#include "core/Universals.h"
#include "core/VarTypes.h"
#include "data/clsDatabase.h"
#include "framework/Database.h"
#include "framework/Graphics.h"
#include "nutrition/clsRecipeFood.h"
#include "reports/ContextGraphics.h"
#include "reports/clsReportData.h"
#include "reports/clsReportFont.h"

#include <cmath>

namespace NutritionLabel {

namespace {

const QString kNoRecipeData = QStringLiteral("The recipe data could not be retrieved due to a database error.");

constexpr double kPointsPerInch = 72.0;
constexpr double kInchesPerMeter = 1 / 0.0254;

QString LabelText(const DatabaseField& field) {
  const QVariant value = field.Value();
  switch (value.typeId()) {
    case QMetaType::LongLong:
    case QMetaType::Int: return VarTypes::ToStringLocale(value.toLongLong());
    case QMetaType::Double: return VarTypes::ToStringLocale(qint64(std::round(value.toDouble())));
    case QMetaType::QString: return value.toString();
    default: return QString();
  }
}

// A picture of the size in points at the pixel ratio, for drawing in points.
QImage NewPicture(qint64 width, qint64 height, double devicePixelRatio) {
  QImage picture(int(double(width) * devicePixelRatio), int(double(height) * devicePixelRatio), QImage::Format_RGB32);
  picture.setDevicePixelRatio(devicePixelRatio);
  return picture;
}

void DrawOnWhite(clsLabelPainter& painter, Graphics& context) {
  ContextGraphics g(std::shared_ptr<Graphics>(&context, [](Graphics*) {}));
  g.SetForeColor(Qt::white);
  g.FillRect(0, 0, g.Width(), g.Height());
  painter.Draw(g);
}

}  // namespace

const QStringList& AllergenNames() {
  static const QStringList names{QStringLiteral("Egg"),       QStringLiteral("Fish"),      QStringLiteral("Milk"),
                                 QStringLiteral("Peanuts"),   QStringLiteral("Shellfish"), QStringLiteral("Soybeans"),
                                 QStringLiteral("Tree Nuts"), QStringLiteral("Wheat")};
  return names;
}

void SetUpPainter(clsLabelPainter& painter) {
  painter.Width = kWidth;
  painter.LeftMin = kMargin;
  painter.RightMin = kMargin;
  painter.TopMin = kMargin;
  painter.BottomMin = kMargin;
  const QString face = QStringLiteral("Helvetica");
  const auto font = [&](qint64 size, bool bold, bool italic) {
    return std::make_shared<clsReportFont>(face, size, Qt::black, bold, italic, false);
  };
  painter.AddFont(QStringLiteral("fontHeader"), font(28, true, false));
  painter.AddFont(QStringLiteral("fontMed"), font(12, false, false));
  painter.AddFont(QStringLiteral("fontMedBold"), font(12, true, false));
  painter.AddFont(QStringLiteral("fontMedItalic"), font(12, false, true));
  painter.AddFont(QStringLiteral("fontSmall"), font(8, false, false));
  painter.AddFont(QStringLiteral("fontSmallBold"), font(9, true, false));
}

LabelPairs ReadRecipeValues(const clsRecipeFood* recipe) {
  clsDatabase* db = basMain::ALDB();
  if (db == nullptr || !db->Connection()) Universals::ThrowError(0, kNoRecipeData);
  if (recipe == nullptr || recipe->SummaryFoodId == 0) Universals::ThrowError(0, kNoRecipeData);
  const RecordSetRef row = db->RecipeFoodsLabelValues(recipe->SummaryFoodId);
  if (row->Eof()) Universals::ThrowError(0, kNoRecipeData);
  LabelPairs values;
  for (qint64 column = 1; column <= row->FieldCount(); ++column) {
    const DatabaseField field = row->IdxField(column);
    values.append({row->ColumnName(column), LabelText(field)});
  }
  row->Close();
  values.append({QStringLiteral("Servings"), VarTypes::ToStringLocale(recipe->RecipeServings)});
  return values;
}

void FormCodeAppend(QStringList& code, const QString& line) { code << QStringLiteral("\rmoveY\t18\r") + line; }

FormEntries FormValues(const QStringList& ingredientNames, const QStringList& tickedAllergens,
                       const QString& manufacturer) {
  FormEntries form;
  if (!ingredientNames.isEmpty()) {
    form.Data.append({QStringLiteral("Ingredients"), ingredientNames.join(QStringLiteral(", ")).toUpper()});
    FormCodeAppend(form.Code, QStringLiteral("text\tINGREDIENTS: ^Ingredients^\tjust\tfontMed\nnextLine\t\t\t"));
  }
  if (!tickedAllergens.isEmpty()) {
    form.Data.append({QStringLiteral("Allergens"), tickedAllergens.join(QStringLiteral(", ")).toUpper()});
    FormCodeAppend(form.Code, QStringLiteral("text\tCONTAINS: ^Allergens^\tjust\tfontMed\nnextLine\t\t\t"));
  }
  const QString maker = manufacturer.trimmed().toUpper();
  if (!maker.isEmpty()) {
    form.Data.append({QStringLiteral("Manufacturer"), maker});
    // The painter closes the last line itself.
    FormCodeAppend(form.Code, QStringLiteral("text\tMANUFACTURED BY: ^Manufacturer^\tjust\tfontMed"));
  }
  return form;
}

void PrepareLabel(clsLabelPainter& painter, const LabelPairs& recipeData, const FormEntries& form) {
  painter.ClearData();
  painter.SetCode(clsLabelPainter::kLabelCode() + form.Code.join(QString()));
  painter.AddData(recipeData);
  painter.AddData(form.Data);
  painter.Prepare();
}

std::optional<QImage> DrawPicture(clsLabelPainter& painter, double devicePixelRatio) {
  QImage scratch = NewPicture(kWidth, kWidth, devicePixelRatio);
  Graphics scratchContext(&scratch);
  ContextGraphics measure(std::shared_ptr<Graphics>(&scratchContext, [](Graphics*) {}));
  const qint64 height = painter.GetHeight(measure);
  if (height <= 0) return std::nullopt;
  QImage picture = NewPicture(kWidth, height, devicePixelRatio);
  Graphics context(&picture);
  DrawOnWhite(painter, context);
  return picture;
}

QImage DrawExportImage(clsLabelPainter& painter, const QImage& picture, qint64 resolution) {
  // The picture's own resolution is 72 points an inch times its pixel ratio.
  const double pictureResolution = kPointsPerInch * picture.devicePixelRatio();
  const int width = int(double(picture.width()) * double(resolution) / pictureResolution);
  const int height = int(double(picture.height()) * double(resolution) / pictureResolution);
  QImage image(width, height, QImage::Format_RGB32);
  const int dotsPerMeter = int(std::lround(double(resolution) * kInchesPerMeter));
  image.setDotsPerMeterX(dotsPerMeter);
  image.setDotsPerMeterY(dotsPerMeter);
  image.fill(Qt::white);
  Graphics context(&image);
  context.ScaleX = double(resolution) / kPointsPerInch;
  context.ScaleY = double(resolution) / kPointsPerInch;
  DrawOnWhite(painter, context);
  return image;
}

QStringList AllergensToStore(const QStringList& ticked, const QStringList& stored) {
  QStringList result = ticked;
  for (const QString& name : stored) {
    if (name.isEmpty() || AllergenNames().contains(name) || result.contains(name)) continue;
    result << name;
  }
  return result;
}

QString SuggestedFileName(const QString& recipeName, const QString& extension) {
  QString name = recipeName;
  StringExt::StripIllegalFileNameCharacters(name, true);
  name.remove(u'\\');
  return name + QStringLiteral(" Nutrition Label.") + extension;
}

QString ManufacturerFromLetterhead(const clsReportData& letterhead) {
  if (letterhead.NameOrganization.isEmpty() && letterhead.Address.isEmpty() && letterhead.City.isEmpty() &&
      letterhead.State.isEmpty() && letterhead.Zip.isEmpty()) {
    return QString();
  }
  const QStringList lines{letterhead.NameOrganization, letterhead.Address,
                          letterhead.City + QStringLiteral(", ") + letterhead.State + u' ' + letterhead.Zip};
  return lines.join(Universals::scCrLf).trimmed();
}

}  // namespace NutritionLabel
