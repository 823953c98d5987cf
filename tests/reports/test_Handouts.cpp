#include "PdfPrinter.h"
#include "UserReportsFixture.h"
#include "app/gui/Features.h"
#include "core/Universals_Files.h"
#include "framework/gui/Label.h"
#include "framework/gui/Listbox.h"
#include "framework/gui/PdfPages.h"
#include "reports/LibraryDocuments.h"
#include "reports/clsHandouts.h"
#include "reports/clsRecipes.h"
#include "reports/gui/frmHandouts.h"
#include "reports/gui/frmTemplateList.h"
#include "support/PdfTools.h"
#include "ui/xPushButton.h"

#include <QDir>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QTemporaryDir>

namespace {

// The handout lists, the handouts window and the template list over a
// library folder of their own: "Handouts" and "Meal Plans" hold PDFs the
// test writes; the program's PDF print service prints through a printer
// that writes a PDF file.
class LibraryDocumentWindows : public UserReportsWindows {
protected:
  void SetUp() override {
    UserReportsWindows::SetUp();
    mPreviousLibrary = qgetenv("ALIMORA_LIBRARY_DIR");
    qputenv("ALIMORA_LIBRARY_DIR", mLibrary.path().toUtf8());
    QDir(mLibrary.path()).mkpath(QStringLiteral("Handouts"));
    QDir(mLibrary.path()).mkpath(QStringLiteral("Meal Plans"));
    Universals::InstallPdfPrintService(&PdfPages::Print);
  }
  void TearDown() override {
    Universals::InstallPdfPrintService(nullptr);
    // Deleting a preview deletes its own top-level children: hold them weakly.
    QList<QPointer<QPrintPreviewDialog>> previews;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      if (auto* preview = qobject_cast<QPrintPreviewDialog*>(widget)) previews << preview;
    }
    for (const QPointer<QPrintPreviewDialog>& preview : previews) delete preview.data();
    qputenv("ALIMORA_LIBRARY_DIR", mPreviousLibrary);
    UserReportsWindows::TearDown();
  }

  // A PDF of letter pages, each showing its number in large dark type.
  QString WritePdf(const QString& relativePath, int pages) {
    const QString path = mLibrary.filePath(relativePath);
    QPdfWriter writer(path);
    writer.setPageSize(QPageSize(QPageSize::Letter));
    QPainter painter(&writer);
    for (int page = 1; page <= pages; ++page) {
      if (page > 1) writer.newPage();
      QFont font = painter.font();
      font.setPointSize(120);
      painter.setFont(font);
      painter.fillRect(QRect(0, 0, writer.width() / 2, writer.height() / 8), Qt::black);
      painter.drawText(QRect(0, 0, writer.width(), writer.height()), Qt::AlignCenter, QString::number(page));
    }
    return path;
  }

  // Opens the window as the menu does, runs the step on it once it is
  // shown modally, and answers whether it is still open afterwards.
  template <class W>
  bool RunModal(Window* window, std::function<void(W*)> step) {
    EXPECT_NE(window, nullptr);
    if (window == nullptr) return false;
    QPointer<Window> alive(window);
    bool stillOpen = false;
    WhenModal<W>([&](W* shown) {
      step(shown);
      stillOpen = shown->isVisible();
      if (stillOpen) QTest::mouseClick(shown->cmdCancel, Qt::LeftButton);
    });
    window->ShowModal();
    EXPECT_TRUE(!alive || !alive->isVisible()) << "Cancel closes the window";
    return stillOpen;
  }

