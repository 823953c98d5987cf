// Every window the program opens, looked at as the user sees it: opened the
// way the program opens it for a client with long names and a day of meals,
// at its designed size, grabbed into a picture for a person to look at, and
// checked that no label's text runs past the label's edges.
#include "MainRoadFixture.h"
#include "app/gui/Features.h"
#include "clients/clsUser.h"
#include "core/RuntimeException.h"
#include "data/clsMealItems.h"
#include "framework/Screens.h"
#include "nutrition/gui/frmCopyMeals.h"
#include "nutrition/gui/frmMealHistory.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QRadioButton>
#include <QStyle>
#include <QTableWidget>
#include <iostream>

namespace {

// The client: names long enough to overflow any heading that does not elide.
const QString kFirstName = QStringLiteral("Maximiliana-Konstantina \"Maxi\"");
const QString kLastName = QStringLiteral("Wolfeschlegelsteinhausenberger-O'Connor");

class WindowPictures : public MainRoadTest {
protected:
  void SetUp() override {
    MainRoadTest::SetUp();
    // A desktop screen: the offscreen one is smaller than the biggest
    // windows, which would be fitted to it rather than shown as designed.
    Screens::SetLayout(std::vector<Screens::Screen>{{QRect(0, 0, 1920, 1200), QRect(0, 0, 1920, 1160)}});
    const QString today = QDate::currentDate().toString(Qt::ISODate) + QStringLiteral(" 00:00:00");
    QString first = kFirstName, last = kLastName;
    CopyTemplate(DataPath(),
                 QStringLiteral(R"sql(
      INSERT INTO [User] (UserID, FirstName, LastName, Master, Gender, Profession, BodyType, WeightGoals, Height,
                          Weight, ProteinRatio, FatRatio, CarbohydrateRatio, BaseMetabolicRate, GoalRate, BirthDate,
                          MealHistory)
        VALUES (901, '%1', '%2', 0, 1, 3, 1, 2, 5.5, 160, 30, 30, 40, 1800, 1, '1980-05-01 00:00:00',
                '%3');
      INSERT INTO [User] (UserID, FirstName, LastName, Master) VALUES (902, 'Ann', 'Baker', 0);
      INSERT INTO MealItem (UserID, MealDate, MealCode, FoodID, GramWeight, Measure, NumberOfServings)
        VALUES (901, '%4', 0, 1015, 100, 'gram(s)', 0.5), (901, '%4', 0, 12002, 1, 'gram(s)', 250),
               (901, '%4', 0, 5001, 100, 'serving(s)', 1), (901, '%4', 2, 1015, 100, 'gram(s)', 1);
    )sql")
                     .arg(first.replace(u'\'', QStringLiteral("''")), last.replace(u'\'', QStringLiteral("''")),
                          QStringLiteral("\r\n15 Mar 2024 - Meals Copied from Ann Baker Starting on "
                                         "15 Mar 2024."),
                          today));
    ASSERT_TRUE(Start());
    Features::CreateReportBuilder();
    auto client = std::make_shared<clsUser>();
    client->GetUser(901);
    basMain::SetUser(client);
    mFolder = qEnvironmentVariable("ALIMORA_WINDOW_PICTURES", QDir::current().filePath("window-pictures"));
    QDir().mkpath(mFolder);
  }

  void TearDown() override {
    MainRoadTest::TearDown();
    Screens::SetLayout(std::nullopt);
  }

