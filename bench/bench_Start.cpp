// The program's start on a big practice database: from entering main to the
// start window shown, against a bare Qt window shown by the same program. A
// database of 1,000 clients, 10,000 foods and a year of meals (6 meals of 8
// foods a day) for one client is made once, in folders of the benchmark's
// own. Each start runs in a fresh process of this program, which times
// itself from main to the window's first exposure and prints the time; the
// bare window is timed the same way. The two are run in turns, so that a
// busy machine slows both alike. A second database adds a million meal
// items of the other clients and their notes. Each runs offscreen and under
// a plain X server (Xvfb, started by the benchmark): offscreen the bare
// window draws nothing and pays for no font, which every window with text
// does; under X both pay for their windows as on a desktop. Goals: the start
// within 2.5x of the bare window from the process start, and under 0.3 s on
// the big database. Run from a Release build.
#include "app/gui/App.h"
#include "app/gui/ProgramServices.h"
#include "app/gui/frmMainMenuClient.h"
#include "framework/SQLiteDatabase.h"
#include "framework/gui/Application.h"
#include "framework/gui/Window.h"
#include "maintenance/gui/frmHealthCheckRunning.h"

#include "BenchTiming.h"

#include <benchmark/benchmark.h>
#include <QApplication>
#include <QDate>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kClients = 1000;
constexpr int kFoods = 10000;
constexpr int kMeals = 6;
constexpr int kItemsPerMeal = 8;

double MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The shared objects the process has mapped.
int SharedObjects() {
  QFile maps(QStringLiteral("/proc/self/maps"));
  if (!maps.open(QIODevice::ReadOnly)) return 0;
  QSet<QByteArray> paths;
  for (const QByteArray& line : maps.readAll().split('\n')) {
    const qsizetype slash = line.indexOf('/');
    if (slash >= 0 && line.contains(".so")) paths.insert(line.mid(slash));
  }
  return int(paths.size());
}

// Prints the time from entering main to the first exposure of the first
// window that the test accepts, then closes that window. The database check
// every start runs is part of the start and is left to finish; any other
// modal window that shows first is reported and closed: such a start does
// not count.
class ShownWatch : public QObject {
public:
  ShownWatch(Clock::time_point entered, std::function<bool(QWidget*)> accepts)
      : mEntered(entered), mAccepts(std::move(accepts)) {
    qApp->installEventFilter(this);
  }
  bool mShown = false;
  bool mOther = false;

protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (mShown || event->type() != QEvent::Expose) return false;
    auto* window = qobject_cast<QWindow*>(watched);
    if (window == nullptr || !window->isExposed()) return false;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      if (widget->windowHandle() != window) continue;
      if (mAccepts(widget)) {
        mShown = true;
        std::printf("shown %.3f %d\n", MillisecondsSince(mEntered), SharedObjects());
        std::fflush(stdout);
        QTimer::singleShot(0, widget, [widget] {
          if (auto* closing = qobject_cast<Window*>(widget)) {
            closing->Close();
          } else {
            widget->close();
          }
        });
      } else if (widget->isModal() && dynamic_cast<frmHealthCheckRunning*>(widget) == nullptr) {
        mOther = true;
        std::fprintf(stderr, "another window first: %s\n", widget->metaObject()->className());
        QTimer::singleShot(0, widget, [widget] {
          if (auto* closing = qobject_cast<Window*>(widget)) {
            closing->Close();
          } else {
            widget->close();
          }
        });
      }
    }
    return false;
  }

private:
  Clock::time_point mEntered;
  std::function<bool(QWidget*)> mAccepts;
};

// The program's own start, up to the start window and its closing.
int RunStart(int argc, char** argv, Clock::time_point entered) {
  App application(argc, argv);
  InstallProgramServices();
  ShownWatch watch(entered, [](QWidget* widget) { return dynamic_cast<frmMainMenuClient*>(widget) != nullptr; });
  application.Event_Open();
  application.Event_Close();
  return watch.mShown && !watch.mOther ? EXIT_SUCCESS : EXIT_FAILURE;
}

// A bare Qt window of the same size, in the same program.
int RunBare(int argc, char** argv, Clock::time_point entered) {
  QApplication application(argc, argv);
  QWidget window;
  window.resize(640, 480);
  ShownWatch watch(entered, [&](QWidget* widget) { return widget == &window; });
  QTimer::singleShot(0, [&] { window.show(); });
  QObject::connect(&application, &QApplication::lastWindowClosed, &application, &QApplication::quit);
  application.exec();
  return watch.mShown ? EXIT_SUCCESS : EXIT_FAILURE;
}

