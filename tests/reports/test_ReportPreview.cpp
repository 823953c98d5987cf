#include "PdfPrinter.h"
#include "ReportTestItems.h"
#include "ScriptedProgress.h"
#include "app/gui/Features.h"
#include "framework/gui/PopupMenu.h"
#include "framework/gui/ScrollBar.h"
#include "framework/gui/TextField.h"
#include "reports/clsReports.h"
#include "reports/gui/frmReportColors.h"
#include "reports/gui/frmReportPreview.h"
#include "support/PdfTools.h"
#include "support/QtPrinters.h"
#include "support/ScriptedPrompter.h"
#include "support/TempDatabase.h"
#include "ui/WindowFixture.h"
#include "ui/xPushButton.h"

#include <gtest/gtest.h>
#include <QTemporaryDir>
#include <QWheelEvent>

namespace {

const QRgb kGrey = qRgb(128, 128, 128);
const QString kTooSmall =
    "-1 The report could not be printed because the selected page size is too small to contain one of the records.";

class ReportPreview : public WindowFixture {
protected:
  // A preview as the program opens one, shown.
  frmReportPreview* Open(std::shared_ptr<clsReport> report, std::shared_ptr<clsReports> builder = nullptr,
                         bool doPrint = false) {
    auto* preview =
        dynamic_cast<frmReportPreview*>(Features::NewfrmReportPreview(std::move(report), std::move(builder), doPrint));
    EXPECT_NE(preview, nullptr);
    preview->Show();
    return preview;
  }
  static void Click(QWidget* button) { QTest::mouseClick(button, Qt::LeftButton); }
  static void Key(frmReportPreview* preview, Qt::Key key) { QTest::keyClick(preview->windowHandle(), key); }
  static QString Size(const QImage& picture) {
    const QSize s = picture.deviceIndependentSize().toSize();
    return QStringLiteral("%1 x %2").arg(s.width()).arg(s.height());
  }
  // The canvas as the user sees it.
  static QImage Shown(frmReportPreview* preview) { return preview->cvsPreview->grab().toImage(); }
  static bool HasInk(const QImage& picture, const QRect& area) {
    for (int y = area.top(); y <= area.bottom(); ++y)
      for (int x = area.left(); x <= area.right(); ++x)
        if (qGray(picture.pixel(x, y)) < 100) return true;
    return false;
  }
};

}  // namespace

TEST_F(ReportPreview, OpensAtOneHundredPercentOnTheFirstPage) {
  auto* front = new TestWindow("frmUser");
  front->SetMinWidth(1000);
  front->SetBounds(100, 100, 1000, 700);
  front->Show();
  frmReportPreview* preview = Open(std::shared_ptr<clsReport>(PagesOfText(5)));
  EXPECT_EQ(preview->geometry().center(), front->geometry().center()) << "centred over the window in front";
  EXPECT_EQ(preview->Title(), "Print Preview");
  EXPECT_EQ(preview->Name(), "frmReportPreview");
  EXPECT_EQ(preview->cvsPreview->size(), QSize(752, 444));
  EXPECT_EQ(preview->cboScales->Text(), "100%");
  EXPECT_EQ(preview->lblPages->Text(), "5");
  EXPECT_EQ(preview->lblPageNumber->Text(), "1");
  EXPECT_TRUE(preview->lblPages->ReadOnly());
  ASSERT_TRUE(preview->Buffer);
  EXPECT_EQ(Size(*preview->Buffer), "612 x 792");
  EXPECT_EQ(preview->Buffer->devicePixelRatio(), preview->cvsPreview->devicePixelRatioF());
  EXPECT_EQ(preview->sbV->Maximum(), 348);
  EXPECT_EQ(preview->sbH->Maximum(), 0);
  EXPECT_FALSE(preview->cnEditColors->isEnabled());
  EXPECT_EQ(preview->focusWidget(), preview->cvsPreview);

  // Grey around the page, centred from x 70; the page white with its text
  // half an inch in.
  const QImage shown = Shown(preview);
  EXPECT_EQ(shown.pixel(30, 200), kGrey);
  EXPECT_EQ(shown.pixel(72, 200), qRgb(255, 255, 255));
  EXPECT_TRUE(HasInk(shown, QRect(70 + 36, 36, 150, 20)));
  EXPECT_FALSE(HasInk(shown, QRect(70 + 36, 80, 150, 200)));
}

