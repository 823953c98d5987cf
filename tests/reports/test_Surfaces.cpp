#include "SurfaceTargets.h"
#include "core/RuntimeException.h"
#include "support/QtPrinters.h"

#include "framework/PDFDocument.h"
#include "framework/TextEncoding.h"

#include <gtest/gtest.h>
#include <hpdf.h>
#include <QFile>
#include <cmath>

namespace {

void UseHelvetica(AbstractGraphics& g, qint64 size) {
  g.SetTextFont(QStringLiteral("Helvetica"));
  g.SetTextSize(size);
  g.SetBold(false);
  g.SetItalic(false);
  g.SetForeColor(Qt::black);
}

bool Near(QRgb pixel, const QColor& colour, int tolerance = 40) {
  return std::abs(qRed(pixel) - colour.red()) <= tolerance && std::abs(qGreen(pixel) - colour.green()) <= tolerance &&
         std::abs(qBlue(pixel) - colour.blue()) <= tolerance;
}

// A picture whose left half is red and right half blue.
PictureRef RedBlue(qint64 width, qint64 height) {
  auto picture = std::make_shared<Picture>(width, height, 32);
  Graphics& g = picture->GetGraphics();
  g.ForeColor = Qt::red;
  g.FillRect(0, 0, double(width) / 2, double(height));
  g.ForeColor = Qt::blue;
  g.FillRect(double(width) / 2, 0, double(width) / 2, double(height));
  return picture;
}

// Text aligned in a box lands where the box and the code say, its top at
// the given top, on a picture and on a PDF page alike.
TEST(Surfaces, AlignedTextSitsInItsBox) {
  struct Case {
    const char* what;
    qint64 x, top, width, align;
    // Where the ink of "HHHH" must be, with a few units for side bearings.
    enum Edge { Left, Right, Centre, LeftOfBox } edge;
    double at;
  };
  const Case cases[] = {
      {"left", 10, 20, 200, 0, Case::Left, 10},
      {"an unknown code is left", 10, 20, 200, 7, Case::Left, 10},
      {"right", 10, 20, 200, 1, Case::Right, 210},
      {"centred", 10, 20, 200, 2, Case::Centre, 110},
      // Centring a text wider than its box moves it left of the box; the
      // rest wraps below.
      {"centred wider than the box", 100, 20, 10, 2, Case::LeftOfBox, 100},
  };
  for (const Case& c : cases) {
    for (const auto& target : BothTargets(300, 100)) {
      SCOPED_TRACE(std::string(c.what) + " on a " + target->Name());
      AbstractGraphics& g = target->G();
      UseHelvetica(g, 20);
      const qint64 ascent = g.TextAscent();
      g.DrawTextAligned(QStringLiteral("HHHH"), c.x, c.top, c.width, c.align);
      const QRect ink = Ink(target->Render());
      ASSERT_FALSE(ink.isNull());
      switch (c.edge) {
        case Case::Left: EXPECT_NEAR(ink.left(), c.at, 3); break;
        case Case::Right: EXPECT_NEAR(ink.right() + 1, c.at, 3); break;
        case Case::Centre: EXPECT_NEAR((ink.left() + ink.right() + 1) / 2.0, c.at, 2); break;
        case Case::LeftOfBox: EXPECT_LT(ink.left(), c.at); break;
      }
      // Capitals stand on the baseline, an ascent below the top.
      EXPECT_NEAR(Ink(target->Render(), QRect(0, 0, 300, c.top + ascent + 3)).bottom() + 1, c.top + ascent, 1.5);
    }
  }
}

TEST(Surfaces, EmptyTextDrawsNothing) {
  for (const auto& target : BothTargets(200, 100)) {
    SCOPED_TRACE(target->Name());
    UseHelvetica(target->G(), 20);
    target->G().DrawTextAligned(QString(), 10, 20, 100, 2);
    target->G().DrawString(QString(), 10, 50, 100, true);
    EXPECT_TRUE(Ink(target->Render()).isNull());
  }
}

TEST(Surfaces, CondensedTextStaysOnOneLineWithinItsWidth) {
  for (const auto& target : BothTargets(300, 100)) {
    SCOPED_TRACE(target->Name());
    AbstractGraphics& g = target->G();
    UseHelvetica(g, 20);
    const double fits = g.StringWidth(QStringLiteral("HH"));
    g.DrawString(QStringLiteral("HH"), 10, 30, 80, true);
    g.DrawString(QStringLiteral("HHHH HHHH HHHH"), 10, 70, 80, true);
    const QImage image = target->Render();
    // A text that fits is drawn whole.
    const QRect whole = Ink(image, QRect(0, 0, 300, 35));
    EXPECT_NEAR(whole.width(), fits, 4);
    // One that does not stays on its line, inside the column.
    const QRect cut = Ink(image, QRect(0, 40, 300, 60));
    EXPECT_NEAR(cut.left(), 10, 3);
    EXPECT_LE(cut.right(), 10 + 80);
    EXPECT_GT(cut.right(), 10 + 40);
    EXPECT_LT(cut.height(), g.TextHeight());
  }
}

TEST(Surfaces, PicturesTakeTheirOwnSizeWhereASizeIsLeftOpen) {
  struct Case {
    const char* what;
    qint64 width, height, sourceX, sourceY, sourceWidth, sourceHeight;
    QRect red, blue;               // where each half lands
    bool multiResolution = false;  // 20 x 10 points over a 40 x 20 bitmap
  };
  const Case cases[] = {
      {"sizes -1 and a negative source origin", -1, -1, -5, -3, -1, -1, QRect(30, 40, 10, 10), QRect(40, 40, 10, 10)},
      {"-10000 everywhere", -10000, -10000, -10000, -10000, -10000, -10000, QRect(30, 40, 10, 10),
       QRect(40, 40, 10, 10)},
      {"the blue half scaled to twice its size", 20, 20, 10, 0, 10, 10, QRect(), QRect(30, 40, 20, 20)},
      {"a multi-resolution picture at its size in points", -1, -1, 0, 0, -1, -1, QRect(30, 40, 10, 10),
       QRect(40, 40, 10, 10), true},
      {"the blue half of a multi-resolution picture", 20, 20, 10, 0, 10, 10, QRect(), QRect(30, 40, 20, 20), true},
  };
  for (const Case& c : cases) {
    for (const auto& target : BothTargets(100, 100)) {
      SCOPED_TRACE(std::string(c.what) + " on a " + target->Name());
      const PictureRef picture =
          c.multiResolution ? Picture::MultiResolution(20, 10, {RedBlue(40, 20)}) : RedBlue(20, 10);
      target->G().DrawPicture(picture, 30, 40, c.width, c.height, c.sourceX, c.sourceY, c.sourceWidth, c.sourceHeight);
      const QImage image = target->Render();
      // A rendered page may blend one more pixel at the far edges.
      const QRect painted = c.red | c.blue;
      const QRect ink = Ink(image);
      EXPECT_EQ(ink.topLeft(), painted.topLeft());
      EXPECT_NEAR(ink.right(), painted.right(), target->IsPdf() ? 1 : 0);
      EXPECT_NEAR(ink.bottom(), painted.bottom(), target->IsPdf() ? 1 : 0);
      if (!c.red.isNull()) {
        EXPECT_TRUE(Near(image.pixel(c.red.center()), Qt::red));
      }
      EXPECT_TRUE(Near(image.pixel(c.blue.center()), Qt::blue));
    }
  }
}

TEST(Surfaces, PolygonsOfEveryPointTypeFillAndIgnoreElementZero) {
  for (const auto& target : BothTargets(100, 100)) {
    SCOPED_TRACE(target->Name());
    AbstractGraphics& g = target->G();
    g.SetForeColor(Qt::black);
    // The same triangle three times, lower each time; element 0 would put a
    // point far outside.
    g.FillPolygon(QList<qint64>{999, 10, 2, 60, 2, 35, 30});
    g.FillPolygon(QList<double>{999.0, 10.7, 35.2, 60.9, 35.0, 35.0, 63.5});
    g.FillPolygon(QList<float>{999.f, 10.f, 68.f, 60.f, 68.f, 35.f, 96.f});
    const QImage image = target->Render();
    for (int top : {2, 35, 68}) {
      EXPECT_TRUE(Near(image.pixel(35, top + 10), Qt::black)) << "inside at " << top;
      EXPECT_TRUE(Near(image.pixel(15, top + 20), Qt::white)) << "outside at " << top;
    }
    EXPECT_LT(Ink(image).right(), 62);
  }
}

TEST(Surfaces, RoundRectanglesKeepSquareCornersOnlyOnAPdfPage) {
  for (const auto& target : BothTargets(100, 100)) {
    SCOPED_TRACE(target->Name());
    target->G().SetForeColor(Qt::black);
    target->G().FillRoundRect(10, 10, 60, 40, 30, 30);
    const QImage image = target->Render();
    EXPECT_TRUE(Near(image.pixel(40, 30), Qt::black));
    EXPECT_EQ(Near(image.pixel(11, 11), Qt::black), target->IsPdf());
  }
}

TEST(PdfSurface, StandardFontsByFamilyAndStyle) {
  struct Case {
    const char* family;
    bool bold, italic;
    const char* font;
  };
  const Case cases[] = {
      {"Helvetica", true, false, "Helvetica-Bold"}, {"Times", true, true, "Times-BoldItalic"},
      {"Courier", false, true, "Courier-Oblique"},  {"helvetica", false, false, "Helvetica"},
      {"Times", false, false, "Times-Roman"},       {"Arial", false, false, "Helvetica"},
      {"System", true, false, "Helvetica-Bold"},    {"", false, true, "Helvetica-Oblique"},
  };
  PDFGraphics pdf(612, 792);
  for (const Case& c : cases) {
    pdf.SetTextFont(QString::fromLatin1(c.family));
    pdf.SetBold(c.bold);
    pdf.SetItalic(c.italic);
    EXPECT_EQ(pdf.FontNameWithStyle(), QString::fromLatin1(c.font)) << c.family;
  }
}

TEST(PdfSurface, MeasuresWithTheMetricsOfTheFontItDraws) {
  PDFGraphics pdf(612, 792);
  pdf.SetTextFont(QStringLiteral("Helvetica"));
  pdf.SetTextSize(10);
  // Helvetica: ascender 718, descender -207; H 722, e 556, l 222, o 556.
  EXPECT_DOUBLE_EQ(pdf.StringWidth(QStringLiteral("Hello")), 22.78);
  EXPECT_EQ(pdf.TextAscent(), 8);   // 7.18 rounded up
  EXPECT_EQ(pdf.TextHeight(), 11);  // 9.25 and a tenth, rounded up
  // Wrapped lines are one box height (931 + 225) apart.
  EXPECT_EQ(pdf.StringHeight(QStringLiteral("Hello Hello Hello"), 30), 34);
  EXPECT_EQ(pdf.StringHeight(QStringLiteral("one\rtwo"), 0), 23);
  // Underline changes no measure; a text the encoding lacks counts as "?".
  pdf.SetUnderline(true);
  EXPECT_DOUBLE_EQ(pdf.StringWidth(QStringLiteral("Hello")), 22.78);
  EXPECT_DOUBLE_EQ(pdf.StringWidth(QStringLiteral("日")), pdf.StringWidth(QStringLiteral("?")));
  // A size left at 0 sets and measures at 12 points.
  pdf.SetTextSize(0);
  EXPECT_EQ(pdf.TextSize(), 0);
  EXPECT_NEAR(pdf.StringWidth(QStringLiteral("Hello")), 27.336, 1e-9);
  // One line width for both pen sizes; the text unit changes nothing.
  pdf.SetPenHeight(3);
  EXPECT_EQ(pdf.PenWidth(), 3);
  pdf.SetPenWidth(2);
  EXPECT_EQ(pdf.PenHeight(), 2);
  pdf.SetTextUnit(1);
}

TEST(PdfSurface, TextIsMeasuredAsTheLibraryMeasuresTheBytesItWrites) {
  // Accents, Windows-1252's own codes, characters it lacks, a surrogate pair
  // (one character), a lone surrogate and a NUL.
  QString text = QStringLiteral("F\u00fcnf \u20ac \u2013 \u65e5\u672c \U0001F600 ") + QChar(0xD800) + QChar(u'x');
  text += QChar(0);
  const QByteArray bytes = TextEncoding::ToWindows1252(text);
  EXPECT_EQ(bytes, QByteArray("F\xfcnf \x80 \x96 ?? ? ?x?"));
  PDFDocument document;
  for (const char* name : {"Helvetica", "Times-BoldItalic", "Courier-Oblique"}) {
    const PDFFont font = document.GetFont(QString::fromLatin1(name));
    const HPDF_TextWidth width = HPDF_Font_TextWidth(
        font.Handle(), reinterpret_cast<const HPDF_BYTE*>(bytes.constData()), HPDF_UINT(bytes.size()));
    EXPECT_EQ(font.TextWidth(text), double(width.width)) << name;
  }
}

TEST(PdfSurface, EveryTextPathPutsTheBaselineAtY) {
  PdfTarget target(400, 300);
  PDFGraphics& pdf = target.Pdf();
  pdf.SetTextFont(QStringLiteral("Times"));
  pdf.SetTextSize(14);
  const qint64 y = 100;
  pdf.DrawString(QStringLiteral("unwrapped"), 10, y, 0, false);
  pdf.DrawString(QStringLiteral("wrapped"), 100, y, 150, false);
  pdf.DrawString(QStringLiteral("condensed"), 170, y, 80, true);
  pdf.DrawTextAligned(QStringLiteral("aligned"), 260, y - pdf.TextAscent(), 100, 0);
  const QString path = target.Folder() + QStringLiteral("/baselines.pdf");
  ASSERT_TRUE(pdf.SavePDF(path));
  const QList<PdfTools::Word> words = PdfTools::Words(path, 1);
  ASSERT_EQ(words.size(), 4);
  for (const PdfTools::Word& word : words) {
    EXPECT_NEAR(word.YMax, words.first().YMax, 0.01) << word.Text.toStdString();
    // The box reaches below the baseline by the descent (207 of 1000).
    EXPECT_NEAR(word.YMax, double(y) + 14 * 0.217, 0.5) << word.Text.toStdString();
  }
  EXPECT_NEAR(words[0].XMin, 10, 0.01);
}

TEST(PdfSurface, APictureIsEmbeddedOnceHoweverOftenItIsDrawn) {
  PdfTarget target(200, 200);
  PDFGraphics& pdf = target.Pdf();
  const PictureRef logo = RedBlue(40, 20);
  for (int page = 1; page <= 3; ++page) {
    if (page > 1) pdf.NextPage();
    pdf.DrawPicture(logo, 10, 10, 0, 0, 0, 0, 0, 0);
    // A copy with the same pixels is the same picture.
    pdf.DrawPicture(std::make_shared<Picture>(logo->Image().copy()), 60, 10, 80, 40, 0, 0, 0, 0);
  }
  pdf.DrawPicture(RedBlue(10, 10), 10, 100, 0, 0, 0, 0, 0, 0);
  const QString path = target.Folder() + QStringLiteral("/pictures.pdf");
  ASSERT_TRUE(pdf.SavePDF(path));
  EXPECT_EQ(PdfTools::PageCount(path), 3);
  EXPECT_EQ(PdfTools::ImageCount(path), 2);
}

TEST(PdfSurface, SavingReplacesAFileAndRefusesAFolder) {
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("report.pdf"));
  {
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old contents");
  }
  PDFGraphics pdf(612, 792);
  pdf.DrawString(QStringLiteral("new contents"), 72, 72, 0, false);
  EXPECT_TRUE(pdf.SavePDF(path));
  EXPECT_TRUE(PdfTools::Text(path).contains(QStringLiteral("new contents")));
  EXPECT_FALSE(pdf.SavePDF(folder.path()));
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"report.pdf"});
}

