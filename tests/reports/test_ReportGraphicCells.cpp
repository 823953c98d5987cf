#include "ContentFixture.h"
#include "reports/clsReportCellLine.h"
#include "reports/clsReportRow.h"
#include "reports/clsReportRowBarCell.h"
#include "reports/clsReportRowRect.h"

#include <gtest/gtest.h>
#include <limits>

TEST(ReportLineCell, ALineStandsPadUnitsInAndSpansTheWholeRow) {
  FixedDocument doc(2);
  doc.Report.CurrentTop = 100;
  clsReportCellLine line(1, Qt::red);
  line.Pad = 2;
  EXPECT_TRUE(line.IsFixedWidth());
  EXPECT_EQ(line.GetColumnWidth(doc.Report, 9999), 10);
  EXPECT_EQ(line.GetReportHeight(doc.Report, 540), 0);
  line.Draw(doc.Report, 100, 60, 540, 44);
  ASSERT_EQ(doc.G->Calls.size(), 1u);
  EXPECT_EQ(doc.G->Calls[0].Values, (QList<qint64>{64, 100, 2, 44}));
  EXPECT_EQ(doc.G->Calls[0].Color, QColor(Qt::red));

  // A copy keeps a colour of its own.
  auto copy = std::dynamic_pointer_cast<clsReportCellLine>(line.Clone());
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->ForeColor, QColor(Qt::red));
  EXPECT_EQ(copy->Pad, 2);
  EXPECT_EQ(copy->PixelWidth, 1);
  EXPECT_EQ(clsReportCellLine(3).ForeColor, QColor(200, 200, 200));
}

TEST(ReportRectCell, TheRectangleStartsAtTheLeftMarginAndTakesItsShareOfWhatIsBetween) {
  struct Case {
    double left, right, width;
    QList<qint64> rect;  // empty: none
  };
  const Case cases[] = {
      {0.1, 0.1, 0.5, {36 + 54, 36, 216, 20}},
      {0, 0, 1, {36, 36, 540, 20}},
      {0.1, 0.1, 0, {}},
      {0.5, 0.5, 1, {}},
  };
  for (const Case& c : cases) {
    FixedDocument doc;
    doc.Report.MakePage();
    doc.Report.AddRowRect(Qt::darkRed, c.left, c.right, c.width, 20);
    ASSERT_EQ(doc.Report.Body.size(), 1u);
    auto& row = static_cast<clsReportRow&>(*doc.Report.Body[0]);
    ASSERT_EQ(row.Cells.size(), 1u);
    auto* rect = dynamic_cast<clsReportRowRect*>(row.Cells[0].get());
    ASSERT_TRUE(rect);
    EXPECT_DOUBLE_EQ(rect->WidthFraction, 1.0);
    rect->BackColor = Qt::yellow;
    EXPECT_EQ(row.GetReportHeight(doc.Report), 20);
    row.Draw(doc.Report, 1);
    const auto fills = doc.G->CallsOf("FillRect");
    ASSERT_EQ(fills.size(), c.rect.isEmpty() ? 1u : 2u) << c.left << " " << c.width;
    EXPECT_EQ(fills[0].Values, (QList<qint64>{36, 36, 540, 20})) << "the cell's background";
    EXPECT_EQ(fills[0].Color, QColor(Qt::yellow));
    if (!c.rect.isEmpty()) {
      EXPECT_EQ(fills[1].Values, c.rect);
      EXPECT_EQ(fills[1].Color, QColor(Qt::darkRed));
    }
    EXPECT_EQ(doc.Report.CurrentTop, 36 + 20);
  }
  clsReportRowRect source;
  source.FillColor = Qt::green;
  source.Height = 7;
  source.LeftMargin = 0.2;
  source.RectWidth = 0.3;
  source.RightMargin = 0.4;
  auto copy = std::dynamic_pointer_cast<clsReportRowRect>(source.Clone());
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->FillColor, QColor(Qt::green));
  EXPECT_EQ(copy->Height, 7);
  EXPECT_DOUBLE_EQ(copy->LeftMargin, 0.2);
  EXPECT_DOUBLE_EQ(copy->RectWidth, 0.3);
  EXPECT_DOUBLE_EQ(copy->RightMargin, 0.4);
}

