// Builds one ready-made document of the library folder (a handout, a recipe
// handout, a form) as a PDF from its plain-text source, laid out by the
// program's own report engine. Usage: alimora_make_document <source.txt> <output.pdf>
//
// The source is read line by line:
//   # Title               the document's title, large and bold
//   ## Heading            a section heading
//   - item                an item of a list
//   | a | b | c |         a table row in a grid; the first row of a table is bold
//   %columns 0.5 0.25 ... the column widths (fractions) of the next table
//   %page                 a page break
//   any other text        running text; lines until a blank line are one paragraph
// The file is written beside the output and renamed over it only when
// complete.
#include "reports/PDFGraphics.h"
#include "reports/clsReport.h"
#include "reports/clsReportFont.h"

#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <cstdio>
#include <exception>
#include <memory>

namespace {

int Fail(const QString& message) {
  std::fprintf(stderr, "alimora_make_document: %s\n", message.toLocal8Bit().constData());
  return 1;
}

clsReportFontRef Font(qint64 size, bool bold, const QColor& color = Qt::black) {
  return std::make_shared<clsReportFont>(QStringLiteral("Helvetica"), size, color, bold, false, false);
}

class DocumentBuilder {
public:
  explicit DocumentBuilder(clsReport& report) : mReport(report) {}

  void Line(const QString& raw) {
    const QString line = raw.trimmed();
    if (line.startsWith(u'|')) {
      FlushParagraph();
      TableRow(line);
      return;
    }
    EndTable();
    if (line.isEmpty()) {
      FlushParagraph();
    } else if (line.startsWith(QStringLiteral("%columns"))) {
      FlushParagraph();
      mColumns = line.mid(8).split(u' ', Qt::SkipEmptyParts);
    } else if (line == QStringLiteral("%page")) {
      FlushParagraph();
      mReport.AddPageBreak();
    } else if (line.startsWith(QStringLiteral("## "))) {
      FlushParagraph();
      mReport.AddRowSpace(Font(6, false), Qt::white, 1);
      mReport.AddRow(Font(13, true, QColor(0x1F, 0x5C, 0x3A)), Qt::white, QStringLiteral("<1"), line.mid(3), true);
      mReport.AddRowSpace(Font(4, false), Qt::white, 1);
    } else if (line.startsWith(QStringLiteral("# "))) {
      FlushParagraph();
      mTitle = line.mid(2);
      mReport.AddRow(Font(20, true, QColor(0x1F, 0x5C, 0x3A)), Qt::white, QStringLiteral("<1"), mTitle, true);
      mReport.AddLine(2, QColor(0x1F, 0x5C, 0x3A));
      mReport.AddRowSpace(Font(6, false), Qt::white, 1);
    } else if (line.startsWith(QStringLiteral("- "))) {
      FlushParagraph();
      mReport.AddRow(Font(11, false), Qt::white, QStringLiteral("<0.04|<0.96"), QStringLiteral("-|") + line.mid(2),
                     true);
    } else {
      mParagraph << line;
    }
  }

  void Finish() {
    FlushParagraph();
    EndTable();
  }

  QString Title() const { return mTitle; }

private:
  void FlushParagraph() {
    if (mParagraph.isEmpty()) return;
    mReport.SetParagraph(true, Font(11, false), mParagraph.join(u' '));
    mReport.AddRowSpace(Font(5, false), Qt::white, 1);
    mParagraph.clear();
  }

  void TableRow(const QString& line) {
    QStringList cells = line.split(u'|');
    cells.removeFirst();
    if (!cells.isEmpty() && cells.last().trimmed().isEmpty()) cells.removeLast();
    for (QString& cell : cells) {
      cell = cell.trimmed();
      if (cell.isEmpty()) cell = QStringLiteral(" ");
    }
    QStringList spec;
    for (qsizetype i = 0; i < cells.size(); ++i) {
      const QString width = i < mColumns.size() ? mColumns[i] : QString::number(1.0 / double(cells.size()), 'f', 4);
      spec << QStringLiteral("<") + width;
    }
    const bool heading = !mInTable;
    // A row of empty cells is a line of a form to write on: it gets room.
    const bool blank = cells.join(QString()).trimmed().isEmpty();
    const QColor grid(0x80, 0x80, 0x80);
    if (heading) mReport.AddLine(1, grid);
    mReport.AddGridRow(Font(blank ? 16 : 10, heading), heading ? QColor(0xE4, 0xEF, 0xE7) : QColor(Qt::white), grid,
                       spec.join(u'|'), cells.join(u'|'), true);
    mReport.AddLine(1, grid);
    mInTable = true;
  }

  void EndTable() {
    if (!mInTable) return;
    mInTable = false;
    mColumns.clear();
    mReport.AddRowSpace(Font(6, false), Qt::white, 1);
  }

  clsReport& mReport;
  QStringList mParagraph;
  QStringList mColumns;
  bool mInTable = false;
  QString mTitle;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) return Fail(QStringLiteral("usage: alimora_make_document <source.txt> <output.pdf>"));
  const QString sourcePath = QString::fromLocal8Bit(argv[1]);
  const QString output = QString::fromLocal8Bit(argv[2]);
  QFile source(sourcePath);
  if (!source.open(QIODevice::ReadOnly | QIODevice::Text))
    return Fail(sourcePath + QStringLiteral(": ") + source.errorString());
  const QStringList lines = QString::fromUtf8(source.readAll()).split(u'\n');

  try {
    clsReport report;
    report.MarginTop = report.MarginBottom = 0.75;
    report.MarginLeft = report.MarginRight = 0.85;
    report.DefaultFont = Font(11, false);
    report.MakePage();
    DocumentBuilder builder(report);
    for (const QString& line : lines) builder.Line(line);
    builder.Finish();
    if (builder.Title().isEmpty()) return Fail(sourcePath + QStringLiteral(": no title line (# Title)"));
    report.SetCaption(builder.Title());
    report.MakePageFooter();
    report.AddLine();
    report.AddRow(Font(8, false, QColor(0x60, 0x60, 0x60)), Qt::white, QStringLiteral("<1"),
                  QStringLiteral("General information for education. Your consultant can help you fit it to your own "
                                 "needs and health."),
                  true);

    const auto pdf = std::make_shared<PDFGraphics>(612, 792);
    report.Prepare(pdf, 0, 0, pdf->Height(), pdf->Width());
    if (report.GetPageCount() < 1) return Fail(sourcePath + QStringLiteral(": nothing to print"));
    for (qint64 page = 1; page <= report.GetPageCount(); ++page) {
      report.DrawPage(pdf, page);
      if (page < report.GetPageCount()) pdf->NextPage();
    }
    const QString building = output + QStringLiteral(".building");
    if (!pdf->SavePDF(building)) return Fail(QStringLiteral("cannot write ") + building);
    QFile::remove(output);
    if (!QFile::rename(building, output)) return Fail(QStringLiteral("cannot write ") + output);
  } catch (const std::exception& failure) {
    return Fail(sourcePath + QStringLiteral(": ") + QString::fromUtf8(failure.what()));
  }
  return 0;
}