  static QStringList Column(const Listbox* list, int column) {
    QStringList cells;
    for (qint64 row = 0; row < list->ListCount(); ++row) cells << list->Cell(row, column);
    return cells;
  }
  static void ClickRow(Listbox* list, int row) {
    const QPoint at = list->visualRect(list->model()->index(row, 1)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
  }
  // The share of a page's pixels that are dark, rendered at 18 dpi.
  static double InkShare(const QString& path, int page) {
    const QImage image = PdfTools::Render(path, page, 18);
    if (image.isNull()) return 0;
    qint64 dark = 0;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) dark += qGray(image.pixel(x, y)) < 128;
    }
    return double(dark) / double(image.width() * image.height());
  }

  void Sql(const char* sql) { RunSql(mDatabase.Connection(), QString::fromUtf8(sql)); }

  QTemporaryDir mLibrary;
  QTemporaryDir mOutput;
  QByteArray mPreviousLibrary;
};

}  // namespace

TEST_F(LibraryDocumentWindows, ListsReadInQueryOrderUnderTheirIdentifiers) {
  Sql("INSERT INTO Handout (ID, Name, Heading, Handout) VALUES "
      "(7, 'Aerobic Activity & Muscle Loss', 'Aerobic', 'aerobic.pdf'), (12, 'salads', 'Salads', NULL), "
      "(3, '5 Meals A Day Eating Plan', 'Meals', 'meals.pdf');"
      "INSERT INTO Recipe (RecipeID, Title, Recipe, Mealtype, Calories) VALUES (2, 'Soup', 'soup.pdf', 'Lunch', 200)");
  clsHandouts handouts;
  EXPECT_EQ(handouts.Count(), 0) << "nothing is read before it is asked";
  handouts.GetHandoutList(mDatabase.Db());
  handouts.GetHandoutList(mDatabase.Db());
  ASSERT_EQ(handouts.Count(), 3) << "a second reading replaces the first";
  QStringList names;
  for (qint64 i = 1; i <= handouts.Count(); ++i) names << handouts.Item(i)->Name;
  EXPECT_EQ(names, QStringList({"5 Meals A Day Eating Plan", "Aerobic Activity & Muscle Loss", "salads"}));
  ASSERT_NE(handouts.Item(QStringLiteral("7")), nullptr);
  EXPECT_EQ(handouts.Item(QStringLiteral("7"))->Handout, "aerobic.pdf");
  EXPECT_EQ(handouts.Item(QStringLiteral("7"))->Heading, "Aerobic");
  for (const char* other : {"07", "7.0", " 7", "x"}) EXPECT_EQ(handouts.Item(QString::fromLatin1(other)), nullptr);
  EXPECT_EQ(handouts.Item(QStringLiteral("12"))->Handout, "") << "a NULL file name reads as empty";

  clsRecipes recipes;
  recipes.GetRecipeList(mDatabase.Db());
  ASSERT_EQ(recipes.Count(), 1);
  EXPECT_EQ(recipes.Item(QStringLiteral("2"))->Title, "Soup");
  EXPECT_EQ(recipes.Item(1)->Recipe, "soup.pdf");
  Sql("DELETE FROM Recipe");
  recipes.GetRecipeList(mDatabase.Db());
  EXPECT_EQ(recipes.Count(), 0);
  EXPECT_EQ(recipes.Item(QStringLiteral("2")), nullptr);
}

TEST_F(LibraryDocumentWindows, OnlyAPlainPdfNameNamesADocument) {
  struct Case {
    const char* name;
    bool plain;
  };
  for (const Case& c : {Case{"cholesterol.pdf", true}, Case{"Fiber Facts.PDF", true}, Case{"../x.pdf", false},
                        Case{"..", false}, Case{"a/b.pdf", false}, Case{"a\\b.pdf", false}, Case{"notes.txt", false},
                        Case{"", false}, Case{".pdf", false}, Case{"x..pdf", false}}) {
    EXPECT_EQ(LibraryDocuments::IsPlainPdfName(QString::fromLatin1(c.name)), c.plain) << c.name;
  }
  WritePdf(QStringLiteral("Handouts/here.pdf"), 1);
  QDir(mLibrary.path()).mkpath(QStringLiteral("Handouts/folder.pdf"));
  EXPECT_TRUE(LibraryDocuments::Handout(QStringLiteral("here.pdf")));
  EXPECT_FALSE(LibraryDocuments::Handout(QStringLiteral("folder.pdf"))) << "a folder is no document";
  EXPECT_FALSE(LibraryDocuments::Handout(QStringLiteral("gone.pdf")));
  EXPECT_EQ(LibraryDocuments::MealPlanFileName(12), "MealPlan12.pdf");
}