TEST(ReportBarCell, TheBarIsTheValuesShareOfTheColumnLessTheEndCap) {
  struct Case {
    double value;
    qint64 barLength;  // 0: no bar
    bool cap;
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double infinity = std::numeric_limits<double>::infinity();
  const Case cases[] = {
      {0.5, 107, false}, {1, 215, false}, {1.5, 215, true},     {-0.3, 0, false},
      {0, 0, false},     {nan, 0, false}, {infinity, 0, false},
  };
  for (const Case& c : cases) {
    FixedDocument doc;
    doc.Report.PrintWidth = 500;
    clsReportRowBarCell bar;
    bar.WidthFraction = 0.45;
    bar.dblValue = c.value;
    bar.Text = QStringLiteral("never drawn");
    // Size 14: TextHeight 16, a cell 20 high.
    bar.SetFont(Font(14));
    EXPECT_EQ(bar.GetReportHeight(doc.Report, 500), 20);
    bar.Draw(doc.Report, 100, 50, 500, 20);
    EXPECT_TRUE(doc.G->Texts().isEmpty());

    std::vector<QList<qint64>> lines;
    for (const auto& call : doc.G->CallsOf("DrawLine")) {
      lines.push_back(call.Values);
      EXPECT_EQ(call.Color, QColor(Qt::black));
      EXPECT_EQ(call.Pen, 1);
    }
    EXPECT_EQ(lines, (std::vector<QList<qint64>>{{50, 100, 50, 120}, {157, 100, 157, 120}, {265, 100, 265, 120}}))
        << c.value;

    const auto fills = doc.G->CallsOf("FillRect");
    if (c.barLength > 0) {
      ASSERT_EQ(fills.size(), 1u) << c.value;
      EXPECT_EQ(fills[0].Values, (QList<qint64>{50, 104, c.barLength, 12})) << c.value;
      EXPECT_EQ(fills[0].Color, QColor(0, 0, 255));
    } else {
      EXPECT_TRUE(fills.empty()) << c.value;
    }
    const auto caps = doc.G->CallsOf("FillPolygon");
    if (c.cap) {
      ASSERT_EQ(caps.size(), 1u);
      EXPECT_EQ(caps[0].Values, (QList<qint64>{0, 267, 104, 267, 116, 275, 110}));
      EXPECT_EQ(caps[0].Color, QColor(0, 0, 255));
    } else {
      EXPECT_TRUE(caps.empty()) << c.value;
    }
  }
}

TEST(ReportBarCell, ANarrowColumnDrawsItsLinesButNoBarAndScalesWithThePreview) {
  FixedDocument doc;
  clsReportRowBarCell narrow;
  narrow.WidthFraction = 1;
  narrow.dblValue = 0.5;
  narrow.Draw(doc.Report, 0, 0, 8, 15);
  EXPECT_EQ(doc.G->CallsOf("DrawLine").size(), 3u);
  EXPECT_TRUE(doc.G->CallsOf("FillRect").empty());

  FixedDocument preview(2);
  clsReportRowBarCell bar;
  bar.WidthFraction = 1;
  bar.dblValue = 2;
  bar.FillColor = Qt::green;
  bar.LineColor = Qt::gray;
  bar.BackColor = Qt::yellow;
  bar.SetFont(Font(10));
  EXPECT_EQ(bar.GetEndCapWidth(preview.Report), 20);
  EXPECT_EQ(bar.GetEndCapPad(preview.Report), 4);
  bar.Draw(preview.Report, 0, 0, 220, 30);
  // 10 points doubled: TextHeight 24, a cell 30 high.
  EXPECT_EQ(preview.G->CallsOf("FillRect").at(0).Values, (QList<qint64>{0, 0, 220, 30})) << "the background";
  EXPECT_EQ(preview.G->CallsOf("FillRect").at(1).Values, (QList<qint64>{0, 6, 200, 18}));
  EXPECT_EQ(preview.G->CallsOf("FillPolygon").at(0).Values, (QList<qint64>{0, 204, 6, 204, 24, 220, 15}));
  EXPECT_EQ(preview.G->CallsOf("DrawLine").at(0).Color, QColor(Qt::gray));

  auto copy = std::dynamic_pointer_cast<clsReportRowBarCell>(bar.Clone());
  ASSERT_TRUE(copy);
  EXPECT_DOUBLE_EQ(copy->dblValue, 2);
  EXPECT_EQ(copy->FillColor, QColor(Qt::green));
  EXPECT_EQ(copy->LineColor, QColor(Qt::gray));
  EXPECT_EQ(copy->BackColor, QColor(Qt::yellow));
}
