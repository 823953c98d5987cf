#pragma once

#include "framework/FolderItem.h"

#include <QString>
#include <QtGlobal>

class QObject;
class QPagedPaintDevice;
class QWidget;

// Ready-made PDF files on paper and in a print preview: each page of the
// file is rendered as a picture of at most 300 dots per inch and drawn on
// one page of the device, scaled to fit it with its proportions kept.
// Qt Pdf is loaded at the first call (the PDF module); each function raises
// when it cannot be loaded.
namespace PdfPages {

// The number of pages of the file; -1 when it cannot be read as a PDF.
qint64 PageCount(const QString& path);

// Draws the pages from first to last (counted from 1; confined to the
// file's pages) on the device, a page at a time. Returns the number of
// pages drawn; -1 when the file cannot be read or the device cannot be
// painted on.
qint64 Render(const QString& path, QPagedPaintDevice* device, qint64 first, qint64 last);

// The program's PDF print service: the print dialog of the printer seam,
// then the chosen pages. 0 when the request was handled (printed, or the
// dialog cancelled); -1 when the file cannot be read or printed.
qint64 Print(const FolderItem& file, QObject* window);

// Shows the file in a print preview window of its own, titled with the
// file's name, from which the user may print it; it deletes itself when
// closed. False, showing nothing, when the file cannot be read.
bool Preview(const FolderItem& file);

}  // namespace PdfPages
