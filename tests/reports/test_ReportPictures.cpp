#include "ContentFixture.h"
#include "PictureStore.h"
#include "reports/clsReportCellPicture.h"
#include "reports/clsReportFloatingText.h"
#include "reports/clsReportPicture.h"
#include "reports/clsReportRow.h"
#include "reports/clsReportRowLine.h"

#include <gtest/gtest.h>

// ---- picture cells ----

TEST(ReportPictureCell, APictureShrinksToItsColumnKeepingItsProportionsAndStandsByItsAlignment) {
  struct Case {
    qint64 width, height, scale, column, align;
    qint64 x, drawnWidth, drawnHeight;
  };
  const Case cases[] = {
      {200, 100, 1, 150, 0, 0, 150, 75},   {200, 100, 1, 300, 0, 0, 200, 100}, {200, 100, 1, 300, 1, 100, 200, 100},
      {200, 100, 1, 300, 2, 50, 200, 100}, {400, 300, 1, 250, 2, 0, 250, 187}, {22, 22, 1, 15, 1, 1, 14, 14},
      {14, 14, 1, 14, 2, 0, 14, 14},  // exactly as wide: at the left
      {100, 50, 2, 400, 0, 0, 200, 100},   {100, 50, 2, 150, 0, 0, 150, 75},
  };
  for (const Case& c : cases) {
    FixedDocument doc(c.scale);
    clsReportCellPicture cell;
    cell.SetImage(PictureStore::Filled(c.width, c.height, Qt::red));
    cell.WidthFraction = 1;
    cell.SetAlignHorizontal(c.align);
    cell.BackColor = Qt::yellow;
    EXPECT_EQ(cell.GetReportHeight(doc.Report, c.column), c.drawnHeight) << c.width << " in " << c.column;
    cell.Draw(doc.Report, 70, 40, c.column, 500);
    ASSERT_EQ(doc.G->Calls.size(), 1u) << "the background is never painted";
    EXPECT_EQ(doc.G->Calls[0].Operation, "DrawPicture");
    EXPECT_EQ(doc.G->Calls[0].Values,
              (QList<qint64>{40 + c.x, 70, c.drawnWidth, c.drawnHeight, 0, 0, c.width, c.height}))
        << c.width << " x " << c.height << " in " << c.column << " align " << c.align;
  }
}

TEST(ReportPictureCell, WithoutAPictureItTakesNoHeightAndDrawsNothing) {
  PictureStore store;
  store.Save(QStringLiteral("legend"), 30, 10);
  FixedDocument doc;
  clsReportCellPicture cell;
  cell.WidthFraction = 1;
  cell.SetImage(QStringLiteral("no such picture"));
  EXPECT_FALSE(cell.Image);
  EXPECT_EQ(cell.GetReportHeight(doc.Report, 540), 0);
  cell.Draw(doc.Report, 36, 36, 540, 15);
  EXPECT_TRUE(doc.G->Calls.empty());

  cell.SetImage(QStringLiteral("legend"));
  ASSERT_TRUE(cell.Image);
  EXPECT_EQ(cell.GetReportHeight(doc.Report, 540), 10);
  const PictureRef legend = cell.Image;
  cell.SetImage(QString());
  EXPECT_EQ(cell.Image, legend) << "an empty name keeps the picture";
  cell.SetImage(PictureStore::Filled(5, 5, Qt::red));
  EXPECT_TRUE(cell.ImageName.isEmpty());

  auto copy = std::dynamic_pointer_cast<clsReportCellPicture>(cell.Clone());
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->Image, cell.Image) << "copies share the picture";
  EXPECT_DOUBLE_EQ(copy->WidthFraction, 1);

  // Without any picture service there is no picture, and no error.
  AppImageServer::Install(nullptr);
  clsReportCellPicture orphan;
  orphan.SetImage(QStringLiteral("legend"));
  EXPECT_FALSE(orphan.Image);
}

// ---- picture items ----

TEST(ReportPictureItem, TheLogoIsA72PointSquareAtTheTopRightOfThePrintArea) {
  PictureStore store;
  store.SaveLogo(400, 100);
  for (qint64 scale : {1, 2}) {
    FixedDocument doc(scale);
    doc.Report.PrintLeft = 36 * scale;
    doc.Report.PrintTop = 36 * scale;
    doc.Report.PrintWidth = 540 * scale;
    doc.Report.CurrentTop = 300;
    doc.Report.MakeReportHeader();
    doc.Report.AddPicture(QStringLiteral("logo"), true, 0, -72, 72, 72);
    ASSERT_EQ(doc.Report.ReportHeader.size(), 1u);
    clsReportObject& logo = *doc.Report.ReportHeader[0];
    EXPECT_EQ(logo.GetReportHeight(doc.Report), 0);
    logo.Draw(doc.Report, 1);
    ASSERT_EQ(doc.G->Calls.size(), 1u);
    // Squeezed into the square, its right edge on the print area's.
    EXPECT_EQ(doc.G->Calls[0].Values,
              (QList<qint64>{(36 + 540 - 72) * scale, 36 * scale, 72 * scale, 72 * scale, 0, 0, 400, 100}));
    EXPECT_EQ(doc.Report.CurrentTop, 300) << "a floating picture takes no room";
  }
}

