#include "app/gui/frmAbout.h"
#include "app/gui/frmGlycemic.h"
#include "app/gui/frmTechSupport.h"
#include "core/VersionControl.h"
#include "framework/gui/Label.h"
#include "framework/gui/Listbox.h"
#include "framework/gui/MouseLabel.h"
#include "support/QtPrinters.h"
#include "support/RecordingShell.h"
#include "support/ScriptedPrompter.h"
#include "ui/WindowFixture.h"
#include "ui/xPushButton.h"

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QTextBrowser>

namespace {

// Sets the edition for the scope of a test.
class EditionScope {
public:
  EditionScope(qint64 tier, qint64 brand) { VersionControl::SetEdition(tier, brand); }
  ~EditionScope() {
    VersionControl::SetEdition(VersionControl::BuildProductTier(), VersionControl::BuildProductBrand());
  }
};

// Points the library folder elsewhere for the scope of a test.
class LibraryScope {
public:
  explicit LibraryScope(const QString& folder) : mPrevious(qgetenv("ALIMORA_LIBRARY_DIR")) {
    qputenv("ALIMORA_LIBRARY_DIR", folder.toUtf8());
  }
  ~LibraryScope() { qputenv("ALIMORA_LIBRARY_DIR", mPrevious); }

private:
  QByteArray mPrevious;
};

class InfoWindowTest : public WindowFixture {
protected:
  ShellScope mShell;
};

}  // namespace

TEST_F(InfoWindowTest, AboutShowsNameVersionNoticeAndSupportFactsByBrand) {
  for (const auto& [brand, name] : {std::pair<qint64, QString>{1, "Alimora 4800"}, {2, "Quorvith"}}) {
    EditionScope edition(2, brand);
    auto* about = new frmAbout;
    about->Show();
    EXPECT_EQ(about->Title(), "About");
    EXPECT_EQ(about->lblVersion->Text(), name + " 14.5.1 64-bit");
    EXPECT_TRUE(about->lblNotice->Text().startsWith("\r\n\r\n\r\nWarning: this program is protected by copyright"));
    EXPECT_TRUE(about->lblVersion->font().bold());

    // Without an application manager both regions are empty.
    QTest::mouseClick(about->lblVersion, Qt::LeftButton);
    EXPECT_EQ(about->lblVersion->Text(), name + " 14.5.1 64-bit Build: 4 Region: /");
    QTest::mouseClick(about->lblVersion, Qt::LeftButton);
    EXPECT_EQ(about->lblVersion->Text(), name + " 14.5.1 64-bit Build: 4 Region: /");

    QPointer<frmAbout> alive(about);
    QTest::mouseClick(about->cmdClose, Qt::LeftButton);
    EXPECT_TRUE(!alive || alive->IsClosing() || !alive->isVisible());
  }
  EditionScope other(2, 3);
  EXPECT_TRUE(frmAbout::NoticeText().isEmpty());
}