TEST_F(LibraryDocumentWindows, PrintPrintsEveryPageOfTheChosenHandoutAndCloses) {
  Sql("INSERT INTO Handout (ID, Name, Heading, Handout) VALUES (3, 'Hydration', 'Water', 'water.pdf'), "
      "(5, 'Fiber', 'Fiber', 'fiber.pdf'), (9, 'Fiber', 'Fiber again', 'water.pdf')");
  WritePdf(QStringLiteral("Handouts/fiber.pdf"), 3);
  WritePdf(QStringLiteral("Handouts/water.pdf"), 1);
  const QString printed = mOutput.filePath(QStringLiteral("printed.pdf"));
  auto printer = std::make_shared<PdfPrinter>(printed);
  PrinterScope scope(printer);

  QString title, heading;
  QStringList ids, names;
  const bool open = RunModal<frmHandouts>(Features::NewfrmHandouts(false), [&](frmHandouts* window) {
    title = window->windowTitle();
    heading = window->lblTitle->text();
    ids = Column(window->grdHandouts, 0);
    names = Column(window->grdHandouts, 1);
    ClickRow(window->grdHandouts, 0);  // "Fiber", identifier 5
    QTest::mouseClick(window->cmdPrint, Qt::LeftButton);
  });
  EXPECT_FALSE(open) << "the window closes after printing";
  EXPECT_EQ(title, "Hand Outs");
  EXPECT_EQ(heading, "Hand Outs");
  EXPECT_EQ(names, QStringList({"Fiber", "Fiber", "Hydration"}));
  EXPECT_EQ(ids, QStringList({"5", "9", "3"}));
  EXPECT_EQ(printer->Asked, 1);
  EXPECT_TRUE(Prompter().mMessages.isEmpty()) << Prompter().mMessages.join(u'|').toStdString();
  ASSERT_EQ(PdfTools::PageCount(printed), 3) << "the hidden identifier decides the document";
  for (int page = 1; page <= 3; ++page) EXPECT_GT(InkShare(printed, page), 0.05) << "page " << page;
}

TEST_F(LibraryDocumentWindows, ANameThatIsNoPlainPdfOrNoFileIsNotFoundAndClosesTheWindow) {
  WritePdf(QStringLiteral("x.pdf"), 1);  // there, but outside the handouts folder
  WritePdf(QStringLiteral("Handouts/notes.txt"), 1);
  for (const char* fileName : {"../x.pdf", "notes.txt", "", "missing.pdf"}) {
    Sql("DELETE FROM Handout");
    RunSql(mDatabase.Connection(),
           QStringLiteral("INSERT INTO Handout (ID, Name, Heading, Handout) VALUES (4, 'Doc', 'Doc', '%1')")
               .arg(QString::fromLatin1(fileName)));
    Prompter().mMessages.clear();
    auto printer = std::make_shared<PdfPrinter>(mOutput.filePath(QStringLiteral("never.pdf")));
    PrinterScope scope(printer);
    const bool open = RunModal<frmHandouts>(Features::NewfrmHandouts(false), [&](frmHandouts* window) {
      ClickRow(window->grdHandouts, 0);
      QTest::mouseClick(window->cmdPrint, Qt::LeftButton);
    });
    EXPECT_FALSE(open) << fileName;
    EXPECT_EQ(Prompter().mMessages, QStringList({"The file could not be found due to an error."})) << fileName;
    EXPECT_EQ(printer->Asked, 0) << fileName;
  }
}