TEST(ReportPictureItem, AMissingPictureDrawsNothingAndTakesOnlyTheHeightItWasGiven) {
  PictureStore store;  // no logo file
  FixedDocument doc;
  clsReportPicture floating(QStringLiteral("logo"), true, 0, -72, 72, 72);
  clsReportPicture sized(QStringLiteral("logo"), false, 0, 0, 50, 80);
  clsReportPicture unsized(0, 0, QStringLiteral("logo"), false);
  EXPECT_EQ(floating.GetReportHeight(doc.Report), 0);
  EXPECT_EQ(sized.GetReportHeight(doc.Report), 50);
  EXPECT_EQ(unsized.GetReportHeight(doc.Report), 0);
  floating.Draw(doc.Report, 1);
  sized.Draw(doc.Report, 1);
  unsized.Draw(doc.Report, 1);
  EXPECT_TRUE(doc.G->Calls.empty());
  EXPECT_EQ(doc.Report.CurrentTop, 36 + 50);

  // Chosen later, the logo is there at the next drawing.
  store.SaveLogo(20, 10);
  unsized.Draw(doc.Report, 1);
  ASSERT_EQ(doc.G->Calls.size(), 1u);
  EXPECT_EQ(doc.G->Calls[0].Values, (QList<qint64>{36, 86, 20, 10, 0, 0, 20, 10}));
  EXPECT_EQ(doc.Report.CurrentTop, 86 + 10);
}

TEST(ReportPictureItem, APictureInTheFlowTakesItsHeightSoTheNextItemStartsBelowIt) {
  PictureStore store;
  store.Save(QStringLiteral("chart"), 150, 60);
  FixedDocument doc;
  doc.Report.MakePage();
  // Width before height.
  doc.Report.AddPicture(QStringLiteral("chart"), false, 10, 20, 300, 200);
  doc.Report.AddRow(Font(10), Qt::white, QStringLiteral("<1"), QStringLiteral("below"), false);
  doc.Report.AddPicture(0, 0, QStringLiteral("chart"), false);
  doc.Report.AddPicture(PictureStore::Filled(30, 40, Qt::red), false, -100, 5, 60, 20);
  doc.Report.AddPicture(0, -50, PictureStore::Filled(30, 40, Qt::red), false);
  auto& chart = static_cast<clsReportPicture&>(*doc.Report.Body[0]);
  EXPECT_EQ(chart.Width, 300);
  EXPECT_EQ(chart.Height, 200);
  EXPECT_EQ(chart.Top, 10);
  EXPECT_EQ(chart.Left, 20);
  EXPECT_EQ(chart.GetReportHeight(doc.Report), 200);

  doc.Report.DrawItems(doc.Report.Body, 1);
  const auto pictures = doc.G->CallsOf("DrawPicture");
  ASSERT_EQ(pictures.size(), 4u);
  EXPECT_EQ(pictures[0].Values, (QList<qint64>{56, 46, 300, 200, 0, 0, 150, 60}));
  EXPECT_EQ(doc.G->CallsOf("DrawString").at(0).Values[1], 36 + 200 + 9) << "the row starts below the picture";
  // At its own size, loaded by name.
  EXPECT_EQ(pictures[1].Values, (QList<qint64>{36, 36 + 200 + 15, 150, 60, 0, 0, 150, 60}));
  // A negative top counts from the bottom of the print area, in the flow too.
  EXPECT_EQ(pictures[2].Values, (QList<qint64>{41, 36 + 720 - 100, 60, 20, 0, 0, 30, 40}));
  // A picture given without a size draws at its own; a negative left counts
  // from the right edge.
  EXPECT_EQ(pictures[3].Values, (QList<qint64>{36 + 540 - 50, 36 + 200 + 15 + 60 + 20, 30, 40, 0, 0, 30, 40}));
  EXPECT_EQ(doc.Report.CurrentTop, 36 + 200 + 15 + 60 + 20 + 40);
}

// ---- rules ----

