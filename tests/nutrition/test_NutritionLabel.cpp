#include "RecipeModelFixture.h"

#include "nutrition/NutritionLabel.h"
#include "nutrition/clsRecipeFood.h"
#include "reports/clsReportData.h"
#include "support/SeedData.h"

#include <QBuffer>
#include <QImageReader>

namespace {

// Summary foods -40 (1250 kcal, 13.4 g fat, 0.4 g saturated fat, 299.6 mg
// sodium, no sugars value) and -41 (0.5 g saturated fat, 3 g fat, 45 g
// carbohydrate, 3 g fibre, 15 mg cholesterol), and the reference values
// the template database ships.
class LabelValues : public ::testing::Test {
protected:
  void SetUp() override {
    ApplySeedFile(mDb.Connection(), QStringLiteral("core_rda_values.sql"));
    RunSql(mDb.Connection(), R"sql(
      INSERT INTO Food (FoodID, CategoryID, Name, Calories, Fat, SaturatedFat, Sodium, Sugars, Cholesterol,
                        Carbohydrates, Fiber, Protein, TransFat, A, C, Calc, Iron, ServingSize,
                        MaxIntakeMale, MaxIntakeFemale, Master)
        VALUES (-40, 66, 'Chili', 1250, 13.4, 0.4, 299.6, NULL, 0, 0, 0, 20.5, 0.2, 450, 45, 500, 4, 1, 1, 1, 0),
               (-41, 66, 'Soup', 80, 3, 0.5, 0, 1, 15, 45, 3, 1, 0, 0, 0, 0, 0, 1, 1, 1, 0);
    )sql");
  }

  static QString Value(const LabelPairs& values, const QString& key) {
    for (const LabelPair& pair : values) {
      if (pair.first == key) return pair.second;
    }
    return QStringLiteral("<none>");
  }

  static LabelPairs Read(qint64 summaryFoodId, qint64 servings = 4) {
    clsRecipeFood recipe;
    recipe.RecipeId = 1;
    recipe.SummaryFoodId = summaryFoodId;
    recipe.RecipeServings = servings;
    return NutritionLabel::ReadRecipeValues(&recipe);
  }

  double Reference(const QString& column) {
    return mDb.CommittedValue(QStringLiteral("select ") + column + " from RDAValues where AgeGroup = 'AdultMale'")
        .toDouble();
  }

  TempDatabase mDb;
};

}  // namespace

TEST_F(LabelValues, AmountsAreRoundedAndPercentagesComeFromTheRoundedAmounts) {
  const LabelPairs chili = Read(-40);
  QStringList keys;
  for (const LabelPair& pair : chili) keys << pair.first;
  EXPECT_EQ(keys, (QStringList{"RecipeName",
                               "Calories",
                               "FatCalories",
                               "Fat",
                               "PercentFat",
                               "SaturatedFat",
                               "PercentSaturatedFat",
                               "TransFat",
                               "Cholesterol",
                               "PercentCholesterol",
                               "Sodium",
                               "PercentSodium",
                               "Carbohydrates",
                               "PercentCarbohydrates",
                               "Fiber",
                               "PercentFiber",
                               "Sugars",
                               "Protein",
                               "PercentA",
                               "PercentC",
                               "PercentCalcium",
                               "PercentIron",
                               "Servings"}));
  const std::vector<std::pair<QString, QString>> expected{
      {"RecipeName", "Chili"},      {"Calories", "1250"}, {"Fat", "13"},           {"FatCalories", "117"},
      {"PercentFat", "20"},         {"Sodium", "300"},    {"PercentSodium", "13"}, {"SaturatedFat", "0"},
      {"PercentSaturatedFat", "0"}, {"Sugars", ""},       {"Protein", "21"},       {"Servings", "4"}};
  for (const auto& [key, value] : expected) EXPECT_EQ(Value(chili, key), value) << key.toStdString();
  // Vitamins and minerals against the adult male row, rounded once.
  EXPECT_EQ(Value(chili, "PercentA"), QString::number(qRound(450 / Reference("VitaminA") * 100)));
  EXPECT_EQ(Value(chili, "PercentIron"), QString::number(qRound(4 / Reference("Iron") * 100)));

  const LabelPairs soup = Read(-41);
  for (const auto& [key, value] : std::vector<std::pair<QString, QString>>{{"SaturatedFat", "1"},
                                                                           {"PercentSaturatedFat", "5"},
                                                                           {"PercentFat", "5"},
                                                                           {"PercentCarbohydrates", "15"},
                                                                           {"PercentFiber", "12"},
                                                                           {"PercentCholesterol", "5"},
                                                                           {"PercentA", "0"}}) {
    EXPECT_EQ(Value(soup, key), value) << key.toStdString();
  }
}

