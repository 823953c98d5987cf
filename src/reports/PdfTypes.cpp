#include "reports/PdfTypes.h"

namespace PdfTypes {

const FileType& PDF() {
  static const FileType type = [] {
    FileType pdf;
    pdf.Name = QStringLiteral("PDF");
    pdf.Extensions = QStringLiteral("pdf");
    pdf.MacType = QStringLiteral("PDF ");
    pdf.MacCreator = QStringLiteral("????");
    pdf.Imported = true;
    return pdf;
  }();
  return type;
}

QString All() { return PDF().Name + u';'; }

}  // namespace PdfTypes
