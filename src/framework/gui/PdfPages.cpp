#include "framework/gui/PdfPages.h"

#include "core/PrintPrompt.h"
#include "framework/LoadableModule.h"
#include "framework/gui/PdfModule.h"

#include <QFileInfo>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <algorithm>
#include <memory>

namespace PdfModule {

iPdfModule& Loaded() {
  return LoadableModules::Loaded<iPdfModule>(QStringLiteral("alimora_pdf"), "AlimoraPdfModule", QStringLiteral("PDF"));
}

}  // namespace PdfModule

namespace PdfPages {

namespace {

constexpr double kMaxDotsPerInch = 300;

std::unique_ptr<iPdfFile> Load(const QString& path) { return PdfModule::Loaded().Open(path); }

// Fits the page into the device's page, centred, and draws it from a
// picture of at most 300 dpi at the size it takes on paper.
void DrawPage(QPainter& painter, iPdfFile& document, int page, const QPagedPaintDevice& device) {
  const QSizeF pagePoints = document.PagePointSize(page);
  if (pagePoints.isEmpty()) return;
  const double deviceDpi = device.logicalDpiX() > 0 ? device.logicalDpiX() : 72;
  const QSizeF area(device.width(), device.height());
  const double pointsToDevice = deviceDpi / 72.0;
  const double fit = std::min(area.width() / (pagePoints.width() * pointsToDevice),
                              area.height() / (pagePoints.height() * pointsToDevice));
  const QSizeF target = pagePoints * pointsToDevice * fit;
  const QSize pixels = (pagePoints * fit * kMaxDotsPerInch / 72.0).toSize();
  QImage image(pixels, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    // The page's own transparency falls on white paper.
    QPainter onWhite(&image);
    onWhite.drawImage(QPoint(0, 0), document.Render(page, pixels));
  }
  const QRectF where((area.width() - target.width()) / 2, (area.height() - target.height()) / 2, target.width(),
                     target.height());
  painter.drawImage(where, image);
}

}  // namespace

qint64 PageCount(const QString& path) {
  const std::unique_ptr<iPdfFile> document = Load(path);
  return document ? document->PageCount() : -1;
}

qint64 Render(const QString& path, QPagedPaintDevice* device, qint64 first, qint64 last) {
  if (device == nullptr) return -1;
  const std::unique_ptr<iPdfFile> document = Load(path);
  if (!document) return -1;
  first = std::max<qint64>(first, 1);
  last = std::min<qint64>(last, document->PageCount());
  if (first > last) return 0;
  QPainter painter;
  if (!painter.begin(device)) return -1;
  for (qint64 page = first; page <= last; ++page) {
    if (page > first) device->newPage();
    DrawPage(painter, *document, int(page - 1), *device);
  }
  painter.end();
  return last - first + 1;
}

qint64 Print(const FolderItem& file, QObject* /*window*/) {
  const QString path = file.NativePath();
  const std::unique_ptr<iPdfFile> document = Load(path);
  if (!document) return -1;
  PrinterSetup setup;
  const QSizeF first = document->PagePointSize(0);
  setup.Landscape = first.width() > first.height();
  const std::unique_ptr<PrintPrompt::iPrintJob> job = PrintPrompt::Current().OpenPrinter(setup, true);
  if (!job) return 0;
  return Render(path, job->Device(), job->FirstPage(), job->LastPage()) < 0 ? -1 : 0;
}

bool Preview(const FolderItem& file) {
  const QString path = file.NativePath();
  const std::unique_ptr<iPdfFile> document = Load(path);
  if (!document) return false;
  const QSizeF first = document->PagePointSize(0);
  auto* preview = new QPrintPreviewDialog;
  preview->setAttribute(Qt::WA_DeleteOnClose);
  preview->setWindowTitle(QFileInfo(path).fileName());
  // The paper of the file's first page, named by its portrait size.
  const QSizeF portrait(std::min(first.width(), first.height()), std::max(first.width(), first.height()));
  preview->printer()->setPageLayout(
      QPageLayout(QPageSize(portrait, QPageSize::Point),
                  first.width() > first.height() ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF()));
  preview->printer()->setFullPage(true);
  QObject::connect(preview, &QPrintPreviewDialog::paintRequested, preview,
                   [path](QPrinter* printer) { Render(path, printer, 1, PageCount(path)); });
  preview->show();
  return true;
}

}  // namespace PdfPages