TEST(PdfSurface, AFailedWriteRaisesTheLibrarysFileErrorAndLeavesNothingBehind) {
  QTemporaryDir folder;
  // The target's folder is a file: nothing can be written there, even as root.
  const QString blocker = folder.filePath(QStringLiteral("not a folder"));
  {
    QFile file(blocker);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("keep");
  }
  PDFGraphics pdf(612, 792);
  try {
    pdf.SavePDF(blocker + QStringLiteral("/report.pdf"));
    ADD_FAILURE() << "no error";
  } catch (const RuntimeException& e) {
    EXPECT_EQ(e.ErrorNumber, 0x1017);  // the library's file-open error
    EXPECT_TRUE(e.Message.contains(QStringLiteral("report.pdf")));
  }
  QFile file(blocker);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), QByteArray("keep"));
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::NoDotAndDotDot).size(), 1);
}

TEST(PdfSurface, LibraryFailuresArriveAsOurErrorWithTheLibrarysCode) {
  PDFGraphics pdf(612, 792);
  // A picture with no pixels cannot be cut out.
  EXPECT_THROW(pdf.DrawPicture(RedBlue(20, 10), 0, 0, 0, 0, 30, 0, 0, 0), OutOfBoundsException);
  // A page the library cannot make: its width is out of range.
  try {
    PDFGraphics tiny(1, 792);
    ADD_FAILURE() << "no error";
  } catch (const RuntimeException& e) {
    EXPECT_EQ(e.ErrorNumber, 0x1054);  // the library's invalid page size
  }
}

}  // namespace