TEST_F(InfoWindowTest, SupportShowsTheBrandsContactsAndOpensMailAndTutorials) {
  {
    EditionScope edition(2, 1);
    auto* support = new frmTechSupport;
    support->Show();
    EXPECT_EQ(support->cnPhone->Text(), "Phone: 1-(555) 010-0100");
    EXPECT_EQ(support->cnEmail->Text(), "Email: support@alimora.example");
    EXPECT_EQ(support->cnTutorials->Text(), "Alimora University Tutorials: www.alimora.example/alu-live");
    EXPECT_TRUE(support->cnTutorials->isVisible());

    // Pressed on the line and released far outside it: the link still opens.
    QTest::mousePress(support->cnEmail, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseRelease(support->cnEmail, Qt::LeftButton, {}, QPoint(-300, 400));
    QTest::mouseClick(support->cnTutorials, Qt::LeftButton);
    QTest::mouseClick(support->cnPhone, Qt::LeftButton);
    EXPECT_EQ(mShell->mUrls, (QStringList{"mailto:support@alimora.example", "http://www.alimora.example/alu-live"}));

    QPointer<frmTechSupport> alive(support);
    ASSERT_TRUE(QTest::qWaitForWindowActive(support));
    QTest::keyClick(support, Qt::Key_Return);
    EXPECT_TRUE(!alive || alive->IsClosing() || !alive->isVisible());
  }
  mShell->mUrls.clear();
  EditionScope edition(2, 2);
  auto* support = new frmTechSupport;
  support->Show();
  EXPECT_EQ(support->cnPhone->Text(), "Phone: 1-(555) 010-0200");
  EXPECT_EQ(support->cnEmail->Text(), "Email: support@quorvith.example");
  EXPECT_FALSE(support->cnTutorials->isVisible());
  EXPECT_FALSE(support->cnTutorials->isEnabled());
  QTest::mouseClick(support->cnEmail, Qt::LeftButton);
  support->cnTutorials_MouseUp();
  EXPECT_EQ(mShell->mUrls, QStringList{"mailto:support@quorvith.example"});
}

TEST_F(InfoWindowTest, GlycemicShowsTheChosenTopicsPage) {
  auto* window = new frmGlycemic;
  window->Show();
  ASSERT_TRUE(window->HelpFolder.has_value());
  EXPECT_EQ(window->grdCategories->ListCount(), 6);
  EXPECT_EQ(window->grdCategories->Cell(5, 0), "Extremely High - 100+");
  EXPECT_EQ(window->grdCategories->ListIndex(), 0);
  EXPECT_TRUE(window->webHelp->toPlainText().contains("The glycemic index (GI) ranks foods"));

  const std::pair<int, const char*> pages[] = {{1, "LOW GLYCEMIC INDEX"},
                                               {2, "MODERATE GLYCEMIC INDEX"},
                                               {3, "MODERATELY HIGH"},
                                               {4, "HIGH GLYCEMIC INDEX - 80 TO 100"},
                                               {5, "EXTREMELY HIGH GLYCEMIC"}};
  for (const auto& [row, heading] : pages) {
    window->grdCategories->SetListIndex(row);
    EXPECT_TRUE(window->webHelp->toPlainText().startsWith(heading)) << heading;
  }
  // Clearing the selection brings back the introduction.
  window->grdCategories->SetListIndex(-1);
  EXPECT_EQ(window->grdCategories->ListIndex(), 0);
  EXPECT_TRUE(window->webHelp->toPlainText().contains("About the Glycemic Index"));
  EXPECT_TRUE(Prompter().mMessages.isEmpty());

  // The viewer answers the Edit menu.
  EXPECT_TRUE(window->HandleMenuCommand("EditSelectAll"));
  EXPECT_TRUE(window->webHelp->textCursor().hasSelection());

  // Asked for more height and width, the viewer takes both; the list only the height.
  window->SetBounds(window->Left(), window->Top(), 800, 600);
  EXPECT_EQ(window->grdCategories->geometry(), QRect(16, 16, 220, 568));
  EXPECT_EQ(window->webHelp->geometry(), QRect(248, 16, 536, 568));
}

TEST_F(InfoWindowTest, GlycemicSaysWhenPagesAreMissing) {
  const QString missing = frmGlycemic::MissingText();
  QTemporaryDir library;
  {
    LibraryScope scope(library.path());
    auto* window = new frmGlycemic;
    window->Show();
    EXPECT_FALSE(window->HelpFolder.has_value());
    EXPECT_EQ(window->grdCategories->ListCount(), 6);
    EXPECT_EQ(window->grdCategories->ListIndex(), -1);
    EXPECT_EQ(Prompter().mMessages, QStringList{missing});
    window->grdCategories->SetListIndex(3);
    EXPECT_EQ(Prompter().mMessages, (QStringList{missing, missing}));
    EXPECT_TRUE(window->webHelp->toPlainText().isEmpty());
    window->Close();
  }

  // One page missing: its topic says so and the earlier page stays in view.
  Prompter().mMessages.clear();
  ASSERT_TRUE(QDir(library.path()).mkdir("Glycemic Help"));
  const QString source = QString::fromLocal8Bit(qgetenv("ALIMORA_LIBRARY_DIR")) + "/Glycemic Help/";
  for (const QString& name : frmGlycemic::FilesText().split('|')) {
    if (name != "glycemic_high.txt") {
      ASSERT_TRUE(QFile::copy(source + name, library.filePath("Glycemic Help/" + name)));
    }
  }
  LibraryScope scope(library.path());
  auto* window = new frmGlycemic;
  window->Show();
  window->grdCategories->SetListIndex(3);
  const QString shown = window->webHelp->toPlainText();
  window->grdCategories->SetListIndex(4);
  EXPECT_EQ(Prompter().mMessages, QStringList{missing});
  EXPECT_EQ(window->webHelp->toPlainText(), shown);
  window->grdCategories->SetListIndex(5);
  EXPECT_TRUE(window->webHelp->toPlainText().startsWith("EXTREMELY HIGH"));
}