  // The labels and captions whose text is wider than the control, each as
  // "name: text (text width > width)". A label that elides draws its text
  // shortened and is fine; a label that wraps is measured by its longest word.
  static QStringList CutTexts(QWidget* window) {
    QStringList cut;
    for (QLabel* label : window->findChildren<QLabel*>()) {
      if (!label->isVisible() || label->text().isEmpty() || label->textFormat() == Qt::RichText) continue;
      if (auto* own = qobject_cast<Label*>(label); own != nullptr && own->Elide() != Qt::ElideNone) continue;
      const QFontMetrics metrics(label->font());
      const int room = label->contentsRect().width() - 2 * label->margin() - qMax(0, label->indent());
      int widest = 0;
      const QStringList pieces = label->wordWrap() ? label->text().split(QRegularExpression(QStringLiteral("\\s+")))
                                                   : label->text().split(u'\n');
      for (const QString& piece : pieces) widest = qMax(widest, metrics.horizontalAdvance(piece));
      if (widest > room) {
        cut << QStringLiteral("%1: \"%2\" (%3 > %4)").arg(label->objectName(), label->text()).arg(widest).arg(room);
      }
    }
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
      if (!button->isVisible() || button->text().isEmpty()) continue;
      // The text beside a check box's or an option's box, or inside a
      // push button's bevel.
      const bool boxed = qobject_cast<QCheckBox*>(button) != nullptr || qobject_cast<QRadioButton*>(button) != nullptr;
      const int around = boxed ? button->style()->pixelMetric(QStyle::PM_IndicatorWidth) +
                                     button->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing)
                               : 4;
      const int needed = button->fontMetrics().horizontalAdvance(QString(button->text()).remove(u'&')) + around;
      if (needed > button->width()) {
        cut << QStringLiteral("%1: \"%2\" (%3 > %4)")
                   .arg(button->objectName(), button->text())
                   .arg(needed)
                   .arg(button->width());
      }
    }
    // A grid's cells: a long name may end in an ellipsis in the grid's
    // widest column, where the grid elides; any other cell shows whole.
    for (QTableWidget* grid : window->findChildren<QTableWidget*>()) {
      if (!grid->isVisible()) continue;
      int widest = -1;
      for (int column = 0; column < grid->columnCount(); ++column) {
        if (widest < 0 || grid->columnWidth(column) > grid->columnWidth(widest)) widest = column;
      }
      const QFontMetrics metrics(grid->font());
      for (int row = 0; row < grid->rowCount(); ++row) {
        for (int column = 0; column < grid->columnCount(); ++column) {
          const QTableWidgetItem* cell = grid->item(row, column);
          const int width = grid->columnWidth(column);
          if (cell == nullptr || grid->isColumnHidden(column) || width <= 0) continue;
          if (column == widest && grid->textElideMode() != Qt::ElideNone) continue;
          // Text drawn in no colour (an identifier under a row picture) is never seen.
          if (cell->foreground().color().alpha() == 0) continue;
          const int needed = metrics.horizontalAdvance(cell->text()) + 6;
          if (needed > width) {
            cut << QStringLiteral("%1[%2,%3]: \"%4\" (%5 > %6)")
                       .arg(grid->objectName())
                       .arg(row)
                       .arg(column)
                       .arg(cell->text())
                       .arg(needed)
                       .arg(width);
          }
        }
      }
    }
    return cut;
  }

  // Grabs the window at its designed size into the folder and checks its
  // texts, on each page of its first tab panel in turn.
  void Look(const QString& name, const std::function<Window*()>& make) {
    Window* window = nullptr;
    try {
      window = make();
    } catch (const RuntimeException& failure) {
      ADD_FAILURE() << name.toStdString() << " failed to open: " << failure.Message.toStdString();
      return;
    }
    ASSERT_NE(window, nullptr) << name.toStdString() << " did not open";
    if (!window->isVisible()) window->Show();
    QTest::qWait(50);
    auto* tabs = window->findChild<TabPanel*>();
    const qint64 pages = tabs == nullptr || !tabs->isVisible() ? 1 : tabs->PanelCount();
    for (qint64 page = 0; page < pages; ++page) {
      const QString picture = pages == 1 ? name : name + QStringLiteral("-page%1").arg(page + 1);
      if (pages > 1) tabs->SetValue(page);
      QCoreApplication::processEvents();
      EXPECT_TRUE(window->grab().save(mFolder + u'/' + picture + QStringLiteral(".png"))) << picture.toStdString();
      const QStringList cut = CutTexts(window);
      EXPECT_TRUE(cut.isEmpty()) << picture.toStdString() << ":\n  " << cut.join(QStringLiteral("\n  ")).toStdString();
    }
    // The wizard checks each step as its page changes; any other window
    // opens and turns its pages without a word.
    if (!name.startsWith(QStringLiteral("frmDietWizard"))) {
      EXPECT_TRUE(Prompter().mMessages.isEmpty())
          << name.toStdString() << ": " << Prompter().mMessages.join('|').toStdString();
    }
    Prompter().mMessages.clear();
    mLooked << name;
    window->Close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  QString mFolder;
  QStringList mLooked;
};

}  // namespace

