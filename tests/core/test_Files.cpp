#include "core/TextTypes.h"
#include "core/Universals.h"
#include "support/FileSizeLimit.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

class FilesTest : public ::testing::Test {
protected:
  FolderItem Item(const QString& name) const { return FolderItem(mFolder.filePath(name)); }
  void Write(const QString& name, const QByteArray& content) const {
    QFile file(mFolder.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
  }
  QByteArray Read(const QString& name) const {
    QFile file(mFolder.filePath(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
  }
  QStringList Entries() const {
    return QDir(mFolder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
  }

  QTemporaryDir mFolder;
};

TEST_F(FilesTest, LoadBinary) {
  Write("data.bin", QByteArray("a\0b\xff", 4));
  Write("empty.txt", "");
  QDir(mFolder.path()).mkdir("folder");

  QByteArray data;
  EXPECT_FALSE(Universals::LoadBinary(Item("data.bin"), data).has_value());
  EXPECT_EQ(data, QByteArray("a\0b\xff", 4));
  EXPECT_FALSE(Universals::LoadBinary(Item("empty.txt"), data).has_value());
  EXPECT_TRUE(data.isEmpty());

  for (const std::optional<FolderItem>& bad :
       {std::optional<FolderItem>(Item("missing")), std::optional<FolderItem>(Item("folder")),
        std::optional<FolderItem>()}) {
    QByteArray kept("unchanged");
    const std::optional<RuntimeException> error = Universals::LoadBinary(bad, kept);
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->ErrorNumber, 1);
    EXPECT_EQ(error->Message, QStringLiteral("Invalid File"));
    EXPECT_EQ(kept, QByteArray("unchanged"));
  }
}

TEST_F(FilesTest, SafeStoreKeepsThePreviousFileAsBak) {
  Write("report.txt", "old");
  Write("report.txt.bak", "older");
  EXPECT_FALSE(Universals::StoreBinary(Item("report.txt"), "new", TextTypes::Text().Name, true).has_value());
  EXPECT_EQ(Read("report.txt"), QByteArray("new"));
  EXPECT_EQ(Read("report.txt.bak"), QByteArray("old"));

  // A file that does not exist yet gets no backup.
  EXPECT_FALSE(Universals::StoreBinary(Item("fresh.txt"), "one", QString(), true).has_value());
  EXPECT_EQ(Read("fresh.txt"), QByteArray("one"));
  EXPECT_EQ(Entries(), QStringList({"fresh.txt", "report.txt", "report.txt.bak"}));
}

TEST_F(FilesTest, StoreFailuresLoseNothing) {
  Write("report.txt", "old");
  QDir(mFolder.path()).mkdir("report.txt.bak");
  std::optional<RuntimeException> error = Universals::StoreBinary(Item("report.txt"), "new", QString(), true);
  ASSERT_TRUE(error.has_value());
  EXPECT_EQ(error->ErrorNumber, 2);
  EXPECT_EQ(error->Message, QStringLiteral("SafeSave Failure"));
  EXPECT_EQ(Read("report.txt"), QByteArray("old"));

  // Without safe the content is replaced whole, never emptied first.
  EXPECT_FALSE(Universals::StoreBinary(Item("report.txt"), "replaced", QString(), false).has_value());
  EXPECT_EQ(Read("report.txt"), QByteArray("replaced"));

  for (const std::optional<FolderItem>& bad :
       {std::optional<FolderItem>(Item("report.txt.bak")), std::optional<FolderItem>()}) {
    error = Universals::StoreBinary(bad, "x", QString(), false);
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->ErrorNumber, 1);
    EXPECT_EQ(error->Message, QStringLiteral("Invalid File"));
  }
  // A folder that cannot be written: the store fails and the old file stands.
  QFile::setPermissions(mFolder.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
  if (!QFileInfo(mFolder.path()).isWritable()) {
    EXPECT_TRUE(Universals::StoreBinary(Item("report.txt"), "lost?", QString(), false).has_value());
    EXPECT_EQ(Read("report.txt"), QByteArray("replaced"));
  }
  QFile::setPermissions(mFolder.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  // A disk that fills while the new content is written: the old file stands
  // and no partial file is left.
  {
    FileSizeLimit fullDisk(64);
    error = Universals::StoreBinary(Item("report.txt"), QByteArray(1000, 'n'), QString(), false);
  }
  EXPECT_TRUE(error.has_value());
  EXPECT_EQ(Read("report.txt"), QByteArray("replaced"));
  EXPECT_EQ(Entries(), QStringList({"report.txt", "report.txt.bak"}));
}

TEST_F(FilesTest, GetGrandchild) {
  QDir(mFolder.path()).mkpath("Library/Images");
  const FolderItem root(mFolder.path());
  const QString expected = Item("Library/Images/logo.bmp").NativePath();
  for (const char* path : {"Library\\Images\\logo.bmp", "\\Library\\Images\\logo.bmp", "Library\\Images\\logo.bmp\\",
                           "Library\\\\Images\\logo.bmp"}) {
    const std::optional<FolderItem> item = Universals::GetGrandchild(root, path);
    ASSERT_TRUE(item.has_value()) << path;
    EXPECT_EQ(item->NativePath(), expected) << path;
  }
  EXPECT_EQ(Universals::GetGrandchild(root, "")->NativePath(), root.NativePath());
  EXPECT_FALSE(Universals::GetGrandchild(root, "Missing\\Images\\logo.bmp").has_value());
  EXPECT_FALSE(Universals::GetGrandchild(root, "..\\escape").has_value());
  EXPECT_FALSE(Universals::GetGrandchild(std::nullopt, "Library").has_value());
}

TEST(TextTypes, PlainTextType) {
  TextTypes::_Initialize();
  const FileType& text = TextTypes::Text();
  EXPECT_EQ(text.Name, QStringLiteral("text/plain"));
  EXPECT_EQ(text.Extensions, QStringLiteral(".text;.txt"));
  EXPECT_EQ(text.UTI, QStringLiteral("public.text"));
  EXPECT_TRUE(text.Imported);
  EXPECT_EQ(text.ToString(), QStringLiteral("text/plain (*.text *.txt)"));
}

TEST(PrintPDF, WithoutAPrintServiceNothingIsSent) {
  const FolderItem file(QStringLiteral("/tmp/handout.pdf"));
  EXPECT_EQ(Universals::PrintPDF(file, nullptr), -1);
  QString asked;
  Universals::InstallPdfPrintService([&](const FolderItem& item, QObject*) {
    asked = item.Name();
    return qint64(0);
  });
  EXPECT_EQ(Universals::PrintPDF(file, nullptr), 0);
  EXPECT_EQ(asked, QStringLiteral("handout.pdf"));
  Universals::InstallPdfPrintService(nullptr);
}

}  // namespace
