// Real reports read the same on screen, on paper and in a PDF: the same
// pages in the preview, on a printer (Qt's own PDF writer behind QPrinter)
// and in the file SavePDF writes, the same words at the same places, and
// any name the font holds.
#include "MealReportsFixture.h"
#include "PaperScope.h"
#include "PdfPrinter.h"
#include "app/gui/Features.h"
#include "framework/gui/TextField.h"
#include "framework/gui/Window.h"
#include "reports/gui/frmReportPreview.h"
#include "support/PdfTools.h"

#include <QTemporaryDir>
#include <algorithm>

namespace {

using R = basMain::ReportTypeEnum;

// The words of a page in reading order, with their boxes.
QList<PdfTools::Word> Words(const QString& path, int page) { return PdfTools::Words(path, page); }

// The first word of the text at or after index from; -1 when there is none.
qsizetype Find(const QList<PdfTools::Word>& words, const QString& text, qsizetype from = 0) {
  for (qsizetype i = std::max<qsizetype>(from, 0); i < words.size(); ++i) {
    if (words[i].Text == text) return i;
  }
  return -1;
}

class ReportOutputs : public MealReports {
protected:
  void TearDown() override {
    for (Window* window : Windows::FrontToBack()) delete window;
    MealReports::TearDown();
  }

  // The pages the preview shows for a report, as the program opens it.
  qint64 PreviewPages(std::shared_ptr<clsReport> report) {
    auto* preview = dynamic_cast<frmReportPreview*>(Features::NewfrmReportPreview(std::move(report), nullptr, false));
    EXPECT_NE(preview, nullptr);
    if (preview == nullptr) return -1;
    preview->Show();
    const qint64 pages = preview->lblPages->Text().toLongLong();
    delete preview;
    return pages;
  }
  // The report printed through the system's print dialog onto a PDF file.
  QString Printed(const std::shared_ptr<clsReport>& report, const QString& name) {
    const QString path = mFolder.filePath(name + QStringLiteral("-printed.pdf"));
    PrinterScope printer(std::make_shared<PdfPrinter>(path));
    report->Print(true);
    return path;
  }
  QString Saved(const std::shared_ptr<clsReport>& report, const QString& name) {
    const QString path = mFolder.filePath(name + QStringLiteral("-saved.pdf"));
    report->SavePDF(path);
    return path;
  }

  QTemporaryDir mFolder;
};

}  // namespace

TEST_F(ReportOutputs, EachReportHasTheSamePagesAndWordsInThePreviewOnPaperAndInThePdf) {
  struct Case {
    const char* name;
    R kind;
    int firstMonth, firstDay, lastMonth, lastDay;
    qint64 leastPages;
  };
  // The meal details over three days of meals (a page each), the grocery
  // list with a recipe between two foods, the client profile.
  const Case cases[] = {{"details", R::MealDetails, 5, 1, 5, 3, 3},
                        {"grocery", R::GroceryList, 5, 1, 5, 3, 1},
                        {"profile", R::ClientProfile, 5, 1, 5, 1, 1}};
  for (const PaperSize::Kind paper : {PaperSize::Letter, PaperSize::A4}) {
    PaperScope scope(paper);
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + (paper == PaperSize::A4 ? " on A4" : " on Letter"));
      const auto build = [&] { return BuildOver(c.kind, Day(c.firstMonth, c.firstDay), Day(c.lastMonth, c.lastDay)); };
      const QString name = QString::fromLatin1(c.name);
      const qint64 shown = PreviewPages(build());
      const QString printed = Printed(build(), name);
      const QString saved = Saved(build(), name);
      EXPECT_TRUE(Prompter().mMessages.isEmpty()) << Prompter().mMessages.join("; ").toStdString();
      const qint64 pages = PdfTools::PageCount(saved);
      EXPECT_GE(pages, c.leastPages);
      EXPECT_EQ(shown, pages);
      EXPECT_EQ(PdfTools::PageCount(printed), pages);
      const QSize sheet = PaperSize::Points(paper, c.kind == R::MealDetails);
      EXPECT_EQ(PdfTools::PageSizes(saved).value(0), QSizeF(sheet));

      // Page by page the same words stand at the same places, to a hair.
      for (int page = 1; page <= int(pages); ++page) {
        const QList<PdfTools::Word> fromPrinter = Words(printed, page);
        const QList<PdfTools::Word> fromFile = Words(saved, page);
        QStringList printerTexts;
        QStringList fileTexts;
        for (const PdfTools::Word& word : fromPrinter) printerTexts << word.Text;
        for (const PdfTools::Word& word : fromFile) fileTexts << word.Text;
        ASSERT_EQ(printerTexts, fileTexts) << "page " << page;
        for (qsizetype i = 0; i < fromFile.size(); ++i) {
          EXPECT_NEAR(fromPrinter[i].XMin, fromFile[i].XMin, 0.5) << fromFile[i].Text.toStdString();
          EXPECT_NEAR(fromPrinter[i].XMax, fromFile[i].XMax, 0.5) << fromFile[i].Text.toStdString();
          EXPECT_NEAR(fromPrinter[i].YMax, fromFile[i].YMax, 1.5) << fromFile[i].Text.toStdString();
        }
      }
    }
  }
}

