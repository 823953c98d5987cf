#include "ContentFixture.h"
#include "reports/clsReportParagraph.h"
#include "reports/clsReportRow.h"

#include <gtest/gtest.h>

namespace {

// count hard lines "L0", "L1", ...
QString NumberedLines(qint64 count, const QString& prefix = QStringLiteral("L")) {
  QStringList lines;
  for (qint64 i = 0; i < count; ++i) lines << prefix + QString::number(i);
  return lines.join(u'\n');
}

QStringList Range(qint64 first, qint64 last, const QString& prefix = QStringLiteral("L")) {
  QStringList lines;
  for (qint64 i = first; i <= last; ++i) lines << prefix + QString::number(i);
  return lines;
}

std::shared_ptr<clsReportParagraph> Paragraph(const QString& text, qint64 size = 10) {
  auto paragraph = std::make_shared<clsReportParagraph>();
  paragraph->Text = text;
  paragraph->SetTextFont(Font(size));
  return paragraph;
}

}  // namespace

TEST(ReportParagraph, LinesFallOnPagesByTheRoomLeftAndAFullPage) {
  struct Case {
    qint64 lines, startPage, pageHeight, remaining;
    qint64 pages, remainingAfter;
    std::vector<QStringList> onPages;  // from the start page on
  };
  // Lines 12 units high.
  const std::vector<Case> cases = {
      {10, 1, 100, 50, 2, 28, {Range(0, 3), Range(4, 9)}},
      {3, 1, 100, 50, 1, 64, {Range(0, 2)}},
      // One line height exactly left: the start page takes none, yet counts.
      {3, 1, 100, 12, 2, 64, {{}, Range(0, 2)}},
      {20, 3, 100, 100, 3, 100 - 4 * 12, {Range(0, 7), Range(8, 15), Range(16, 19)}},
      // A line taller than the page: one line a page, and the split ends.
      {3, 1, 10, 5, 4, 10 - 12, {{}, Range(0, 0), Range(1, 1), Range(2, 2)}},
  };
  for (const Case& c : cases) {
    FixedDocument doc;
    auto paragraph = Paragraph(NumberedLines(c.lines));
    qint64 remaining = c.remaining;
    EXPECT_EQ(paragraph->PreparePages(doc.Report, c.startPage, c.pageHeight, remaining), c.pages)
        << c.lines << " lines, " << c.remaining << " left";
    EXPECT_EQ(remaining, c.remainingAfter) << c.lines << " lines, " << c.remaining << " left";
    for (std::size_t i = 0; i < c.onPages.size(); ++i) {
      EXPECT_EQ(paragraph->GetPageItems(c.startPage + qint64(i)), c.onPages[i]) << "page " << i;
    }
    EXPECT_TRUE(paragraph->GetPageItems(c.startPage - 1).isEmpty());
    EXPECT_TRUE(paragraph->GetPageItems(c.startPage + qint64(c.onPages.size())).isEmpty());
  }
}

TEST(ReportParagraph, DrawingAPageDrawsItsLinesFromCurrentTopAndMovesPastThem) {
  FixedDocument doc;
  auto paragraph = Paragraph(QStringLiteral("   first line\n\nthird"));
  EXPECT_TRUE(paragraph->IsMultiPageObject());
  EXPECT_EQ(paragraph->GetReportHeight(doc.Report), 36);

  // Never split: nothing to draw, while the height is known.
  paragraph->Draw(doc.Report, 1);
  EXPECT_TRUE(doc.G->Calls.empty());
  EXPECT_EQ(doc.Report.CurrentTop, 36);

  qint64 remaining = 12;
  ASSERT_EQ(paragraph->PreparePages(doc.Report, 1, 720, remaining), 2);
  paragraph->Draw(doc.Report, 1);
  EXPECT_TRUE(doc.G->Calls.empty()) << "the start page took no line";
  EXPECT_EQ(doc.Report.CurrentTop, 36);

  paragraph->Draw(doc.Report, 2);
  EXPECT_EQ(doc.G->Texts(), (QStringList{"first line", "third"}));
  const auto strings = doc.G->CallsOf("DrawString");
  EXPECT_EQ(strings[0].Values, (QList<qint64>{36, 36 + 8, 540, 1}));
  EXPECT_EQ(strings[1].Values, (QList<qint64>{36, 36 + 24 + 8, 540, 1})) << "the blank line keeps its room";
  EXPECT_EQ(doc.Report.CurrentTop, 36 + 36);

  // One blank: one empty line that takes its height.
  auto blank = Paragraph(QStringLiteral(" "));
  EXPECT_EQ(blank->GetReportHeight(doc.Report), 12);
  remaining = 720;
  ASSERT_EQ(blank->PreparePages(doc.Report, 1, 720, remaining), 1);
  doc.G->Calls.clear();
  blank->Draw(doc.Report, 1);
  EXPECT_TRUE(doc.G->CallsOf("DrawString").empty());
  EXPECT_EQ(doc.Report.CurrentTop, 36 + 36 + 12);
}