TEST_F(LabelValues, WithoutTheReferenceRowOrASummaryFoodThereAreNoValues) {
  const QString message = QStringLiteral("The recipe data could not be retrieved due to a database error.");
  EXPECT_EQ(Raised([] { Read(0); }).Message, message);
  EXPECT_EQ(Raised([] { Read(-99); }).Message, message);
  EXPECT_EQ(Raised([] { NutritionLabel::ReadRecipeValues(nullptr); }).Message, message);
  RunSql(mDb.Connection(), "DELETE FROM RDAValues WHERE AgeGroup = 'AdultMale'");
  EXPECT_EQ(Raised([] { Read(-40); }).Message, message);
}

TEST(NutritionLabelForm, EntriesAddTheirValuesAndLinesOnlyWhenNotEmpty) {
  const NutritionLabel::FormEntries all =
      NutritionLabel::FormValues({QStringLiteral("Cheese"), QStringLiteral("Bread")},
                                 {QStringLiteral("Egg"), QStringLiteral("Wheat")}, QStringLiteral("  Acme\nFoods  "));
  EXPECT_EQ(
      all.Data,
      (LabelPairs{{"Ingredients", "CHEESE, BREAD"}, {"Allergens", "EGG, WHEAT"}, {"Manufacturer", "ACME\nFOODS"}}));
  EXPECT_EQ(all.Code.join(QString()),
            QStringLiteral("\rmoveY\t18\rtext\tINGREDIENTS: ^Ingredients^\tjust\tfontMed\nnextLine\t\t\t"
                           "\rmoveY\t18\rtext\tCONTAINS: ^Allergens^\tjust\tfontMed\nnextLine\t\t\t"
                           "\rmoveY\t18\rtext\tMANUFACTURED BY: ^Manufacturer^\tjust\tfontMed"));
  const NutritionLabel::FormEntries none = NutritionLabel::FormValues({}, {}, QStringLiteral("   "));
  EXPECT_TRUE(none.Data.isEmpty());
  EXPECT_TRUE(none.Code.isEmpty());
}

TEST(NutritionLabelForm, TheLabelListsIngredientsByTheirEnergyLargestFirst) {
  clsRecipeFood recipe;
  for (const auto& [food, servings] : {std::pair{FoodInMemory(-7, QStringLiteral("Bread"), 300, 1), 1.0},
                                       std::pair{FoodInMemory(-8, QStringLiteral("Cheese"), 150, 1), 3.0}}) {
    auto item = std::make_shared<clsRecipeItem>();
    item->SetFood(food);
    item->NumberOfServings = servings;
    recipe.AddItem(item);
  }
  EXPECT_EQ(NutritionLabel::FormValues(recipe.FoodNamesByCaloriesDesc(), {}, {}).Data,
            (LabelPairs{{"Ingredients", "CHEESE, BREAD"}}));
}

TEST(NutritionLabelEntries, AllergensKeepNamesTheListCannotShowAndFileNamesLoseWhatAFileCannotHold) {
  EXPECT_EQ(NutritionLabel::AllergensToStore({"Egg", "Wheat"}, {"Wheat", "Sesame", "", "Milk", "Sesame"}),
            (QStringList{"Egg", "Wheat", "Sesame"}));
  EXPECT_EQ(NutritionLabel::AllergensToStore({}, {}), QStringList());
  EXPECT_EQ(NutritionLabel::SuggestedFileName(QStringLiteral("Chili"), QStringLiteral("jpg")),
            QStringLiteral("Chili Nutrition Label.jpg"));
  EXPECT_EQ(NutritionLabel::SuggestedFileName(QStringLiteral("Mac/Cheese: 1\\2\t\x01"), QStringLiteral("png")),
            QStringLiteral("MacCheese 12 Nutrition Label.png"));
}