TEST_F(ReportPreview, PageButtonsKeysAndTheWheelStayWithinTheReport) {
  frmReportPreview* preview = Open(std::shared_ptr<clsReport>(PagesOfText(5)));
  const auto page = [&] { return preview->lblPageNumber->Text(); };
  Click(preview->cmdPrevious);
  EXPECT_EQ(page(), "1");
  Click(preview->cmdLast);
  EXPECT_EQ(page(), "5");
  Click(preview->cmdNext);
  EXPECT_EQ(page(), "5");
  Click(preview->cmdFirst);
  Click(preview->cmdNext);
  EXPECT_EQ(page(), "2");
  preview->SetPage(0);
  EXPECT_EQ(preview->PageNumber, 1);
  preview->SetPage(10);
  EXPECT_EQ(preview->PageNumber, 5);

  preview->cvsPreview->setFocus();
  Key(preview, Qt::Key_End);
  EXPECT_EQ(preview->sbV->Value(), 348);
  Key(preview, Qt::Key_PageUp);
  EXPECT_EQ(preview->sbV->Value(), 248);
  Key(preview, Qt::Key_Home);
  EXPECT_EQ(preview->sbV->Value(), 0);
  Key(preview, Qt::Key_PageDown);
  EXPECT_EQ(preview->sbV->Value(), 100);
  Key(preview, Qt::Key_Down);
  EXPECT_EQ(preview->sbV->Value(), 100) << "the arrows do nothing here";

  // Two notches toward the user: two lines down.
  QWheelEvent wheel(QPointF(100, 100), preview->cvsPreview->mapToGlobal(QPointF(100, 100)), QPoint(), QPoint(0, -240),
                    Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(preview->cvsPreview, &wheel);
  EXPECT_TRUE(wheel.isAccepted());
  EXPECT_EQ(preview->sbV->Value(), 120);

  // A new zoom keeps the offset within the new range.
  preview->cboScales->SetListIndex(4);  // 200%
  EXPECT_EQ(preview->sbV->Maximum(), 1140);
  EXPECT_EQ(preview->sbV->Value(), 120);
}

TEST_F(ReportPreview, TwoPagesAndThumbnailsComposeACanvasSizedView) {
  frmReportPreview* preview = Open(std::shared_ptr<clsReport>(PagesOfText(5)));
  preview->cboScales->SetListIndex(2);  // Two Pages
  ASSERT_TRUE(preview->Buffer);
  EXPECT_EQ(Size(*preview->Buffer), "752 x 444");
  EXPECT_EQ(preview->sbV->Maximum(), 0);
  QImage shown = Shown(preview);
  EXPECT_EQ(shown.pixel(45 + 150, 28 + 300), qRgb(255, 255, 255));
  EXPECT_EQ(shown.pixel(390 + 150, 28 + 300), qRgb(255, 255, 255));
  preview->SetPage(5);
  shown = Shown(preview);
  EXPECT_EQ(shown.pixel(45 + 150, 28 + 300), qRgb(255, 255, 255));
  EXPECT_EQ(shown.pixel(390 + 150, 28 + 300), kGrey) << "no page after the last";

  preview->SetPage(1);
  preview->cboScales->SetListIndex(3);  // Thumbnails: five, centred in one row
  shown = Shown(preview);
  for (int x : {143, 238, 333, 428, 523}) EXPECT_EQ(shown.pixel(x + 40, 167 + 90), qRgb(255, 255, 255)) << x;
  EXPECT_EQ(shown.pixel(618 + 40, 167 + 90), kGrey);
  EXPECT_EQ(shown.pixel(143 + 40, 100), kGrey);
}

TEST_F(ReportPreview, ALayoutFailureIsShownOnceAndTheCanvasTurnsGrey) {
  auto report = std::make_shared<clsReport>();
  report->MakePage();
  report->AddItem(std::make_shared<FixedItem>(2000));
  frmReportPreview* preview = Open(report);
  EXPECT_EQ(Prompter().mMessages, QStringList{kTooSmall});
  EXPECT_FALSE(preview->Buffer);
  EXPECT_EQ(Shown(preview).pixel(376, 222), kGrey);
  preview->cboScales->SetListIndex(1);  // Page Width: the same failure again, not shown again
  preview->SetWidth(900);
  EXPECT_EQ(Prompter().mMessages.size(), 1);
}

TEST_F(ReportPreview, OpenedToPrintItPrintsOnceShown) {
  QTemporaryDir folder;
  auto printer = std::make_shared<PdfPrinter>(folder.filePath("printed.pdf"));
  PrinterScope scope(printer);
  ScriptedProgress progress;
  Open(std::shared_ptr<clsReport>(PagesOfText(3)));
  QTest::qWait(20);
  EXPECT_EQ(printer->Asked, 0);
  Open(std::shared_ptr<clsReport>(PagesOfText(3)), nullptr, true);
  EXPECT_TRUE(WaitFor([&] { return printer->Asked == 1; }));
  EXPECT_EQ(PdfTools::PageCount(folder.filePath("printed.pdf")), 3);
}

TEST_F(ReportPreview, PdfGoesToTheChosenFileWithItsEndingAndThePageOfTheReport) {
  QTemporaryDir folder;
  ScriptedProgress progress;
  auto report = std::shared_ptr<clsReport>(PagesOfText(2));
  report->Landscape = true;
  frmReportPreview* preview = Open(report);
  EXPECT_EQ(QList<double>({preview->PageWidth, preview->PageHeight}), QList<double>({11, 8.5}));
  Prompter().AnswerFile(folder.filePath("Plan"));
  Click(preview->cnPdf);
  ASSERT_EQ(Prompter().mSaveFileRequests.size(), 1u);
  EXPECT_EQ(Prompter().mSaveFileRequests[0].mProposedName, "Alimora Report.pdf");
  const QString written = folder.filePath("Plan.pdf");
  EXPECT_EQ(PdfTools::PageCount(written), 2);
  EXPECT_EQ(PdfTools::PageSizes(written).value(0), QSizeF(792, 612));
  EXPECT_TRUE(Prompter().mMessages.isEmpty());

  Prompter().AnswerFile(QString());  // cancelled: nothing more
  Click(preview->cnPdf);
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"Plan.pdf"});
}