// The folders of the benchmark's program and its big database.
struct StartFolders {
  explicit StartFolders(bool big) {
    for (const char* name : {"data", "preferences", "documents", "program"}) {
      const QByteArray variable = QByteArray("ALIMORA_") + QByteArray(name).toUpper() + "_DIR";
      mEnvironment.insert(QString::fromLatin1(variable), mRoot.filePath(QString::fromLatin1(name)));
    }
    // The pictures, documents and template database the program ships with.
    mEnvironment.insert(QStringLiteral("ALIMORA_LIBRARY_DIR"), QStringLiteral(ALIMORA_LIBRARY_DIR));
    mEnvironment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    mEnvironment.remove(QStringLiteral("DISPLAY"));
    // The first start makes the database; the rows then go in.
    double unused = 0;
    if (!Run("--start", unused, unused, mEnvironment)) std::abort();
    Fill(mRoot.filePath(QStringLiteral("data/AL.rsd")));
    if (big) FillYears(mRoot.filePath(QStringLiteral("data/AL.rsd")));
    // The start after new rows does their one-time upkeep (the foods' default
    // measures); the starts timed are the ones after it.
    if (!Run("--start", unused, unused, mEnvironment)) std::abort();
  }

  static void Fill(const QString& path) {
    SQLiteDatabase db{FolderItem(path)};
    if (!db.Connect()) std::abort();
    const auto client = db.Prepare(
        "insert into [User] (UserID, FirstName, LastName, Gender, BirthDate, Weight, BodyFatPctGoal, Master) "
        "values (?, ?, ?, ?, '1980-02-01 00:00:00', 150, 0, 0)");
    for (qint64 id = 1; id <= kClients; ++id) {
      client->SQLExecute({id, QStringLiteral("Client"), QStringLiteral("Number %1").arg(id), id % 2});
    }
    db.SQLExecute(
        "insert into FoodCategory (CategoryID, CategoryOrder, ExchangeGroup, Name) "
        "values (901, 901, 0, 'Bench foods')");
    const auto food = db.Prepare(
        "insert into Food (FoodID, CategoryID, Name, Calories, ServingSize, Master) values (?, 901, ?, 100, 100, 1)");
    for (qint64 id = 1; id <= kFoods; ++id) food->SQLExecute({100000 + id, QStringLiteral("Bench food %1").arg(id)});
    // Items as the planner stores them: a measure of the food, with its identifier.
    const auto item = db.Prepare(
        "insert into MealItem (UserID, MealDate, MealCode, FoodID, GramWeight, Measure, NumberOfServings, MeasureID) "
        "values (1, ?, ?, ?, 100, '100 gram(s)', 1, 3)");
    const QDate first(2025, 1, 1);
    for (int day = 0; day < 365; ++day) {
      const QString date = first.addDays(day).toString(QStringLiteral("yyyy-MM-dd 00:00:00"));
      for (qint64 meal = 0; meal < kMeals; ++meal) {
        for (qint64 food = 0; food < kItemsPerMeal; ++food) {
          item->SQLExecute({date, meal, 100001 + (day * 48 + meal * 8 + food) % kFoods});
        }
      }
    }
    db.Commit();
    if (db.Error()) std::abort();
  }

  // Years of a practice on top: 999,000 meal items of the other clients
  // (1,000 meals of one food each) and a note on every eighth of their
  // meals (124,875 notes).
  static void FillYears(const QString& path) {
    SQLiteDatabase db{FolderItem(path)};
    if (!db.Connect()) std::abort();
    db.SQLExecute(
        QStringLiteral(
            "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 998999) "
            "INSERT INTO MealItem (UserID, MealDate, MealCode, FoodID, GramWeight, Measure, NumberOfServings, "
            "MeasureID) "
            "SELECT 2 + i % 999, datetime('2016-01-01', '+' || (i / 999 / 6) || ' days'), i / 999 % 6, "
            "100001 + i * 7 % %1, 100, '100 gram(s)', 1, 3 FROM n; "
            "INSERT INTO MealSuggestion (UserID, MealDate, MealCode, Suggestion) SELECT DISTINCT UserID, MealDate, "
            "MealCode, 'Drink water' FROM MealItem WHERE UserID > 1 AND (UserID + MealCode + CAST(julianday(MealDate) "
            "AS INTEGER)) % 8 = 0")
            .arg(kFoods));
    db.Commit();
    if (db.Error()) std::abort();
  }

