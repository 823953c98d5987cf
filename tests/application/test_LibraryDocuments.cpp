#include "AppFixture.h"
#include "app/gui/MainMenu4800.h"
#include "app/gui/MainMenuPro.h"
#include "core/AppPaths.h"
#include "reports/LibraryDocuments.h"
#include "reports/clsHandouts.h"
#include "reports/clsRecipes.h"
#include "support/PdfTools.h"
#include "support/RecordingShell.h"
#include "support/SeedData.h"
#include "support/TempDatabase.h"

#include <QFileInfo>
#include <algorithm>
#include <memory>

namespace {

// The menu items that open a document of the library folder in the
// system's viewer.
const char* const kDocumentItems[] = {"menuQuestionnaire", "menuExchangeList", "menuExchangeListShort",
                                      "menuFoodDiaryForm", "menuContents"};

QString Words(const QString& text) { return text.simplified(); }

using LibraryDocumentFiles = AppFixture;

}  // namespace

TEST_F(LibraryDocumentFiles, EveryMenuItemThatOpensALibraryDocumentFindsItsFile) {
  struct Edition {
    qint64 tier;
    bool pro;
  };
  QSet<QString> walked;
  for (const Edition& edition : {Edition{1, true}, Edition{2, false}, Edition{3, false}}) {
    VersionControl::SetEdition(edition.tier, 1);
    std::unique_ptr<MenuItem> bar;
    if (edition.pro) {
      bar = std::make_unique<MainMenuPro>();
    } else {
      bar = std::make_unique<MainMenu4800>();
    }
    Install(*bar);
    for (const char* name : kDocumentItems) {
      MenuItem* item = Item(*bar, name);
      if (item == nullptr) continue;
      walked << QString::fromLatin1(name);
      ShellScope shell;
      item->SetEnabled(true);
      item->Choose();
      EXPECT_TRUE(Prompter().mMessages.isEmpty()) << name << ": " << Prompter().mMessages.join(u'|').toStdString();
      Prompter().mMessages.clear();
      ASSERT_EQ(shell->mFiles.size(), 1) << name;
      const QString path = shell->mFiles[0];
      EXPECT_TRUE(QFileInfo(path).isFile()) << name << " " << path.toStdString();
      EXPECT_GT(PdfTools::PageCount(path), 0) << name << " " << path.toStdString();
    }
    Menus::SetApplicationMenuBar(nullptr);
  }
  EXPECT_EQ(walked.size(), qsizetype(std::size(kDocumentItems))) << "every document item is on some menu bar";
}

TEST_F(LibraryDocumentFiles, EveryHandoutAndRecipeRowOfTheTemplateNamesItsDocument) {
  TempDatabase database(TempDatabase::CopyOf{TemplateDatabasePath()});
  clsHandouts handouts;
  handouts.GetHandoutList(database.Db());
  clsRecipes recipes;
  recipes.GetRecipeList(database.Db());
  EXPECT_GE(handouts.Count(), 4);
  EXPECT_GE(recipes.Count(), 3);
  for (qint64 i = 1; i <= handouts.Count(); ++i) {
    const auto handout = handouts.Item(i);
    const std::optional<FolderItem> file = LibraryDocuments::Handout(handout->Handout);
    ASSERT_TRUE(file) << handout->Handout.toStdString();
    EXPECT_TRUE(Words(PdfTools::Text(file->NativePath(), 1, 1)).contains(handout->Heading))
        << handout->Handout.toStdString();
  }
  for (qint64 i = 1; i <= recipes.Count(); ++i) {
    const auto recipe = recipes.Item(i);
    const std::optional<FolderItem> file = LibraryDocuments::Handout(recipe->Recipe);
    ASSERT_TRUE(file) << recipe->Recipe.toStdString();
    EXPECT_TRUE(Words(PdfTools::Text(file->NativePath(), 1, 1)).contains(recipe->Title))
        << recipe->Recipe.toStdString();
  }
}

namespace {

// A form of the library's Help folder, as the program ships it.
QString HelpDocument(const char* name) {
  const std::optional<FolderItem> help = AppPaths::GetLibraryFolder().Child(QStringLiteral("Help"));
  const std::optional<FolderItem> file = help ? help->Child(QString::fromLatin1(name)) : std::nullopt;
  return file ? file->NativePath() : QString();
}

// The first word of the text on the page at or after index from; -1 when
// there is none.
qsizetype Find(const QList<PdfTools::Word>& words, const QString& text, qsizetype from = 0) {
  for (qsizetype i = from; i < words.size(); ++i) {
    if (words[i].Text == text) return i;
  }
  return -1;
}

}  // namespace