TEST_F(ReportPreview, ColoursAndRebuildingGoThroughTheBuilderOfOneReportWithAScheme) {
  TempDatabase database;
  auto builder = std::make_shared<clsReports>(database.Db());
  qint64 pages = 5;
  builder->Kinds().SetBuilder(11, [&](clsReports&, clsReport& document, const clsUser*) {
    auto built = PagesOfText(int(pages));
    document.MakePage();
    for (const auto& item : built->Body) document.AddItem(item);
  });
  auto report = std::make_shared<clsReport>();
  builder->ReportTypeCount = 1;
  builder->MakeReport(*report, 11, nullptr, NullableDate(), NullableDate(), " ", " ", 1);

  frmReportPreview* plain = Open(report, builder);
  EXPECT_FALSE(plain->cnEditColors->isEnabled()) << "no colour scheme";
  plain->SetPage(4);
  plain->cboScales->SetListIndex(2);
  pages = 2;
  plain->RecreateReport();
  EXPECT_NE(plain->Report, report);
  EXPECT_EQ(plain->PageNumber, 2) << "lowered to the rebuilt report's last page";
  EXPECT_EQ(plain->lblPages->Text(), "2");
  EXPECT_EQ(plain->ScaleMode, 3);
  plain->Close();

  builder->SetReportType("Meal Planner");
  frmReportPreview* coloured = Open(report, builder);
  EXPECT_TRUE(coloured->cnEditColors->isEnabled());
  Click(coloured->cnEditColors);
  QPointer<frmReportColors> colors = dynamic_cast<frmReportColors*>(coloured->ReportColors());
  ASSERT_FALSE(colors.isNull());
  EXPECT_TRUE(colors->isVisible());
  EXPECT_EQ(colors->Owner(), coloured);
  EXPECT_EQ(colors->Left(), coloured->Left() + coloured->cnEditColors->x());
  EXPECT_EQ(colors->Top() + colors->Height(), coloured->Top() + coloured->cnEditColors->y())
      << "its bottom edge level with the button's top";
  const qint64 windows = Windows::Count();
  Click(coloured->cnEditColors);
  EXPECT_EQ(coloured->ReportColors(), colors.data()) << "one colours window per preview";
  EXPECT_EQ(Windows::Count(), windows);
  coloured->Close();
  EXPECT_TRUE(WaitFor([&] { return colors.isNull() || !colors->isVisible(); })) << "it closes with its preview";

  builder->ReportTypeCount = 2;  // a document of two reports cannot be rebuilt
  frmReportPreview* joined = Open(report, builder);
  EXPECT_FALSE(joined->cnEditColors->isEnabled());
  joined->RecreateReport();
  EXPECT_EQ(joined->Report, report);

  frmReportPreview* alone = Open(report);
  EXPECT_EQ(alone->ReportTypeCount(), -1);
  EXPECT_EQ(alone->GetReportType(), QString());
  EXPECT_TRUE(alone->GetReportColors().isEmpty());
  alone->RecreateReport();
  EXPECT_EQ(alone->Report, report);
}