TEST(NutritionLabelEntries, TheLetterheadGivesThreeLinesOrNothing) {
  clsReportData letterhead;
  EXPECT_EQ(NutritionLabel::ManufacturerFromLetterhead(letterhead), QString());
  letterhead.NameOrganization = "A";
  letterhead.Address = "B";
  letterhead.City = "C";
  letterhead.State = "D";
  letterhead.Zip = "E";
  EXPECT_EQ(NutritionLabel::ManufacturerFromLetterhead(letterhead), QStringLiteral("A\r\nB\r\nC, D E"));
  clsReportData nameOnly;
  nameOnly.NameOrganization = "Acme";
  EXPECT_EQ(NutritionLabel::ManufacturerFromLetterhead(nameOnly), QStringLiteral("Acme\r\n\r\n,"));
}

namespace {

// A label of a known height: the margins, a rule and a gap. Its first line
// takes the black font, as the label's title does, and the rule drops it.
clsLabelPainter PreparedOfHeight(qint64 height) {
  clsLabelPainter painter;
  NutritionLabel::SetUpPainter(painter);
  painter.SetCode(QStringLiteral("text\t\tleft\tfontMed\ndrawLine\t12\nmoveY\t") + QString::number(height - 16 - 20));
  painter.Prepare();
  return painter;
}

}  // namespace

TEST(NutritionLabelImage, TheExportKeepsTheLabelsInchesAt600PixelsPerInchWhateverTheScreen) {
  for (const double ratio : {1.0, 2.0}) {
    clsLabelPainter painter = PreparedOfHeight(504);
    const std::optional<QImage> picture = NutritionLabel::DrawPicture(painter, ratio);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->deviceIndependentSize(), QSizeF(216, 504));
    EXPECT_EQ(picture->size(), QSize(int(216 * ratio), int(504 * ratio)));

    const QImage image = NutritionLabel::DrawExportImage(painter, *picture, 600);
    EXPECT_EQ(image.size(), QSize(1800, 4200));
    EXPECT_EQ(image.dotsPerMeterX(), 23622);
    EXPECT_EQ(image.dotsPerMeterY(), 23622);
    EXPECT_EQ(image.pixelColor(0, 0), QColor(Qt::white));
    // The rule from 10 to 22 points, drawn at 600 / 72 pixels a point across
    // the free width of 8 to 208 points.
    EXPECT_EQ(image.pixelColor(900, 130), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(900, 60), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(1725, 130), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(1750, 130), QColor(Qt::white));

    QBuffer file;
    file.open(QIODevice::ReadWrite);
    ASSERT_TRUE(image.save(&file, "JPEG", 80));
    file.seek(0);
    QImageReader reader(&file, "jpeg");
    const QImage back = reader.read();
    EXPECT_EQ(back.size(), QSize(1800, 4200));
    EXPECT_NEAR(back.dotsPerMeterX() * 0.0254, 600, 0.5);
  }
}

TEST(NutritionLabelImage, ALabelWithoutHeightGivesNoPicture) {
  clsLabelPainter painter;
  painter.SetCode(QStringLiteral("moveY\t-40"));
  painter.Prepare();
  EXPECT_FALSE(NutritionLabel::DrawPicture(painter, 1.0));
}

TEST(NutritionLabelImage, TheExportSurfaceIsTheLabelsFullWidthInPoints) {
  clsLabelPainter painter;
  NutritionLabel::SetUpPainter(painter);
  painter.SetCode(QStringLiteral("text\t\tleft\tfontMed\nmoveY\t20\nrectSection\t2"));
  painter.Prepare();
  const std::optional<QImage> picture = NutritionLabel::DrawPicture(painter, 1.0);
  ASSERT_TRUE(picture);
  const QImage image = NutritionLabel::DrawExportImage(painter, *picture, 600);
  // The frame's right edge, 2 points wide inside 216 points: pixels 1784 to 1799.
  EXPECT_EQ(image.pixelColor(1797, 100), QColor(Qt::black));
  EXPECT_EQ(image.pixelColor(1770, 100), QColor(Qt::white));
}