  // Runs the program in a mode; the time it printed and the time from
  // starting the process to that line, in ms.
  bool Run(const char* mode, double& inProcess, double& wholeProcess, const QProcessEnvironment& environment) const {
    QProcess program;
    program.setProcessEnvironment(environment);
    program.setProgram(QCoreApplication::applicationFilePath());
    program.setArguments({QString::fromLatin1(mode)});
    const Clock::time_point started = Clock::now();
    program.start();
    QByteArray line;
    while (!line.contains('\n') && program.waitForReadyRead(30000)) line += program.readAllStandardOutput();
    wholeProcess = MillisecondsSince(started);
    program.waitForFinished(30000);
    if (!line.startsWith("shown ") || program.exitCode() != EXIT_SUCCESS) {
      std::fprintf(stderr, "%s: %s\n", mode, program.readAllStandardError().constData());
      return false;
    }
    const QList<QByteArray> figures = line.mid(6).trimmed().split(' ');
    inProcess = figures.value(0).toDouble();
    mLibraries = figures.value(1).toInt();
    return true;
  }

  // The shared objects mapped by the last run when its window was shown.
  mutable int mLibraries = 0;
  QTemporaryDir mRoot;
  QProcessEnvironment mEnvironment = QProcessEnvironment::systemEnvironment();
};

// A plain X server of the benchmark's own, on the display it picks itself.
class XServer {
public:
  XServer() {
    const QString program = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (program.isEmpty()) return;
    mServer.setStandardErrorFile(QProcess::nullDevice());
    // -displayfd: the server writes the display it took once it accepts clients.
    mServer.start(program,
                  {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"), QStringLiteral("0"),
                   QStringLiteral("1920x1080x24"), QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    QByteArray line;
    while (!line.contains('\n') && mServer.waitForReadyRead(10000)) line += mServer.readAllStandardOutput();
    if (line.trimmed().isEmpty()) return;
    mDisplay = QStringLiteral(":") + QString::fromLatin1(line.trimmed());
  }
  ~XServer() {
    mServer.terminate();
    mServer.waitForFinished(5000);
  }
  // Empty when no X server could be started.
  QString mDisplay;

private:
  QProcess mServer;
};

// Stopped by main while Qt is still there.
std::unique_ptr<XServer> gXServer;

XServer& TheXServer() {
  if (!gXServer) gXServer = std::make_unique<XServer>();
  return *gXServer;
}

// Iterations are starts; each is timed by the started program itself.
StartFolders& Folders(bool big) {
  if (big) {
    static StartFolders years(true);
    return years;
  }
  static StartFolders year(false);
  return year;
}

// The first argument chooses the database: 0 a year of one client's meals,
// 1 that and a million meal items more; the second the display: 0 offscreen,
// 1 a plain X server.
void BM_StartToTheStartWindow(benchmark::State& state) {
  StartFolders& folders = Folders(state.range(0) == 1);
  QProcessEnvironment environment = folders.mEnvironment;
  if (state.range(1) == 1) {
    if (TheXServer().mDisplay.isEmpty()) {
      state.SkipWithError("no X server: Xvfb is not installed or did not start");
      return;
    }
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("DISPLAY"), TheXServer().mDisplay);
  }
  std::vector<double> start, startProcess, bare, bareProcess;
  int startLibraries = 0, bareLibraries = 0;
  for (auto _ : state) {
    double inProcess = 0;
    double whole = 0;
    if (!folders.Run("--start", inProcess, whole, environment)) {
      state.SkipWithError("the start did not reach the start window alone");
      return;
    }
    state.SetIterationTime(inProcess / 1000);
    startLibraries = folders.mLibraries;
    start.push_back(inProcess);
    startProcess.push_back(whole);
    if (!folders.Run("--bare", inProcess, whole, environment)) {
      state.SkipWithError("the bare window was not shown");
      return;
    }
    bare.push_back(inProcess);
    bareProcess.push_back(whole);
    bareLibraries = folders.mLibraries;
  }
  state.counters["start_ms"] = Median(start);
  state.counters["start_min_ms"] = *std::min_element(start.begin(), start.end());
  state.counters["bare_ms"] = Median(bare);
  state.counters["ratio"] = Median(start) / Median(bare);
  // From starting the process: loading the libraries included.
  state.counters["start_process_ms"] = Median(startProcess);
  state.counters["bare_process_ms"] = Median(bareProcess);
  state.counters["process_ratio"] = Median(startProcess) / Median(bareProcess);
  state.counters["start_libraries"] = startLibraries;
  state.counters["bare_libraries"] = bareLibraries;
}
BENCHMARK(BM_StartToTheStartWindow)
    ->ArgNames({"database", "x"})
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->UseManualTime()
    ->Iterations(15)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  const Clock::time_point entered = Clock::now();
  if (argc > 1 && std::strcmp(argv[1], "--start") == 0) return RunStart(argc, argv, entered);
  if (argc > 1 && std::strcmp(argv[1], "--bare") == 0) return RunBare(argc, argv, entered);
  QCoreApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  gXServer.reset();
  return 0;
}