TEST_F(WindowPictures, EveryWindowShowsItsTextsWholeAtItsDesignedSize) {
  const clsMealItems items;
  const std::pair<const char*, std::function<Window*()>> windows[] = {
      {"frmMainMenu", [] { return Features::NewfrmMainMenu(); }},
      {"frmMainMenuClient", [] { return Features::NewfrmMainMenuClient(); }},
      {"frmLogin", [] { return Features::NewfrmLogin(); }},
      {"frmToolbarMac", [] { return Features::NewfrmToolbarMac(); }},
      {"frmDisplayOptions", [] { return Features::NewfrmDisplayOptions(); }},
      {"frmUserList", [] { return Features::NewfrmUserList(); }},
      {"frmUser", [] { return Features::NewfrmUser(); }},
      {"frmDietWizard-new", [] { return Features::NewfrmDietWizard(true, false); }},
      {"frmDietWizard-rework", [] { return Features::NewfrmDietWizard(false, false); }},
      {"frmMeals", [] { return Features::NewfrmMeals(); }},
      {"frmFoodDetails", [] { return Features::NewfrmFoodDetails(); }},
      {"frmRecipes", [] { return Features::NewfrmRecipes(); }},
      {"frmRDA", [] { return Features::NewfrmRDA(); }},
      {"frmMealFavorites", [] { return Features::NewfrmMealFavorites(); }},
      {"frmHandouts", [] { return Features::NewfrmHandouts(false); }},
      {"frmHandouts-recipes", [] { return Features::NewfrmHandouts(true); }},
      {"frmTemplateList", [] { return Features::NewfrmTemplateList(); }},
      {"frmBodyComposition", [] { return Features::NewfrmBodyComposition(); }},
      {"frmBodyMeasurement", [] { return Features::NewfrmBodyMeasurement(); }},
      {"frmGoals", [] { return Features::NewfrmGoals(); }},
      {"frmExercise", [] { return Features::NewfrmExercise(); }},
      {"frmExerciseLog", [] { return Features::NewfrmExerciseLog(); }},
      {"frmFAM", [] { return Features::NewfrmFAM(); }},
      {"frmContestUser", [] { return Features::NewfrmContestUser(); }},
      {"frmScaleSelector", [] { return Features::NewfrmScaleSelector(); }},
      {"frmUserReports", [] { return Features::NewfrmUserReports(); }},
      {"frmReportHeader", [] { return Features::NewfrmReportHeader(); }},
      {"frmInvoices", [] { return Features::NewfrmInvoices(901, kLastName + QStringLiteral(", ") + kFirstName); }},
      {"frmTransactions",
       [] { return Features::NewfrmTransactions(901, kLastName + QStringLiteral(", ") + kFirstName); }},
      {"frmUserServices", [] { return Features::NewfrmUserServices(); }},
      {"frmAbout", [] { return Features::NewfrmAbout(); }},
      {"frmTechSupport", [] { return Features::NewfrmTechSupport(); }},
      {"frmGlycemic", [] { return Features::NewfrmGlycemic(); }},
      {"frmExportUsers", [] { return Features::NewfrmExportUsers(); }},
      {"frmImport", [] { return Features::NewfrmImport(1); }},
      {"frmWebUpload", [] { return Features::NewfrmWebUpload(); }},
      {"frmSetDatabaseLocation", [] { return Features::NewfrmSetDatabaseLocation(); }},
      {"frmRestoreDatabase", [] { return Features::NewfrmRestoreDatabase(); }},
      {"frmAdminLoginList", [] { return Features::NewfrmAdminLoginList(); }},
      {"frmViewLoginTimes", [] { return Features::NewfrmViewLoginTimes(); }},
      {"frmMealHistory", [] { return new frmMealHistory; }},
      {"frmCopyMeals-to",
       [&] { return new frmCopyMeals(items, NullableDate::Now(), basMain::MealCopyTypeEnum::CopyTo); }},
      {"frmCopyMeals-from",
       [&] { return new frmCopyMeals(items, NullableDate::Now(), basMain::MealCopyTypeEnum::CopyFrom); }},
  };
  for (const auto& [name, make] : windows) {
    Look(QLatin1String(name), make);
  }
  std::cout << "[ pictures ] " << mLooked.size() << " windows in " << mFolder.toStdString() << ": "
            << mLooked.join(QStringLiteral(", ")).toStdString() << '\n';
}