TEST(ReportParagraph, WordsWrapToThePrintWidthInTheParagraphsFont) {
  FixedDocument doc;
  doc.Report.PrintWidth = 60;  // ten characters at size 10, five at 20
  auto paragraph = Paragraph(QStringLiteral("one two three four"), 20);
  qint64 remaining = 720;
  ASSERT_EQ(paragraph->PreparePages(doc.Report, 1, 720, remaining), 1);
  EXPECT_EQ(paragraph->GetPageItems(1), (QStringList{"one", "two", "three", "four"}));
  EXPECT_EQ(remaining, 720 - 4 * 24);
  paragraph->SetTextFont(nullptr);
  EXPECT_FALSE(paragraph->TextFont());
  // Without a font of its own it measures in the page's.
  doc.G->SetTextSize(10);
  EXPECT_EQ(paragraph->GetReportHeight(doc.Report), 2 * 12);
}

TEST(ReportParagraph, AThreePageParagraphBelowTwoRowsSharesItsPagesWithThem) {
  // A page of 120 units: two rows of 15 leave 90, room for 7 lines of 12;
  // a full page takes 10.
  auto g = std::make_shared<FixedMetricGraphics>(300, 120);
  clsReport report;
  report.MakePage();
  report.AddRow(Font(10), Qt::white, QStringLiteral("<1"), QStringLiteral("first row"), false);
  report.AddRow(Font(10), Qt::white, QStringLiteral("<1"), QStringLiteral("second row"), false);
  auto paragraph = Paragraph(NumberedLines(20, QStringLiteral("P")));
  report.AddItem(paragraph);
  report.AddRow(Font(10), Qt::white, QStringLiteral("<1"), QStringLiteral("after"), false);
  report.Prepare(g, 0, 0, 120, 300);
  ASSERT_EQ(report.GetPageCount(), 3);

  EXPECT_EQ(report.GetPageItems(1).size(), 3u);
  EXPECT_EQ(report.GetPageItems(2), (clsReport::Items{paragraph}));
  EXPECT_EQ(report.GetPageItems(3).size(), 2u);
  EXPECT_EQ(paragraph->GetPageItems(1), Range(0, 6, QStringLiteral("P")));
  EXPECT_EQ(paragraph->GetPageItems(2), Range(7, 16, QStringLiteral("P")));
  EXPECT_EQ(paragraph->GetPageItems(3), Range(17, 19, QStringLiteral("P")));

  const QList<QStringList> expected = {
      QStringList{"first row", "second row"} + Range(0, 6, QStringLiteral("P")),
      Range(7, 16, QStringLiteral("P")),
      Range(17, 19, QStringLiteral("P")) + QStringList{"after"},
  };
  for (qint64 page = 1; page <= 3; ++page) {
    g->Calls.clear();
    report.DrawPage(g, page);
    EXPECT_EQ(g->Texts(), expected[page - 1]) << "page " << page;
    EXPECT_LE(report.CurrentTop, 120) << "page " << page;
  }
  // The row after the paragraph starts right below its last line.
  EXPECT_EQ(g->CallsOf("DrawString").back().Values[1], 36 + 9);
}

TEST(ReportParagraph, ALineTallerThanThePageStillEndsThePagination) {
  auto g = std::make_shared<FixedMetricGraphics>(600, 30);
  clsReport report;
  report.MakePage();
  report.AddItem(Paragraph(QStringLiteral("one\ntwo\nthree"), 40));  // 48 units a line
  report.AddRow(Font(10), Qt::white, QStringLiteral("<1"), QStringLiteral("after"), false);
  report.Prepare(g, 0, 0, 30, 600);
  ASSERT_EQ(report.GetPageCount(), 5);
  QStringList drawn;
  for (qint64 page = 1; page <= 5; ++page) {
    g->Calls.clear();
    report.DrawPage(g, page);
    drawn << g->Texts().join(u'+');
  }
  EXPECT_EQ(drawn, (QStringList{"", "one", "two", "three", "after"}));
}
