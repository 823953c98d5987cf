#include "reports/PreviewLayout.h"
#include "reports/clsReport.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QTemporaryDir>
#include <functional>

using namespace PreviewLayout;

namespace {

const QSize kCanvas(752, 444);

QString Text(const QSize& s) { return QStringLiteral("%1 x %2").arg(s.width()).arg(s.height()); }
QString Text(const QPoint& p) { return QStringLiteral("(%1, %2)").arg(p.x()).arg(p.y()); }

}  // namespace

TEST(PreviewLayout, OnePageAtEveryZoomOfTheEntries) {
  struct Case {
    qint64 entry;
    bool landscape;
    const char* buffer;
    const char* maxima;     // horizontal x vertical
    const char* paintedAt;  // when not scrolled
  };
  const Case cases[] = {
      {4, false, "1224 x 1584", "472 x 1140", "(0, 0)"},  // 200%: the rendering itself
      {5, false, "918 x 1188", "166 x 744", "(0, 0)"},    // 150%
      {6, false, "612 x 792", "0 x 348", "(70, 0)"},      // 100%
      {7, false, "459 x 594", "0 x 150", "(146, 0)"},     // 75%
      {8, false, "306 x 396", "0 x 0", "(223, 24)"},      // 50%
      {9, false, "153 x 198", "0 x 0", "(299, 123)"},     // 25%
      {1, false, "752 x 973", "0 x 529", "(0, 0)"},       // Page Width
      {0, false, "343 x 443", "0 x 0", "(204, 0)"},       // Whole Page, one point short by truncation
      {6, true, "792 x 612", "40 x 168", "(0, 0)"},       // 100% landscape
      {0, true, "574 x 444", "0 x 0", "(89, 0)"},         // Whole Page landscape
      {-1, false, "612 x 792", "0 x 348", "(70, 0)"},     // none selected: 100%
  };
  for (const Case& c : cases) {
    const double width = c.landscape ? 11 : 8.5;
    const double height = c.landscape ? 8.5 : 11;
    const Zoom zoom = ZoomOfEntry(c.entry);
    const double scale = FittedScale(zoom.Mode, zoom.Factor, kCanvas, width, height);
    const QSize picture = PagePictureSize(width, height);
    EXPECT_EQ(Text(picture), c.landscape ? "1584 x 1224" : "1224 x 1584");
    const QSize buffer = ZoomedSize(picture, scale);
    const QSize maxima = ScrollMaxima(buffer, kCanvas);
    EXPECT_EQ(Text(buffer), c.buffer) << ScaleEntries().value(c.entry).toStdString();
    EXPECT_EQ(Text(maxima), c.maxima) << c.entry;
    EXPECT_EQ(Text(NormalPlacement(buffer, kCanvas, maxima, QPoint()).Destination), c.paintedAt) << c.entry;
  }
  EXPECT_EQ(ScaleEntries(), QStringList({"Whole Page", "Page Width", "Two Pages", "Thumbnails", "200%", "150%", "100%",
                                         "75%", "50%", "25%"}));
}

TEST(PreviewLayout, AScrolledPageCopiesFromTheScrollValuesUpToTheCanvasEdge) {
  const QSize buffer(1224, 1584);
  const Placement p = NormalPlacement(buffer, kCanvas, ScrollMaxima(buffer, kCanvas), QPoint(472, 1000));
  EXPECT_EQ(Text(p.Source), "(472, 1000)");
  EXPECT_EQ(Text(p.Destination), "(0, 0)");
  EXPECT_EQ(Text(p.Size), "752 x 444");
  // A page wider than the canvas but not as high scrolls across and centres down.
  const Placement wide = NormalPlacement(QSize(900, 300), kCanvas, QSize(148, 0), QPoint(100, 0));
  EXPECT_EQ(Text(wide.Source), "(100, 0)");
  EXPECT_EQ(Text(wide.Destination), "(0, 72)");
  EXPECT_EQ(Text(wide.Size), "752 x 300");
}

TEST(PreviewLayout, TwoPagesSideBySide) {
  const PagePair portrait = TwoPageLayout(kCanvas, QSize(1224, 1584));
  EXPECT_EQ(QList<qint64>({portrait.Width, portrait.Height, portrait.LeftX, portrait.RightX, portrait.Top}),
            QList<qint64>({300, 388, 45, 390, 28}));
  const PagePair landscape = TwoPageLayout(kCanvas, QSize(1584, 1224));
  EXPECT_EQ(QList<qint64>({landscape.Height, landscape.Top}), QList<qint64>({231, 106}));
  const PagePair low = TwoPageLayout(QSize(752, 200), QSize(1224, 1584));
  EXPECT_EQ(low.Top, 0) << "taller than the canvas: from the top";
}

