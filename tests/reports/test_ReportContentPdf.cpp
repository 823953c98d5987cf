#include "PictureStore.h"
#include "ScriptedProgress.h"
#include "SurfaceTargets.h"
#include "reports/PDFGraphics.h"
#include "reports/clsReportParagraph.h"
#include "reports/clsReportRow.h"
#include "support/PdfTools.h"
#include "support/RowDump.h"
#include "support/ScriptedPrompter.h"

#include <gtest/gtest.h>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

QString RowLabel(int i) { return QStringLiteral("Row %1").arg(i, 2, 10, QChar(u'0')); }

QStringList ParagraphWords(int count) {
  QStringList words;
  for (int i = 1; i <= count; ++i) words << QStringLiteral("w%1").arg(i, 4, 10, QChar(u'0'));
  return words;
}

// A 60-row grid table, each row a fractional text column and a value
// column between fixed-width grid lines, then a paragraph of 1800 words,
// under the practice logo.
std::unique_ptr<clsReport> TableAndNotes() {
  auto report = std::make_unique<clsReport>();
  report->MarginTop = report->MarginLeft = report->MarginRight = report->MarginBottom = 0.5;
  report->DefaultFont =
      std::make_shared<clsReportFont>(QStringLiteral("Helvetica"), 10, Qt::black, false, false, false);
  report->MakeReportHeader();
  report->AddPicture(QStringLiteral("logo"), true, 0, -72, 72, 72);
  report->AddRow(report->DefaultFont, Qt::white, QStringLiteral("<1"), QStringLiteral("Nutrient table"), false);
  report->AddRowSpace(report->DefaultFont, Qt::white, 4);
  report->MakePage();
  for (int i = 1; i <= 60; ++i) {
    const QColor band = i % 2 ? QColor(0xF0, 0xF0, 0xF0) : QColor(Qt::white);
    report->AddGridRow(report->DefaultFont, band, Qt::gray, QStringLiteral("<0.6|>0.4"),
                       RowLabel(i) + QStringLiteral("|%1.5 g").arg(i), false);
  }
  report->SetParagraph(true, nullptr, ParagraphWords(1800).join(u' '));
  return report;
}

}  // namespace

TEST(ReportContentPdf, ATableAndAParagraphReadBackInOrderOnThePagesThePaginationGave) {
  PictureStore store;
  store.SaveLogo(60, 60);
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("content.pdf"));
  auto report = TableAndNotes();
  ASSERT_EQ(RowDump::Lines(*report).size(), 61);
  EXPECT_EQ(RowDump::Lines(*report)[0], "{#f0f0f0} Row 01 | 1.5 g");

  // The layout a PDF page of 612 x 792 points gets.
  auto pdf = std::make_shared<PDFGraphics>(612, 792);
  report->Prepare(pdf, 0, 0, 792, 612);
  const qint64 pages = report->GetPageCount();
  auto& paragraph = dynamic_cast<clsReportParagraph&>(*report->Body.back());
  QList<qint64> paragraphPages;
  for (qint64 page = 1; page <= pages; ++page) {
    if (!paragraph.GetPageItems(page).isEmpty()) paragraphPages << page;
  }
  ASSERT_EQ(paragraphPages.size(), 3) << "pages " << pages;
  EXPECT_EQ(paragraphPages.last(), pages);

  ScriptedProgress progress;
  report->SavePDF(path);
  EXPECT_TRUE(Prompter().mMessages.isEmpty()) << Prompter().mMessages.join(u'|').toStdString();
  EXPECT_EQ(PdfTools::PageCount(path), pages);
  EXPECT_EQ(PdfTools::ImageCount(path), 1) << "the logo, on the first page only";

  const QString text = PdfTools::Text(path);
  qsizetype previous = -1;
  for (int i = 1; i <= 60; ++i) {
    const QString label = RowLabel(i);
    EXPECT_EQ(text.count(label), 1) << label.toStdString();
    const qsizetype at = text.indexOf(label);
    EXPECT_GT(at, previous) << label.toStdString();
    previous = at;
    EXPECT_TRUE(text.contains(QStringLiteral("%1.5 g").arg(i))) << i;
  }
  QStringList words;
  const QRegularExpression word(QStringLiteral("\\bw\\d{4}\\b"));
  for (const QRegularExpressionMatch& match : word.globalMatch(text)) words << match.captured();
  EXPECT_EQ(words, ParagraphWords(1800)) << "every word once, in order";
  // The paragraph's own pages hold its lines, the last of them its end.
  EXPECT_TRUE(PdfTools::Text(path, int(paragraphPages[1]), int(paragraphPages[1]))
                  .contains(paragraph.GetPageItems(paragraphPages[1]).first()));
  EXPECT_TRUE(PdfTools::Text(path, int(pages), int(pages)).contains(QStringLiteral("w1800")));
}

TEST(ReportContentPdf, APageDrawnIntoAPictureShowsItsRowsAndText) {
  PictureStore store;
  auto report = TableAndNotes();
  auto picture = std::make_shared<Picture>(612, 792, 32);
  auto surface = ContextGraphics::OfPicture(picture);
  report->Prepare(surface, 0, 0, 792, 612);
  ASSERT_GE(report->GetPageCount(), 3);
  surface->ClearRect(0, 0, 612, 792);
  report->DrawPage(surface, 2);
  const QImage image = picture->Image().convertToFormat(QImage::Format_RGB32);
  const QRect ink = Ink(image);
  ASSERT_FALSE(ink.isNull()) << "page 2 is not blank";
  EXPECT_GE(ink.left(), 36);
  EXPECT_LE(ink.right(), 612 - 36);
}