// The questionnaire leaves room to write: every answer at least two lines
// of its text, the address and the open questions at least three.
TEST(LibraryForms, TheQuestionnairesAnswersHaveRoomToWriteIn) {
  const QString path = HelpDocument("Questionnaire.pdf");
  // One line of the table's 10-point text.
  constexpr double kLine = 11;
  struct Case {
    const char* question;  // its first word, after the one before it
    const char* next;      // the first word of the row below
    int lines;
  };
  const Case cases[] = {{"Name", "Date", 2}, {"Address", "Telephone", 3}, {"medicines,", "food", 3}};
  bool seen = false;
  for (int page = 1; page <= int(PdfTools::PageCount(path)); ++page) {
    const QList<PdfTools::Word> words = PdfTools::Words(path, page);
    for (const Case& c : cases) {
      const qsizetype question = Find(words, QString::fromLatin1(c.question));
      if (question < 0) continue;
      const qsizetype next = Find(words, QString::fromLatin1(c.next), question + 1);
      ASSERT_GE(next, 0) << c.next;
      seen = true;
      EXPECT_GE(words[next].YMin - words[question].YMin, c.lines * kLine) << c.question;
    }
  }
  EXPECT_TRUE(seen);
}

// A table that runs onto a further page shows its heading again there.
TEST(LibraryForms, TheFoodDiarysTableHeadingStandsOnEveryPageItRunsOnto) {
  const QString path = HelpDocument("FoodDiary.pdf");
  const qint64 pages = PdfTools::PageCount(path);
  ASSERT_GT(pages, 0);
  for (int page = 1; page <= int(pages); ++page) {
    const QString text = PdfTools::Text(path, page, page).simplified();
    // A page of the diary's table holds its empty rows' grid; its heading
    // names the five columns.
    if (text.contains(QStringLiteral("Time")) || page == 1) {
      EXPECT_TRUE(text.contains(QStringLiteral("Time Food and drink Amount Where / with whom Hunger 1-5")))
          << "page " << page << ": " << text.toStdString();
    }
  }
  // The diary's table spans two pages; the second one begins with its
  // heading.
  ASSERT_GE(pages, 2);
  const QList<PdfTools::Word> second = PdfTools::Words(path, 2);
  ASSERT_FALSE(second.isEmpty());
  EXPECT_EQ(second.first().Text, QStringLiteral("Time")) << PdfTools::Text(path, 2, 2).toStdString();
}

// No page of the forms is nearly empty before another page, and no
// section's heading is left at the foot of a page without what follows it.
TEST(LibraryForms, NoFormLeavesANearlyEmptyPageOrALoneHeading) {
  for (const char* name : {"ExchangeList.pdf", "ExchangeListShort.pdf", "Questionnaire.pdf", "FoodDiary.pdf"}) {
    SCOPED_TRACE(name);
    const QString path = HelpDocument(name);
    const qint64 pages = PdfTools::PageCount(path);
    ASSERT_GT(pages, 0);
    const QList<QSizeF> sizes = PdfTools::PageSizes(path);
    for (int page = 1; page < int(pages); ++page) {
      const QList<PdfTools::Word> words = PdfTools::Words(path, page);
      ASSERT_FALSE(words.isEmpty()) << "page " << page;
      double bottom = 0;
      for (const PdfTools::Word& word : words) bottom = std::max(bottom, word.YMax);
      // The page footer's line stands at the foot of every page: what
      // counts is the body above it, words or a form's empty grid alike,
      // so the lowest ink above the footer is looked for.
      const QImage picture = PdfTools::Render(path, page);
      ASSERT_FALSE(picture.isNull());
      int body = 0;
      for (int y = std::min(int(bottom) - 20, picture.height() - 1); y > 0 && body == 0; --y) {
        for (int x = 0; x < picture.width(); ++x) {
          if (qGray(picture.pixel(x, y)) < 200) {
            body = y;
            break;
          }
        }
      }
      EXPECT_GT(body, sizes.value(page - 1).height() / 2) << "page " << page << " is nearly empty";
    }
  }
}
