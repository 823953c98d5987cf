#include "app/gui/frmGlycemic.h"

#include "core/AppPaths.h"
#include "core/MessageStrings.h"
#include "framework/gui/Listbox.h"

#include <QFile>
#include <QHeaderView>
#include <QTextBrowser>
#include <QUrl>

namespace {

std::optional<FolderItem> FindHelpFolder() {
  try {
    std::optional<FolderItem> folder = AppPaths::GetLibraryFolder().Child(QStringLiteral("Glycemic Help"));
    if (folder && folder->Exists() && folder->Directory()) return folder;
  } catch (const std::exception&) {
    // The window opens all the same and says so when a page is asked for.
  }
  return std::nullopt;
}

}  // namespace

frmGlycemic::frmGlycemic() : baseWindow(FrameDocument), HelpFolder(FindHelpFolder()) {
  SetTitle(QStringLiteral("Glycemic Index"));
  SetBounds(0, 0, 700, 500);
  SetBackColor(QColor(249, 249, 249));

  grdCategories = NewControl<Listbox>(this, QStringLiteral("grdCategories"), 16, 16, 220, 468,
                                      Locks(Lock::Left) | Lock::Top | Lock::Bottom);
  grdCategories->SetHasHeading(false);
  grdCategories->SetColumnWidths(QStringLiteral("*"));
  grdCategories->SetScrollBarVertical(true);
  for (const QString& caption : CaptionsText().split(u'|')) grdCategories->AddRow({caption});
  grdCategories->SetListIndex(-1);

  webHelp = NewControl<QTextBrowser>(this, QStringLiteral("webHelp"), 248, 16, 436, 468, Anchors::All);
  webHelp->setOpenLinks(false);

  connect(grdCategories, &Listbox::Change, this, [this] { grdCategories_Change(); });

  // The viewer serves the Edit menu while the window is in front.
  AddMenuHandler(QStringLiteral("EditCopy"), [this] {
    webHelp->copy();
    return true;
  });
  AddMenuHandler(QStringLiteral("EditSelectAll"), [this] {
    webHelp->selectAll();
    return true;
  });
  // The page cannot be edited: cutting copies, pasting and clearing do nothing.
  AddMenuHandler(QStringLiteral("EditCut"), [this] {
    webHelp->copy();
    return true;
  });
  AddMenuHandler(QStringLiteral("EditPaste"), [] { return true; });
  AddMenuHandler(QStringLiteral("EditClear"), [] { return true; });
}

void frmGlycemic::OnOpen() { DisplayPage(); }

void frmGlycemic::grdCategories_Change() {
  if (grdCategories->ListIndex() < 0) {
    grdCategories->SetListIndex(0);
    return;
  }
  DisplayPage();
}

void frmGlycemic::DisplayPage() {
  if (!HelpFolder) {
    MessageStrings::MessageBoxAL(MissingText());
    return;
  }
  const qint64 row = grdCategories->ListIndex();
  if (row < 0) {
    grdCategories->SetListIndex(0);
    return;
  }
  const QString fileName = FilesText().split(u'|').value(row);
  const std::optional<FolderItem> page = HelpFolder->Child(fileName);
  if (fileName.isEmpty() || !page || !page->Exists() || page->Directory()) {
    MessageStrings::MessageBoxAL(MissingText());
    return;
  }
  QFile file(page->NativePath());
  if (!file.open(QIODevice::ReadOnly)) {
    MessageStrings::MessageBoxAL(MissingText());
    return;
  }
  const QString text = QString::fromUtf8(file.readAll());
  if (fileName.endsWith(QStringLiteral(".html"), Qt::CaseInsensitive)) {
    webHelp->document()->setBaseUrl(QUrl::fromLocalFile(page->NativePath()));
    webHelp->setHtml(text);
  } else {
    webHelp->setPlainText(text);
  }
}