TEST_F(LibraryDocumentWindows, RecipesPreviewFromTheHandoutsFolderInAPrintPreview) {
  Sql("INSERT INTO Recipe (RecipeID, Title, Recipe, Mealtype, Calories) VALUES "
      "(2, 'Soup', 'soup.pdf', 'Lunch', 250), (1, 'Oats', 'oats.pdf', 'Breakfast', 350)");
  WritePdf(QStringLiteral("Handouts/soup.pdf"), 2);
  QString heading;
  QStringList titles;
  const bool open = RunModal<frmHandouts>(Features::NewfrmHandouts(true), [&](frmHandouts* window) {
    heading = window->lblTitle->text();
    titles = Column(window->grdHandouts, 1);
    ClickRow(window->grdHandouts, 1);
    QTest::mouseClick(window->cmdPreview, Qt::LeftButton);
  });
  EXPECT_FALSE(open);
  EXPECT_EQ(heading, "Recipes");
  EXPECT_EQ(titles, QStringList({"Oats", "Soup"}));
  QPrintPreviewDialog* preview = nullptr;
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (auto* found = qobject_cast<QPrintPreviewDialog*>(widget); found && found->isVisible()) preview = found;
  }
  ASSERT_NE(preview, nullptr);
  EXPECT_EQ(preview->windowTitle(), "soup.pdf");
  auto* pages = preview->findChild<QPrintPreviewWidget*>();
  ASSERT_NE(pages, nullptr);
  EXPECT_TRUE(WaitFor([&] { return pages->pageCount() == 2; })) << pages->pageCount();
}

TEST_F(LibraryDocumentWindows, WithoutASelectionOrAListNothingHappens) {
  Sql("INSERT INTO Handout (ID, Name, Heading, Handout) VALUES (0, 'Zero', 'Zero', 'zero.pdf')");
  WritePdf(QStringLiteral("Handouts/zero.pdf"), 1);
  bool enabled = false;
  EXPECT_TRUE(RunModal<frmHandouts>(Features::NewfrmHandouts(false), [&](frmHandouts* window) {
    QTest::mouseClick(window->cmdPrint, Qt::LeftButton);  // nothing selected
    ClickRow(window->grdHandouts, 0);                     // an identifier below 1
    QTest::mouseClick(window->cmdPreview, Qt::LeftButton);
    enabled = window->cmdPrint->isEnabled();
  }));
  EXPECT_TRUE(enabled) << "the buttons are never disabled";
  EXPECT_TRUE(Prompter().mMessages.isEmpty());

  Sql("DROP TABLE Handout");
  qint64 rows = -1;
  EXPECT_TRUE(RunModal<frmHandouts>(Features::NewfrmHandouts(false),
                                    [&](frmHandouts* window) { rows = window->grdHandouts->ListCount(); }));
  EXPECT_EQ(rows, 0);
  ASSERT_EQ(Prompter().mMessages.size(), 1);
  EXPECT_TRUE(Prompter().mMessages[0].contains(QStringLiteral("no such table")))
      << Prompter().mMessages[0].toStdString();
}

TEST_F(LibraryDocumentWindows, APrintRequestThatFailsIsSaidAndTheWindowCloses) {
  Sql("INSERT INTO Handout (ID, Name, Heading, Handout) VALUES (1, 'Broken', 'Broken', 'broken.pdf')");
  QFile broken(mLibrary.filePath(QStringLiteral("Handouts/broken.pdf")));
  ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
  broken.write("not a PDF");
  broken.close();
  auto printer = std::make_shared<PdfPrinter>(mOutput.filePath(QStringLiteral("never.pdf")));
  PrinterScope scope(printer);
  EXPECT_FALSE(RunModal<frmHandouts>(Features::NewfrmHandouts(false), [&](frmHandouts* window) {
    ClickRow(window->grdHandouts, 0);
    QTest::mouseClick(window->cmdPrint, Qt::LeftButton);
  }));
  EXPECT_EQ(Prompter().mMessages, QStringList({"The file could not be printed due to an error: -1"}));
  EXPECT_EQ(printer->Asked, 0);
}

