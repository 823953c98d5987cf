#include "core/FolderItemExt.h"
#include "core/TextTypes.h"
#include "core/Universals.h"
#include "support/FileSizeLimit.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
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

// A proposed file name keeps whose file it is, its date and its ending, and
// fits the file system's 255 bytes of UTF-8, however long the names and
// the list: the last items are summed up, then the name is cut at a word.
// Each proposed name is a file the disk takes.
TEST_F(FilesTest, AProposedFileNameKeepsItsHeadTailAndEndingAndFitsTheFileSystem) {
  const QString day = QStringLiteral(" 2024-01-01");
  const QStringList reports = {"Meal Planner",
                               "Meal Details",
                               "Grocery List",
                               "Dietary Analysis",
                               "Calorie Tracking",
                               "Nutrient Summary Profile",
                               "Vitamin and Mineral Detail",
                               "Body Composition",
                               "Body Measurements",
                               "Fitness Assessment History"};
  const QString longName = QStringLiteral("López y Fernández de Córdoba Maria-Guadalupe de los Ángeles");
  const QString accented = QString(60, QChar(0x00c1)) + u' ' + QString(70, QChar(0x00e9));  // 2 bytes each
  const QString emoji = QString::fromUtf8("\U0001F34E").repeated(80);                       // 4 bytes each
  struct Case {
    QString head;
    QStringList items;
    QString expected;  // empty: only checked to fit
  };
  const Case cases[] = {
      {"Lopez Maria - ", {"Grocery List"}, "Lopez Maria - Grocery List 2024-01-01.pdf"},
      {"Lopez Maria - ", reports.mid(0, 3), "Lopez Maria - Meal Planner, Meal Details, Grocery List 2024-01-01.pdf"},
      {longName + " - ", reports, ""},
      {longName + " - ", reports.mid(0, 1) + QStringList(40, "Nutrient Summary Profile"), ""},
      {accented + " - ", reports, ""},
      {accented + accented + " - ", {"Grocery List"}, ""},
      {emoji + " - ", {"Grocery List"}, ""},
      {"a/b\\c:d\t - ", {"Notes"}, "abcd - Notes 2024-01-01.pdf"},
      {"", {QString(300, u'x')}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.head.toStdString());
    const QString name = FolderItemExt::ProposedFileName(c.head, c.items, day, QStringLiteral(".pdf"));
    if (!c.expected.isEmpty()) EXPECT_EQ(name, c.expected);
    EXPECT_LE(name.toUtf8().size(), FolderItemExt::kMaxFileNameBytes) << name.toStdString();
    EXPECT_TRUE(name.endsWith(day + ".pdf")) << name.toStdString();
    EXPECT_FALSE(name.contains(QChar(0xfffd))) << "a character cut in half";
    const QString start = c.head.left(10).remove(QRegularExpression("[/\\\\:\\t]"));
    EXPECT_TRUE(name.startsWith(start)) << name.toStdString();
    QFile file(mFolder.filePath(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << name.toStdString();
  }
  // The list gives way before the names: all the client's words stay, and
  // what is left out is counted.
  const QString all =
      FolderItemExt::ProposedFileName(longName + " - ", QStringList(20, "Nutrient Summary Profile"), day, ".pdf");
  EXPECT_TRUE(all.startsWith(longName + " - Nutrient Summary Profile, ")) << all.toStdString();
  EXPECT_TRUE(QRegularExpression(" and \\d+ more 2024-01-01\\.pdf$").match(all).hasMatch()) << all.toStdString();
  // A name too long alone is cut at a word, no half word left.
  const QString words = QStringList(60, "Guadalupe").join(u' ');
  const QString cut = FolderItemExt::ProposedFileName(words, {}, {}, ".ade");
  EXPECT_LE(cut.toUtf8().size(), 255);
  EXPECT_TRUE(QRegularExpression("^(Guadalupe )+Guadalupe\\.ade$").match(cut).hasMatch()) << cut.toStdString();
  EXPECT_EQ(FolderItemExt::ProposedFileName("...", {}, {}, ".ade"), QString());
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
