#pragma once

#include "framework/PDFFont.h"
#include "framework/PDFImage.h"
#include "framework/PDFPage.h"

#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QString>
#include <memory>

struct _HPDF_Doc_Rec;
struct _HPDF_Dict_Rec;

// A PDF document being written: its pages, the standard fonts its text uses
// and the pictures it shows. Every failure of the PDF library is recorded
// by the library's error callback and raised as a RuntimeException carrying
// the library's error code once the call has returned; nothing is thrown
// through the library itself.
class PDFDocument {
public:
  PDFDocument();
  ~PDFDocument();
  PDFDocument(const PDFDocument&) = delete;
  PDFDocument& operator=(const PDFDocument&) = delete;

  // Appends a page of the size in points and switches it to top-left
  // coordinates: y grows downward from the top edge.
  PDFPage AddPage(double width, double height);
  qint64 PageCount() const { return mPageCount; }

  // One of the fourteen standard fonts by its PDF name ("Helvetica-Bold"),
  // in the WinAnsi encoding; the same handle for the same name.
  PDFFont GetFont(const QString& name);

  // The picture as an image of the document, transparency kept as a soft
  // mask. A picture with the same pixels as one loaded before is the same
  // image, so it is embedded once however often it is drawn.
  PDFImage LoadImage(const QImage& picture);
  // How many distinct images the document holds.
  qint64 ImageCount() const { return mImages.size(); }

  // The whole document as PDF bytes.
  QByteArray Save();
  // Writes the document to a temporary file beside the path and renames it
  // over the path once complete, so a failure leaves an existing file as it
  // was and no partial file behind.
  void SaveToFile(const QString& path);

  // Raises the failure that the last library call recorded or returned.
  void Check(unsigned long status);

private:
  friend class PDFPage;
  static void OnError(unsigned long error, unsigned long detail, void* document);

  _HPDF_Doc_Rec* mDocument = nullptr;
  unsigned long mErrorCode = 0;
  unsigned long mErrorDetail = 0;
  qint64 mPageCount = 0;
  struct LoadedFont {
    _HPDF_Dict_Rec* Handle = nullptr;
    std::shared_ptr<const PDFFont::Metrics> Metrics;
  };
  QHash<QString, LoadedFont> mFonts;
  QHash<QByteArray, PDFImage> mImages;
};