TEST(ReportRule, ARuleFillsItsHeightAcrossTheRowWidthAndLeavesItsPadBelow) {
  FixedDocument doc;
  doc.Report.MakePage();
  doc.Report.AddLine();
  doc.Report.AddRow(Font(10), Qt::white, QStringLiteral("<1"), QStringLiteral("row"), false);
  doc.Report.AddLine(3, Qt::black);
  doc.Report.DrawItems(doc.Report.Body, 1);
  const auto fills = doc.G->CallsOf("FillRect");
  ASSERT_EQ(fills.size(), 2u);
  EXPECT_EQ(fills[0].Values, (QList<qint64>{36, 36, 540, 1}));
  EXPECT_EQ(fills[0].Color, QColor(200, 200, 200));
  EXPECT_EQ(doc.G->CallsOf("DrawString")[0].Values[1], 37 + 9) << "the row starts a point lower";
  EXPECT_EQ(fills[1].Values, (QList<qint64>{36, 37 + 15, 540, 3}));
  EXPECT_EQ(fills[1].Color, QColor(Qt::black));

  FixedDocument preview(2);
  clsReportRowLine thick(10);
  thick.Pad = 5;
  EXPECT_EQ(thick.ForeColor, QColor(200, 200, 200));
  EXPECT_EQ(thick.GetReportHeight(preview.Report), 30);
  thick.Draw(preview.Report, 1);
  EXPECT_EQ(preview.G->CallsOf("FillRect").at(0).Values[3], 20);
  EXPECT_EQ(preview.Report.CurrentTop, 36 + 30);
}

// ---- floating text ----

TEST(ReportFloatingText, TheGivenPlaceMoves18PointsUpAndLeftAndItsOwnCodesAlignIt) {
  FixedDocument doc;
  doc.Report.DefaultFont = Font(10, Qt::darkGreen);
  doc.Report.MakePageFooter();
  doc.Report.AddFloatingText(QStringLiteral("Total"), 100, 50, 200, 2, nullptr);
  auto& total = static_cast<clsReportFloatingText&>(*doc.Report.PageFooter.at(0));
  EXPECT_EQ(total.Left, 82);
  EXPECT_EQ(total.Top, 32);
  EXPECT_EQ(total.Width, 200);
  EXPECT_EQ(total.Align, 2);
  ASSERT_TRUE(total.TextFont());
  EXPECT_NE(total.TextFont(), doc.Report.DefaultFont);
  doc.Report.SetFontSize(30);
  EXPECT_EQ(total.TextFont()->Size, 10) << "the text keeps its own copy";
  EXPECT_EQ(total.GetReportHeight(doc.Report), 0);

  doc.Report.CurrentTop = 400;
  total.Draw(doc.Report, 1);
  // "Total" is 30 units wide; right-aligned in the 200-point box.
  EXPECT_EQ(doc.G->CallsOf("DrawString").at(0).Values, (QList<qint64>{82 + 200 - 30, 32 + 8, 200, 1}));
  EXPECT_EQ(doc.G->CallsOf("DrawString").at(0).Color, QColor(Qt::darkGreen));
  EXPECT_EQ(doc.Report.CurrentTop, 400);

  struct Case {
    qint64 align, scale, x, baseline;
  };
  const Case cases[] = {
      {1, 1, 190 + 39, 60 + 8}, {2, 1, 190 + 108 - 30, 60 + 8}, {0, 1, 190, 60 + 8},
      {5, 1, 190, 60 + 8},      {1, 2, 380 + 78, 120 + 16},
  };
  for (const Case& c : cases) {
    FixedDocument surface(c.scale);
    clsReportFloatingText text(QStringLiteral("Total"), 190, 60, 108, c.align, Font(10));
    text.Draw(surface.Report, 1);
    EXPECT_EQ(surface.G->CallsOf("DrawString").at(0).Values, (QList<qint64>{c.x, c.baseline, 108 * c.scale, 1}))
        << "align " << c.align << " scale " << c.scale;
  }

  FixedDocument plain;
  clsReportFloatingText empty(QString(), 0, 0, 100, 0, Font(10));
  empty.Draw(plain.Report, 1);
  EXPECT_TRUE(plain.G->Calls.empty());
  // Without a default font the text has none and uses the page's.
  plain.Report.AddFloatingText(QStringLiteral("x"), 0, 0, 100, 0, nullptr);
  auto& fontless = static_cast<clsReportFloatingText&>(*plain.Report.ReportHeader.at(0));
  EXPECT_FALSE(fontless.TextFont());
  plain.G->SetTextSize(20);
  fontless.Draw(plain.Report, 1);
  EXPECT_EQ(plain.G->CallsOf("DrawString").at(0).Size, 20);
}