TEST(PreviewLayout, ThumbnailsFillAGridOrCentreTheSmallestThatHoldsThem) {
  struct Case {
    bool landscape;
    qint64 pages;  // from the current page to the last
    QList<qint64> xs;
    QList<qint64> ys;
  };
  const std::vector<Case> cases = {
      {false,
       30,
       {10, 105, 200, 295, 390, 485, 580, 10, 105, 200, 295, 390, 485, 580, 10, 105, 200, 295, 390, 485, 580},
       {10, 10, 10, 10, 10, 10, 10, 130, 130, 130, 130, 130, 130, 130, 250, 250, 250, 250, 250, 250, 250}},
      {false,
       12,
       {96, 191, 286, 381, 476, 571, 96, 191, 286, 381, 476, 571},
       {107, 107, 107, 107, 107, 107, 227, 227, 227, 227, 227, 227}},
      {false, 5, {143, 238, 333, 428, 523}, {167, 167, 167, 167, 167}},
      {false, 1, {143}, {167}},
      {true, 5, {141, 261, 381, 501, 141}, {132, 132, 132, 132, 227}},
  };
  for (const Case& c : cases) {
    QList<qint64> xs;
    QList<qint64> ys;
    // The pages from page 3 on.
    ComputeThumbnailLayout(kCanvas, c.landscape ? 11 : 8.5, c.landscape ? 8.5 : 11, c.pages + 2, 3, xs, ys);
    EXPECT_EQ(xs, c.xs) << c.pages << (c.landscape ? " landscape" : "");
    EXPECT_EQ(ys, c.ys) << c.pages;
  }
  EXPECT_EQ(Text(ThumbnailSize(8.5, 11)), "85 x 110");
  EXPECT_EQ(Text(ThumbnailSize(11, 8.5)), "110 x 85");
  QList<qint64> xs;
  QList<qint64> ys;
  ComputeThumbnailLayout(QSize(150, 150), 8.5, 11, 4, 1, xs, ys);
  EXPECT_TRUE(xs.isEmpty()) << "no room for two";
  ComputeThumbnailLayout(kCanvas, 8.5, 11, 4, 6, xs, ys);
  EXPECT_TRUE(xs.isEmpty()) << "no page from the current one on";
}

TEST(PreviewLayout, PagesStayWithinTheReport) {
  EXPECT_EQ(ClampPage(0, 5), 1);
  EXPECT_EQ(ClampPage(-3, 5), 1);
  EXPECT_EQ(ClampPage(3, 5), 3);
  EXPECT_EQ(ClampPage(10, 5), 5);
}

TEST(PreviewLayout, TitleAndPdfNames) {
  EXPECT_EQ(Title(QString()), "Print Preview");
  EXPECT_EQ(Title("Meal Plan"), "Meal Plan");
  const auto name = [](const std::function<void(clsReport&)>& build) {
    clsReport report;
    build(report);
    return SuggestedPdfName(report);
  };
  const NullableDate day = NullableDate::FromParts(2024, 1, 1, 10, 30);
  EXPECT_EQ(name([](clsReport&) {}), "Alimora Report.pdf");
  EXPECT_EQ(name([](clsReport& r) { r.SetCaption("Meal Plan"); }), "Meal Plan.pdf");
  // A client's report: her name, the report and its first day; a second
  // report of the same document joins the first.
  EXPECT_EQ(name([&](clsReport& r) {
              r.SetCaption("Alimora Reports Portrait");
              r.NoteFileReport("Lopez Maria", "Grocery List", day);
            }),
            "Lopez Maria - Grocery List 2024-01-01.pdf");
  EXPECT_EQ(name([&](clsReport& r) {
              r.NoteFileReport("Lopez Maria", "Meal Planner", day);
              r.NoteFileReport("Lopez Maria", "Grocery List", NullableDate::FromParts(2024, 2, 1));
              r.NoteFileReport("Lopez Maria", "Meal Planner", day);
            }),
            "Lopez Maria - Meal Planner, Grocery List 2024-01-01.pdf");
  EXPECT_EQ(name([&](clsReport& r) { r.NoteFileReport("", "Contest Body Weight", day); }),
            "Contest Body Weight 2024-01-01.pdf");
  // A name of its own wins; what a file name cannot hold is left out.
  EXPECT_EQ(name([&](clsReport& r) {
              r.NoteFileReport("Lopez Maria", "Grocery List", day);
              r.SetFileTitle("Invoice 1024 - Lopez Maria");
            }),
            "Invoice 1024 - Lopez Maria.pdf");
  EXPECT_EQ(name([&](clsReport& r) { r.NoteFileReport("O/Brien: Sean", "User Notes", day); }),
            "OBrien Sean - User Notes 2024-01-01.pdf");

  QTemporaryDir folder;
  const auto item = [&](const char* name) { return FolderItem(folder.filePath(QString::fromLatin1(name))); };
  EXPECT_EQ(PdfTarget(item("plan")).NativePath(), item("plan.pdf").NativePath()) << "the ending added when free";
  EXPECT_EQ(PdfTarget(item("PLAN.PDF")).NativePath(), item("PLAN.PDF").NativePath());
  QFile taken(folder.filePath("notes.pdf"));
  ASSERT_TRUE(taken.open(QIODevice::WriteOnly));
  taken.close();
  EXPECT_EQ(PdfTarget(item("notes")).NativePath(), item("notes").NativePath())
      << "no file replaced that the dialog did not confirm";
}
