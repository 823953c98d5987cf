#include "reports/clsReport.h"
#include "reports/clsReportFont.h"
#include "reports/clsReports.h"

namespace {

const QString kHelvetica = QStringLiteral("Helvetica");

// "City, State Zip" without the separators of missing parts: an empty city
// drops the leading ", ", empty state and zip the trailing ",".
QString PlaceLine(const clsReportData& header) {
  QString place =
      (header.City.trimmed() + QStringLiteral(", ") + header.State.trimmed() + u' ' + header.Zip.trimmed()).trimmed();
  if (place.startsWith(QStringLiteral(", "))) place.remove(0, 2);
  if (place.endsWith(u',')) place.chop(1);
  return place;
}

QString Labelled(const QString& label, const QString& value) {
  const QString trimmed = value.trimmed();
  return trimmed.isEmpty() ? QString() : label + trimmed;
}

}  // namespace

QStringList clsReports::GetHeader() {
  const clsReportData& header = mobjReportData;
  return {header.NameOrganization.trimmed(),
          header.Address.trimmed(),
          PlaceLine(header),
          Labelled(QStringLiteral("Phone #: "), header.Phone),
          Labelled(QStringLiteral("Fax #: "), header.Fax),
          header.Email.trimmed()};
}

QStringList clsReports::GetFooter() {
  return {mobjReportData.Footer1.trimmed(), mobjReportData.Footer2.trimmed(), mobjReportData.Footer3.trimmed()};
}

void clsReports::MakeHeader(clsReport& document) {
  const QColor color = GetPartColor(QStringLiteral("Header"), QColor(0, 0, 0));
  document.DefaultBackColor = QColor(255, 255, 255);
  document.DefaultFont = std::make_shared<clsReportFont>(kHelvetica, 10, color, true, false, false);
  document.DefaultAlignment = 2;
  // The block keeps its six rows: the lines with nothing to show move to the
  // end, so a letterhead without a fax shows the e-mail under the telephone.
  QStringList lines = GetHeader();
  QStringList filled;
  for (const QString& line : lines) {
    if (!line.isEmpty()) filled.append(line);
  }
  while (filled.size() < lines.size()) filled.append(QString());
  for (const QString& line : filled) document.SetParagraph(false, nullptr, line);
  // A one-inch square in the top right corner of the printable area.
  document.AddPicture(QStringLiteral("logo"), true, 0, -72, 72, 72);
}

void clsReports::MakeFooter(clsReport& document) {
  document.DefaultFont = std::make_shared<clsReportFont>(kHelvetica, 10, QColor(0, 0, 0), true, false, false);
  document.DefaultAlignment = 0;
  document.DefaultBackColor = QColor(255, 255, 255);
  const auto font = std::make_shared<clsReportFont>(kHelvetica, 8, QColor(0, 0, 0), false, false, false);
  for (const QString& line : GetFooter()) {
    if (!line.isEmpty()) document.AddRow(font, QColor(255, 255, 255), QStringLiteral("<1"), line, true);
  }
}
