#include "AppFixture.h"
#include "app/gui/MainMenu4800.h"
#include "app/gui/MainMenuPro.h"
#include "reports/LibraryDocuments.h"
#include "reports/clsHandouts.h"
#include "reports/clsRecipes.h"
#include "support/PdfTools.h"
#include "support/RecordingShell.h"
#include "support/SeedData.h"
#include "support/TempDatabase.h"

#include <QFileInfo>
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
  handouts.GetHandoutList();
  clsRecipes recipes;
  recipes.GetRecipeList();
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