// A food planned after a recipe's ingredients stands again under its
// category's heading, indented, on paper and in the file alike.
TEST_F(ReportOutputs, TheGroceryListRepeatsTheCategoryAfterARecipe) {
  const auto build = [&] { return BuildOver(R::GroceryList, Day(5, 1), Day(5, 3)); };
  for (const QString& path : {Saved(build(), QStringLiteral("grocery")), Printed(build(), QStringLiteral("grocery"))}) {
    SCOPED_TRACE(path.toStdString());
    const QList<PdfTools::Word> words = Words(path, 1);
    const qsizetype gruel = Find(words, QStringLiteral("Gruel"));
    ASSERT_GE(gruel, 0);
    const qsizetype ingredient = Find(words, QStringLiteral("Rice"), gruel);
    const qsizetype heading = Find(words, QStringLiteral("Fruits"), gruel);
    const qsizetype oats = Find(words, QStringLiteral("Oats"), gruel);
    ASSERT_GE(ingredient, 0);
    ASSERT_GE(heading, 0);
    ASSERT_GE(oats, 0);
    // Ingredient, heading, food: one below the other.
    EXPECT_LT(words[ingredient].YMax, words[heading].YMin);
    EXPECT_LT(words[heading].YMax, words[oats].YMin);
    // The ingredient and the heading at the margin, the food indented.
    EXPECT_NEAR(words[ingredient].XMin, 36, 1);
    EXPECT_NEAR(words[heading].XMin, 36, 1);
    EXPECT_GT(words[oats].XMin, words[heading].XMin + 12);
  }
}

// Names beyond Latin-1 print and read back; a character the font lacks
// prints as the font's missing glyph, never as another letter (the saved
// file still reads it back as itself; the printer's own PDF writer leaves
// it out of the text); the fonts travel in the file.
TEST_F(ReportOutputs, NamesOfEveryAlphabetTheFontHoldsPrintAndReadBack) {
  mClient->FirstName = QStringLiteral("Łucja");
  mClient->LastName = QStringLiteral("Dvořák");
  RunSql(mDatabase.Connection(), R"sql(
    INSERT INTO Food (FoodID, CategoryID, Name, Protein, Carbohydrates, Fat, Calories, ServingSize)
      VALUES (100040, 1, 'Şule Yılmaz böreği 日本', 5, 20, 8, 180, 1);
    INSERT INTO MealItem (UserID, MealDate, MealCode, FoodID, GramWeight, Measure, NumberOfServings)
      VALUES (1, '2024-05-01 00:00:00', 2, 100040, 100, 'plate', 1);
  )sql");
  const auto build = [&] { return BuildOver(R::MealDetails, Day(5, 1), Day(5, 1)); };
  const QString saved = Saved(build(), QStringLiteral("names"));
  const QString printed = Printed(build(), QStringLiteral("names"));
  for (const QString& path : {saved, printed}) {
    const QString text = PdfTools::Text(path, 1, 1).simplified();
    const char* food = path == saved ? "Şule Yılmaz böreği 日本 5.0" : "Şule Yılmaz böreği 5.0";
    for (const char* expected : {"Meal Details For: Dvořák, Łucja", food}) {
      EXPECT_TRUE(text.contains(QString::fromUtf8(expected)))
          << expected << " in " << path.toStdString() << ": " << text.toStdString();
    }
  }
  const QList<PdfTools::Font> fonts = PdfTools::FontDetails(saved);
  ASSERT_FALSE(fonts.isEmpty());
  for (const PdfTools::Font& font : fonts) {
    EXPECT_TRUE(font.Name.contains(QStringLiteral("+LiberationSans"))) << font.Name.toStdString();
    EXPECT_TRUE(font.Embedded && font.Subset && font.Unicode) << font.Name.toStdString();
  }
}

// A heading with a name too long for its line keeps the first name and
// cuts the last one with "…", within the margin.
TEST_F(ReportOutputs, AHeadingTooLongForItsLineKeepsTheFirstName) {
  const QString last = QStringLiteral("Wolfeschlegelsteinhausenbergerdorff-Vandermeerschenbergh").repeated(4);
  mClient->FirstName = QStringLiteral("Łucja");
  mClient->LastName = last;
  struct Case {
    const char* name;
    R kind;
    double right;  // the right margin on the page
  };
  for (const Case& c : {Case{"details", R::MealDetails, 792 - 36}, Case{"planner", R::MealPlanner, 612 - 36},
                        Case{"grocery", R::GroceryList, 612 - 36}}) {
    SCOPED_TRACE(c.name);
    const QString path = Saved(BuildOver(c.kind, Day(5, 1), Day(5, 1), QStringLiteral("(1)"), last + ", Łucja"),
                               QString::fromLatin1(c.name));
    const QList<PdfTools::Word> words = Words(path, 1);
    const qsizetype first = Find(words, QStringLiteral("Łucja"));
    ASSERT_GE(first, 1) << PdfTools::Text(path, 1, 1).toStdString();
    EXPECT_TRUE(words[first - 1].Text.startsWith(QStringLiteral("Wolfe")));
    EXPECT_TRUE(words[first - 1].Text.endsWith(QStringLiteral("…,"))) << words[first - 1].Text.toStdString();
    EXPECT_LE(words[first].XMax, c.right + 0.5);
  }
}