TEST_F(LibraryDocumentWindows, TemplateListPrintsTheMealPlanOfTheChosenTemplate) {
  Sql("INSERT INTO [User] (UserID, FirstName, LastName, Master) VALUES "
      "(12, ' Low Fat ', ' Plan ', 1), (13, '', 'Empty', 1), (14, 'Zed', 'Zz', 1)");
  WritePdf(QStringLiteral("Meal Plans/MealPlan12.pdf"), 2);
  WritePdf(QStringLiteral("Meal Plans/MealPlan012.pdf"), 5);
  const QString printed = mOutput.filePath(QStringLiteral("plan.pdf"));
  auto printer = std::make_shared<PdfPrinter>(printed);
  PrinterScope scope(printer);
  QStringList names, ids;
  qint64 selected = -1;
  bool enabled = false;
  const bool open = RunModal<frmTemplateList>(Features::NewfrmTemplateList(), [&](frmTemplateList* window) {
    names = Column(window->grdTemplates, 1);
    ids = Column(window->grdTemplates, 0);
    selected = window->grdTemplates->ListIndex();
    enabled = window->cmdPrint->isEnabled() && window->cmdPreview->isEnabled();
    QTest::mouseClick(window->cmdPrint, Qt::LeftButton);
  });
  EXPECT_FALSE(open);
  EXPECT_EQ(names, QStringList({"Plan, Low Fat", "Empty, ", "Zz, Zed"}));
  EXPECT_EQ(ids, QStringList({"12", "13", "14"}));
  EXPECT_EQ(selected, 0);
  EXPECT_TRUE(enabled);
  EXPECT_EQ(PdfTools::PageCount(printed), 2) << "MealPlan12.pdf, no other form of the number";
}

TEST_F(LibraryDocumentWindows, AMissingMealPlanKeepsTheTemplateListOpen) {
  Sql("INSERT INTO [User] (UserID, FirstName, LastName, Master) VALUES (14, 'Zed', 'Zz', 1)");
  QDir(mLibrary.path()).mkpath(QStringLiteral("Meal Plans/MealPlan14.pdf"));
  EXPECT_TRUE(RunModal<frmTemplateList>(Features::NewfrmTemplateList(), [&](frmTemplateList* window) {
    QTest::mouseClick(window->cmdPreview, Qt::LeftButton);
  }));
  EXPECT_EQ(Prompter().mMessages, QStringList({"The template file could not be found due to an error."}));
}

TEST_F(LibraryDocumentWindows, TemplateListWithoutTemplatesOrDatabaseOffersNothing) {
  bool printEnabled = true, previewEnabled = true, afterSelection = false;
  EXPECT_TRUE(RunModal<frmTemplateList>(Features::NewfrmTemplateList(), [&](frmTemplateList* window) {
    printEnabled = window->cmdPrint->isEnabled();
    previewEnabled = window->cmdPreview->isEnabled();
    window->grdTemplates->AddRow({QStringLiteral("5"), QStringLiteral("Added")});
    window->grdTemplates->SetListIndex(0);
    afterSelection = window->cmdPrint->isEnabled();
  }));
  EXPECT_FALSE(printEnabled);
  EXPECT_FALSE(previewEnabled);
  EXPECT_TRUE(afterSelection) << "Print follows the selection";
  EXPECT_TRUE(Prompter().mMessages.isEmpty());

  Sql("ALTER TABLE [User] RENAME TO Gone");
  qint64 rows = -1;
  EXPECT_TRUE(RunModal<frmTemplateList>(Features::NewfrmTemplateList(),
                                        [&](frmTemplateList* window) { rows = window->grdTemplates->ListCount(); }));
  EXPECT_EQ(rows, 0);
  ASSERT_EQ(Prompter().mMessages.size(), 1) << "a database failure is shown";
  EXPECT_TRUE(Prompter().mMessages[0].contains(QStringLiteral("no such table")))
      << Prompter().mMessages[0].toStdString();
  Sql("ALTER TABLE Gone RENAME TO [User]");
}
